// The KASKO add-on covers and the instalment split: the equipment tariff by branch and term,
// the accident premium, the refused vehicle, and the last instalment taking the remainder.
#include "rules/kasko/kasko_addons.h"

#include <gtest/gtest.h>

namespace {

using namespace vlt::calc::kasko;

TEST(KaskoAddOns, EquipmentTariffByBranchAndTerm)
{
    const struct {
        Branch branch;
        bool credit;
        int years;
        const char* labelT;
        const char* tariff;
        const char* premium;
    } cases[] = {
        {Branch::Msk, false, 1, "4,5", "12", "12000,00"},
        {Branch::Spb, false, 1, "4,5", "15", "15000,00"},
        {Branch::Ekb, true, 3, "5,8", "5,8", "17400,00"}, // the final tariff, times the years
    };
    for (const auto& c : cases) {
        AddOnInput in;
        in.branch = c.branch;
        in.labelB = QStringLiteral("4,1");
        in.premKasko = 1000;
        in.equipmentSum = QStringLiteral("100000");
        in.finalTariff = QString::fromUtf8(c.labelT);
        in.creditTerm = c.credit;
        in.years = c.years;
        const AddOnResult r = addOnCovers(in);
        EXPECT_EQ(r.equipmentTariff.value_or(QString()), QString::fromUtf8(c.tariff));
        EXPECT_EQ(r.labelDO, QString::fromUtf8(c.premium));
        EXPECT_EQ(r.labelSpK, vlt::text::fixed(1000 + r.premDO));
    }
}

TEST(KaskoAddOns, AccidentCoverAndTotal)
{
    AddOnInput in;
    in.branch = Branch::Sam;
    in.labelB = QStringLiteral("3");
    in.premKasko = 20000;
    in.accident = true;
    in.accidentSum = 100000;
    in.accidentTariff = 0.55;
    AddOnResult r = addOnCovers(in);
    EXPECT_EQ(r.labelNSK, QStringLiteral("550,00"));
    EXPECT_EQ(r.labelDO, QStringLiteral("0,00"));
    EXPECT_FALSE(r.equipmentTariff);
    EXPECT_EQ(r.labelSpK, QStringLiteral("20550,00"));

    in.creditTerm = true;
    in.years = 3;
    r = addOnCovers(in);
    EXPECT_EQ(r.labelNSK, QStringLiteral("1650,00"));
}

TEST(KaskoAddOns, RefusedVehicleZeroesThePremiumAndLeavesTheTotal)
{
    AddOnInput in;
    in.labelB = QStringLiteral("0");
    in.premKasko = 5000;
    in.equipmentSum = QStringLiteral("100000");
    in.accident = true;
    in.accidentSum = 100000;
    in.accidentTariff = 0.5;
    const AddOnResult r = addOnCovers(in);
    EXPECT_EQ(r.premKasko, 0.0);
    EXPECT_EQ(r.premDO, 0.0);
    EXPECT_EQ(r.premNS, 0.0);
    EXPECT_FALSE(r.labelSpK);
}

TEST(KaskoAddOns, AutostartRefusalOnlyForForeignVehiclesOfGroupsFourToSixInStPetersburg)
{
    EXPECT_TRUE(autostartRefused(Branch::Spb, true, 1, QStringLiteral("5")));
    EXPECT_FALSE(autostartRefused(Branch::Spb, true, 1, QStringLiteral("3")));
    EXPECT_FALSE(autostartRefused(Branch::Spb, true, 0, QStringLiteral("5")));
    EXPECT_FALSE(autostartRefused(Branch::Msk, true, 1, QStringLiteral("5")));
    EXPECT_FALSE(autostartRefused(Branch::Spb, false, 1, QStringLiteral("5")));
}

TEST(KaskoInstalments, SplitsByTheRowAndTheLastTakesTheRemainder)
{
    const QDate start(2026, 1, 31);
    const struct {
        const char* total;
        PaymentRow row;
        const char* first;
        const char* second;
        const char* third;
        const char* fourth;
    } cases[] = {
        {"1000,00", {1, 0, 0, 0, 0, 0}, "1000,00", "", "", ""},
        {"1000,00", {0.3, 0.3, 0.3, 3, 6, 9}, "300,00", "300,00", "300,00", "100,00"},
        {"1000,01", {0.5, 0.5, 0, 6, 0, 0}, "500,01", "500,00", "", ""}, // halves away from zero
        {"100,00", {0.333, 0.333, 0.333, 3, 6, 9}, "33,30", "33,30", "33,30", "0,10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const InstalmentResult r = instalments({QString::fromUtf8(c.total), c.row, start});
        EXPECT_EQ(r.first, QString::fromUtf8(c.first));
        EXPECT_EQ(r.second.amount, QString::fromUtf8(c.second));
        EXPECT_EQ(r.third.amount, QString::fromUtf8(c.third));
        EXPECT_EQ(r.fourth.amount, QString::fromUtf8(c.fourth));
        EXPECT_EQ(r.second.shown, c.row.m2 != 0);
        EXPECT_EQ(r.third.shown, c.row.m3 != 0);
        EXPECT_EQ(r.fourth.shown, c.row.m3 != 0);
    }
}

TEST(KaskoInstalments, DueDatesClampToTheMonthsLastDay)
{
    const InstalmentResult r = instalments({QStringLiteral("1000,00"), {0.25, 0.25, 0.25, 3, 6, 9}, QDate(2026, 1, 31)});
    EXPECT_EQ(r.second.due, QDate(2026, 4, 30));
    EXPECT_EQ(r.third.due, QDate(2026, 7, 31));
    EXPECT_EQ(r.fourth.due, QDate(2026, 10, 31));
    EXPECT_FALSE(instalments({QStringLiteral("1000,00"), {}, QDate(2026, 1, 31)}).second.due.isValid());
}

} // namespace
