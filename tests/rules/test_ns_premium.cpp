// The accident premium rules: risk rates per product, the days factor, the factors and the
// premium of a "СТАНДАРТ" contract, the express premium, the limits and the instalments, and
// where an added insured person goes.
#include "rules/ns/ns_premium.h"

#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ns = vlt::calc::ns;

namespace {

ns::PremiumInput standard(const QString& tariff, const QString& sum, const QString& k3 = QStringLiteral("1"))
{
    ns::PremiumInput in;
    in.product = ns::Protection;
    in.kind = ns::Standard;
    in.tariff = tariff;
    in.sum = sum;
    in.k1 = in.k3 = in.k5 = in.k6 = QStringLiteral("1");
    in.k3 = k3;
    in.k10 = QStringLiteral("1,00");
    return in;
}

} // namespace

TEST(NsPremium, RiskTariffByProduct)
{
    const struct {
        int product;
        bool injury, disability, death;
        const char* tariff;
    } cases[] = {
        {ns::Protection, true, true, true, "1,5"},
        {ns::NoProduct, true, false, false, "1,07"},
        {ns::ChildYear, false, true, true, "0,43"},
        {ns::Pension, true, true, true, "2,25"},
        {ns::Pension, false, true, false, "0,3"},
        {ns::Sport, true, true, true, "1,65"},
        {ns::Family, true, true, true, "0"},
        {ns::Protection, false, false, false, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ns::riskTariff(c.product, c.injury, c.disability, c.death), QString::fromUtf8(c.tariff))
            << c.product << c.injury << c.disability << c.death;
}

TEST(NsPremium, TermFactorBandEdges)
{
    const struct {
        int days;
        const char* k3;
    } cases[] = {{1, "0,15"},   {14, "0,15"},  {15, "0,25"},  {31, "0,25"},  {32, "0,4"},  {61, "0,4"},
                 {62, "0,5"},   {92, "0,5"},   {93, "0,6"},   {123, "0,65"}, {184, "0,7"}, {185, "0,75"},
                 {245, "0,8"},  {275, "0,85"}, {306, "0,9"},  {336, "0,95"}, {337, "1"},   {365, "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(ns::termFactor(c.days), QString::fromLatin1(c.k3)) << c.days;
}

TEST(NsPremium, StandardPremiumRoundsTheFinalTariffFirst)
{
    // 1,07 × 0,25 = 0,2675 is written as 0,27 and the premium is taken from that text.
    const ns::PremiumResult r = ns::premium(standard(QStringLiteral("1,07"), QStringLiteral("100000"), QStringLiteral("0,25")));
    EXPECT_EQ(r.finalTariff.value_or(QString()), QStringLiteral("0,27"));
    EXPECT_EQ(r.premium.value_or(QString()), QStringLiteral("270,00"));
    EXPECT_EQ(r.shown, QStringLiteral("270,00 руб."));
    EXPECT_EQ(r.messages, QStringList{ns::kDevelopmentNote});
    EXPECT_EQ(r.factors[2], QStringLiteral("0,25"));
    EXPECT_EQ(r.factors[8], QStringLiteral("1,00"));
}

TEST(NsPremium, FactorsOfTheChoices)
{
    ns::PremiumInput in = standard(QStringLiteral("1,5"), QStringLiteral("1000000"));
    in.health = 2;    // инвалид 1 группы
    in.hours = 1;     // на время работы
    in.contracts = 2; // более 3-х договоров
    in.payouts = 4;   // выплаты
    in.k10 = QStringLiteral("1,2");
    const ns::PremiumResult r = ns::premium(in);
    EXPECT_EQ(r.factors[1], QStringLiteral("1,9"));
    EXPECT_EQ(r.factors[3], QStringLiteral("0,65"));
    EXPECT_EQ(r.factors[6], QStringLiteral("0,8"));
    EXPECT_EQ(r.factors[7], QStringLiteral("1,1"));
    // 1,5 × 1,9 × 0,65 × 0,8 × 1,1 × 1,2 = 1,95624 -> 1,96
    EXPECT_EQ(r.finalTariff.value_or(QString()), QStringLiteral("1,96"));
    EXPECT_EQ(r.premium.value_or(QString()), QStringLiteral("19600,00"));
    EXPECT_EQ(r.shown, QStringLiteral("19 600,00 руб."));

    const struct {
        int health, contracts, payouts;
        const char *k2, *k7, *k8;
    } lists[] = {{0, 0, 0, "1", "1", "1"}, {1, 1, 1, "1,27", "0,9", "0,9"}, {3, 0, 2, "2,5", "1", "0,8"},
                 {0, 0, 3, "1", "1", "0,7"}};
    for (const auto& l : lists) {
        in.health = l.health;
        in.contracts = l.contracts;
        in.payouts = l.payouts;
        const ns::PremiumResult f = ns::premium(in);
        EXPECT_EQ(f.factors[1], QString::fromLatin1(l.k2));
        EXPECT_EQ(f.factors[6], QString::fromLatin1(l.k7));
        EXPECT_EQ(f.factors[7], QString::fromLatin1(l.k8));
    }
}

TEST(NsPremium, RiskFactorProductWithTwoDecimals)
{
    const struct {
        std::initializer_list<int> ticked;
        const char* k9;
    } cases[] = {{{}, "1,00"}, {{0, 2}, "1,00"}, {{2}, "1,05"}, {{5, 9}, "0,72"}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "0,42"}};
    for (const auto& c : cases) {
        ns::PremiumInput in = standard(QStringLiteral("1"), QStringLiteral("100000"));
        for (int i : c.ticked)
            in.riskFactors[size_t(i)] = true;
        EXPECT_EQ(ns::premium(in).factors[8], QString::fromLatin1(c.k9));
    }
}

TEST(NsPremium, NoPremiumWithoutTariffOrSumAndStopOnBadNumber)
{
    for (const auto& [tariff, sum] : {std::pair{"", "100000"}, std::pair{"1,07", ""}}) {
        const ns::PremiumResult r = ns::premium(standard(QString::fromUtf8(tariff), QString::fromUtf8(sum)));
        EXPECT_FALSE(r.premium);
        EXPECT_FALSE(r.finalTariff);
        EXPECT_EQ(r.messages, QStringList{ns::kDevelopmentNote});
    }
    const ns::PremiumResult bad = ns::premium(standard(QStringLiteral("1,07"), QStringLiteral("1,2,3")));
    EXPECT_FALSE(bad.premium);
    EXPECT_TRUE(bad.messages.isEmpty());
    EXPECT_TRUE(bad.error.contains(QStringLiteral("1,2,3")));
}

TEST(NsPremium, ExpressTakesTheFixedPremium)
{
    ns::PremiumInput in = standard(QStringLiteral("1,5"), QStringLiteral("100000"), QStringLiteral("0,4"));
    in.kind = ns::Express;
    in.health = 2;
    in.expressPremium = 1234.5;
    ns::PremiumResult r = ns::premium(in);
    for (const QString& f : r.factors)
        EXPECT_EQ(f, QStringLiteral("1"));
    EXPECT_EQ(r.finalTariff.value_or(QString()), QStringLiteral("0"));
    EXPECT_EQ(r.premium.value_or(QString()), QStringLiteral("1234,50"));
    EXPECT_EQ(r.shown, QStringLiteral("1 234,50 руб."));
    in.expressPremium.reset();
    EXPECT_FALSE(ns::premium(in).premium);
}

TEST(NsPremium, SumWarningLimits)
{
    const QString tail = QStringLiteral(" рублей необходимо согласование с уполномоченным представителем Страховщика!");
    const struct {
        int product;
        const char* sum;
        const char* limit; // "" = no warning
    } cases[] = {{ns::Pension, "40000", "50000"}, {ns::Pension, "50000", ""},   {ns::Pension, "60000", ""},
                 {ns::Protection, "99999,99", "100000"}, {ns::Family, "60000", "100000"}, {ns::Sport, "100000", ""}};
    for (const auto& c : cases) {
        const QString expected = *c.limit ? QStringLiteral("При страховой сумме менее ") + QString::fromLatin1(c.limit) + tail
                                          : QString();
        EXPECT_EQ(ns::sumWarning(c.product, QString::fromLatin1(c.sum)), expected) << c.product << c.sum;
    }
}

TEST(NsPremium, TermCheckOfProtection)
{
    const QDate start(2026, 7, 1);
    const ns::TermCheck over = ns::checkTerm(ns::Protection, start, start.addDays(30)); // 31 days
    EXPECT_EQ(over.message, ns::kProtectionLimit);
    EXPECT_EQ(over.newEnd.value_or(QDate()), start);
    EXPECT_EQ(over.days, QStringLiteral("1"));
    const ns::TermCheck limit = ns::checkTerm(ns::Protection, start, start.addDays(29));
    EXPECT_TRUE(limit.message.isEmpty());
    EXPECT_EQ(limit.days, QStringLiteral("30"));
    EXPECT_EQ(ns::checkTerm(ns::Sport, start, start.addDays(99)).days, QStringLiteral("100"));
    EXPECT_FALSE(ns::checkTerm(ns::Protection, start, start.addDays(-1)).applies);
}

TEST(NsPremium, FamilyTariffByPersons)
{
    const struct {
        int persons;
        const char* tariff; // "" = refused
    } cases[] = {{0, "2,40"}, {3, "2,40"}, {4, "3,60"}, {5, "4,80"}, {6, "4,80"}, {7, ""}};
    for (const auto& c : cases) {
        const ns::FamilyTariff f = ns::familyTariff(c.persons);
        if (*c.tariff) {
            EXPECT_EQ(f.tariff.value_or(QString()), QString::fromLatin1(c.tariff));
        } else {
            EXPECT_FALSE(f.tariff);
            EXPECT_EQ(f.message, ns::kFamilyLimit);
        }
    }
}

TEST(NsPremium, ProductTerms)
{
    const QDate today(2026, 3, 15);
    const ns::ProductTerm year = ns::productTerm(ns::ChildYear, today);
    EXPECT_EQ(year.start, today);
    EXPECT_EQ(year.srokMes.value_or(0), 12);
    EXPECT_EQ(year.end, QDate(2027, 3, 14));
    const ns::ProductTerm school = ns::productTerm(ns::ChildSchool, today);
    EXPECT_EQ(school.start, QDate(2026, 9, 1));
    EXPECT_EQ(school.end, QDate(2027, 5, 31));
    EXPECT_EQ(school.memo.size(), 2);
    const ns::ProductTerm family = ns::productTerm(ns::Family, today);
    EXPECT_EQ(family.start, today);
    EXPECT_EQ(family.end, today);
    EXPECT_FALSE(family.srokMes);
    EXPECT_EQ(family.memo, (QStringList{QStringLiteral("Вариант СЕМЕЙНЫЙ"),
                                        QStringLiteral("Приложение №1 (список Застрахованных) прилагается")}));
}

TEST(NsPremium, InstalmentsInHalves)
{
    const auto halves = ns::instalments(QStringLiteral("1000,00"), ns::Halves, QDate(2026, 11, 30));
    ASSERT_TRUE(halves);
    EXPECT_EQ(halves->first, QStringLiteral("500,00"));
    EXPECT_EQ(halves->second.value_or(QString()), QStringLiteral("500,00"));
    EXPECT_EQ(halves->secondDue.value_or(QDate()), QDate(2027, 2, 28)); // day clamped
    const auto odd = ns::instalments(QStringLiteral("100,01"), ns::Halves, QDate(2026, 1, 10));
    EXPECT_EQ(odd->first, QStringLiteral("50,01")); // half away from zero
    const auto single = ns::instalments(QStringLiteral("270,00"), ns::Single, QDate(2026, 1, 10));
    EXPECT_EQ(single->first, QStringLiteral("270,00"));
    EXPECT_FALSE(single->second);
    EXPECT_FALSE(ns::instalments(QString(), ns::Halves, QDate(2026, 1, 10)));
}

TEST(NsPremium, WhereAnAddedPersonGoes)
{
    std::array<bool, 6> none{}, first{true}, full;
    full.fill(true);
    std::array<bool, 6> three{true, true, true};
    const struct {
        int product;
        std::array<bool, 6> taken;
        bool noBirthDate;
        int row; // 0 = none
        QString message;
    } cases[] = {
        {ns::Protection, none, false, 1, {}},
        {ns::Protection, none, true, 0, ns::kNoBirthDate},
        {ns::Protection, first, false, 0, ns::kOnePersonOnly},
        {ns::Family, first, true, 0, ns::kOnePersonOnly},
        {ns::Sport, three, false, 4, {}},
        {ns::Sport, three, true, 0, ns::kNoBirthDate},
        {ns::Sport, full, false, 0, {}}, // a seventh is ignored
    };
    for (const auto& c : cases) {
        const ns::AddTarget t = ns::addTarget(c.product, c.taken, c.noBirthDate);
        EXPECT_EQ(t.row.value_or(0), c.row) << c.product;
        EXPECT_EQ(t.message, c.message) << c.product;
    }
}

TEST(NsPremium, PersonCells)
{
    ns::Person p;
    p.fio = QStringLiteral("Образцов Пётр");
    p.dataR = QDate(1990, 2, 3);
    p.kod = 42;
    p.seriyaP = QStringLiteral("4000");
    p.nomerP = QStringLiteral("123456");
    p.nasPunktR = QStringLiteral("Самара");
    p.streetR = QStringLiteral("Ленина");
    p.domR = QStringLiteral("1");
    p.telMob = QStringLiteral("+7 900");
    EXPECT_EQ(ns::personCells(p),
              (QStringList{QStringLiteral("Образцов Пётр"), QStringLiteral("03.02.1990"), QStringLiteral("42"),
                           QStringLiteral("4000 № 123456"), QStringLiteral("Самара, Ленина, 1, , "), QStringLiteral("+7 900")}));
}
