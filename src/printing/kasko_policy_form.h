#pragma once
// The KASKO policy forms FSpbKP (St Petersburg and subdivisions 3, 19, 20) and FRznKP (the
// other branches): one layout with the few texts that differ, built fresh for every print.
#include "platform/report/report.h"
#include "rules/printing/kasko_policy.h"

class TForm1;

namespace vlt::printing {

// The form's layout, empty of values; spb chooses FSpbKP.
vlt::report::Report kaskoPolicyLayout(bool spb);
// The layout filled from the input, with the form's handlers (toner saving, upload request).
vlt::report::Report kaskoPolicyReport(const KaskoPolicyInput& in, int offsetMm);

// The inspection referral FSpbKO, two copies on one sheet.
vlt::report::Report referralLayout();
vlt::report::Report referralReport(const ReferralInput& in);

// The KASKO tab's part of M_PClick after the shared checks.
void printKaskoPolicy(TForm1* form);

} // namespace vlt::printing
