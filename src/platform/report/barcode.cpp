#include "platform/report/barcode.h"

#include <QPainter>
#include <zint.h>

namespace vlt::report {

Bars code128(const QString& digits)
{
    Bars out;
    if (digits.isEmpty())
        return out;
    const QByteArray data = digits.toLatin1();
    zint_symbol* s = ZBarcode_Create();
    if (!s)
        return out;
    s->symbology = BARCODE_CODE128;
    s->input_mode = DATA_MODE;
    s->show_hrt = 0;
    s->height = 50;
    const int rc = ZBarcode_Encode_and_Buffer_Vector(s, reinterpret_cast<const unsigned char*>(data.constData()),
                                                     int(data.size()), 0);
    if (rc < ZINT_ERROR && s->vector && s->vector->width > 0) {
        out.widthModules = s->vector->width;
        const double h = s->vector->height;
        for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
            if (r->colour < 0) // foreground bars (zint gives -1); colour numbers are other boxes
                out.bars.emplace_back(r->x, r->y / h, r->width, r->height / h);
    }
    ZBarcode_Delete(s);
    return out;
}

void drawBarcode(QPainter& painter, const QRectF& rect, const QString& digits, const QFont& font,
                 const QColor& colour)
{
    const Bars bars = code128(digits);
    if (bars.empty())
        return;
    painter.save();
    painter.setFont(font);
    const QFontMetricsF fm(font, painter.device());
    const double textHeight = fm.height();
    const double barHeight = qMax(rect.height() - textHeight, rect.height() * 0.5);
    const double module = rect.width() / bars.widthModules;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QRectF& b : bars.bars)
        painter.drawRect(QRectF(rect.left() + b.x() * module, rect.top() + b.y() * barHeight,
                                b.width() * module, b.height() * barHeight));
    painter.setPen(colour);
    painter.drawText(QRectF(rect.left(), rect.top() + barHeight, rect.width(), rect.height() - barHeight),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, digits);
    painter.restore();
}

} // namespace vlt::report
