#include "rules/kasko/kasko_programmes.h"

namespace vlt::calc::kasko {

namespace {

const BoxChange kOn{true, std::nullopt};
const BoxChange kOff{false, false};
const BoxChange kUnchanged{};

BoxChange onlyWhen(bool ok) { return ok ? kOn : kOff; }

bool eliteVariant(int key) { return key == 2 || key == 5; }

std::optional<double> valueOf(const ProgrammeInput& in)
{
    const auto v = parseVehicleValue(in.value);
    return v ? std::optional<double>(v->toDouble()) : std::nullopt;
}

} // namespace

BoxChange totalKaskoBox(const ProgrammeInput& in)
{
    const bool refusedModel = in.modelKey == 456 || in.modelKey == 527 || (in.branch == Branch::NN && in.modelKey == 632);
    if (refusedModel || !eliteVariant(in.variantKey) || in.termKey != 0 || in.purposeKey != 0)
        return kOff;
    const auto v = valueOf(in);
    if (!v)
        return kUnchanged;
    const bool base = in.category == 1 && in.termKey == 0;
    switch (in.branch) {
    case Branch::Ekb: return onlyWhen(base && in.ageKey > 0 && in.experienceKey > 1 && *v < 2200000 && in.yearIndex < 8);
    case Branch::Ufa: return onlyWhen(base && in.ageKey > 1 && in.experienceKey > 5 && *v <= 1500000 && in.yearIndex < 6);
    case Branch::Msk: return onlyWhen(base && in.ageKey > 1 && in.experienceKey > 1 && *v <= 2200000 && in.yearIndex < 6);
    case Branch::NN: return onlyWhen(base && in.ageKey > 1 && in.experienceKey > 0 && *v <= 2000000 && in.yearIndex < 6);
    default: return kUnchanged; // St Petersburg and Samara never enable it
    }
}

BoxChange untilFirstLossBox(const ProgrammeInput& in)
{
    if (in.paymentKey != 0)
        return kUnchanged;
    switch (in.branch) {
    case Branch::NN: return kOn;
    case Branch::Spb:
    case Branch::Sam: return kOff;
    case Branch::Unknown: return kUnchanged;
    default: break;
    }
    if (in.modelKey == 456 || in.modelKey == 527 || in.modelKey == 463 || in.modelKey == 632)
        return kOff;
    const auto v = valueOf(in);
    if (!eliteVariant(in.variantKey) || in.termKey != 0 || in.purposeKey != 0 || !v)
        return kUnchanged;
    const int minExperience = in.branch == Branch::Ufa ? 5 : 1;
    const int maxYearIndex = in.branch == Branch::Msk ? 2 : 8;
    return onlyWhen(in.category == 1 && in.ageKey > 1 && in.experienceKey > minExperience && *v <= 2200000
                    && in.yearIndex < maxYearIndex && in.termKey == 0);
}

BoxChange halfPriceBox(const ProgrammeInput& in)
{
    if (in.category != 1)
        return kOff;
    if (!valueOf(in))
        return kUnchanged;
    if (in.branch == Branch::Spb || in.branch == Branch::Msk)
        return onlyWhen(eliteVariant(in.variantKey) && in.termKey == 0 && in.purposeKey == 0);
    return onlyWhen(in.variantKey != 0 && in.termKey == 0 && in.purposeKey <= 0);
}

} // namespace vlt::calc::kasko
