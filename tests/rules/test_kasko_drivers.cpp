// The KASKO drivers: the drivers choice's locks by branch, the ordered checks of a driver
// being added, the compulsory deductible with and without its minimum, and deleting a row.
#include "rules/kasko/kasko_drivers.h"

#include <gtest/gtest.h>

namespace {

using namespace vlt::calc::kasko;

TEST(KaskoDrivers, ChoiceLocksTheBandsAndSetsTheirKeysByBranch)
{
    const struct {
        Branch branch;
        int index;
        bool locked;
        std::optional<int> kbm, experience, age;
        bool message;
    } cases[] = {
        {Branch::Msk, LimitedList, false, {}, {}, {}, false},
        {Branch::Msk, Unlimited, true, 5, 1, 4, false},
        {Branch::Ufa, Unlimited, true, 5, 8, 4, false},
        {Branch::Ekb, Waybill, true, 5, 4, 4, false},
        {Branch::Spb, Unlimited, true, {}, 2, 3, true},
        {Branch::Spb, Waybill, true, 6, 2, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.branch) * 10 + c.index);
        const DriversLock r = driversLock(c.branch, c.index, false, false);
        EXPECT_EQ(r.locked, c.locked);
        EXPECT_EQ(r.kbmKey, c.kbm);
        EXPECT_EQ(r.experienceKey, c.experience);
        EXPECT_EQ(r.ageKey, c.age);
        EXPECT_EQ(r.message.has_value(), c.message);
    }
}

TEST(KaskoDrivers, ConditionOfferedOnlyForABandThatAllowsItUnderOrdinaryUse)
{
    EXPECT_TRUE(conditionOffered(true, 0));
    EXPECT_FALSE(conditionOffered(true, 2));
    EXPECT_FALSE(conditionOffered(false, 0));
}

TEST(KaskoDrivers, AddingChecksRunInOrderAndTheFirstFailureSpeaks)
{
    const QDate start(2026, 3, 10);
    DriverCandidate ok{QDate(2010, 3, 10), QDate(1990, 3, 11), QStringLiteral("78AB"), QStringLiteral("123456"),
                       QDate(2010, 3, 10), 9};
    AddDriverContext ctx{start, 16, 35, true, 9};
    EXPECT_EQ(addDriverRefusal(ok, ctx), QString());

    const QString p = QStringLiteral("Невозможно добавить водителя - ");
    struct Case {
        const char* what;
        std::function<void(DriverCandidate&, AddDriverContext&)> change;
        QString message;
    };
    const Case cases[] = {
        {"no experience date, no birth date", [](auto& d, auto&) { d.dataStaz = {}; d.dataR = {}; },
         p + QStringLiteral("не введена дата начала стажа водителя!")},
        {"no birth date", [](auto& d, auto&) { d.dataR = {}; }, p + QStringLiteral("не введена дата рождения водителя!")},
        {"no series", [](auto& d, auto&) { d.serVU.clear(); d.vodUdostov.clear(); },
         p + QStringLiteral("не введена серия водительского удостоверения!")},
        {"no number", [](auto& d, auto&) { d.vodUdostov.clear(); },
         p + QStringLiteral("не введен номер водительского удостоверения!")},
        {"no licence date", [](auto& d, auto&) { d.dataVU = {}; },
         p + QStringLiteral("не введена дата выдачи водительского удостоверения!")},
        {"experience a year short", [](auto&, auto& c) { c.minExperience = 17; },
         p + QStringLiteral("неверно установлен минимальный стаж вождения на закладке \"Расчет\"!")},
        {"35 years old the day before the birthday", [](auto&, auto& c) { c.minAge = 36; c.start = QDate(2026, 3, 10); },
         p + QStringLiteral("неверно установлен минимальный возраст на закладке \"Расчет\"!")},
        {"no class", [](auto& d, auto&) { d.kbm.reset(); },
         p + QStringLiteral("не введен класс выплат в данные контрагента!")},
        {"class below the chosen", [](auto&, auto& c) { c.chosenKbm = 10; },
         p + QStringLiteral("неверно установлен минимальный класс Кбм по ОСАГО на закладке \"Расчет\"!")},
        {"a prolongation does not look at the class", [](auto& d, auto& c) { d.kbm.reset(); c.firstContract = false; },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverCandidate d = ok;
        AddDriverContext x = ctx;
        c.change(d, x);
        EXPECT_EQ(addDriverRefusal(d, x), c.message);
    }
}

TEST(KaskoDrivers, CompulsoryDeductibleTakesTheMinimumOnlyWhenAdding)
{
    const struct {
        double fran;
        bool withMinimum;
        const char* shown;
    } cases[] = {
        {30000, true, "30000"},
        {15000, true, "20000"},
        {30000, false, "20000"},
        {15000, false, "20000"},
    };
    for (const auto& c : cases) {
        DeductibleFacts f;
        f.vehicleValue = 1000000;
        f.ageCondition = 1;
        f.age = 24;
        f.experience = 5;
        f.withMinimum = c.withMinimum;
        int asked = -1;
        const QString got = compulsoryDeductible(f, [&](bool byAge, int years) -> std::optional<DeductibleBand> {
            EXPECT_TRUE(byAge) << "the experience condition is off";
            asked = years;
            return DeductibleBand{c.fran, 2};
        });
        EXPECT_EQ(got, QString::fromUtf8(c.shown));
        EXPECT_EQ(asked, 24);
    }
}

TEST(KaskoDrivers, DeductibleIsZeroForACreditTermAMissingBandOrConditionsOff)
{
    DeductibleFacts f;
    f.vehicleValue = 1000000;
    f.ageCondition = 1;
    f.experienceCondition = 1;
    f.age = 30;
    f.experience = 3;
    const auto band = [](bool byAge, int) -> std::optional<DeductibleBand> {
        if (byAge)
            return std::nullopt;
        return DeductibleBand{0, 1};
    };
    EXPECT_EQ(compulsoryDeductible(f, band), QStringLiteral("10000"));
    f.creditTerm = true;
    EXPECT_EQ(compulsoryDeductible(f, band), QStringLiteral("0"));
    f.creditTerm = false;
    f.experience.reset();
    EXPECT_EQ(compulsoryDeductible(f, band), QStringLiteral("0"));
}

TEST(KaskoDrivers, DeletingARowMovesTheRowsBelowUp)
{
    QList<QStringList> rows;
    for (const char* fio : {"A", "B", "C", "D", "E"})
        rows << QStringList{QString::fromUtf8(fio), QStringLiteral("30")};
    const QList<QStringList> after = deleteDriverRow(rows, 3, 2);
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after[2][0], QStringLiteral("D"));
    EXPECT_EQ(after[3][0], QStringLiteral("E"));
    EXPECT_EQ(after[4], (QStringList{QString(), QString()}));
    EXPECT_EQ(deleteDriverRow(rows, 0, 2), rows);
}

} // namespace
