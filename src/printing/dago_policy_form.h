#pragma once
// The DAGO policy blanks: FEkbDP in Ekaterinburg, FSpbDP everywhere else; values only, placed
// into the fields of the insurer's pre-printed blank, built fresh for every print.
#include "platform/report/report.h"
#include "rules/printing/dago_policy.h"

class TForm1;

namespace vlt::printing {

vlt::report::Report dagoPolicyLayout(bool ekb);
vlt::report::Report dagoPolicyReport(const DagoPolicyInput& in, int offsetMm);

// The DAGO tab's part of M_PClick after the shared checks.
void printDagoPolicy(TForm1* form);

} // namespace vlt::printing
