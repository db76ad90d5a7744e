#include "printing/form_fill.h"

namespace vlt::printing {

void applyFill(vlt::report::Report& report, const ItemFills& fills, const QString& suffix)
{
    for (const ItemFill& f : fills) {
        vlt::report::Item& i = report.item(f.name + suffix);
        i.text = f.text;
        i.printed = f.printed;
    }
}

vlt::report::Item cell(const QString& name, double x, double y, double w, double h, const QString& text, double pt,
                       bool bold, vlt::report::Align align)
{
    vlt::report::Item i = vlt::report::label(name, {x, y, w, h}, text, vlt::report::Font{.pt = pt, .bold = bold}, align);
    i.vertical = Qt::AlignVCenter;
    return i;
}

} // namespace vlt::printing
