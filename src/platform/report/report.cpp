#include "platform/report/report.h"

#include <stdexcept>

namespace vlt::report {

namespace {

Item textItem(ItemKind kind, const QString& name, QRectF mm, const QString& text, Font font, Align align)
{
    Item i;
    i.kind = kind;
    i.name = name;
    i.mm = mm;
    i.text = text;
    i.font = std::move(font);
    i.align = align;
    i.wordWrap = kind == ItemKind::Memo;
    return i;
}

} // namespace

Item label(const QString& name, QRectF mm, const QString& text, Font font, Align align)
{
    return textItem(ItemKind::Label, name, mm, text, std::move(font), align);
}

Item memo(const QString& name, QRectF mm, const QString& text, Font font, Align align)
{
    return textItem(ItemKind::Memo, name, mm, text, std::move(font), align);
}

Item shape(const QString& name, QRectF mm, ShapeKind kind, double penMm)
{
    Item i;
    i.kind = ItemKind::Shape;
    i.name = name;
    i.mm = mm;
    i.shape = kind;
    i.penMm = penMm;
    return i;
}

Item image(const QString& name, QRectF mm, const QImage& picture)
{
    Item i;
    i.kind = ItemKind::Image;
    i.name = name;
    i.mm = mm;
    i.image = picture;
    return i;
}

Item barcode(const QString& name, QRectF mm, const QString& digits, Font font)
{
    Item i = textItem(ItemKind::Barcode, name, mm, digits, std::move(font), Align::Center);
    i.wordWrap = false;
    return i;
}

Item& Report::item(const QString& itemName)
{
    for (Band& b : bands)
        for (Item& i : b.items)
            if (i.name == itemName)
                return i;
    throw std::runtime_error(QStringLiteral("На форме %1 нет элемента %2").arg(name, itemName).toStdString());
}

Band& Report::band(const QString& bandName)
{
    for (Band& b : bands)
        if (b.name == bandName)
            return b;
    throw std::runtime_error(QStringLiteral("На форме %1 нет полосы %2").arg(name, bandName).toStdString());
}

Band* Report::bandOf(BandKind kind)
{
    for (Band& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

std::vector<Item*> Report::items()
{
    std::vector<Item*> all;
    for (Band& b : bands)
        for (Item& i : b.items)
            all.push_back(&i);
    return all;
}

} // namespace vlt::report
