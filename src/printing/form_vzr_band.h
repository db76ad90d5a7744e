#pragma once
// FSpbVPN, FSamVPE, FSamVPN and FSamVP: the bilingual travel policy band, printed three times
// on the sheet (FSamVPN: twice). FSamVPE draws its own title block, signature row and stamps;
// the others print onto blanks that carry them.
#include "platform/report/report.h"
#include "rules/printing/vzr_policy.h"

namespace vlt::printing {

// The layout of the form, laid out topOffsetMm lower (FSamVP: the VZR kind's offset).
vlt::report::Report layoutVzrBand(VzrForm form, int topOffsetMm);
int vzrBandCopies(VzrForm form);

// FSamVPE1: the policyholder's declarations, three copies on the sheet.
vlt::report::Report layoutFSamVPE1();

} // namespace vlt::printing
