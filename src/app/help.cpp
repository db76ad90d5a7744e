#include "app/help.h"

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "app/program.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vlt::help {

namespace {

bool open(const QString& topic, const QString& missingText)
{
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    const QString page = hash < 0 ? topic : topic.left(hash);
    const QString anchor = hash < 0 ? QString() : topic.mid(hash + 1);
    // Topics are names of pages in the help folder, never paths that could leave it.
    static const QRegularExpression pageName(QStringLiteral("^[A-Za-z0-9_-]+\\.html?$"));
    const QString path = program::programFolder() + kFolder + page;
    if (!pageName.match(page).hasMatch() || !QFileInfo(path).isFile()) {
        dlg::message(missingText);
        return false;
    }
    return shell::openFileAt(path, anchor);
}

} // namespace

bool openTopic(const QString& topic) { return open(topic, kTopicMissing); }

bool openHelp() { return open(kIndex, kHelpMissing); }

QString documentPath(const QString& programFolder, const QString& file)
{
    const QString exact = programFolder + file;
    if (QFileInfo(exact).isFile())
        return exact;
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("doc") || suffix == QLatin1String("xls")) {
        const QString newer = exact + QLatin1Char('x');
        if (QFileInfo(newer).isFile())
            return newer;
    }
    return {};
}

void openProgramDocument(const QString& file, const QString& missing)
{
    const QString path = documentPath(program::programFolder(), file);
    if (path.isEmpty())
        dlg::message(missing);
    else
        shell::openFile(path);
}

} // namespace vlt::help
