// grab NAME PATH: writes a picture of the named window or control, as it stands, to PATH
// ({prog} expands; a relative path is taken in the program folder). For looking at a window
// in the state a scenario brought it to; it checks nothing.
#include "scenario/runner.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace {

const vltscn::Command grab("grab", [](vltscn::Runner& r, const vltscn::Line& l) {
    if (l.name.isEmpty() || l.tail.trimmed().isEmpty())
        r.fail(l, QStringLiteral("grab takes NAME PATH"));
    QWidget* w = r.find(l.name);
    QString path = r.expand(l.tail.trimmed());
    if (QFileInfo(path).isRelative())
        path = r.folder() + path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!w->grab().save(path))
        r.fail(l, QStringLiteral("cannot write %1").arg(path));
});

} // namespace
