#pragma once
// FSpbVP: the travel policy blank of subdivision 1 up to number 90100. The blank is
// pre-printed; the form prints only the data, three identical sections on the sheet.
#include "platform/report/report.h"
#include "rules/printing/report_fill.h"

namespace vlt::printing {

inline constexpr int kSpbVPSections = 3;

// The layout with the page laid out topOffsetMm lower (the VZR kind's offset).
vlt::report::Report layoutFSpbVP(int topOffsetMm);
// Writes each item of the fill into the three sections.
void fillFSpbVP(vlt::report::Report& report, const ItemFills& fills);

} // namespace vlt::printing
