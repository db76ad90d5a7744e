// What the travel policy forms print: the blank by subdivision and number, the programme
// lines with " per person", the persons lines and the currency of the old blank.
#include "rules/printing/vzr_policy.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vlt::printing;

namespace {

QString textOf(const ItemFills& f, const char* name)
{
    const ItemFill* i = fillOf(f, QLatin1String(name));
    return i ? i->text : QStringLiteral("<none>");
}

bool printedOf(const ItemFills& f, const char* name)
{
    const ItemFill* i = fillOf(f, QLatin1String(name));
    return i && i->printed;
}

VzrPolicyInput family(int persons)
{
    VzrPolicyInput in;
    in.number = QStringLiteral("00090101");
    in.currency = QStringLiteral("EUR");
    in.variant = 1;
    in.personsCount = QString::number(persons);
    for (int i = 0; i < persons; ++i)
        in.persons[size_t(i)] = {QStringLiteral("Person %1").arg(i + 1), QStringLiteral("01.01.1990"), QStringLiteral("12345")};
    in.a = {true, QStringLiteral("30000"), QStringLiteral("800")};
    in.c = {true, QStringLiteral("500"), QStringLiteral("60")};
    in.b = {true, QStringLiteral("20000"), QStringLiteral("100")};
    in.d = {true, QString(), QStringLiteral("50")};
    in.e = {false, QStringLiteral("500000"), QString()};
    in.total = 1010;
    in.from = QDate(2026, 3, 5);
    return in;
}

TEST(VzrPolicy, FormChoice)
{
    const struct {
        int filial;
        const char* number;
        bool bso, pr6;
        VzrForm form;
        bool declarations;
    } cases[] = {
        {1, "00090100", false, false, VzrForm::SpbVP, false},
        {1, "00090101", false, false, VzrForm::SpbVPN, true},
        {1, "00090101", true, true, VzrForm::SpbVPN, true},   // subdivision 1 looks only at the number
        {4, "00000001", true, true, VzrForm::SamVPE, true},   // the blanks setting wins
        {4, "00000001", false, true, VzrForm::SamVPN, false},
        {3, "00000001", false, false, VzrForm::SamVP, true},
    };
    for (const auto& c : cases) {
        const auto choice = vzrFormChoice(c.filial, QString::fromUtf8(c.number), c.bso, c.pr6);
        ASSERT_TRUE(choice) << c.filial << " " << c.number;
        EXPECT_EQ(*choice, (VzrFormChoice{c.form, c.declarations})) << c.filial << " " << c.number;
    }
    EXPECT_FALSE(vzrFormChoice(1, QStringLiteral("12A"), false, false));
    EXPECT_TRUE(vzrFormChoice(3, QStringLiteral("12A"), false, false)); // read only in subdivision 1
}

TEST(VzrPolicy, FamilyOfThreePerPerson)
{
    const ItemFills f = vzrPolicyBand(VzrForm::SpbVPN, family(3));
    EXPECT_EQ(textOf(f, "SumA"), QStringLiteral("30 000,00 per person"));
    EXPECT_EQ(textOf(f, "SumC"), QStringLiteral("500,00 per person"));
    EXPECT_EQ(textOf(f, "SumB"), QStringLiteral("20 000,00")); // the trip is one for all
    EXPECT_EQ(textOf(f, "SumD"), QStringLiteral("25 000,00 per person"));
    EXPECT_EQ(textOf(f, "SumE"), QStringLiteral("0,00"));
    EXPECT_EQ(textOf(f, "PremE"), QStringLiteral("0,00"));
    EXPECT_EQ(textOf(f, "CurA"), QStringLiteral("EUR"));
    EXPECT_EQ(textOf(f, "CurB"), QStringLiteral("RUR"));
    EXPECT_EQ(textOf(f, "Total"), QStringLiteral("1 010,00"));
    for (const char* shown : {"PersonNo3", "PersonName3", "PersonBirth3", "PersonPassport3", "PersonPassportCaption3"})
        EXPECT_TRUE(printedOf(f, shown)) << shown;
    for (const char* hidden : {"PersonNo4", "PersonName4", "PersonBirthCaption4", "PersonBirth4", "PersonPassport4"})
        EXPECT_FALSE(printedOf(f, hidden)) << hidden;

    const ItemFills one = vzrPolicyBand(VzrForm::SpbVPN, family(1));
    EXPECT_EQ(textOf(one, "SumA"), QStringLiteral("30 000,00"));
    EXPECT_EQ(textOf(one, "SumD"), QStringLiteral("25 000,00"));
}

TEST(VzrPolicy, GroupShowsTheListLineOnly)
{
    VzrPolicyInput in = family(2);
    in.variant = 2;
    in.personsCount = QStringLiteral("12");
    const ItemFills f = vzrPolicyBand(VzrForm::SamVP, in);
    EXPECT_EQ(textOf(f, "PersonName1"), QStringLiteral("list of insured is 12"));
    EXPECT_TRUE(printedOf(f, "PersonName1"));
    for (const char* hidden : {"PersonNo1", "PersonBirth1", "PersonBirthCaption1", "PersonName2", "PersonNo2"})
        EXPECT_FALSE(printedOf(f, hidden)) << hidden;

    const ItemFills old = vzrSpbVP(in);
    EXPECT_EQ(textOf(old, "PersonName1"), QStringLiteral("list of insured is 12"));
    EXPECT_EQ(textOf(old, "PersonBirth1"), QString());
    EXPECT_EQ(textOf(old, "PersonName2"), QStringLiteral("--------------------"));
    EXPECT_EQ(textOf(old, "PersonBirth4"), QStringLiteral("----------"));
}

TEST(VzrPolicy, BlanksOfEachForm)
{
    VzrPolicyInput in = family(1);
    in.branch = QStringLiteral("Msk");
    const ItemFills tour = vzrPolicyBand(VzrForm::SamVPN, in);
    EXPECT_EQ(textOf(tour, "CurB"), QString());       // the TOUR blank has no fixed currency
    EXPECT_EQ(textOf(tour, "PremCurA"), QString());
    EXPECT_FALSE(printedOf(tour, "Address"));
    EXPECT_TRUE(printedOf(tour, "AgentName"));
    EXPECT_FALSE(printedOf(tour, "Representative"));

    const ItemFills own = vzrPolicyBand(VzrForm::SamVPE, in);
    EXPECT_EQ(textOf(own, "PolicyNumber"), QStringLiteral("№ 00090101"));
    EXPECT_TRUE(printedOf(own, "QRImageMsk"));
    EXPECT_FALSE(printedOf(own, "QRImagePtz"));
    EXPECT_FALSE(printedOf(own, "AgentName"));
    EXPECT_FALSE(printedOf(vzrPolicyBand(VzrForm::SpbVPN, in), "PolicyNumber"));
    EXPECT_TRUE(printedOf(vzrPolicyBand(VzrForm::SpbVPN, in), "Representative"));
    EXPECT_EQ(textOf(own, "FromD"), QStringLiteral("05"));
    EXPECT_EQ(textOf(own, "FromM"), QStringLiteral("03"));
    EXPECT_EQ(textOf(own, "FromY"), QStringLiteral("2026"));
}

TEST(VzrPolicy, OldBlankSumsAndCurrency)
{
    VzrPolicyInput in = family(3);
    const ItemFills f = vzrSpbVP(in);
    EXPECT_EQ(textOf(f, "SumA"), QStringLiteral("30000"));
    EXPECT_EQ(textOf(f, "SumC"), QStringLiteral("1 500,00")); // three travellers' luggage
    EXPECT_EQ(textOf(f, "SumE"), QStringLiteral("-----"));
    EXPECT_EQ(textOf(f, "KindA"), QStringLiteral("A1"));
    EXPECT_EQ(textOf(f, "Currency"), QStringLiteral("Евро (EUR)"));
    EXPECT_EQ(vzrSpbCurrency(QStringLiteral("USD")), QStringLiteral("Доллары США (USD)"));
    EXPECT_EQ(vzrSpbCurrency(QStringLiteral("GBP")), QStringLiteral("GBP"));

    in.c.sum = QStringLiteral("пятьсот");
    EXPECT_THROW(vzrSpbVP(in), std::invalid_argument);
    EXPECT_THROW(vzrPolicyBand(VzrForm::SpbVPN, in), std::invalid_argument);
}

} // namespace
