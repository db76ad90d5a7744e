#pragma once
// Writing a rule's fill into a report form: each named item takes its text and printed flag.
// A fill naming an item the form lacks throws (report.h), so a rule and its form stay in step.
#include "platform/report/report.h"
#include "rules/printing/report_fill.h"

namespace vlt::printing {

// suffix: the forms whose sections repeat their items write name + suffix ("Holder_2").
void applyFill(vlt::report::Report& report, const ItemFills& fills, const QString& suffix = {});

// Form geometry shared by the printed forms' builders: a label placed at x, y with width and
// height in mm, in the font size given, optionally bold, framed or aligned.
vlt::report::Item cell(const QString& name, double x, double y, double w, double h, const QString& text, double pt,
                       bool bold = false, vlt::report::Align align = vlt::report::Align::Left);

} // namespace vlt::printing
