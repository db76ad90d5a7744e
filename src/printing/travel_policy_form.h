#pragma once
// The AVIA and RJD policy FMskAP: one complete form whose transport texts follow the tab.
#include "platform/report/report.h"
#include "rules/printing/accident_policies.h"

class TForm1;

namespace vlt::printing {

vlt::report::Report travelPolicyLayout();
vlt::report::Report travelPolicyReport(const TravelPolicyInput& in, int offsetMm);

// The AVIA (tab 5) or RJD (tab 6) part of M_PClick after the shared checks.
void printTravelPolicy(TForm1* form, int tab);

} // namespace vlt::printing
