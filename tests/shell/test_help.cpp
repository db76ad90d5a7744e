// Help topics open their page at the anchor through the shell; missing help says so.
#include "app/help.h"
#include "shell/program.h"
#include "support/program_folder.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Every topic the windows open, as the help button of each window names it.
const QStringList kTopics = {
    "config.html#c_gen",      "config.html#c_ras",      "config.html#c_print",
    "config.html#c_bord",     "config.html#c_obn",      "interface.html#w_podr",
    "raschet.html#r_kasko",   "raschet.html#r_osago",   "raschet.html#r_dago",
    "raschet.html#r_vzr",     "raschet.html#r_ns",      "raschet.html#r_avia",
    "raschet.html#r_rjd",     "raschet.html#r_dms",     "interface.html#w_tervzr",
    "ds.html",                "interface.html#w_strah", "interface.html#w_ts",
    "delete.html",            "interface.html#w_bso",   "xml.html",
};

QString helpSource() { return QStringLiteral(VLT_SOURCE_DIR "/data/help/"); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The help pages copied into a program folder whose path has blanks and Cyrillic letters.
class HelpFolder {
public:
    HelpFolder()
    {
        QDir(folder_.path()).mkpath(QStringLiteral("Программа ВЛТ/help"));
        root_ = folder_.path() + QStringLiteral("Программа ВЛТ/");
        for (const QString& name : QDir(helpSource()).entryList(QDir::Files))
            QFile::copy(helpSource() + name, root_ + QStringLiteral("help/") + name);
        vlt::program::setProgramFolder(root_);
    }
    QString root() const { return root_; }

private:
    vlttest::ProgramFolder folder_{false};
    QString root_;
};

struct Opened {
    QString file;
    QString fragment;
};

Opened onlyOpened()
{
    const auto& calls = vlttest::shellCalls().calls;
    EXPECT_EQ(calls.size(), 1);
    if (calls.isEmpty())
        return {};
    EXPECT_EQ(calls[0].what, "open");
    const QUrl url(calls[0].target, QUrl::StrictMode);
    EXPECT_TRUE(url.isLocalFile()) << calls[0].target.toStdString();
    return {url.toLocalFile(), url.fragment()};
}

} // namespace

TEST(Help, EveryTopicOpensItsPageAtItsAnchor)
{
    HelpFolder folder;
    for (const QString& topic : kTopics) {
        SCOPED_TRACE(topic.toStdString());
        vlttest::shellCalls().calls.clear();
        EXPECT_TRUE(vlt::help::openTopic(topic));
        const QString page = topic.section(QLatin1Char('#'), 0, 0);
        const QString anchor = topic.section(QLatin1Char('#'), 1);
        const Opened o = onlyOpened();
        EXPECT_EQ(o.file, folder.root() + QStringLiteral("help/") + page);
        EXPECT_EQ(o.fragment, anchor);
        if (!anchor.isEmpty()) { // the page really holds the anchor it is opened at
            EXPECT_TRUE(readFile(o.file).contains("id=\"" + anchor.toUtf8() + '"'));
        }
    }
    vlttest::shellCalls().calls.clear();
    EXPECT_TRUE(vlt::help::openHelp());
    const Opened o = onlyOpened();
    EXPECT_EQ(o.file, folder.root() + QStringLiteral("help/index.html"));
    EXPECT_TRUE(o.fragment.isEmpty());
    vlttest::verifyDialogsDone();
}

TEST(Help, LinksBetweenPagesLeadToExistingPagesAndAnchors)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    for (const QString& name : QDir(helpSource()).entryList({"*.html"}, QDir::Files)) {
        const QString text = QString::fromUtf8(readFile(helpSource() + name));
        for (auto it = href.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const QString page = m.captured(1).isEmpty() ? name : m.captured(1);
            SCOPED_TRACE((name + QStringLiteral(" -> ") + m.captured(0)).toStdString());
            ASSERT_TRUE(QFile::exists(helpSource() + page));
            if (!m.captured(2).isEmpty()) {
                EXPECT_TRUE(readFile(helpSource() + page).contains("id=\"" + m.captured(2).toUtf8() + '"'));
            }
        }
    }
}

TEST(Help, MissingHelpIsReported)
{
    vlttest::ProgramFolder folder(false); // no help folder at all
    vlttest::dialogs().expectMessage(QStringLiteral("Файл справки не обнаружен!"));
    EXPECT_FALSE(vlt::help::openTopic(QStringLiteral("raschet.html#r_kasko")));
    vlttest::dialogs().expectMessage(QStringLiteral("Не обнаружен файл справки!"));
    EXPECT_FALSE(vlt::help::openHelp());

    // A help folder without the page, and a topic that tries to leave the folder.
    folder.write(QStringLiteral("help/index.html"), "<html></html>");
    folder.write(QStringLiteral("secret.html"), "<html></html>");
    for (const QString& topic : {QStringLiteral("ds.html"), QStringLiteral("../secret.html"),
                                 QStringLiteral("/etc/passwd#x")}) {
        vlttest::dialogs().expectMessage(QStringLiteral("Файл справки не обнаружен!"));
        EXPECT_FALSE(vlt::help::openTopic(topic)) << topic.toStdString();
    }
    EXPECT_TRUE(vlttest::shellCalls().calls.isEmpty());
    vlttest::verifyDialogsDone();
}
