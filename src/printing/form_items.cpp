#include "printing/form_items.h"

#include "rules/printing/report_hooks_rules.h"

namespace vlt::printing::cells {

using namespace vlt::report;

Item heading(const QString& name, QRectF mm, const QString& t, double pt)
{
    Item i = label(name, mm, t, Font{.pt = pt, .bold = true});
    i.hint = kTonerHint;
    i.colour = Qt::white;
    i.background = Qt::black;
    i.vertical = Qt::AlignVCenter;
    i.wordWrap = true;
    return i;
}

Item value(const QString& name, QRectF mm, double pt, Align align)
{
    Item i = label(name, mm, QString(), Font{.pt = pt, .bold = true}, align);
    i.background = Qt::white;
    i.frame = Frame::box(0.2);
    i.vertical = Qt::AlignVCenter;
    return i;
}

Item markBox(const QString& name, QRectF mm)
{
    return value(name, mm, 8, Align::Center);
}

Item caption(const QString& name, QRectF mm, const QString& t)
{
    return label(name, mm, t, Font{.pt = 4.5}, Align::Center);
}

Item text(const QString& name, QRectF mm, const QString& t, double pt, bool bold)
{
    Item i = label(name, mm, t, Font{.pt = pt, .bold = bold});
    i.vertical = Qt::AlignVCenter;
    return i;
}

Item field(const QString& name, QRectF mm, double pt, Align align)
{
    Item i = label(name, mm, QString(), Font{.pt = pt}, align);
    i.vertical = Qt::AlignVCenter;
    return i;
}

} // namespace vlt::printing::cells

namespace vlt::printing {

void applyFill(vlt::report::Report& report, const FormFill& fill)
{
    for (const auto& [name, t] : fill.texts)
        report.item(name).text = t;
    for (const auto& [name, on] : fill.printed)
        report.item(name).printed = on;
    for (const auto& [name, mm] : fill.heightsMm)
        report.item(name).mm.setHeight(mm);
    for (const auto& [name, pt] : fill.fontPt)
        report.item(name).font.pt = pt;
}

void setTopOffset(vlt::report::Report& report, int offsetMm)
{
    report.margins.top = offsetMm;
}

} // namespace vlt::printing
