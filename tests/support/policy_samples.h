#pragma once
// Sample inputs of the policy forms, complete enough that every cell has a value: the tests,
// the benchmark and the render tool start from them and change what a case needs.
#include "rules/printing/accident_policies.h"
#include "rules/printing/dago_policy.h"
#include "rules/printing/kasko_policy.h"

namespace vlttest {

// FSpbKP by default (spb false: FRznKP): a natural person, no bank, four instalments,
// drivers in rows 1 to 3, accident cover and additional equipment taken.
vlt::printing::KaskoPolicyInput kaskoPolicySample(bool spb = true);
vlt::printing::ReferralInput referralSample();
vlt::printing::DagoPolicyInput dagoPolicySample(bool ekb = false);
vlt::printing::NsPolicyInput nsPolicySample(bool halves = false);
vlt::printing::TravelPolicyInput travelPolicySample(bool rail = false);

} // namespace vlttest
