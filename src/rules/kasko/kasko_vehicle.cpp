#include "rules/kasko/kasko_vehicle.h"

#include <algorithm>
#include <array>

namespace vlt::calc::kasko {

namespace {

bool isSpbOrMsk(Branch b) { return b == Branch::Spb || b == Branch::Msk; }

std::optional<qint64> parseWhole(const QString& t)
{
    const auto parsed = text::parseInteger(t);
    return parsed.ok() ? std::optional<qint64>(parsed.value) : std::nullopt;
}

constexpr text::Money roubles(qint64 r) { return text::Money::fromUnits(r * text::Money::kScale); }

// Groups whose top band (above 3 800 000) is 7; every other banded group tops out at 6.
constexpr std::array<qint64, 20> kGroupsWithBand7 = {
    501, 511, 251, 161, 261, 171, 271, 181, 231, 81, 391, 481, 441, 121, 131, 141, 201, 451, 461, 471};

bool inRange(qint64 g, qint64 lo, qint64 hi) { return g >= lo && g <= hi; }

// The branches that band by value, and the groups each leaves unbanded.
bool bandsByValue(Branch b, qint64 g)
{
    switch (b) {
    case Branch::Ekb: return !inRange(g, 151, 200);
    case Branch::NN: return !inRange(g, 111, 210);
    case Branch::Ufa: return !inRange(g, 190, 230);
    case Branch::Sam: return g > 370;
    default: return false;
    }
}

// Each bound belongs to the lower band.
int valueBandOf(text::Money value, qint64 group)
{
    static constexpr std::array<qint64, 7> upTo = {350000, 500000, 700000, 900000,
                                                    1300000, 2500000, 3800000};
    for (int band = 0; band < int(upTo.size()); ++band)
        if (value <= roubles(upTo[band]))
            return band;
    const bool top7 = std::find(kGroupsWithBand7.begin(), kGroupsWithBand7.end(), group)
                      != kGroupsWithBand7.end();
    return top7 ? 7 : 6;
}

QString uColumn(int n) { return QStringLiteral("U") + QString::number(n); }

} // namespace

// ---- Branch -------------------------------------------------------------------------------

Branch branchFromCode(const QString& mfil)
{
    if (mfil == u"Spb") return Branch::Spb;
    if (mfil == u"Msk") return Branch::Msk;
    if (mfil == u"Ekb") return Branch::Ekb;
    if (mfil == u"NN") return Branch::NN;
    if (mfil == u"Ufa") return Branch::Ufa;
    if (mfil == u"Sam") return Branch::Sam;
    return Branch::Unknown;
}

bool listsYears(Branch b) { return isSpbOrMsk(b); }

QString tsGroupColumn(Branch b)
{
    switch (b) {
    case Branch::Spb: return QStringLiteral("Gruppa");
    case Branch::Msk: return QStringLiteral("GruppaM");
    case Branch::Ekb: return QStringLiteral("GruppaE");
    case Branch::NN: return QStringLiteral("GruppaN");
    case Branch::Ufa: return QStringLiteral("GruppaU");
    default: return QStringLiteral("GruppaS");
    }
}

QString tsRequirementColumn(Branch b)
{
    switch (b) {
    case Branch::Spb: return QStringLiteral("Opis");
    case Branch::Msk: return QStringLiteral("OpisM");
    case Branch::Ekb: return QStringLiteral("OpisE");
    case Branch::NN: return QStringLiteral("OpisN");
    case Branch::Ufa: return QStringLiteral("OpisU");
    default: return QStringLiteral("OpisS");
    }
}

std::optional<QString> tsMarkaBranchColumn(Branch b)
{
    switch (b) {
    case Branch::Spb: return QStringLiteral("Spb");
    case Branch::Msk: return QStringLiteral("Msk");
    case Branch::Ekb: return QStringLiteral("Ekb");
    case Branch::NN: return QStringLiteral("NN");
    case Branch::Ufa: return QStringLiteral("Ufa");
    case Branch::Sam: return QStringLiteral("Sam");
    case Branch::Unknown: break;
    }
    return std::nullopt;
}

// ---- Vehicle value ------------------------------------------------------------------------

std::optional<text::Money> parseVehicleValue(const QString& t)
{
    const auto parsed = text::parseMoney(t);
    // The keyboard filter of Edit5 lets no minus through; a negative value is no value.
    if (!parsed.ok() || parsed.value < text::Money())
        return std::nullopt;
    return parsed.value;
}

// ---- Value band and tariff group ----------------------------------------------------------

ValueBandResult valueBand(const ValueBandInput& in)
{
    ValueBandResult r;
    const auto value = parseVehicleValue(in.value);
    r.hasValue = value.has_value();
    const auto g = parseWhole(in.modelGroup);
    if (!value || !g)
        return r;

    std::optional<int> band;
    if (bandsByValue(in.branch, *g))
        band = valueBandOf(*value, *g);
    else if (in.branch == Branch::Msk && (*g == 41 || *g == 43))
        band = *value > roubles(500000) ? 1 : 0;

    if (band) {
        r.grStoim = *band;
        r.grStoimFran = std::min(*band, 6);
        r.tariffGroup = QString::number(*g + *band);
    }
    return r;
}

// ---- Shown group --------------------------------------------------------------------------

std::optional<qint64> tariffGroupKey(const QString& shownGroup) { return parseWhole(shownGroup); }

bool forcesEconomy(const QString& shownGroup)
{
    const auto g = parseWhole(shownGroup);
    return g && *g > 190 && *g < 197;
}

DriversChoice trailerRule(Branch b, const QString& brandName)
{
    if (b == Branch::Spb && brandName == kBrandTrailers)
        return {1, false};
    return {std::nullopt, true};
}

std::optional<QString> brandNote(Branch b, const QString& brandName)
{
    if (b == Branch::Spb && brandName == kBrandSelfPropelled)
        return kNoteSelfPropelled;
    return std::nullopt;
}

// ---- Anti-theft display -------------------------------------------------------------------

std::optional<qint64> requirementGroupKey(const QString& requirementGroup)
{
    return parseWhole(requirementGroup);
}

AntiTheftDisplay antiTheftDisplay(const AntiTheftInput& in)
{
    AntiTheftDisplay d;
    if (!in.requirementsText.isEmpty())
        d.memoLines = in.requirementsText.split(u'&');
    d.memoVisible = !in.tariffRowMark.isEmpty();
    static const QStringList withCentres = {"2", "3", "4", "6", "15", "16"};
    d.panel8Visible = withCentres.contains(in.requirementGroup);
    switch (in.branch) {
    case Branch::Spb:
    case Branch::Ufa: d.satelliteAlarm = {false, std::nullopt}; break;
    case Branch::Msk:
    case Branch::Sam: d.satelliteAlarm = {true, std::nullopt}; break;
    case Branch::Ekb:
    case Branch::NN:
        d.satelliteAlarm = in.producerIndex == 1 ? BoxChange{true, std::nullopt}
                                                 : BoxChange{false, false};
        break;
    case Branch::Unknown: break;
    }
    return d;
}

// ---- Year of manufacture or age -----------------------------------------------------------

YearRules yearRules(const YearRulesInput& in)
{
    YearRules r;
    const int i = in.yearIndex;
    if (in.riskIndex < 0)
        r.notes << kNoteNoRisk;
    if (!in.modelChosen)
        r.notes << kNoteNoModel;

    switch (in.branch) {
    case Branch::Spb:
    case Branch::Msk:
        r.wearEnabled = false;
        r.wearIndex = 1;
        break;
    case Branch::Sam:
        if (in.wearEnabled)
            r.wearIndex = 1;
        break;
    case Branch::Ekb:
    case Branch::NN:
    case Branch::Ufa:
        if (i > 4)
            r.wearIndex = 0;
        break;
    case Branch::Unknown: break;
    }

    if (in.branch == Branch::Spb) {
        if (i > 1 || ((i == 0 || i == 1) && in.variantKey == kVariantEconomy))
            r.repairOutsideDealer = {false, false};
        else if (i == 0 || i == 1)
            r.repairOutsideDealer = {true, std::nullopt};
    }

    const int dealerFrom = isSpbOrMsk(in.branch) ? 2 : 3;
    r.repairAtDealer = i < dealerFrom ? BoxChange{false, false} : BoxChange{true, std::nullopt};

    const bool newAllowed = isSpbOrMsk(in.branch) ? i == 1 : (i == 1 || i == 2);
    r.newVehicle = newAllowed ? BoxChange{true, std::nullopt} : BoxChange{false, false};
    return r;
}

// ---- Insurance variant --------------------------------------------------------------------

VariantRules variantRules(const VariantRulesInput& in)
{
    VariantRules r;
    const bool economy = in.variantKey == kVariantEconomy;
    const int i = in.yearIndex;
    if (economy) {
        r.economyNoDeductible = {true, std::nullopt};
        r.sumKindIndex = 0;
        r.sumKindEnabled = false;
        r.optionalDeductible = {in.branch != Branch::Spb, false};
    } else {
        r.economyNoDeductible = {false, false};
        r.sumKindEnabled = true;
        r.optionalDeductible = {true, false};
    }
    if (in.branch == Branch::Spb) {
        if (i > 1 || economy)
            r.repairOutsideDealer = {false, false};
        else if (i == 0 || i == 1)
            r.repairOutsideDealer = {true, std::nullopt};
    }
    const bool plusVariant = in.variantKey && *in.variantKey > kLastPlainVariant;
    r.noDeductibleTotalTheft = plusVariant ? BoxChange{false, true} : BoxChange{true, false};
    return r;
}

// ---- Transfer, region, purpose ------------------------------------------------------------

BoxChange transferRule(const TransferInput& in)
{
    const auto value = parseVehicleValue(in.value);
    if (!value)
        return {};
    if (*value > roubles(500000) && in.kbmKey && *in.kbmKey > 6)
        return {true, std::nullopt};
    return {false, false};
}

RegionCondition regionCondition(bool regionHasCondition)
{
    if (regionHasCondition)
        return {true, std::nullopt};
    return {false, 0};
}

bool experienceAndAgeLocked(int driversIndex) { return driversIndex != kDriversLimited; }

PurposeRules purposeRules(const PurposeInput& in)
{
    PurposeRules r;
    if (in.key == kPurposeOrdinary)
        return r;
    if (in.key == kPurposeWaybill) {
        r.drivers = {2, false};
        r.lockExperienceAndAge = true;
    }
    r.message = QStringLiteral("Применяется повышающий коэффициент ") + in.surchargeText
                + QStringLiteral(" + франшиза - ") + in.deductibleText
                + QStringLiteral("% от страховой суммы! При страховании без ограничения "
                                 "количества водителей, заполнение лиц не требуется.");
    return r;
}

// ---- Base tariff --------------------------------------------------------------------------

namespace {

struct ColumnChoice {
    std::optional<QString> column;
    std::optional<QString> refusal;
};

// Years of manufacture (St Petersburg, Moscow): index 0 is the newest year, 10 is 2009.
ColumnChoice yearColumn(bool kasko, bool newVehicle, int i, bool withWear)
{
    if (newVehicle || i == 0)
        return {QString(kasko ? "U1" : "U8"), {}};
    if (i >= 1 && i <= 9) {
        using Row = std::array<const char*, 9>;
        static const Row kaskoWear = {"S1A", "S1B", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};
        static const Row kaskoNoWear = {"U2", "U3", "U4", "U5", "U6", "U7", "U18", "U19", "U20"};
        static const Row damageWear = {"S8A", "S8B", "S8", "S9", "S10", "S11", "S12", "S13", "S14"};
        static const Row damageNoWear = {"U9", "U10", "U11", "U12", "U13", "U14", "U15", "U16", "U17"};
        const Row& table = kasko ? (withWear ? kaskoWear : kaskoNoWear)
                                 : (withWear ? damageWear : damageNoWear);
        return {QString(table[i - 1]), {}};
    }
    if (i > 9)
        return {{}, kRefusal2009};
    return {};
}

// Ages (the other branches): index 0 is "до 6 месяцев", 10 is "10 лет".
ColumnChoice ageColumn(bool kasko, bool newVehicle, int i)
{
    if (newVehicle || i == 0)
        return {QString(kasko ? "U1A" : "U8A"), {}};
    if (i >= 1 && i <= 7)
        return {uColumn(kasko ? i : i + 7), {}};
    if (i >= 8 && i <= 10)
        return {uColumn(kasko ? i + 10 : i + 7), {}};
    if (i > 10)
        return {{}, kRefusal2007};
    return {};
}

} // namespace

BaseTariff baseTariff(const BaseTariffInput& in, const GpRow& row)
{
    const bool kasko = in.riskIndex == 0;
    // A branch the layout does not name gets the age list, so it gets the age columns too.
    const ColumnChoice choice = listsYears(in.branch)
                                    ? yearColumn(kasko, in.newVehicle, in.yearIndex, in.wearIndex == 0)
                                    : ageColumn(kasko, in.newVehicle, in.yearIndex);
    BaseTariff t;
    t.column = choice.column;
    t.refusal = choice.refusal;
    if (choice.column)
        t.labelB = row.value(*choice.column);
    else if (choice.refusal)
        t.labelB = QStringLiteral("0");
    else
        t.labelB = in.previousLabelB;
    t.editTK = t.labelB;
    return t;
}

} // namespace vlt::calc::kasko
