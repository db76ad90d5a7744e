#include "rules/kasko/kasko_nfran.h"

#include "platform/text.h"

#include <algorithm>

namespace vlt::calc::kasko {

namespace {

bool spbOrMsk(Branch b) { return b == Branch::Spb || b == Branch::Msk; }

bool inRanges(const QString& group, std::initializer_list<std::pair<int, int>> ranges)
{
    bool ok = false;
    const int g = group.trimmed().toInt(&ok);
    if (!ok)
        return false;
    return std::any_of(ranges.begin(), ranges.end(), [g](const auto& r) { return g >= r.first && g <= r.second; });
}

// St Petersburg takes the plain rows for the variants 1 and 3, Moscow for 1 and 2; every
// other variant takes the VidTS 3 rows.
int capitalRows(Branch b, int variantKey)
{
    const bool plain = b == Branch::Spb ? (variantKey == 1 || variantKey == 3) : (variantKey == 1 || variantKey == 2);
    return plain ? 1 : 3;
}

} // namespace

int deductibleBand(int grStoim) { return std::clamp(grStoim, 0, 6); }

bool typedDeductibleGroup(const QString& tariffGroup)
{
    const QString g = tariffGroup.trimmed();
    return g == QLatin1String("7") || g == QLatin1String("9") || g == QLatin1String("40");
}

bool shareRowsAtOpening(const QString& modelGroup)
{
    return inRanges(modelGroup, {{111, 116}, {153, 158}, {193, 196}, {373, 373}, {375, 375}, {377, 378}});
}

bool shareRowsAtKindChange(const QString& modelGroup)
{
    return inRanges(modelGroup, {{113, 116}, {153, 156}, {193, 196}, {198, 198}, {373, 373}, {375, 375}, {377, 378}});
}

DeductibleRows rowsAtOpening(const DeductibleListInput& in)
{
    if (spbOrMsk(in.branch))
        return {capitalRows(in.branch, in.variantKey), std::nullopt};
    if (in.variantKey == kVariantEconomy)
        return {4, std::nullopt};
    if (shareRowsAtOpening(in.modelGroup))
        return {3, std::nullopt};
    return {in.kindIndex, in.grStoimFran};
}

DeductibleRows rowsAtKindChange(const DeductibleListInput& in)
{
    if (in.variantKey == kVariantEconomy)
        return {4, std::nullopt};
    if (in.variantKey != kVariantEconomy && shareRowsAtKindChange(in.modelGroup))
        return {3, std::nullopt};
    if (spbOrMsk(in.branch))
        return {capitalRows(in.branch, in.variantKey), std::nullopt};
    if (in.kindIndex == 2)
        return {2, std::nullopt};
    return {in.kindIndex, in.grStoimFran};
}

bool offersAllKinds(Branch b, int variantKey, std::optional<int> currentVidTS)
{
    return !spbOrMsk(b) && variantKey != kVariantEconomy && currentVidTS != 3;
}

std::optional<QString> rowAmount(Branch b, const QString& value, const DeductibleRow& row)
{
    if (value.isEmpty())
        return std::nullopt;
    if (!spbOrMsk(b) && row.vidTS != 2 && row.vidTS != 3)
        return text::fixed(row.fran);
    const auto s = parseVehicleValue(value);
    if (!s)
        return std::nullopt;
    return text::fixed(row.prF * s->toDouble());
}

DeductibleConfirm confirmDeductible(Branch b, const QString& tariffGroup, const QString& typed)
{
    if (!spbOrMsk(b) || !typedDeductibleGroup(tariffGroup))
        return {};
    const auto p = text::parseNumber(typed);
    if (p.isEmpty())
        return {false, kNoteNoTypedDeductible, std::nullopt};
    if (!p.ok())
        return {false, kNoteBadTypedDeductible, std::nullopt};
    return {true, std::nullopt, text::fixed(p.value)};
}

} // namespace vlt::calc::kasko
