// The built program folder carries the documents and templates, the help and the settings.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

TEST(SupportFiles, ProgramFolderHoldsCompleteTemplatesHelpAndSettings)
{
    const QString folder = QStringLiteral(VLT_PROGRAM_DIR "/");
    // The generator's own check: every file of the MTD table is there, every package parses,
    // every placeholder sits in one text run and every written cell exists.
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(VLT_SOURCE_DIR "/tools/make_mtd.py"), QStringLiteral("--check"),
                 QStringLiteral("--out"), folder + QStringLiteral("MTD")});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();

    for (const char* page : {"index.html", "config.html", "interface.html", "raschet.html", "ds.html",
                             "delete.html", "xml.html", "style.css"})
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("help/") + QLatin1String(page))) << page;
    EXPECT_TRUE(QFile::exists(folder + vlt::settings::kSettingsFile));
    EXPECT_FALSE(QFile::exists(folder + vlt::settings::kSecretsFile)); // never shipped
}
