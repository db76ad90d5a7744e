#pragma once
// The NS policy blank FSamNP00: values placed into the fields of the pre-printed blank.
#include "platform/report/report.h"
#include "rules/printing/accident_policies.h"

class TForm1;

namespace vlt::printing {

vlt::report::Report nsPolicyLayout();
vlt::report::Report nsPolicyReport(const NsPolicyInput& in, int offsetMm);

// The NS tab's part of M_PClick after the shared checks.
void printNsPolicy(TForm1* form);

} // namespace vlt::printing
