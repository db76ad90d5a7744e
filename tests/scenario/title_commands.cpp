// expect-title NAME TEXT: the title bar of window NAME reads TEXT and nothing else.
//
// The offscreen platform draws no title bar, so the title is composed here the way Qt's
// desktop platforms compose it (QPlatformWindow::formatWindowTitle): a display name that was
// set is appended with " — " to any title that does not already end with it, and an empty
// title falls back to the application name. Qt tells no one whether the display name was set
// (it then reads as the application name), so any non-empty display name counts as set: the
// check passes only where no platform can add anything to the window's own title.
#include "scenario/runner.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

QString titleBar(const QWidget* w)
{
    const QString title = w->windowTitle();
    const QString shown = QGuiApplication::applicationDisplayName();
    if (!shown.isEmpty() && !title.endsWith(shown))
        return title.isEmpty() ? shown : title + QStringLiteral(" \u2014 ") + shown;
    return title.isEmpty() ? QGuiApplication::applicationName() : title;
}

const vltscn::Command expectTitle("expect-title", [](vltscn::Runner& r, const vltscn::Line& l) {
    QWidget* w = r.find(l.name);
    if (!w->isWindow())
        r.fail(l, l.name + QStringLiteral(" is not a window"));
    const QString want = r.expand(l.tail);
    const QString got = titleBar(w);
    if (got != want)
        r.fail(l, QStringLiteral("the title bar reads \"%1\"").arg(got));
});

} // namespace
