#pragma once
// The cells the policy forms are made of, so that every form draws headings, value boxes,
// mark boxes and tiny captions alike; and the step that puts a rule's fill into a layout.
#include "platform/report/report.h"
#include "rules/printing/form_fill.h"

namespace vlt::printing::cells {

// An inverse heading (white bold on black), recoloured by toner saving.
vlt::report::Item heading(const QString& name, QRectF mm, const QString& text, double pt = 7);
// A value in a white framed box, bold, centred unless told.
vlt::report::Item value(const QString& name, QRectF mm, double pt = 8,
                        vlt::report::Align align = vlt::report::Align::Center);
// A small framed box for "X" or "-".
vlt::report::Item markBox(const QString& name, QRectF mm);
// A tiny caption under a box.
vlt::report::Item caption(const QString& name, QRectF mm, const QString& text);
// A plain text of the blank.
vlt::report::Item text(const QString& name, QRectF mm, const QString& text, double pt = 7, bool bold = false);
// A value without a box, for the fields of a pre-printed blank.
vlt::report::Item field(const QString& name, QRectF mm, double pt = 9,
                        vlt::report::Align align = vlt::report::Align::Left);

} // namespace vlt::printing::cells

namespace vlt::printing {

// Texts, printed flags, heights and font sizes of the fill into the report; a name the
// report lacks throws.
void applyFill(vlt::report::Report& report, const FormFill& fill);

// Top margin of a pre-printed blank: the kind's offset from VidDS.Ots.
void setTopOffset(vlt::report::Report& report, int offsetMm);

} // namespace vlt::printing
