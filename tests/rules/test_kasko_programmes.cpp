// Eligibility of the KASKO programmes and the prolongation factors: the branch tables at
// their bounds, and the manual factors' ranges.
#include "rules/kasko/kasko_programmes.h"
#include "rules/kasko/kasko_prolongation.h"

#include <gtest/gtest.h>

namespace {

using namespace vlt::calc::kasko;

const BoxChange kOn{true, std::nullopt};
const BoxChange kOff{false, false};
const BoxChange kKeep{};

ProgrammeInput eligible(Branch b)
{
    ProgrammeInput in;
    in.branch = b;
    in.modelKey = 100;
    in.category = 1;
    in.variantKey = 2;
    in.termKey = 0;
    in.purposeKey = 0;
    in.ageKey = 2;
    in.experienceKey = 6;
    in.value = QStringLiteral("1000000");
    in.yearIndex = 1;
    return in;
}

TEST(KaskoProgrammes, TotalKaskoByBranch)
{
    struct Case {
        const char* what;
        Branch branch;
        std::function<void(ProgrammeInput&)> change;
        BoxChange expected;
    };
    const Case cases[] = {
        {"Ekb just below the value bound", Branch::Ekb, [](auto& i) { i.value = QStringLiteral("2199999"); i.ageKey = 1; i.experienceKey = 2; i.yearIndex = 7; }, kOn},
        {"Ekb at the value bound", Branch::Ekb, [](auto& i) { i.value = QStringLiteral("2200000"); }, kOff},
        {"Msk index 6", Branch::Msk, [](auto& i) { i.yearIndex = 6; }, kOff},
        {"Msk up to 2200000", Branch::Msk, [](auto& i) { i.value = QStringLiteral("2200000"); }, kOn},
        {"Spb never", Branch::Spb, [](auto&) {}, kKeep},
        {"Sam never", Branch::Sam, [](auto&) {}, kKeep},
        {"no value leaves it", Branch::Msk, [](auto& i) { i.value.clear(); }, kKeep},
        {"a refused model, even without a value", Branch::Msk, [](auto& i) { i.modelKey = 527; i.value.clear(); }, kOff},
        {"NN refuses 632", Branch::NN, [](auto& i) { i.modelKey = 632; }, kOff},
        {"variant 1", Branch::Msk, [](auto& i) { i.variantKey = 1; }, kOff},
        {"Ufa needs experience above 5", Branch::Ufa, [](auto& i) { i.experienceKey = 5; }, kOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgrammeInput in = eligible(c.branch);
        c.change(in);
        EXPECT_EQ(totalKaskoBox(in), c.expected);
    }
}

TEST(KaskoProgrammes, UntilFirstLossByBranchAndPayment)
{
    struct Case {
        const char* what;
        Branch branch;
        std::function<void(ProgrammeInput&)> change;
        BoxChange expected;
    };
    const Case cases[] = {
        {"Msk index 1", Branch::Msk, [](auto&) {}, kOn},
        {"Msk index 2", Branch::Msk, [](auto& i) { i.yearIndex = 2; }, kOff},
        {"Ekb index 7", Branch::Ekb, [](auto& i) { i.yearIndex = 7; }, kOn},
        {"instalments keep it", Branch::Msk, [](auto& i) { i.paymentKey = 2; i.yearIndex = 5; }, kKeep},
        {"NN always", Branch::NN, [](auto& i) { i.variantKey = 0; }, kOn},
        {"Spb never", Branch::Spb, [](auto&) {}, kOff},
        {"model 463", Branch::Ufa, [](auto& i) { i.modelKey = 463; }, kOff},
        {"another variant leaves it", Branch::Ufa, [](auto& i) { i.variantKey = 1; }, kKeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgrammeInput in = eligible(c.branch);
        c.change(in);
        EXPECT_EQ(untilFirstLossBox(in), c.expected);
    }
}

TEST(KaskoProgrammes, HalfPriceByCategoryAndVariant)
{
    ProgrammeInput in = eligible(Branch::Sam);
    in.variantKey = 1;
    EXPECT_EQ(halfPriceBox(in), kOn);
    in.branch = Branch::Msk;
    EXPECT_EQ(halfPriceBox(in), kOff);
    in.variantKey = 5;
    EXPECT_EQ(halfPriceBox(in), kOn);
    in.category = 2;
    EXPECT_EQ(halfPriceBox(in), kOff);
    in.category = 1;
    in.value.clear();
    EXPECT_EQ(halfPriceBox(in), kKeep);
}

TEST(KaskoProlongation, FactorByCategoryValueAndClass)
{
    const struct {
        int category, variant;
        const char* value;
        int kbm;
        std::optional<QString> kpr;
        bool force;
    } cases[] = {
        {1, 0, "600000", 7, QStringLiteral("0,75"), false},
        {1, 0, "600000", 6, QStringLiteral("0,85"), false},
        {1, 0, "500000", 7, QStringLiteral("0,85"), false},
        {2, 0, "500000,01", 7, QStringLiteral("0,8"), false},
        {2, 0, "", 7, std::nullopt, false},
        {3, 0, "", 0, QStringLiteral("1,2"), false},
        {4, 0, "", 0, QStringLiteral("1,5"), true},
        {5, 0, "", 0, QStringLiteral("5"), true},
        {0, 0, "600000", 7, std::nullopt, false},
        {1, 1, "600000", 7, QStringLiteral("0,95"), false},
        {2, 1, "600000", 7, QStringLiteral("1,2"), false},
        {3, 1, "600000", 7, QStringLiteral("1"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category * 10 + c.variant);
        const ProlongationFactor r = prolongationFactor({c.category, c.variant, QString::fromUtf8(c.value), c.kbm});
        EXPECT_EQ(r.kpr, c.kpr);
        EXPECT_EQ(r.forceCurrentVariant, c.force);
    }
}

TEST(KaskoProlongation, ManualFactorsAcceptTheirBoundsOnly)
{
    const struct {
        ManualFactor f;
        const char* text;
        bool refused;
    } cases[] = {
        {ManualFactor::Prolongation, "0,59", true}, {ManualFactor::Prolongation, "0,6", false},
        {ManualFactor::Prolongation, "5", false},   {ManualFactor::Prolongation, "5,01", true},
        {ManualFactor::Commission, "0,7", false},   {ManualFactor::Commission, "1,0001", true},
        {ManualFactor::Commercial, "0,5", false},   {ManualFactor::Commercial, "3", false},
        {ManualFactor::Commercial, "0,49", true},   {ManualFactor::Commercial, "1,,2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(manualFactorRefusal(c.f, QString::fromUtf8(c.text)).has_value(), c.refused);
    }
    EXPECT_EQ(manualFactorRefusal(ManualFactor::Prolongation, QStringLiteral("0,59")).value(),
              QStringLiteral("Коэффициент пролонгации не может быть менее 0,6 и более 5!"));
}

} // namespace
