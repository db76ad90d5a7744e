// The special conditions: the lines by branch and variant, the drivers' deductibles, the
// counting of deductibles for the line that sums them, and the two banks' corrections.
#include "rules/kasko/kasko_conditions.h"

#include <gtest/gtest.h>

namespace {

using namespace vlt::calc::kasko;

ConditionsInput base(Branch b)
{
    ConditionsInput in;
    in.branch = b;
    in.filial = 2;
    in.variantKey = 2;
    in.value = QStringLiteral("1000000");
    for (int i = 0; i < 5; ++i)
        in.drivers << std::nullopt;
    return in;
}

bool has(const QStringList& lines, const QString& start)
{
    for (const QString& l : lines)
        if (l.startsWith(start))
            return true;
    return false;
}

const QString kSumAll = QStringLiteral("Все установленные настоящим договором франшизы суммируются.");
const QString kWindscreen = QStringLiteral("Данная франшиза не распространяется на ДТП");

TEST(KaskoConditions, MoscowStandardTakesTheDeductibleOfItsModelGroup)
{
    ConditionsInput in = base(Branch::Msk);
    in.variantKey = 1;
    in.label39 = QStringLiteral("100000,00");
    in.modelGroup = QStringLiteral("42");
    EXPECT_EQ(specialConditions(in).lines,
              QStringList{QStringLiteral("Установлена условная франшиза в размере 100000,00 руб.")});
    in.modelGroup = QStringLiteral("44");
    EXPECT_EQ(specialConditions(in).lines.value(0), QStringLiteral("Применяется безусловная франшиза в размере 100000,00 руб."));
    in.modelGroup = QStringLiteral("10");
    EXPECT_TRUE(specialConditions(in).lines.value(0).startsWith(QStringLiteral("Выплата по ущербу осуществляется")));
}

TEST(KaskoConditions, UntilFirstLossDeductibleIsTwoPerCentAtLeastTwentyThousand)
{
    const struct {
        const char* value;
        const char* amount;
    } cases[] = {{"800000", "20000"}, {"1500000", "30000"}, {"1234567", "24691,34"}};
    for (const auto& c : cases) {
        ConditionsInput in = base(Branch::Ekb);
        in.untilFirstLoss = true;
        in.value = QString::fromUtf8(c.value);
        const QStringList lines = specialConditions(in).lines;
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[1].contains(QStringLiteral("в размере ") + QString::fromUtf8(c.amount) + QStringLiteral(" руб.")))
            << lines[1].toStdString();
    }
}

TEST(KaskoConditions, YoungDriverInStPetersburgGivesOneLineForAllDrivers)
{
    ConditionsInput in = base(Branch::Spb);
    in.label39 = QStringLiteral("35000,00");
    in.drivers[0] = ConditionDriver{QStringLiteral("Ivanov"), QStringLiteral("40"), QStringLiteral("20"),
                                    QStringLiteral("15000"), QStringLiteral("01.01.2006")};
    in.drivers[1] = ConditionDriver{QStringLiteral("Petrova"), QStringLiteral("24"), QStringLiteral("3"),
                                    QStringLiteral("20000"), QStringLiteral("01.01.2023")};
    const QStringList spb = specialConditions(in).lines;
    EXPECT_EQ(spb, (QStringList{QStringLiteral("Обязательная безусловная франшиза на все события и в отношении всех "
                                               "водителей, допущенных к управлению, в размере 20000 руб."),
                                QStringLiteral("Данная франшиза не распространяется на ДТП, в результате которого "
                                               "повреждено только лобовое стекло автомобиля.")}));

    in.branch = Branch::Msk;
    in.variantKey = 5;
    const QStringList msk = specialConditions(in).lines;
    EXPECT_EQ(msk.size(), 2);
    EXPECT_TRUE(msk[0].contains(QStringLiteral("с участием Ivanov в размере 15000 руб.")));
    EXPECT_TRUE(msk[1].contains(QStringLiteral("с участием Petrova в размере 20000 руб.")));
    EXPECT_FALSE(has(msk, kWindscreen));
    EXPECT_FALSE(msk.contains(kSumAll));
}

TEST(KaskoConditions, TwoDeductiblesAreSummed)
{
    ConditionsInput in = base(Branch::Ekb);
    in.driversIndex = 1;
    in.label39 = QStringLiteral("20000,00");
    in.label35 = QStringLiteral("15000,00");
    const QStringList lines = specialConditions(in).lines;
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Обязательная безусловная франшиза на каждый страховой случай в размере "
                                                 "20000,00 руб."),
                                  QStringLiteral("Применяется безусловная франшиза в размере 15000,00 руб."), kSumAll}));
    in.deductibleKind = 1; // "льготная": its text, not counted
    EXPECT_FALSE(specialConditions(in).lines.contains(kSumAll));
}

TEST(KaskoConditions, OrderOfTheOptionLines)
{
    ConditionsInput in = base(Branch::Ufa);
    in.variantKey = 4;
    in.dealerRepair = true;
    in.accident = true;
    in.halfPrice = true;
    in.driversIndex = 2;
    in.inspectionIndex = 3;
    const QStringList lines = specialConditions(in).lines;
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("По программе «СТАНДАРТ+».")));
    EXPECT_EQ(lines[1], QStringLiteral("Ремонт ЗТС осуществляется на дилерской СТО."));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Применяются Правила страхования от несчастных случаев")));
    EXPECT_EQ(lines[3], QStringLiteral("Установлена безусловная франшиза (см. Соглашение)."));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Лица, допущенные к управлению - \"Согласно путевого листа\"")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("ТС не осмотрено.")));
}

TEST(KaskoConditions, BankLinesAndCorrections)
{
    ConditionsInput in = base(Branch::Sam);
    in.bankKey = 1;
    in.bankText = QStringLiteral("Первая строка банка.&Вторая строка банка.");
    EXPECT_EQ(specialConditions(in).lines,
              (QStringList{QStringLiteral("Первая строка банка."), QStringLiteral("Вторая строка банка.")}));

    in.bankKey = 12;
    in.variantKey = 0;
    ConditionsResult r = specialConditions(in);
    EXPECT_EQ(r.correction, BankCorrection::EconomyToStandard);
    EXPECT_EQ(r.message, kVtbEconomyNote);
    in.allowCorrection = false;
    EXPECT_EQ(specialConditions(in).correction, BankCorrection::None);

    in = base(Branch::Msk);
    in.bankKey = 30;
    in.riskIndex = 0;
    in.label35 = QStringLiteral("29999,00");
    EXPECT_EQ(specialConditions(in).correction, BankCorrection::None);
    in.label35 = QStringLiteral("30000,00");
    EXPECT_EQ(specialConditions(in).correction, BankCorrection::Defaults);
    in.label35.clear();
    in.paymentKey = 1;
    EXPECT_EQ(specialConditions(in).correction, BankCorrection::Defaults);
}

} // namespace
