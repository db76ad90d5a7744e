#pragma once
// The premium receipt forms: FSpbKv (drawn by the program, two copies on the sheet, with the
// receipt number's barcode), FEkbKv and FSamKvB (data only, onto the insurer's pre-printed
// blanks). Each layout puts its page topOffsetMm lower (Nastroyki.Otstup).
#include "platform/report/report.h"

namespace vlt::printing {

vlt::report::Report layoutFSpbKv(int topOffsetMm);
vlt::report::Report layoutFEkbKv(int topOffsetMm);
vlt::report::Report layoutFSamKvB(int topOffsetMm);

} // namespace vlt::printing
