// The policy forms with sample data of each branch, for render_windows.
#include "platform/report/forms.h"
#include "printing/dago_policy_form.h"
#include "printing/kasko_policy_form.h"
#include "printing/ns_policy_form.h"
#include "printing/travel_policy_form.h"
#include "support/policy_samples.h"

namespace {

using namespace vlt::report;
using namespace vlt::printing;

// A variant's pages are written under the form's name and the variant's.
Prepared named(Report r, const char* variant)
{
    r.name += QLatin1Char('_') + QLatin1String(variant);
    return prepare(r);
}

const FormEntry kaskoSpb("FSpbKP", [] { return named(kaskoPolicyReport(vlttest::kaskoPolicySample(true), 5), "person"); });
const FormEntry kaskoSpbBank("FSpbKP_bank", [] {
    KaskoPolicyInput in = vlttest::kaskoPolicySample(true);
    in.bank = 32;
    in.changeableSum = true;
    in.instalments = 0;
    in.accident = false;
    in.equipment = false;
    in.drivers[0].licence.clear();
    in.filial = 1;
    return named(kaskoPolicyReport(in, 5), "bank");
});
const FormEntry kaskoOther("FRznKP", [] { return named(kaskoPolicyReport(vlttest::kaskoPolicySample(false), 5), "msk"); });
const FormEntry referral("FSpbKO", [] { return named(referralReport(vlttest::referralSample()), "spb"); });
const FormEntry dagoSpb("FSpbDP", [] { return named(dagoPolicyReport(vlttest::dagoPolicySample(false), 5), "spb"); });
const FormEntry dagoSpbFirm("FSpbDP_firm", [] {
    DagoPolicyInput in = vlttest::dagoPolicySample(false);
    in.kind = 1;
    in.inn = QStringLiteral("7800000001");
    in.startTime = QStringLiteral("23:59");
    in.sumInsured = QStringLiteral("1000000");
    return named(dagoPolicyReport(in, 5), "firm");
});
const FormEntry dagoEkb("FEkbDP", [] { return named(dagoPolicyReport(vlttest::dagoPolicySample(true), 5), "ekb"); });
const FormEntry nsOnce("FSamNP00", [] { return named(nsPolicyReport(vlttest::nsPolicySample(false), 0), "once"); });
const FormEntry nsHalves("FSamNP00_halves", [] { return named(nsPolicyReport(vlttest::nsPolicySample(true), 0), "halves"); });
const FormEntry avia("FMskAP", [] { return named(travelPolicyReport(vlttest::travelPolicySample(false), 0), "avia"); });
const FormEntry rjd("FMskAP_rjd", [] { return named(travelPolicyReport(vlttest::travelPolicySample(true), 0), "rjd"); });

} // namespace
