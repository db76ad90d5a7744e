#include "calc/dago/dago_wrap_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

TDagoWrapCheckBox::TDagoWrapCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TDagoWrapCheckBox::textLeft() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect TDagoWrapCheckBox::textRect(int width) const
{
    const int w = qMax(1, width - textLeft() - 2);
    return fontMetrics().boundingRect(QRect(0, 0, w, 100000), TextFlags, text());
}

int TDagoWrapCheckBox::heightForWidth(int width) const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return qMax(indicator, textRect(width).height()) + 4;
}

QSize TDagoWrapCheckBox::sizeHint() const
{
    const int single = textLeft() + fontMetrics().horizontalAdvance(text()) + 4;
    const int w = qMin(single, PreferredWidth);
    return {w, heightForWidth(w)};
}

QSize TDagoWrapCheckBox::minimumSizeHint() const
{
    // Narrower columns would make the caption, and with it the window's least height, grow
    // without bound.
    const int single = textLeft() + fontMetrics().horizontalAdvance(text()) + 4;
    const int w = qMin(single, MinimumWidth);
    return {w, heightForWidth(w)};
}

void TDagoWrapCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    // The box sits beside the first line of the caption.
    QStyleOptionButton box = opt;
    const int iw = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int ih = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    const int line = fontMetrics().height();
    box.rect = QRect(0, 2 + qMax(0, (line - ih) / 2), iw, ih);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    QRect tr = textRect(width());
    tr.moveTo(textLeft(), 2);
    tr.setWidth(width() - textLeft());
    style()->drawItemText(&p, tr, TextFlags, palette(), isEnabled(), text(), QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = tr.adjusted(-1, -1, 1, 1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
