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

} // namespace vlt::help
