// Opening goes to the desktop only for local files that exist and for http(s) addresses.
#include "platform/shell.h"
#include "support/test_env.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

TEST(Shell, OpensOnlyExistingFilesAndWebAddresses)
{
    QTemporaryFile doc;
    ASSERT_TRUE(doc.open());
    struct { QString target; bool url; bool opened; } cases[] = {
        {QStringLiteral("https://www.veltara.example/"), true, true},
        {QStringLiteral("http://calc.example/calc/ver.dat"), true, true},
        {QStringLiteral("file:///etc/passwd"), true, false},
        {QStringLiteral("javascript:alert(1)"), true, false},
        {QStringLiteral("ftp://files.example/x"), true, false},
        {QStringLiteral("http://"), true, false},
        {doc.fileName(), false, true},
        {QStringLiteral("/no/such/file.docx"), false, false},
        {QString(), false, false},
    };
    for (const auto& c : cases) {
        vlttest::shellCalls().calls.clear();
        const bool r = c.url ? vlt::shell::openUrl(c.target) : vlt::shell::openFile(c.target);
        EXPECT_EQ(r, c.opened) << c.target.toStdString();
        EXPECT_EQ(vlttest::shellCalls().opened().size(), c.opened ? 1 : 0) << c.target.toStdString();
    }
}
