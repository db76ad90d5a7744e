// KASKO vehicle block: value band and tariff group, base-tariff column, enable rules.
#include "rules/kasko/kasko_vehicle.h"

#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::calc::kasko;

std::string optText(const std::optional<QString>& s) { return s ? s->toStdString() : "<none>"; }

TEST(KaskoVehicleValue, ReadsDecimalCommaExactlyAndRefusesWhatCannotBeTyped)
{
    const struct {
        const char* text;
        std::optional<qint64> units;  // ten-thousandths of a rouble
    } cases[] = {
        {"350000", 3500000000},
        {"350000,01", 3500000100},
        {",5", 5000},
        {"5,", 50000},
        {"000123", 1230000},
        {"99999999999999", 999999999999990000},
        {"", std::nullopt},
        {",", std::nullopt},
        {"1,,5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
        {"1 000", std::nullopt},
        {"1.5", std::nullopt},
        {"100000000000000", std::nullopt},  // 15 whole digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = parseVehicleValue(QString::fromUtf8(c.text));
        ASSERT_EQ(v.has_value(), c.units.has_value());
        if (v)
            EXPECT_EQ(v->units(), *c.units);
    }
}

TEST(KaskoVehicleBand, BandAndTariffGroupByBranch)
{
    const struct {
        const char* branch;
        const char* group;
        const char* value;
        int band;
        std::optional<QString> shown;  // new DBEdit33 text, none: left as shown
    } cases[] = {
        // Ekaterinburg: bands outside 151..200, the top band 7 only for the listed groups.
        {"Ekb", "300", "3900000", 6, "306"},
        {"Ekb", "501", "3900000", 7, "508"},
        {"Ekb", "160", "3900000", 0, std::nullopt},
        {"Ekb", "300", "350000", 0, "300"},
        {"Ekb", "300", "350000,01", 1, "301"},
        {"Ekb", "300", "500000", 1, "301"},
        {"Ekb", "300", "500000,01", 2, "302"},
        {"Ekb", "300", "700000", 2, "302"},
        {"Ekb", "300", "900000", 3, "303"},
        {"Ekb", "300", "1300000", 4, "304"},
        {"Ekb", "300", "2500000", 5, "305"},
        {"Ekb", "300", "2500000,01", 6, "306"},
        {"Ekb", "501", "3800000", 6, "507"},
        {"Ekb", "501", "3800000,01", 7, "508"},
        {"Ekb", "81", "5000000", 7, "88"},
        {"Ekb", "150", "400000", 1, "151"},
        {"Ekb", "151", "400000", 0, std::nullopt},
        {"Ekb", "200", "400000", 0, std::nullopt},
        {"Ekb", "201", "4000000", 7, "208"},
        {"Ekb", "300", ",5", 0, "300"},
        // NN outside 111..210, Ufa outside 190..230, Samara above 370.
        {"NN", "110", "600000", 2, "112"},
        {"NN", "111", "600000", 0, std::nullopt},
        {"NN", "210", "600000", 0, std::nullopt},
        {"NN", "211", "600000", 2, "213"},
        {"Ufa", "189", "1000000", 4, "193"},
        {"Ufa", "190", "1000000", 0, std::nullopt},
        {"Ufa", "230", "1000000", 0, std::nullopt},
        {"Ufa", "231", "3900000", 7, "238"},
        {"Sam", "370", "1000000", 0, std::nullopt},
        {"Sam", "371", "1000000", 4, "375"},
        {"Sam", "471", "4000000", 7, "478"},
        // Moscow: groups 41 and 43 only, one step above 500 000.
        {"Msk", "43", "500000", 0, "43"},
        {"Msk", "43", "500001", 1, "44"},
        {"Msk", "43", "500000,01", 1, "44"},
        {"Msk", "41", "900000", 1, "42"},
        {"Msk", "42", "900000", 0, std::nullopt},
        {"Msk", "300", "3900000", 0, std::nullopt},
        // St Petersburg and an unknown branch never band.
        {"Spb", "300", "3900000", 0, std::nullopt},
        {"Spb", "501", "100000", 0, std::nullopt},
        {"Kzn", "300", "3900000", 0, std::nullopt},
        // No model, no value, or a value that is no number: no band.
        {"Ekb", "", "3900000", 0, std::nullopt},
        {"Ekb", "300", "", 0, std::nullopt},
        {"Ekb", "300", "1,,5", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + " group " + c.group + " value " + c.value);
        const ValueBandResult r = valueBand({branchFromCode(c.branch), c.group, c.value});
        EXPECT_EQ(r.grStoim, c.band);
        EXPECT_EQ(r.grStoimFran, std::min(c.band, 6));
        EXPECT_EQ(optText(r.tariffGroup), optText(c.shown));
    }
}

TEST(KaskoVehicleBand, EmptyOrInvalidValueIsNoValue)
{
    EXPECT_TRUE(valueBand({Branch::Ekb, "300", "1"}).hasValue);
    EXPECT_TRUE(valueBand({Branch::Ekb, "", "1"}).hasValue);
    EXPECT_FALSE(valueBand({Branch::Ekb, "300", ""}).hasValue);
    EXPECT_FALSE(valueBand({Branch::Ekb, "300", ",,"}).hasValue);
}

TEST(KaskoVehicleGroup, EconomyForcedForGroups191To196Only)
{
    const struct {
        const char* group;
        bool economy;
    } cases[] = {
        {"190", false}, {"191", true}, {"193", true}, {"196", true},
        {"197", false}, {"1930", false}, {"", false}, {"19a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(forcesEconomy(c.group), c.economy);
    }
}

TEST(KaskoVehicleGroup, TariffRowKeyOnlyForANumber)
{
    EXPECT_EQ(tariffGroupKey("306"), 306);
    EXPECT_EQ(tariffGroupKey(""), std::nullopt);
    EXPECT_EQ(tariffGroupKey("3 06"), std::nullopt);
    EXPECT_EQ(requirementGroupKey("15"), 15);
    EXPECT_EQ(requirementGroupKey(""), std::nullopt);
}

TEST(KaskoVehicleGroup, TrailersLockUnlimitedDriversInStPetersburgOnly)
{
    const DriversChoice locked{1, false};
    const DriversChoice free{std::nullopt, true};
    EXPECT_EQ(trailerRule(Branch::Spb, kBrandTrailers), locked);
    EXPECT_EQ(trailerRule(Branch::Msk, kBrandTrailers), free);
    EXPECT_EQ(trailerRule(Branch::Ekb, kBrandTrailers), free);
    EXPECT_EQ(trailerRule(Branch::Spb, QStringLiteral("Прицепы")), free);
    EXPECT_EQ(trailerRule(Branch::Spb, QString()), free);
}

TEST(KaskoVehicleGroup, SelfPropelledNoteInStPetersburgOnly)
{
    EXPECT_EQ(brandNote(Branch::Spb, kBrandSelfPropelled), kNoteSelfPropelled);
    EXPECT_EQ(brandNote(Branch::Msk, kBrandSelfPropelled), std::nullopt);
    EXPECT_EQ(brandNote(Branch::Spb, kBrandTrailers), std::nullopt);
}

TEST(KaskoVehicleBranch, OnlyTheSixCodesNameAColumn)
{
    const struct {
        const char* code;
        const char* group;
        const char* requirement;
        std::optional<QString> marka;
    } cases[] = {
        {"Spb", "Gruppa", "Opis", "Spb"},     {"Msk", "GruppaM", "OpisM", "Msk"},
        {"Ekb", "GruppaE", "OpisE", "Ekb"},   {"NN", "GruppaN", "OpisN", "NN"},
        {"Ufa", "GruppaU", "OpisU", "Ufa"},   {"Sam", "GruppaS", "OpisS", "Sam"},
        {"spb", "GruppaS", "OpisS", std::nullopt},
        {"Spb or 1=1", "GruppaS", "OpisS", std::nullopt},
        {"", "GruppaS", "OpisS", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Branch b = branchFromCode(c.code);
        EXPECT_EQ(tsGroupColumn(b), c.group);
        EXPECT_EQ(tsRequirementColumn(b), c.requirement);
        EXPECT_EQ(optText(tsMarkaBranchColumn(b)), optText(c.marka));
    }
}

// A GP row whose every column holds a text of its own, so LabelB tells which was read.
GpRow distinctRow()
{
    const char* names[] = {"S1A", "S1B", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8A",
                           "S8B", "S8", "S9", "S10", "S11", "S12", "S13", "S14", "U1", "U2",
                           "U3", "U4", "U5", "U6", "U7", "U18", "U19", "U20", "U8", "U9",
                           "U10", "U11", "U12", "U13", "U14", "U15", "U16", "U17", "U1A", "U8A"};
    GpRow row;
    int n = 0;
    for (const char* name : names) {
        row.insert(name, QStringLiteral("%1,%2").arg(1 + n / 10).arg(n % 10 * 5 + 1));
        ++n;
    }
    return row;
}

TEST(KaskoBaseTariff, ColumnByBranchRiskNewMarkIndexAndWear)
{
    enum { K = 0, D = 1, NoRisk = -1 };
    enum { Wear = 0, NoWear = 1 };
    const struct {
        const char* branch;
        int risk;
        bool newVehicle;
        int index;
        int wear;
        const char* column;  // nullptr: no column read
        std::optional<QString> refusal;
        const char* labelB;  // when no column is read
    } cases[] = {
        // Years (St Petersburg, Moscow): wear picks S or U columns.
        {"Spb", K, false, 3, Wear, "S1", {}, nullptr},
        {"Spb", K, false, 3, NoWear, "U4", {}, nullptr},
        {"Spb", K, false, 1, Wear, "S1A", {}, nullptr},
        {"Spb", K, false, 9, Wear, "S7", {}, nullptr},
        {"Spb", K, false, 7, NoWear, "U18", {}, nullptr},
        {"Spb", K, false, 9, NoWear, "U20", {}, nullptr},
        {"Spb", K, false, 0, Wear, "U1", {}, nullptr},
        {"Spb", D, true, 1, Wear, "U8", {}, nullptr},
        {"Spb", D, true, 1, NoWear, "U8", {}, nullptr},
        {"Spb", D, false, 2, Wear, "S8B", {}, nullptr},
        {"Spb", D, false, 3, Wear, "S8", {}, nullptr},
        {"Spb", D, false, 1, NoWear, "U9", {}, nullptr},
        {"Msk", D, false, 9, NoWear, "U17", {}, nullptr},
        {"Msk", K, false, 10, NoWear, nullptr, kRefusal2009, "0"},
        {"Msk", D, false, 17, Wear, nullptr, kRefusal2009, "0"},
        {"Msk", K, true, 10, NoWear, "U1", {}, nullptr},  // the new mark comes before the index
        // Ages (the other branches): wear is not looked at.
        {"Sam", K, false, 10, Wear, "U20", {}, nullptr},
        {"Sam", D, false, 10, Wear, "U17", {}, nullptr},
        {"Sam", K, false, 11, NoWear, nullptr, kRefusal2007, "0"},
        {"Ekb", D, false, 0, Wear, "U8A", {}, nullptr},
        {"Ekb", D, true, 5, Wear, "U8A", {}, nullptr},
        {"Ekb", D, false, 7, Wear, "U14", {}, nullptr},
        {"Ekb", D, false, 1, NoWear, "U8", {}, nullptr},
        {"Ekb", D, false, 8, Wear, "U15", {}, nullptr},
        {"Ekb", K, false, 7, Wear, "U7", {}, nullptr},
        {"NN", K, false, 8, Wear, "U18", {}, nullptr},
        {"Ufa", K, false, 0, NoWear, "U1A", {}, nullptr},
        {"Ufa", K, false, 1, NoWear, "U1", {}, nullptr},
        {"Ufa", NoRisk, false, 1, Wear, "U8", {}, nullptr},  // no risk counts as damage only
        {"Spb", NoRisk, false, 0, Wear, "U8", {}, nullptr},
        {"Kzn", K, false, 3, Wear, "U3", {}, nullptr},  // an unknown branch lists ages
        // No index and no new mark: LabelB keeps what it showed.
        {"NN", K, false, -1, Wear, nullptr, {}, "3,7"},
        {"Spb", K, false, -1, NoWear, nullptr, {}, "3,7"},
        {"Ufa", D, true, -1, Wear, "U8A", {}, nullptr},
    };
    const GpRow row = distinctRow();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + " risk " + std::to_string(c.risk) + " new "
                     + std::to_string(c.newVehicle) + " index " + std::to_string(c.index)
                     + " wear " + std::to_string(c.wear));
        const BaseTariff t = baseTariff(
            {branchFromCode(c.branch), c.risk, c.newVehicle, c.index, c.wear, "3,7"}, row);
        EXPECT_EQ(optText(t.column), c.column ? std::string(c.column) : "<none>");
        EXPECT_EQ(optText(t.refusal), optText(c.refusal));
        const QString expected = c.column ? row.value(c.column) : QString(c.labelB);
        EXPECT_EQ(t.labelB, expected);
        EXPECT_EQ(t.editTK, expected);
    }
}

TEST(KaskoBaseTariff, RefusalWritesZeroIntoBothAndEmptyRowGivesEmpty)
{
    const BaseTariff refused = baseTariff({Branch::Msk, 0, false, 10, 1, "4,2"}, distinctRow());
    EXPECT_EQ(refused.refusal, kRefusal2009);
    EXPECT_EQ(refused.labelB, "0");
    EXPECT_EQ(refused.editTK, "0");

    const BaseTariff noRow = baseTariff({Branch::Ekb, 0, false, 1, 0, "4,2"}, GpRow{});
    EXPECT_EQ(noRow.column, QStringLiteral("U1"));
    EXPECT_EQ(noRow.labelB, "");
    EXPECT_EQ(noRow.editTK, "");
}

TEST(KaskoVehicleYear, RulesByBranchAndIndex)
{
    const BoxChange on{true, std::nullopt};
    const BoxChange offUnticked{false, false};
    const BoxChange keep{};
    const struct {
        const char* branch;
        int index;
        std::optional<int> variant;
        bool wearEnabled;
        std::optional<int> wearIndex;
        std::optional<bool> wearEnabledAfter;
        BoxChange outsideDealer;  // CheckBox10
        BoxChange atDealer;       // CheckBox2
        BoxChange newVehicle;     // CheckBox28
    } cases[] = {
        {"Spb", 0, 2, true, 1, false, on, offUnticked, offUnticked},
        {"Spb", 1, 2, true, 1, false, on, offUnticked, on},
        {"Spb", 1, 0, true, 1, false, offUnticked, offUnticked, on},
        {"Spb", 2, 2, true, 1, false, offUnticked, on, offUnticked},
        {"Spb", 1, std::nullopt, true, 1, false, on, offUnticked, on},
        {"Msk", 1, 0, true, 1, false, keep, offUnticked, on},
        {"Msk", 2, 1, true, 1, false, keep, on, offUnticked},
        {"Ekb", 2, 2, true, std::nullopt, std::nullopt, keep, offUnticked, on},
        {"Ekb", 3, 2, true, std::nullopt, std::nullopt, keep, on, offUnticked},
        {"NN", 4, 2, true, std::nullopt, std::nullopt, keep, on, offUnticked},
        {"Ufa", 5, 2, true, 0, std::nullopt, keep, on, offUnticked},
        {"Sam", 1, 2, true, 1, std::nullopt, keep, offUnticked, on},
        {"Sam", 6, 2, false, std::nullopt, std::nullopt, keep, on, offUnticked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + " index " + std::to_string(c.index));
        YearRulesInput in;
        in.branch = branchFromCode(c.branch);
        in.yearIndex = c.index;
        in.riskIndex = 0;
        in.modelChosen = true;
        in.wearEnabled = c.wearEnabled;
        in.variantKey = c.variant;
        const YearRules r = yearRules(in);
        EXPECT_TRUE(r.notes.isEmpty());
        EXPECT_EQ(r.wearIndex, c.wearIndex);
        EXPECT_EQ(r.wearEnabled, c.wearEnabledAfter);
        EXPECT_EQ(r.repairOutsideDealer, c.outsideDealer);
        EXPECT_EQ(r.repairAtDealer, c.atDealer);
        EXPECT_EQ(r.newVehicle, c.newVehicle);
    }
}

TEST(KaskoVehicleYear, NotesForMissingRiskAndModelInOrder)
{
    YearRulesInput in;
    in.branch = Branch::Ekb;
    in.yearIndex = 1;
    EXPECT_EQ(yearRules(in).notes, QStringList({kNoteNoRisk, kNoteNoModel}));
    in.riskIndex = 1;
    EXPECT_EQ(yearRules(in).notes, QStringList({kNoteNoModel}));
}

TEST(KaskoVehicleVariant, RulesByVariantBranchAndYear)
{
    const BoxChange on{true, std::nullopt};
    const BoxChange offUnticked{false, false};
    const BoxChange onUnticked{true, false};
    const BoxChange keep{};
    const struct {
        const char* branch;
        std::optional<int> variant;
        int index;
        BoxChange economyNoDeductible;  // CheckBox3
        std::optional<int> sumKind;
        bool sumKindEnabled;
        BoxChange optionalDeductible;   // CheckBox16
        BoxChange outsideDealer;        // CheckBox10
        BoxChange totalTheft;           // CheckBox44
    } cases[] = {
        {"Spb", 0, 0, on, 0, false, offUnticked, offUnticked, onUnticked},
        {"Msk", 0, 0, on, 0, false, onUnticked, keep, onUnticked},
        {"Spb", 2, 1, offUnticked, std::nullopt, true, onUnticked, on, onUnticked},
        {"Spb", 3, 2, offUnticked, std::nullopt, true, onUnticked, offUnticked, onUnticked},
        {"Spb", 4, 0, offUnticked, std::nullopt, true, onUnticked, on, BoxChange{false, true}},
        {"Spb", 1, -1, offUnticked, std::nullopt, true, onUnticked, keep, onUnticked},
        {"Ekb", 6, 5, offUnticked, std::nullopt, true, onUnticked, keep, BoxChange{false, true}},
        {"Ekb", std::nullopt, 0, offUnticked, std::nullopt, true, onUnticked, keep, onUnticked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + " variant " + std::to_string(c.variant.value_or(-1))
                     + " index " + std::to_string(c.index));
        const VariantRules r = variantRules({branchFromCode(c.branch), c.variant, c.index});
        EXPECT_EQ(r.economyNoDeductible, c.economyNoDeductible);
        EXPECT_EQ(r.sumKindIndex, c.sumKind);
        EXPECT_EQ(r.sumKindEnabled, c.sumKindEnabled);
        EXPECT_EQ(r.optionalDeductible, c.optionalDeductible);
        EXPECT_EQ(r.repairOutsideDealer, c.outsideDealer);
        EXPECT_EQ(r.noDeductibleTotalTheft, c.totalTheft);
    }
}

TEST(KaskoVehicleAntiTheft, MemoPanelAndSatelliteAlarm)
{
    AntiTheftInput in;
    in.branch = Branch::Ekb;
    in.requirementGroup = "15";
    in.requirementsText = QStringLiteral("Иммобилайзер&Сигнализация с обратной связью&&Метки");
    in.tariffRowMark = "5";
    in.producerIndex = 0;
    AntiTheftDisplay d = antiTheftDisplay(in);
    EXPECT_EQ(d.memoLines, QStringList({"Иммобилайзер", "Сигнализация с обратной связью", "",
                                        "Метки"}));
    EXPECT_TRUE(d.memoVisible);
    EXPECT_TRUE(d.panel8Visible);
    EXPECT_EQ(d.satelliteAlarm, (BoxChange{false, false}));

    in.requirementsText.clear();
    in.tariffRowMark.clear();
    in.producerIndex = 1;
    d = antiTheftDisplay(in);
    EXPECT_TRUE(d.memoLines.isEmpty());
    EXPECT_FALSE(d.memoVisible);
    EXPECT_EQ(d.satelliteAlarm, (BoxChange{true, std::nullopt}));

    const struct {
        const char* group;
        bool panel;
    } groups[] = {{"2", true}, {"3", true}, {"4", true}, {"6", true}, {"16", true},
                  {"1", false}, {"5", false}, {"150", false}, {"", false}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        in.requirementGroup = g.group;
        EXPECT_EQ(antiTheftDisplay(in).panel8Visible, g.panel);
    }

    const struct {
        Branch branch;
        int producer;
        BoxChange alarm;
    } alarms[] = {
        {Branch::Spb, 1, {false, std::nullopt}}, {Branch::Ufa, 1, {false, std::nullopt}},
        {Branch::Msk, 0, {true, std::nullopt}},  {Branch::Sam, 0, {true, std::nullopt}},
        {Branch::NN, 0, {false, false}},         {Branch::NN, 1, {true, std::nullopt}},
    };
    for (const auto& a : alarms) {
        in.branch = a.branch;
        in.producerIndex = a.producer;
        EXPECT_EQ(antiTheftDisplay(in).satelliteAlarm, a.alarm)
            << int(a.branch) << " producer " << a.producer;
    }
}

TEST(KaskoVehicleTransfer, EnabledAbove500000WithKbmAbove6)
{
    const struct {
        const char* value;
        std::optional<int> kbm;
        BoxChange box;
    } cases[] = {
        {"500001", 7, {true, std::nullopt}},
        {"500000,01", 7, {true, std::nullopt}},
        {"500000", 7, {false, false}},
        {"500001", 6, {false, false}},
        {"500001", std::nullopt, {false, false}},
        {"", 7, {}},
        {"1,,2", 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " kbm " + std::to_string(c.kbm.value_or(-1)));
        EXPECT_EQ(transferRule({c.value, c.kbm}), c.box);
    }
}

TEST(KaskoVehiclePurpose, WaybillLocksDriversAndEveryOtherKeyNamesItsTerms)
{
    const QString message = QStringLiteral(
        "Применяется повышающий коэффициент 1,2 + франшиза - 10% от страховой суммы! При "
        "страховании без ограничения количества водителей, заполнение лиц не требуется.");

    PurposeRules r = purposeRules({kPurposeOrdinary, "1,2", "10"});
    EXPECT_EQ(r.drivers, (DriversChoice{std::nullopt, true}));
    EXPECT_FALSE(r.lockExperienceAndAge);
    EXPECT_EQ(r.message, std::nullopt);

    r = purposeRules({kPurposeWaybill, "1,2", "10"});
    EXPECT_EQ(r.drivers, (DriversChoice{2, false}));
    EXPECT_TRUE(r.lockExperienceAndAge);
    EXPECT_EQ(r.message, message);

    r = purposeRules({5, "1,2", "10"});
    EXPECT_EQ(r.drivers, (DriversChoice{std::nullopt, true}));
    EXPECT_FALSE(r.lockExperienceAndAge);
    EXPECT_EQ(r.message, message);
}

TEST(KaskoVehicle, OnlyALimitedListOfDriversLeavesExperienceAndAgeOpen)
{
    EXPECT_FALSE(experienceAndAgeLocked(kDriversLimited));
    EXPECT_TRUE(experienceAndAgeLocked(1)); // unlimited
    EXPECT_TRUE(experienceAndAgeLocked(2)); // waybill
}

} // namespace
