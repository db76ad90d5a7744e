#include "platform/widgets/status_line.h"

#include <QLabel>

namespace vlt::widgets {

StatusLine::StatusLine(const QList<int>& widths, QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < widths.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // The widths are the least a panel takes; a longer text widens it rather than
        // being cut, since fonts differ between desktops.
        l->setMinimumWidth(widths[i]);
        addWidget(l, i + 1 < widths.size() ? 0 : 1);
        panels_.append(l);
    }
}

QString StatusLine::panelText(int index) const
{
    return index >= 0 && index < panels_.size() ? panels_[index]->text() : QString();
}

void StatusLine::setPanelText(int index, const QString& text)
{
    if (index >= 0 && index < panels_.size())
        panels_[index]->setText(text);
}

QWidget* StatusLine::panelWidget(int index) const
{
    return index >= 0 && index < panels_.size() ? panels_[index] : nullptr;
}

} // namespace vlt::widgets
