#include "platform/widgets/layout_hold.h"

#include <QLayout>
#include <QWidget>

namespace vlt::widgets {

LayoutHold::LayoutHold(const QList<QWidget*>& widgets)
{
    for (QWidget* w : widgets) {
        QList<QPointer<QLayout>> chain;
        for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (QLayout* l = p->layout(); l && l->isEnabled())
                chain.prepend(l);
        for (const QPointer<QLayout>& l : chain) {
            l->setEnabled(false);
            held_.append(l);
        }
    }
}

LayoutHold::~LayoutHold()
{
    for (const QPointer<QLayout>& l : held_)
        if (l)
            l->setEnabled(true);
    // Outer layouts first: an inner one is then laid out in its final size.
    for (const QPointer<QLayout>& l : held_)
        if (l && l->parentWidget() && l->parentWidget()->isVisible())
            l->activate();
}

} // namespace vlt::widgets
