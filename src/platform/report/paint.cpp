#include "platform/report/paint.h"

#include "platform/report/barcode.h"

#include <QPainter>
#include <cmath>

namespace vlt::report {

namespace {

// Painting happens in hundredths of a millimetre, so fonts get integer pixel sizes fine
// enough that hinting does not change text widths.
constexpr double kUnits = 100;

Qt::Alignment horizontal(Align a)
{
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Justify: return Qt::AlignJustify;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

QRectF units(const QRectF& mm)
{
    return {mm.left() * kUnits, mm.top() * kUnits, mm.width() * kUnits, mm.height() * kUnits};
}

void paintFrame(QPainter& p, const QRectF& r, const Frame& f)
{
    if (!f.any())
        return;
    p.setPen(QPen(f.colour, f.widthMm * kUnits, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    if (f.left) p.drawLine(r.topLeft(), r.bottomLeft());
    if (f.top) p.drawLine(r.topLeft(), r.topRight());
    if (f.right) p.drawLine(r.topRight(), r.bottomRight());
    if (f.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
}

void paintItem(QPainter& p, const Item& i)
{
    const QRectF r = units(i.mm);
    switch (i.kind) {
    case ItemKind::Label:
    case ItemKind::Memo: {
        if (i.background.alpha() > 0)
            p.fillRect(r, i.background);
        p.setFont(qfont(i.font, kUnits));
        p.setPen(i.colour);
        int flags = int(horizontal(i.align)) | int(i.vertical) | Qt::TextDontClip;
        if (i.wordWrap)
            flags |= Qt::TextWordWrap;
        // Text inside a frame keeps clear of its sides.
        const double inset = 0.6 * kUnits;
        const QRectF t = r.adjusted(i.frame.left ? inset : 0, 0, i.frame.right ? -inset : 0, 0);
        p.drawText(t, flags, i.text);
        break;
    }
    case ItemKind::Shape: {
        p.setPen(i.penMm > 0 ? QPen(i.colour, i.penMm * kUnits) : QPen(Qt::NoPen));
        p.setBrush(i.background.alpha() > 0 ? QBrush(i.background) : QBrush(Qt::NoBrush));
        if (i.shape == ShapeKind::HorizontalLine)
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        else if (i.shape == ShapeKind::VerticalLine)
            p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        else
            p.drawRect(r);
        break;
    }
    case ItemKind::Image:
        if (!i.image.isNull())
            p.drawImage(r, i.image);
        break;
    case ItemKind::Barcode:
        if (i.background.alpha() > 0)
            p.fillRect(r, i.background);
        drawBarcode(p, r, i.text, qfont(i.font, kUnits), i.colour);
        break;
    }
    paintFrame(p, r, i.frame);
}

} // namespace

QString printedFamily(const QString& family)
{
    const QString f = family.trimmed();
    if (f.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (f.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return f;
}

QFont qfont(const Font& font, double unitsPerMm)
{
    QFont f(printedFamily(font.family));
    f.setPixelSize(qMax(1, int(std::lround(font.pt * 25.4 / 72.0 * unitsPerMm))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void paintPage(QPainter& painter, const Page& page, double dotsPerMm, QPointF originPx)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(originPx);
    painter.scale(dotsPerMm / kUnits, dotsPerMm / kUnits);
    for (const PlacedItem& i : page.items)
        if (i.item.printed)
            paintItem(painter, i.item);
    painter.restore();
}

QImage renderPage(const Prepared& report, int page, double dpi)
{
    const double dpmm = dpi / 25.4;
    QImage img(int(std::lround(report.sheetMm.width() * dpmm)), int(std::lround(report.sheetMm.height() * dpmm)),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(dpmm * 1000)));
    img.setDotsPerMeterY(int(std::lround(dpmm * 1000)));
    img.fill(Qt::white);
    if (page >= 0 && page < int(report.pages.size())) {
        QPainter p(&img);
        paintPage(p, report.pages[size_t(page)], dpmm);
    }
    return img;
}

} // namespace vlt::report
