// The travel premium rules: the option and territory checks, the tariff lookup and the
// multi-trip tables and day rule, the person factors, premiums A to E, the total, the English
// special conditions and the rate answer.
#include "rules/vzr/vzr_premium.h"

#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vzr = vlt::calc::vzr;

namespace {

vzr::Factors ones()
{
    vzr::Factors f;
    f.k1 = f.k2 = f.k3 = f.k4 = f.k5 = f.k6 = f.k7 = f.k8 = f.k9 = f.kks = QStringLiteral("1");
    return f;
}

vzr::PremiumAInput personal(int persons)
{
    vzr::PremiumAInput in;
    in.ticked = true;
    in.variant = vzr::Personal;
    in.position = vzr::A2Standard;
    in.sumKey = 4;
    in.tariff = QStringLiteral("1");
    in.rate = QStringLiteral("80");
    in.days = QStringLiteral("10");
    in.persons = QString::number(persons);
    in.f = ones();
    return in;
}

} // namespace

TEST(VzrOption, TerritoryDecidesTheOption)
{
    const struct {
        int chosen;
        bool russia;
        int position;
        bool refused, multi;
    } cases[] = {
        {vzr::A11, false, vzr::A2Standard, true, false},     {vzr::A12Foreign, false, vzr::A2Standard, true, false},
        {vzr::A12Students, false, vzr::A2Standard, true, false}, {vzr::A2Economy, true, vzr::A11, true, false},
        {vzr::MultiTrip, true, vzr::A11, true, false},       {vzr::A3, true, vzr::A11, true, false},
        {vzr::A11, true, vzr::A11, false, false},            {vzr::MultiTrip, false, vzr::MultiTrip, false, true},
        {vzr::A2Vip, false, vzr::A2Vip, false, false},
    };
    for (const auto& c : cases) {
        const vzr::OptionCheck r = vzr::checkOption(c.chosen, c.russia);
        EXPECT_EQ(r.position, c.position) << c.chosen << c.russia;
        EXPECT_EQ(!r.message.isEmpty(), c.refused) << c.chosen << c.russia;
        EXPECT_EQ(r.multiTrip, c.multi) << c.chosen << c.russia;
    }
    EXPECT_EQ(vzr::checkOption(vzr::A11, false).message, vzr::kA1OnlyRussia);
    EXPECT_EQ(vzr::checkOption(vzr::A2Economy, true).message, vzr::kA2OnlyAbroad);
}

TEST(VzrOption, TermAndSums)
{
    EXPECT_EQ(vzr::multiTripEnd(QDate(2026, 3, 1)), QDate(2027, 3, 31));
    EXPECT_EQ(vzr::termDays(QDate(2026, 3, 1), QDate(2026, 3, 10)), 10);
    EXPECT_EQ(vzr::termDays(QDate(2026, 3, 1), QDate(2026, 3, 1)), 1);
    EXPECT_FALSE(vzr::termDays(QDate(2026, 3, 2), QDate(2026, 3, 1)));

    const vzr::SumsFilter pr4 = vzr::sumsFilter(1, true, 18);
    EXPECT_FALSE(pr4.activeOnly);
    EXPECT_EQ(pr4.keyBelow, 50);
    const vzr::SumsFilter s18 = vzr::sumsFilter(1, false, 18);
    EXPECT_TRUE(s18.activeOnly && s18.excludeKey16);
    EXPECT_EQ(s18.keyBelow, 0);
    const vzr::SumsFilter other = vzr::sumsFilter(3, false, 1);
    EXPECT_TRUE(other.activeOnly);
    EXPECT_FALSE(other.excludeKey16);
    EXPECT_EQ(other.prog, 3);
    EXPECT_EQ(other.keyBelow, 50);
}

TEST(VzrTariff, ColumnByDaysAndItsLimits)
{
    const vzr::TariffRow row{1.1, 1.2, 1.3, 1.4, 1.5};
    const struct {
        int days;
        const char* tariff;
    } cases[] = {{1, "1,1"}, {15, "1,1"}, {16, "1,2"}, {30, "1,2"}, {31, "1,3"}, {90, "1,3"},
                 {91, "1,4"}, {180, "1,4"}, {181, "1,5"}, {365, "1,5"}, {366, "0"}};
    for (const auto& c : cases) {
        const vzr::TariffStep s = vzr::lookupTariff(vzr::A2Standard, false, c.days, 4, row);
        EXPECT_EQ(s.tariff, QString::fromLatin1(c.tariff)) << c.days;
        EXPECT_EQ(s.message, c.days > 365 ? vzr::kOver365 : QString()) << c.days;
    }
    EXPECT_EQ(vzr::lookupTariff(vzr::A11, true, 10, 1, std::nullopt).tariff, QString());

    const vzr::TariffStep a3 = vzr::lookupTariff(vzr::A3, false, 10, 11, row);
    EXPECT_EQ(a3.message, vzr::kA3Pending);
    EXPECT_EQ(a3.redirect, vzr::A2Standard);
    EXPECT_FALSE(a3.tariff);
    EXPECT_EQ(vzr::lookupTariff(vzr::A3, true, 10, 11, row).redirect, vzr::A11);
    EXPECT_EQ(vzr::lookupTariff(vzr::MultiTrip, true, 10, 18, row).redirect, vzr::A11);

    EXPECT_EQ(vzr::tariffFilter(true, 0, 3, 11).strana, 7);
    EXPECT_EQ(vzr::tariffFilter(true, 0, 3, 11).filial, 11);
    EXPECT_EQ(vzr::tariffFilter(false, 1, 4, 13).strana, 1);
    EXPECT_EQ(vzr::tariffFilter(false, 1, 4, 13).filial, 1);
}

TEST(VzrTariff, MultiTripTablesAndDays)
{
    const struct {
        int key, days;
        const char* tariff;
    } cases[] = {{18, 5, "1,3"},   {18, 6, "2,89"},  {18, 150, "17,85"}, {18, 151, "23,05"}, {18, 365, "23,05"},
                 {32, 5, "110"},   {32, 45, "580"},  {32, 365, "1750"},  {19, 5, "4,2"},     {19, 29, "13,65"},
                 {19, 30, "26,25"}, {19, 180, "97,65"}, {19, 181, "115,5"}, {19, 366, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(vzr::multiTripTariff(c.key, c.days), QString::fromLatin1(c.tariff)) << c.key << " " << c.days;
    EXPECT_EQ(vzr::lookupTariff(vzr::MultiTrip, false, 400, 19, std::nullopt).message, vzr::kOver365);

    const struct {
        int days;
        std::optional<int> snapped;
    } snaps[] = {{30, std::nullopt}, {31, 45}, {45, 45}, {46, 60}, {61, 90}, {91, 120}, {121, 180}, {181, 365}};
    for (const auto& s : snaps) {
        const auto r = vzr::multiTripDays(vzr::MultiTrip, 19, s.days);
        EXPECT_EQ(r ? std::optional<int>(r->days) : std::nullopt, s.snapped) << s.days;
    }
    EXPECT_EQ(vzr::multiTripDays(vzr::MultiTrip, 19, 50)->message,
              QStringLiteral("Заключение договора по программе Мультиполис должно осуществляться на 60 дней!"));
    EXPECT_FALSE(vzr::multiTripDays(vzr::MultiTrip, 18, 100)); // the daily key is never snapped
    EXPECT_FALSE(vzr::multiTripDays(vzr::MultiTrip, std::nullopt, 100));
    EXPECT_FALSE(vzr::multiTripDays(vzr::A2Standard, 19, 100));
}

TEST(VzrFactors, PersonAndGroupFactors)
{
    const struct {
        int age;
        const char* k2;
    } ages[] = {{0, "2,5"}, {2, "2,5"}, {3, "1"}, {59, "1"}, {60, "2"}, {74, "2"}, {75, "3"}};
    for (const auto& a : ages)
        EXPECT_EQ(vzr::ageFactor(a.age), QString::fromLatin1(a.k2)) << a.age;
    const char* const k6[] = {"1", "1", "2,6", "2", "0,85", "2,5", "1,5", "1"};
    for (int code = 0; code <= 7; ++code)
        EXPECT_EQ(vzr::categoryFactor(QString::number(code)), QString::fromLatin1(k6[code])) << code;
    const struct {
        int persons;
        const char* k7;
    } groups[] = {{9, "1"}, {10, "0,9"}, {20, "0,9"}, {21, "0,85"}, {25, "0,85"}, {30, "0,85"}, {31, "0,8"}};
    for (const auto& g : groups)
        EXPECT_EQ(vzr::groupFactor(g.persons), QString::fromLatin1(g.k7)) << g.persons;

    const vzr::SpecialCondition dances = vzr::specialCondition(1);
    EXPECT_EQ(dances.k3, QStringLiteral("1,5"));
    EXPECT_EQ(dances.k4, QStringLiteral("1"));
    EXPECT_TRUE(vzr::specialCondition(8).typedK3);
    EXPECT_EQ(vzr::specialCondition(9).k4, QStringLiteral("1,3"));
    EXPECT_EQ(vzr::specialCondition(20).k4, QStringLiteral("1,8"));
    EXPECT_EQ(vzr::specialCondition(20).k3, QStringLiteral("1"));
}

TEST(VzrFactors, GridTakesTheHighestOfThePersonsOnTheGrid)
{
    const QDate today(2026, 3, 10);
    std::array<vzr::GridRow, 4> rows{};
    rows[0] = {QStringLiteral("Old"), QStringLiteral("01.03.1956"), QStringLiteral("1")};   // 70
    rows[1] = {QStringLiteral("Child"), QStringLiteral("11.03.2024"), QStringLiteral("6")}; // 1
    rows[3] = {QStringLiteral("NoDate"), QString(), QStringLiteral("2")};
    vzr::GridFactors g = vzr::personFactors(rows, today);
    EXPECT_EQ(g.persons, 2);
    EXPECT_EQ(g.k2, QStringLiteral("2,5"));
    EXPECT_EQ(g.k6, QStringLiteral("1,5"));
    EXPECT_EQ(g.rows[0]->first, QStringLiteral("2"));
    EXPECT_EQ(g.rows[1]->second, QStringLiteral("1,5"));
    EXPECT_FALSE(g.rows[2]);
    EXPECT_FALSE(g.rows[3]);

    // The child leaves the grid: its factor leaves the price too.
    rows[1] = {};
    g = vzr::personFactors(rows, today);
    EXPECT_EQ(g.k2, QStringLiteral("2"));
    EXPECT_EQ(g.k6, QStringLiteral("1"));
    EXPECT_EQ(g.persons, 1);
}

TEST(VzrPremiumA, PersonalAndGroup)
{
    // Two persons aged 30 and 70, category 1, A2 СТАНДАРТ, 10 days, tariff 1, rate 80.
    vzr::PremiumAInput in = personal(2);
    in.rows[0] = std::make_pair(QStringLiteral("1"), QStringLiteral("1"));
    in.rows[1] = std::make_pair(QStringLiteral("2"), QStringLiteral("1"));
    vzr::PremiumAResult r = vzr::premiumA(in);
    EXPECT_EQ(r.personPremiums[0], QStringLiteral("800,00"));
    EXPECT_EQ(r.personPremiums[1], QStringLiteral("1600,00"));
    EXPECT_EQ(r.premium, QStringLiteral("2400,00"));
    EXPECT_FALSE(r.k7);

    // The highest K6 reading 1,5 leaves every person's K6 out.
    in.f.k6 = QStringLiteral("1,5");
    in.rows[1]->second = QStringLiteral("1,5");
    EXPECT_EQ(vzr::premiumA(in).personPremiums[1], QStringLiteral("1600,00"));

    // No tariff, no rate, not ticked, nobody: "0".
    for (auto change : {+[](vzr::PremiumAInput& i) { i.tariff.clear(); }, +[](vzr::PremiumAInput& i) { i.rate.clear(); },
                        +[](vzr::PremiumAInput& i) { i.ticked = false; },
                        +[](vzr::PremiumAInput& i) { i.persons = QStringLiteral("0"); }}) {
        vzr::PremiumAInput z = personal(2);
        z.rows = in.rows;
        change(z);
        EXPECT_EQ(vzr::premiumA(z).premium, QStringLiteral("0"));
    }

    vzr::PremiumAInput g = personal(25);
    g.variant = vzr::Group;
    g.tariff = QStringLiteral("2");
    r = vzr::premiumA(g);
    EXPECT_EQ(r.k7, QStringLiteral("0,85"));
    EXPECT_EQ(r.premium, QStringLiteral("34000,00")); // 2 x 0,85 x 80 x 10 x 25
    g.f.k6 = QStringLiteral("1,5");
    EXPECT_EQ(vzr::premiumA(g).premium, QStringLiteral("34000,00"));
    g.f.k6 = QStringLiteral("2");
    EXPECT_EQ(vzr::premiumA(g).premium, QStringLiteral("68000,00"));

    g.position = vzr::MultiTrip;
    r = vzr::premiumA(g);
    EXPECT_EQ(r.message, vzr::kMultiGroup);
    EXPECT_EQ(r.premium, QStringLiteral("0"));

    vzr::PremiumAInput bad = personal(1);
    bad.rows[0] = std::make_pair(QStringLiteral("1"), QStringLiteral("1"));
    bad.f.k3 = QStringLiteral("x");
    EXPECT_THROW(vzr::premiumA(bad), vzr::NotANumber);
}

TEST(VzrPremiumA, MultiTripLeavesTheDaysOutAndTheFixedKeyTheRateToo)
{
    vzr::PremiumAInput in = personal(1);
    in.position = vzr::MultiTrip;
    in.rows[0] = std::make_pair(QStringLiteral("2"), QStringLiteral("1"));
    in.tariff = QStringLiteral("4,2");
    in.sumKey = 19;
    EXPECT_EQ(vzr::premiumA(in).premium, QStringLiteral("672,00")); // 2 x 4,2 x 80
    in.sumKey = 32;
    in.tariff = QStringLiteral("110");
    EXPECT_EQ(vzr::premiumA(in).premium, QStringLiteral("220,00"));
}

TEST(VzrPremiums, ProgrammesBToE)
{
    const vzr::Factors f = ones();
    EXPECT_EQ(vzr::tariffB(vzr::BVipVisa), QStringLiteral("4,4"));
    EXPECT_EQ(vzr::tariffB(vzr::BVisa), QStringLiteral("3,6"));
    EXPECT_EQ(vzr::tariffB(vzr::BVipMed), QStringLiteral("3,6"));
    EXPECT_EQ(vzr::tariffB(vzr::BMed), QStringLiteral("1,92"));
    EXPECT_EQ(vzr::tariffB(vzr::BNone), QStringLiteral("0"));
    EXPECT_EQ(vzr::premiumB(QStringLiteral("50000"), QStringLiteral("4,4"), f), QStringLiteral("2200,00"));
    EXPECT_FALSE(vzr::premiumB(QString(), QStringLiteral("4,4"), f));
    EXPECT_EQ(vzr::sumBWarning(QStringLiteral("300000"), QStringLiteral("80"), false), vzr::kSumBLimit);
    EXPECT_EQ(vzr::sumBWarning(QStringLiteral("280000"), QStringLiteral("80"), false), QString());
    EXPECT_EQ(vzr::sumBWarning(QStringLiteral("300000"), QStringLiteral("1"), true), QString());

    EXPECT_EQ(vzr::sumCWarning(QStringLiteral("400"), false), vzr::kSumCAbroad);
    EXPECT_EQ(vzr::sumCWarning(QStringLiteral("2500"), false), QString());
    EXPECT_EQ(vzr::sumCWarning(QStringLiteral("100001"), true), vzr::kSumCRussia);
    const auto c = vzr::premiumC(QStringLiteral("400"), QStringLiteral("1,92"), QStringLiteral("2"),
                                 QStringLiteral("80,5"), f);
    EXPECT_EQ(c->currency, QStringLiteral("15,36"));
    EXPECT_EQ(c->roubles, QStringLiteral("1236,48"));

    EXPECT_EQ(vzr::premiumD(QStringLiteral("3"), f), QStringLiteral("1800,00"));

    EXPECT_EQ(vzr::sumsE(false, 1), (QStringList{"1000", "5000", "10000"}));
    EXPECT_EQ(vzr::sumsE(true, 18).first(), QStringLiteral("150000"));
    EXPECT_EQ(vzr::sumsE(true, 1).size(), 4);
    const auto e = vzr::tariffE(true, 1, 10);
    EXPECT_EQ(e->tariff, QStringLiteral("16,39"));
    EXPECT_EQ(vzr::premiumE(e->tariff, QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("2"), f),
              QStringLiteral("327,80"));
    EXPECT_EQ(vzr::tariffE(false, 2, 181)->tariff, QStringLiteral("0,36"));
    const auto over = vzr::tariffE(false, 0, 400);
    EXPECT_EQ(over->tariff, QStringLiteral("0,12"));
    EXPECT_EQ(over->message, vzr::kOver365);
    EXPECT_FALSE(vzr::tariffE(false, -1, 10));
    EXPECT_FALSE(vzr::tariffE(false, 3, 10));
}

TEST(VzrPremiums, TotalAndConditionsText)
{
    vzr::Total t = vzr::total(QStringLiteral("2400,00"), QString(), QStringLiteral("2200,00"), QString(),
                              QStringLiteral("327,8"));
    EXPECT_TRUE(t.nonZero);
    EXPECT_EQ(t.plain, QStringLiteral("4927,80"));
    EXPECT_EQ(t.shown, QStringLiteral("4 927,80 руб."));
    t = vzr::total(QStringLiteral("0"), {}, {}, {}, {});
    EXPECT_FALSE(t.nonZero);
    EXPECT_EQ(t.plain, QStringLiteral("0,00"));

    vzr::ConditionsInput in;
    in.a = true;
    in.position = vzr::A2Standard;
    in.engName = QStringLiteral("A2 STANDARD 30000");
    in.f = ones();
    in.f.k2 = QStringLiteral("2");
    in.b = true;
    in.bKind = vzr::BVisa;
    EXPECT_EQ(vzr::specialConditionsText(in), QStringLiteral("A2 STANDARD 30000 (K2=2) B VISA"));

    in.position = vzr::MultiTrip;
    in.f.k3 = QStringLiteral("2,8");
    in.specialPosition = 2;
    in.f.k4 = QStringLiteral("1,2");
    in.bKind = vzr::BNone;
    in.e = in.group = true;
    EXPECT_EQ(vzr::specialConditionsText(in),
              QStringLiteral("MULTIPOLIS A2  (K2=2) B VIP VISA (K3=2,8 extreme sports) (K4=1,2) E G"));
}

TEST(VzrRate, AnswerAndAddress)
{
    EXPECT_EQ(vzr::rateAddress(QStringLiteral("http://feed/"), vzr::feedCurrencyCode(QStringLiteral("EUR")),
                               QDate(2026, 3, 5)),
              QStringLiteral("http://feed/tsv/978/2026/03/05.tsv"));
    EXPECT_EQ(vzr::feedCurrencyCode(QStringLiteral("USD")), QStringLiteral("840"));
    EXPECT_EQ(vzr::feedCurrencyCode(QStringLiteral("GBP")), QString());

    const struct {
        const char* body;
        const char* rate; // nullptr: refused
    } cases[] = {
        {"1\t80.1234\n", "80,1234"},  {"1\t80.1234\r\n", "80,1234"}, {"1\t100.1234\n", "100,123"},
        {"1\t92.5\n", "92,5"},        {"1\t0\n", nullptr},           {"<html><body>Not found</body></html>", nullptr},
        {"1\t80,12\n", nullptr},      {"", nullptr},                 {"1\tinf\n", nullptr},
        {"x\t80.1\n", nullptr},
    };
    for (const auto& c : cases) {
        const auto r = vzr::parseRateAnswer(QByteArray(c.body));
        if (c.rate)
            EXPECT_EQ(r, QString::fromLatin1(c.rate)) << c.body;
        else
            EXPECT_FALSE(r) << c.body;
    }
}

TEST(VzrTerritory, NameRefusals)
{
    EXPECT_FALSE(vzr::territoryNameRefusal(QString()).isEmpty());
    EXPECT_FALSE(vzr::territoryNameRefusal(QStringLiteral("SCHENGEN, FINLAND")).isEmpty());
    EXPECT_FALSE(vzr::territoryNameRefusal(QStringLiteral("SCHENGEN FINLAND")).isEmpty());
    EXPECT_TRUE(vzr::territoryNameRefusal(QStringLiteral("SCHENGEN")).isEmpty());
    EXPECT_TRUE(vzr::isRussia(QStringLiteral("РОССИЯ")));
    EXPECT_FALSE(vzr::isRussia(QStringLiteral("RUSSIA")));
}
