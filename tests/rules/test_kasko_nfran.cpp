// The optional deductible window's rows by branch, variant, model group, band and kind; the
// kinds offered; the amount of a row; the typed amount.
#include "rules/kasko/kasko_nfran.h"

#include <gtest/gtest.h>

namespace {

using namespace vlt::calc::kasko;

constexpr auto None = std::nullopt;

TEST(KaskoDeductibleWindow, RowsByBranchVariantGroupAndKind)
{
    const struct {
        Branch branch;
        int variant;
        const char* group;
        int band;
        int kind;
        DeductibleRows opening;
        DeductibleRows change;
    } cases[] = {
        {Branch::Spb, 1, "10", 0, 0, {1, None}, {1, None}},
        {Branch::Spb, 3, "10", 0, 0, {1, None}, {1, None}},
        {Branch::Spb, 2, "10", 0, 0, {3, None}, {3, None}},
        {Branch::Msk, 2, "10", 0, 0, {1, None}, {1, None}},
        {Branch::Msk, 3, "10", 0, 0, {3, None}, {3, None}},
        // "ЭКОНОМ" in Moscow opens on the VidTS 3 rows; choosing its only kind again takes
        // the ЭКОНОМ rows, as in every branch.
        {Branch::Msk, 0, "10", 0, 0, {3, None}, {4, None}},
        {Branch::Spb, 0, "113", 0, 0, {3, None}, {4, None}},
        // The kind-change list holds 198 and not 111, in every branch.
        {Branch::Spb, 1, "113", 0, 0, {1, None}, {3, None}},
        {Branch::Ekb, 1, "111", 2, 0, {3, None}, {0, 2}},
        {Branch::Ekb, 1, "198", 2, 1, {1, 2}, {3, None}},
        {Branch::Ekb, 1, "158", 3, 0, {3, None}, {0, 3}},
        {Branch::Ekb, 0, "113", 6, 0, {4, None}, {4, None}},
        {Branch::Ekb, 1, "10", 6, 0, {0, 6}, {0, 6}},
        {Branch::NN, 2, "10", 1, 1, {1, 1}, {1, 1}},
        // "условная" leaves the value band out at the change, not at the opening.
        {Branch::Sam, 1, "10", 4, 2, {2, 4}, {2, None}},
    };
    for (const auto& c : cases) {
        const DeductibleListInput in{c.branch, c.variant, QString::fromLatin1(c.group), c.band, c.kind};
        EXPECT_EQ(rowsAtOpening(in), c.opening) << c.group << " variant " << c.variant;
        EXPECT_EQ(rowsAtKindChange(in), c.change) << c.group << " variant " << c.variant;
    }
}

TEST(KaskoDeductibleWindow, BandTypedGroupsAndKinds)
{
    EXPECT_EQ(deductibleBand(7), 6);
    EXPECT_EQ(deductibleBand(6), 6);
    EXPECT_EQ(deductibleBand(0), 0);
    for (const char* g : {"7", "9", "40"})
        EXPECT_TRUE(typedDeductibleGroup(QString::fromLatin1(g))) << g;
    for (const char* g : {"70", "4", "", "97"})
        EXPECT_FALSE(typedDeductibleGroup(QString::fromLatin1(g))) << g;

    EXPECT_TRUE(offersAllKinds(Branch::Ekb, 1, 0));
    EXPECT_TRUE(offersAllKinds(Branch::Ekb, 1, None));
    EXPECT_FALSE(offersAllKinds(Branch::Ekb, 1, 3));
    EXPECT_FALSE(offersAllKinds(Branch::Ekb, 0, 4));
    EXPECT_FALSE(offersAllKinds(Branch::Spb, 1, 1));
    EXPECT_FALSE(offersAllKinds(Branch::Msk, 2, 1));
}

TEST(KaskoDeductibleWindow, AmountOfTheChosenRow)
{
    const DeductibleRow fixed{30000, 0, 0};
    const DeductibleRow share{0, 0.02, 3};
    EXPECT_EQ(rowAmount(Branch::Ekb, QStringLiteral("600000"), fixed), QStringLiteral("30000,00"));
    EXPECT_EQ(rowAmount(Branch::Ekb, QStringLiteral("600000"), share), QStringLiteral("12000,00"));
    // St Petersburg takes the share even for a plain row; 100 000 and more keep every digit.
    EXPECT_EQ(rowAmount(Branch::Spb, QStringLiteral("6543210,5"), DeductibleRow{0, 0.02, 1}), QStringLiteral("130864,21"));
    EXPECT_EQ(rowAmount(Branch::Ekb, QString(), fixed), None);
    EXPECT_EQ(rowAmount(Branch::Spb, QStringLiteral("12a"), share), None);
}

TEST(KaskoDeductibleWindow, ConfirmingTheTypedAmount)
{
    const DeductibleConfirm empty = confirmDeductible(Branch::Spb, QStringLiteral("9"), QString());
    EXPECT_FALSE(empty.close);
    EXPECT_EQ(empty.message, kNoteNoTypedDeductible);
    const DeductibleConfirm bad = confirmDeductible(Branch::Msk, QStringLiteral("40"), QStringLiteral("1,2,3"));
    EXPECT_FALSE(bad.close);
    EXPECT_EQ(bad.message, kNoteBadTypedDeductible);
    const DeductibleConfirm typed = confirmDeductible(Branch::Spb, QStringLiteral("7"), QStringLiteral("15000"));
    EXPECT_TRUE(typed.close);
    EXPECT_EQ(typed.label35, QStringLiteral("15000,00"));
    EXPECT_EQ(typed.message, None);
    // Elsewhere, and for the listed groups, the window just closes.
    for (const auto& [b, g] : {std::pair{Branch::Ekb, "7"}, std::pair{Branch::Spb, "10"}}) {
        const DeductibleConfirm c = confirmDeductible(b, QString::fromLatin1(g), QString());
        EXPECT_TRUE(c.close);
        EXPECT_EQ(c.message, None);
        EXPECT_EQ(c.label35, None);
    }
}

} // namespace
