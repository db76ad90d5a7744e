#pragma once
// Holds the layouts around a group of widgets while a routine shows, hides and re-captions
// them: Qt lays a window out again on every show of a hidden child, so a routine that hides
// a panel and shows it again moves everything below it twice. Released, the layouts are laid
// out once with the final state, and only what really moved is repainted.
#include <QList>
#include <QPointer>

class QLayout;
class QWidget;

namespace vlt::widgets {

class LayoutHold {
public:
    // The layouts of the widgets and of every widget above them, up to their window.
    explicit LayoutHold(const QList<QWidget*>& widgets);
    ~LayoutHold();
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;

private:
    // Outermost first; only layouts that were enabled, and that this hold disabled.
    QList<QPointer<QLayout>> held_;
};

} // namespace vlt::widgets
