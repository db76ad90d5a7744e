// The KASKO premium as a plain calculation: every branch's factors, the deductibles, the
// tariff and its rounding, the two floors, the credit term, the last-year tariff, the
// refusals and the notes that appear once per calculation.
#include "rules/kasko/kasko_premium.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::calc::kasko;

const QString kOne = QStringLiteral("1");

// A vehicle of 1 000 000 at a base tariff of 10 % whose every factor is 1, so that each case
// changes one thing. Subdivision numbers other than 1 keep its notes out of the way.
KaskoPremiumInput base(Branch b)
{
    KaskoPremiumInput in;
    in.branch = b;
    switch (b) {
    case Branch::Spb: in.filial = 2; break;
    case Branch::Msk: in.filial = 4; break;
    case Branch::Ekb: in.filial = 3; break;
    case Branch::NN: in.filial = 8; break;
    case Branch::Ufa: in.filial = 7; break;
    default: in.filial = 19; break;
    }
    in.applicationsMail = QStringLiteral("kasko@veltara.example");
    in.org = {QStringLiteral("1,5"), QStringLiteral("0,95"), QStringLiteral("1,11"), QStringLiteral("1,15"),
              QStringLiteral("0,9"), QStringLiteral("1,2"),  QStringLiteral("1,3"),  QStringLiteral("1,25"),
              QStringLiteral("0,5"), QStringLiteral("0,85"), 0, 0};
    in.value = QStringLiteral("1000000");
    in.riskIndex = 0;
    in.producerIndex = 0;
    in.yearIndex = 0;
    in.wearIndex = 1;
    in.category = 1;
    in.modelGroup = QStringLiteral("10");
    // Every tariff column at 10 %: whichever the branch, risk and year pick.
    for (int i = 1; i <= 20; ++i)
        in.gpRow.insert(QStringLiteral("U%1").arg(i), QStringLiteral("10"));
    for (int i = 1; i <= 14; ++i)
        in.gpRow.insert(QStringLiteral("S%1").arg(i), QStringLiteral("10"));
    for (const char* c : {"U1A", "U8A", "S1A", "S1B", "S8A", "S8B"})
        in.gpRow.insert(QLatin1String(c), QStringLiteral("10"));
    in.labelB = QStringLiteral("7");
    in.variantKey = 1;
    in.variantKh = kOne;
    in.paymentKe = kOne;
    in.term = {0, false, kOne, 1};
    in.purpose = {false, kOne, 0};
    in.region = {kOne, 0};
    in.kbmKey = 5;
    in.kbm = {kOne, kOne};
    in.experience = {kOne, 0, 0};
    in.age = {kOne, 0, 0};
    in.nfran = {kOne, 0, 0, 0};
    for (const QString& e : resetFactors())
        in.factors.insert(e, kOne);
    in.factors.insert(QStringLiteral("Edit155"), kOne);
    in.factors.insert(QStringLiteral("Edit69"), QStringLiteral("0"));
    for (const char* e : {"Edit70", "Edit156", "Edit76"})
        in.factors.insert(QLatin1String(e), kOne);
    return in;
}

QStringList texts(const QList<Note>& notes)
{
    QStringList t;
    for (const Note& n : notes)
        t << n.text;
    return t;
}

struct FactorCase {
    const char* name;
    Branch branch;
    std::function<void(KaskoPremiumInput&)> change;
    const char* edit;
    const char* expected;
};

TEST(KaskoPremium, EachFactorTakesItsBranchsValue)
{
    using In = KaskoPremiumInput;
    const FactorCase cases[] = {
        {"compensation by the policyholder", Branch::Spb, [](In& in) { in.compensationIndex = 1; }, "Edit14", "0,95"},
        {"loss of value", Branch::Ufa, [](In& in) { in.lossOfValueIndex = 0; }, "Edit30", "1,07"},
        {"variant from its row", Branch::Spb, [](In& in) { in.variantKh = QStringLiteral("1,15"); }, "Edit2", "1,15"},
        {"payment from its row", Branch::NN, [](In& in) { in.paymentKe = QStringLiteral("1,03"); }, "Edit7", "1,03"},
        {"unlimited drivers, category 1", Branch::Msk, [](In& in) { in.driversIndex = 1; }, "Edit3", "1,5"},
        {"unlimited drivers, category 7", Branch::Ekb,
         [](In& in) { in.driversIndex = 1; in.category = 7; }, "Edit3", "1,5"},
        {"unlimited drivers, category 2", Branch::Ekb,
         [](In& in) { in.driversIndex = 1; in.category = 2; }, "Edit3", "1"},
        {"waybill outside Spb and Msk", Branch::Sam, [](In& in) { in.driversIndex = 2; }, "Edit3", "0,9"},
        {"waybill in Moscow", Branch::Msk, [](In& in) { in.driversIndex = 2; }, "Edit3", "1"},
        {"experience from its row", Branch::Spb, [](In& in) { in.experience.k = QStringLiteral("1,2"); }, "Edit4", "1,2"},
        {"experience under a waybill in NN", Branch::NN,
         [](In& in) { in.driversIndex = 2; in.experience.k = QStringLiteral("1,2"); }, "Edit4", "1"},
        {"age for a list of drivers", Branch::Spb, [](In& in) { in.age.k = QStringLiteral("1,4"); }, "Edit13", "1,4"},
        {"age for unlimited drivers", Branch::Msk,
         [](In& in) { in.driversIndex = 1; in.age.k = QStringLiteral("1,4"); }, "Edit13", "1"},
        {"aggregate sum", Branch::Ekb, [](In& in) { in.sumKindIndex = 1; }, "Edit1", "1,11"},
        {"repair outside the dealer, Spb", Branch::Spb, [](In& in) { in.repairOutsideDealer = true; }, "Edit16", "0,85"},
        {"repair outside the dealer, half price", Branch::Spb,
         [](In& in) { in.repairOutsideDealer = true; in.halfPrice = true; }, "Edit16", "0,95"},
        {"repair outside the dealer elsewhere", Branch::Msk, [](In& in) { in.repairOutsideDealer = true; }, "Edit16", "1"},
        {"repair at the dealer", Branch::Msk, [](In& in) { in.repairAtDealer = true; }, "Edit16", "1,15"},
        {"transfer", Branch::Ufa, [](In& in) { in.transfer = true; }, "Edit9", "0,9"},
        {"purpose with a surcharge", Branch::Spb,
         [](In& in) { in.purpose = {true, QStringLiteral("1,8"), 3}; }, "Edit157", "1,8"},
        {"zone, Spb, whole world", Branch::Spb, [](In& in) { in.coverZone = true; in.zoneIndex = 2; }, "Edit15", "1,3"},
        {"zone, NN, other countries", Branch::NN, [](In& in) { in.coverZone = true; in.zoneIndex = 3; }, "Edit15", "1,2"},
        {"zone, Moscow, Finland", Branch::Msk, [](In& in) { in.coverZone = true; in.zoneIndex = 0; }, "Edit15", "1,09"},
        {"zone, Moscow, Schengen", Branch::Msk, [](In& in) { in.coverZone = true; in.zoneIndex = 1; }, "Edit15", "1,19"},
        {"zone, Ekb", Branch::Ekb, [](In& in) { in.coverZone = true; in.zoneIndex = 0; }, "Edit15", "1,2"},
        {"zone, Spb, no territory keeps the factor", Branch::Spb,
         [](In& in) { in.coverZone = true; in.factors[QStringLiteral("Edit15")] = QStringLiteral("1,19"); }, "Edit15",
         "1,19"},
        {"right-hand drive", Branch::Sam, [](In& in) { in.rightHandDrive = true; }, "Edit38", "1,3"},
        {"refrigerator", Branch::Spb, [](In& in) { in.refrigerator = true; }, "Edit39", "1,25"},
        {"autostart, Moscow", Branch::Msk, [](In& in) { in.autostart = true; }, "Edit88", "1,1"},
        {"autostart, Spb", Branch::Spb, [](In& in) { in.autostart = true; }, "Edit88", "1"},
        {"half price", Branch::Ekb, [](In& in) { in.halfPrice = true; }, "Edit40", "0,5"},
        {"term", Branch::Spb, [](In& in) { in.term.ks = QStringLiteral("0,7"); }, "Edit10", "0,7"},
        {"wear, Ekb, index 10", Branch::Ekb, [](In& in) { in.wearIndex = 0; in.yearIndex = 10; }, "Edit77", "0,77"},
        {"wear, Ufa, index 0", Branch::Ufa, [](In& in) { in.wearIndex = 0; }, "Edit77", "0,95"},
        {"no wear, Ekb", Branch::Ekb, [](In& in) { in.yearIndex = 10; }, "Edit77", "1"},
        {"wear, Spb", Branch::Spb, [](In& in) { in.wearIndex = 0; in.yearIndex = 3; }, "Edit77", "1"},
        {"optional deductible from the list", Branch::Spb,
         [](In& in) { in.optionalDeductible = true; in.nfran.kf = QStringLiteral("0,9"); }, "Edit11", "0,9"},
        {"optional deductible typed", Branch::Spb,
         [](In& in) {
             in.optionalDeductible = true;
             in.nfran.kf = QStringLiteral("0,9");
             in.manualDeductible = QStringLiteral("15000");
         },
         "Edit11", "1"},
        {"satellite alarm, Samara, 1 000 000", Branch::Sam, [](In& in) { in.satelliteAlarm = true; }, "Edit45", "0,85"},
        {"satellite alarm, Samara, below", Branch::Sam,
         [](In& in) { in.satelliteAlarm = true; in.value = QStringLiteral("999999,99"); }, "Edit45", "0,9"},
        {"satellite alarm, Spb", Branch::Spb, [](In& in) { in.satelliteAlarm = true; }, "Edit45", "0,85"},
        {"devices not as required, Moscow", Branch::Msk, [](In& in) { in.pusIndex = 1; }, "Edit45", "1,2"},
        {"devices not as required, Spb", Branch::Spb, [](In& in) { in.pusIndex = 1; }, "Edit45", "1"},
        {"for parents", Branch::Msk, [](In& in) { in.forParents = true; in.untilFirstLoss = true; }, "Edit75", "0,95"},
        {"until the first loss, Ufa", Branch::Ufa, [](In& in) { in.untilFirstLoss = true; }, "Edit75", "0,35"},
        {"until the first loss, Spb", Branch::Spb, [](In& in) { in.untilFirstLoss = true; }, "Edit75", "0,4"},
        {"owner's region, Spb", Branch::Spb, [](In& in) { in.region.krs = QStringLiteral("1,2"); }, "Edit79", "1,2"},
        {"owner's region, Moscow, deductible", Branch::Msk,
         [](In& in) { in.region = {QStringLiteral("1,15"), 25000}; in.regionConditionIndex = 1; }, "Edit79", "1"},
        {"owner's region, Ekb", Branch::Ekb, [](In& in) { in.region.krs = QStringLiteral("1,1"); }, "Edit79", "1"},
        {"class, first contract", Branch::Spb, [](In& in) { in.kbm.ko = QStringLiteral("0,9"); }, "Edit8", "0,9"},
        {"class, prolongation", Branch::Msk,
         [](In& in) { in.contractSign = 1; in.kbm.ko = QStringLiteral("0,9"); }, "Edit8", "1"},
        {"class key 0", Branch::Spb, [](In& in) { in.kbmKey = 0; in.kbm.ko = QStringLiteral("0,9"); }, "Edit8", "1"},
        {"winter programme", Branch::Ekb,
         [](In& in) { in.winter2017 = true; in.kbm.kvk2017 = QStringLiteral("0,78"); }, "Edit8", "0,78"},
        {"waybill in Spb above key 4", Branch::Spb, [](In& in) { in.driversIndex = 2; }, "Edit8", "0,9"},
        {"Тотальное КАСКО", Branch::Spb,
         [](In& in) { in.totalKasko = true; in.halfPrice = true; in.variantKh = QStringLiteral("1,15"); }, "Edit40",
         "0,25"},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.name);
        KaskoPremiumInput in = base(c.branch);
        c.change(in);
        const KaskoPremiumResult r = kaskoPremium(in);
        ASSERT_EQ(r.outcome, Outcome::Premium) << texts(r.notes).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.factors.value(QLatin1String(c.edit)), QLatin1String(c.expected));
    }
}

TEST(KaskoPremium, TheTariffMultipliesTheFactorsAndRoundsHalvesAwayFromZero)
{
    struct Case {
        const char* name;
        Branch branch;
        std::function<void(KaskoPremiumInput&)> change;
        const char* labelT;
        double premium;
    };
    using In = KaskoPremiumInput;
    const Case cases[] = {
        // P = 0,95 × 1,3 × 0,9; F = Кт 1,1 × P × Кф 0,9 × Кс 0,5; T = Кх 1,15 × 10 × F.
        {"product, territory, deductible, term, variant", Branch::Ekb,
         [](In& in) {
             in.compensationIndex = 1;
             in.rightHandDrive = true;
             in.kbm.ko = QStringLiteral("0,9");
             in.factors[QStringLiteral("Edit155")] = QStringLiteral("1,1");
             in.optionalDeductible = true;
             in.nfran.kf = QStringLiteral("0,9");
             in.term.ks = QStringLiteral("0,5");
             in.variantKh = QStringLiteral("1,15");
         },
         "6,33", 63300},
        {"manual factors", Branch::Ufa,
         [](In& in) {
             in.prolongationFactor = true;
             in.factors[QStringLiteral("Edit70")] = QStringLiteral("0,9");
             in.commercialFactor = true;
             in.factors[QStringLiteral("Edit156")] = QStringLiteral("1,2");
             in.commissionFactor = true;
             in.factors[QStringLiteral("Edit76")] = QStringLiteral("0,8");
         },
         "8,64", 86400},
        {"a manual factor counts only with its box", Branch::Ufa,
         [](In& in) { in.factors[QStringLiteral("Edit70")] = QStringLiteral("0,9"); }, "10", 100000},
        // Кфф 0,5 in the product, and F halved.
        {"half price halves the tariff", Branch::NN, [](In& in) { in.halfPrice = true; }, "2,5", 25000},
        {"Тотальное КАСКО: only Кфф 0,25", Branch::Ekb,
         [](In& in) {
             in.totalKasko = true;
             in.kbm.ko = QStringLiteral("0,9");
             in.variantKh = QStringLiteral("1,15");
             in.term.ks = QStringLiteral("0,7");
         },
         "2,5", 25000},
        // Category 0 has no tariff floor outside St Petersburg.
        {"4,3451 shows 4,35", Branch::Ekb,
         [](In& in) { in.category = 0; in.gpRow[QStringLiteral("U1A")] = QStringLiteral("4,3451"); }, "4,35", 43500},
        {"4,3449 shows 4,34", Branch::Ekb,
         [](In& in) { in.category = 0; in.gpRow[QStringLiteral("U1A")] = QStringLiteral("4,3449"); }, "4,34", 43400},
        {"1,005 shows 1,01", Branch::Ekb,
         [](In& in) { in.category = 0; in.gpRow[QStringLiteral("U1A")] = QStringLiteral("1,005"); }, "1,01", 10100},
        {"shortest text", Branch::Ekb,
         [](In& in) { in.category = 0; in.gpRow[QStringLiteral("U1A")] = QStringLiteral("4,2"); }, "4,2", 42000},
        {"a product that rounds on its decimal value", Branch::Ekb,
         [](In& in) {
             in.category = 0;
             in.gpRow[QStringLiteral("U1A")] = QStringLiteral("6,7");
             in.term.ks = QStringLiteral("0,15");
         },
         "1,01", 10100},
        {"Та 0,5 for a plain variant", Branch::Spb,
         [](In& in) { in.noDeductibleTotalTheft = true; in.variantKey = 3; }, "10,5", 105000},
        {"no Та for a plus variant", Branch::Spb,
         [](In& in) { in.noDeductibleTotalTheft = true; in.variantKey = 4; }, "10", 100000},
        {"no Та with a changeable sum", Branch::Spb,
         [](In& in) { in.noDeductibleTotalTheft = true; in.changeableSum = true; }, "10", 100000},
        {"Та 2 without the economy deductible", Branch::Spb,
         [](In& in) { in.noDeductibleTotalTheft = true; in.economyNoDeductible = true; }, "12,5", 125000},
        {"Та is St Petersburg's", Branch::Msk,
         [](In& in) { in.noDeductibleTotalTheft = true; in.economyNoDeductible = true; }, "10", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaskoPremiumInput in = base(c.branch);
        c.change(in);
        const KaskoPremiumResult r = kaskoPremium(in);
        ASSERT_EQ(r.outcome, Outcome::Premium) << texts(r.notes).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.labelT, QLatin1String(c.labelT));
        ASSERT_TRUE(r.premium);
        EXPECT_NEAR(*r.premium, c.premium, 1e-6);
        EXPECT_EQ(r.labelSpKO, vlt::text::fixed(c.premium));
    }

    // The shown texts: base tariff refreshed from its column, Та written, premium grouped.
    KaskoPremiumInput in = base(Branch::Spb);
    in.noDeductibleTotalTheft = true;
    in.value = QStringLiteral("11750000");
    const KaskoPremiumResult r = kaskoPremium(in);
    EXPECT_EQ(r.labelB, QStringLiteral("10"));
    EXPECT_EQ(r.editTK, QStringLiteral("10"));
    EXPECT_EQ(r.factors.value(QStringLiteral("Edit69")), QStringLiteral("0,5"));
    EXPECT_EQ(r.label9, QStringLiteral("1 233 750,00 руб."));
    EXPECT_EQ(r.labelSpK, QStringLiteral("1233750,00"));
    EXPECT_TRUE(r.enablePrinting);
}

TEST(KaskoPremium, StPetersburgCapsTheDiscountAndSaysSoOncePerCalculation)
{
    KaskoPremiumInput in = base(Branch::Spb);
    in.kbm.ko = QStringLiteral("0,5");
    in.repairOutsideDealer = true; // Кр 0,85
    KaskoPremiumResult r = kaskoPremium(in);
    ASSERT_TRUE(r.kItog);
    EXPECT_DOUBLE_EQ(*r.kItog, 0.425);
    EXPECT_EQ(r.labelT, QStringLiteral("6"));
    EXPECT_EQ(texts(r.notes), QStringList{kNoteDiscountCap});
    EXPECT_TRUE(r.flags.skid);

    in.flags = r.flags;
    r = kaskoPremium(in);
    EXPECT_EQ(r.labelT, QStringLiteral("6"));
    EXPECT_TRUE(r.notes.isEmpty());

    in = base(Branch::Msk);
    in.kbm.ko = QStringLiteral("0,5");
    in.repairAtDealer = true;
    in.org.Kr = QStringLiteral("0,85");
    r = kaskoPremium(in);
    EXPECT_EQ(r.labelT, QStringLiteral("4,25"));
    EXPECT_TRUE(r.notes.isEmpty());
}

TEST(KaskoPremium, CompulsoryDeductiblesAddUpInLabel39)
{
    struct Case {
        const char* name;
        Branch branch;
        std::function<void(KaskoPremiumInput&)> change;
        const char* label39;
    };
    using In = KaskoPremiumInput;
    const Case cases[] = {
        {"none", Branch::Spb, [](In&) {}, ""},
        {"experience: the fixed minimum", Branch::Ekb,
         [](In& in) { in.experienceConditionIndex = 1; in.experience = {QStringLiteral("1,3"), 30000, 2}; }, "30000,00"},
        {"experience: the share of the value", Branch::Ekb,
         [](In& in) {
             in.value = QStringLiteral("2000000");
             in.experienceConditionIndex = 1;
             in.experience = {QStringLiteral("1,3"), 30000, 2};
         },
         "40000,00"},
        {"age", Branch::Sam,
         [](In& in) { in.ageConditionIndex = 1; in.age = {QStringLiteral("1,4"), 15000, 1.5}; }, "15000,00"},
        {"purpose of use", Branch::Spb, [](In& in) { in.purpose = {true, QStringLiteral("1,8"), 3}; }, "30000,00"},
        {"owner's region, Moscow", Branch::Msk,
         [](In& in) { in.region = {QStringLiteral("1,15"), 25000}; in.regionConditionIndex = 1; }, "25000,00"},
        {"economy, Spb", Branch::Spb,
         [](In& in) { in.variantKey = 0; in.factors[QStringLiteral("Edit2")] = QStringLiteral("0,6"); }, "30000,00"},
        {"economy without its deductible", Branch::Spb,
         [](In& in) { in.variantKey = 0; in.economyNoDeductible = true; }, ""},
        {"category 2, up to 999 999", Branch::Spb,
         [](In& in) { in.category = 2; in.value = QStringLiteral("999999"); }, "19999,98"},
        {"category 2, 1 000 000", Branch::Spb, [](In& in) { in.category = 2; }, "15000,00"},
        {"category 2, 1 999 999, half up", Branch::Spb,
         [](In& in) { in.category = 2; in.value = QStringLiteral("1999999"); }, "29999,99"},
        {"category 3, 2 000 000", Branch::Spb,
         [](In& in) { in.category = 3; in.value = QStringLiteral("2000000"); }, "20000,00"},
        {"category outside Spb", Branch::Ekb, [](In& in) { in.category = 3; }, ""},
        {"all of them", Branch::Spb,
         [](In& in) {
             in.purpose = {true, QStringLiteral("1,5"), 2};
             in.experienceConditionIndex = 1;
             in.experience = {QStringLiteral("1,3"), 30000, 2};
             in.ageConditionIndex = 1;
             in.age = {QStringLiteral("1,4"), 15000, 1.5};
             in.category = 2;
         },
         "80000,00"},
        {"a credit term takes no driver deductibles", Branch::Ekb,
         [](In& in) {
             in.term = {14, true, kOne, 1};
             in.experienceConditionIndex = 1;
             in.experience = {QStringLiteral("1,3"), 30000, 2};
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaskoPremiumInput in = base(c.branch);
        c.change(in);
        const KaskoPremiumResult r = kaskoPremium(in);
        ASSERT_EQ(r.outcome, Outcome::Premium);
        EXPECT_EQ(r.label39, QLatin1String(c.label39));
    }

    // Half price: the deductibles with the premium (the economy one left out).
    KaskoPremiumInput in = base(Branch::Ekb);
    in.halfPrice = true;
    in.purpose = {true, kOne, 2};
    const KaskoPremiumResult r = kaskoPremium(in);
    EXPECT_EQ(r.labelT, QStringLiteral("2,5"));
    EXPECT_EQ(r.label39, QStringLiteral("45000,00"));
}

TEST(KaskoPremium, MoscowCategoryGroupsAreInsuredAsStandard)
{
    struct Case {
        const char* group;
        int variant;
        std::optional<int> switched;
        const char* label39;
        const char* label35;
    };
    const Case cases[] = {
        {"41", 2, 1, "100000,00", ""},          // the change drops the optional deductible
        {"42", 1, 1, "100000,00", "5000,00"},   // already "СТАНДАРТ": nothing runs, it stays
        {"43", 0, 1, "50000,00", ""},
        {"44", 2, 1, "50000,00", ""},
        {"45", 2, std::nullopt, "", "5000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        KaskoPremiumInput in = base(Branch::Msk);
        in.value = QStringLiteral("500000");
        in.modelGroup = QLatin1String(c.group);
        in.variantKey = c.variant;
        in.variantKh = QStringLiteral("1,15");
        in.optionalDeductible = true;
        in.nfran = {QStringLiteral("0,9"), 0, 0.01, 1};
        const KaskoPremiumResult r = kaskoPremium(in);
        ASSERT_EQ(r.outcome, Outcome::Premium);
        EXPECT_EQ(r.variantKey, c.switched);
        EXPECT_EQ(r.factors.value(QStringLiteral("Edit2")), c.switched ? QStringLiteral("1") : QStringLiteral("1,15"));
        EXPECT_EQ(r.label39, QLatin1String(c.label39));
        EXPECT_EQ(r.label35, QLatin1String(c.label35));
    }
}

TEST(KaskoPremium, OptionalDeductibleAmount)
{
    struct Case {
        const char* name;
        Branch branch;
        bool ticked;
        int vidTS;
        bool manualShown;
        std::optional<QString> label35;
    };
    const Case cases[] = {
        {"unticked", Branch::Ekb, false, 0, false, QString()},
        {"share of the value, Spb", Branch::Spb, true, 1, false, QStringLiteral("10000,00")},
        {"share of the value, Moscow, any kind", Branch::Msk, true, 0, false, QStringLiteral("10000,00")},
        {"fixed amount outside Spb and Moscow", Branch::Ekb, true, 0, false, QStringLiteral("15000,00")},
        {"share for kinds 2 and 3", Branch::Sam, true, 3, false, QStringLiteral("10000,00")},
        {"typed in the window: kept", Branch::Spb, true, 1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaskoPremiumInput in = base(c.branch);
        in.optionalDeductible = c.ticked;
        in.nfran = {kOne, 15000, 0.01, c.vidTS};
        in.manualDeductibleShown = c.manualShown;
        in.label35 = QStringLiteral("12345,00");
        const KaskoPremiumResult r = kaskoPremium(in);
        EXPECT_EQ(r.label35, c.label35);
    }
}

TEST(KaskoPremium, MoscowWarnsAboveTheValueLimitOfTheYear)
{
    struct Case {
        int yearIndex;
        const char* value;
        std::optional<qint64> limit;
    };
    const Case cases[] = {
        {6, "1600000", std::nullopt}, {6, "1600000,01", 1600000}, {7, "1700000", 1600000},
        {3, "2500000", std::nullopt}, {4, "2000001", 2000000},    {8, "1400001", 1400000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        KaskoPremiumInput in = base(Branch::Msk);
        in.yearIndex = c.yearIndex;
        in.value = QLatin1String(c.value);
        const KaskoPremiumResult r = kaskoPremium(in);
        ASSERT_EQ(r.outcome, Outcome::Premium);
        const QList<Note> expected = c.limit ? QList<Note>{{NoteKind::Warning, valueLimitNote(*c.limit)}} : QList<Note>{};
        EXPECT_EQ(texts(r.notes), texts(expected));
        if (c.limit)
            EXPECT_EQ(r.notes.first().kind, NoteKind::Warning);
    }
    EXPECT_EQ(valueLimitNote(1600000),
              QStringLiteral("Внимание! Лимит страховой суммы для ТС данного года выпуска не должен превышать 1600000 "
                             "рублей. Необходимо согласование с уполномоченным представителем Страховщика "
                             "(Центральным офисом)."));
}

TEST(KaskoPremium, SubdivisionOneWarnsAndAsksOncePerCalculation)
{
    KaskoPremiumInput in = base(Branch::Spb);
    in.filial = 1;
    in.producerIndex = 1;
    in.requiredGroup = QStringLiteral("3");
    in.value = QStringLiteral("500000");
    KaskoPremiumResult r = kaskoPremium(in);
    const QString question = inspectionQuestion(in.applicationsMail);
    EXPECT_EQ(r.notes, (QList<Note>{{NoteKind::Warning, kNoteOtherRegions}, {NoteKind::ApplicationQuestion, question}}));
    EXPECT_TRUE(question.contains(QStringLiteral("электронной почты kasko@veltara.example!\nОткрыть файл")));
    EXPECT_TRUE(r.flags.reg);
    EXPECT_TRUE(r.flags.pred);

    in.flags = r.flags;
    EXPECT_TRUE(kaskoPremium(in).notes.isEmpty());

    struct Case {
        const char* name;
        std::function<void(KaskoPremiumInput&)> change;
        bool warning;
        bool question;
    };
    using In = KaskoPremiumInput;
    const Case cases[] = {
        {"group 4", [](In& in) { in.requiredGroup = QStringLiteral("4"); }, false, true},
        {"no group", [](In& in) { in.requiredGroup.clear(); }, false, true},
        {"domestic", [](In& in) { in.producerIndex = 0; }, false, true},
        {"below 500 000", [](In& in) { in.value = QStringLiteral("499999,99"); }, true, false},
        {"new vehicle alone", [](In& in) { in.newVehicle = true; }, true, true},
        {"new vehicle with prolongation", [](In& in) { in.newVehicle = true; in.prolongationFactor = true; }, true, false},
        {"another subdivision", [](In& in) { in.filial = 11; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaskoPremiumInput x = base(Branch::Spb);
        x.filial = 1;
        x.producerIndex = 1;
        x.requiredGroup = QStringLiteral("3");
        x.value = QStringLiteral("500000");
        c.change(x);
        const KaskoPremiumResult rr = kaskoPremium(x);
        const QStringList t = texts(rr.notes);
        EXPECT_EQ(t.contains(kNoteOtherRegions), c.warning);
        EXPECT_EQ(t.contains(question), c.question);
        EXPECT_EQ(rr.flags.reg, c.warning);
        EXPECT_EQ(rr.flags.pred, c.question);
    }
}

TEST(KaskoPremium, EconomyForeignVehicleWarnsOfItsAntiTheftGroupEachTime)
{
    struct Case {
        const char* value;
        const char* group;
        bool warning;
    };
    const Case cases[] = {
        {"1500000,01", "2", true}, {"1500000", "2", false}, {"2000000", "3", false}, {"2000000", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.group);
        KaskoPremiumInput in = base(Branch::Spb);
        in.variantKey = 0;
        in.economyNoDeductible = true;
        in.producerIndex = 1;
        in.requiredGroup = QLatin1String(c.group);
        in.value = QLatin1String(c.value);
        in.flags.skid = true;
        const KaskoPremiumResult r = kaskoPremium(in);
        EXPECT_EQ(texts(r.notes).contains(kNoteEconomyAntiTheft), c.warning);
    }
}

TEST(KaskoPremium, FloorsRaiseThePremiumOrTheTariff)
{
    struct Case {
        const char* name;
        FloorInput in;
        double premium;
        std::optional<QString> labelT;
        QStringList notes;
    };
    auto floor = [](Branch b, double premium, double tariff, double value) {
        FloorInput f;
        f.branch = b;
        f.premium = premium;
        f.tariff = tariff;
        f.value = value;
        f.producerIndex = 1;
        f.riskIndex = 1;
        f.variantKey = 1;
        f.category = 1;
        f.mspi = 20000;
        f.mspo = 15000;
        return f;
    };
    FloorInput damage = floor(Branch::Spb, 17599, 5, 351980);
    FloorInput enough = floor(Branch::Spb, 17600, 5, 352000);
    FloorInput domestic = floor(Branch::Spb, 13199, 5, 263980);
    domestic.producerIndex = 0;
    FloorInput noProducer = damage;
    noProducer.producerIndex = -1;
    FloorInput noRisk = damage;
    noRisk.riskIndex = -1;
    FloorInput credit = damage;
    credit.credit = true;
    FloorInput shortTerm = floor(Branch::Ekb, 5000, 5, 100000);
    shortTerm.riskIndex = 0;
    shortTerm.ks = 0.4;
    FloorInput moscow = floor(Branch::Msk, 19200, 3.2, 600000);
    moscow.mspi = 0;
    FloorInput bothMoscow = moscow;
    bothMoscow.mspi = 30000;
    bothMoscow.riskIndex = 0;
    FloorInput spbProfi = floor(Branch::Spb, 1e6, 1.6, 1e8);
    spbProfi.variantKey = 3;
    FloorInput spbElite = spbProfi;
    spbElite.variantKey = 2;
    FloorInput spbEliteHalf = spbElite;
    spbEliteHalf.halfPrice = true;
    FloorInput spbEliteDeductible = spbElite;
    spbEliteDeductible.optionalDeductible = true;
    FloorInput spbFactors = floor(Branch::Spb, 500000, 0.5, 1e8);
    spbFactors.kkv = 0.7;
    spbFactors.ks = 0.75;
    FloorInput economyMsk = floor(Branch::Msk, 1e6, 3, 1e8);
    economyMsk.variantKey = 0;
    economyMsk.category = 2;
    FloorInput economyEkb = economyMsk;
    economyEkb.branch = Branch::Ekb;
    FloorInput ekbCat1 = floor(Branch::Ekb, 15600, 2.6, 600000);
    ekbCat1.mspi = 0;
    FloorInput ekbCat2 = ekbCat1;
    ekbCat2.category = 2;
    FloorInput samTop = floor(Branch::Sam, 64600, 1.7, 3800000.01);
    FloorInput mskBand = floor(Branch::Msk, 13650, 3.9, 350000);
    mskBand.mspi = 0;
    FloorInput mskNextBand = floor(Branch::Msk, 13650, 3.9, 350000.01);
    mskNextBand.mspi = 0;

    const Case cases[] = {
        {"foreign, damage: 20000 × 0,88", damage, 17600, std::nullopt, {minimumPremiumNote(17600)}},
        {"at the minimum", enough, 17600, std::nullopt, {}},
        {"domestic", domestic, 13200, std::nullopt, {minimumPremiumNote(13200)}},
        {"no producer: no premium floor", noProducer, 17599, std::nullopt, {}},
        {"no risk: no premium floor", noRisk, 17599, std::nullopt, {}},
        {"credit term: no premium floor", credit, 17599, std::nullopt, {}},
        {"term factor", shortTerm, 8000, std::nullopt, {minimumPremiumNote(8000)}},
        {"Moscow, category 1, 600 000", moscow, 21000, QStringLiteral("3,5"), {minimumTariffNote(3.5)}},
        {"the larger of the two", bothMoscow, 30000, QStringLiteral("3,5"),
         {minimumPremiumNote(30000), minimumTariffNote(3.5)}},
        {"Spb ЭЛИТА-ПРОФИ: 1,5", spbProfi, 1e6, std::nullopt, {}},
        {"Spb ЭЛИТА: 2", spbElite, 2e6, QStringLiteral("2"), {minimumTariffNote(2)}},
        {"Spb ЭЛИТА half price: 1,5", spbEliteHalf, 1e6, std::nullopt, {}},
        {"Spb ЭЛИТА optional deductible: 1,5", spbEliteDeductible, 1e6, std::nullopt, {}},
        {"0,7 × 1,5 × 0,75 rounds to 0,79", spbFactors, 790000, QStringLiteral("0,79"), {minimumTariffNote(0.79)}},
        {"Moscow ЭКОНОМ: 3,2 whatever the category", economyMsk, 3.2e6, QStringLiteral("3,2"),
         {minimumTariffNote(3.2)}},
        {"Ekb ЭКОНОМ: 3,2", economyEkb, 3.2e6, QStringLiteral("3,2"), {minimumTariffNote(3.2)}},
        {"Ekb category 1 over 500 000: 2,7", ekbCat1, 16200, QStringLiteral("2,7"), {minimumTariffNote(2.7)}},
        {"Ekb category 2: none", ekbCat2, 15600, std::nullopt, {}},
        {"Samara over 3 800 000: 1,8", samTop, 3800000.01 * 0.018, QStringLiteral("1,8"), {minimumTariffNote(1.8)}},
        {"Moscow up to 350 000: 4", mskBand, 14000, QStringLiteral("4"), {minimumTariffNote(4)}},
        {"Moscow over 350 000: 3,7", mskNextBand, 13650, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FloorResult r = applyFloors(c.in);
        EXPECT_NEAR(r.premium, c.premium, 1e-6);
        EXPECT_EQ(r.labelT, c.labelT);
        EXPECT_EQ(texts(r.notes), c.notes);
    }
    EXPECT_EQ(minimumPremiumNote(17600),
              QStringLiteral("Минимальная страховая премия по данному виду договора не может быть менее 17600 рублей!"));
    EXPECT_EQ(minimumTariffNote(3.5), QStringLiteral("Итоговый тариф не может быть менее 3,5%!"));
}

TEST(KaskoPremium, FloorsAreSkippedInOfficeModeAndForTheLastYearTariff)
{
    // Moscow ЭКОНОМ at a tariff of 3 would be raised to 3,2.
    auto economy = [] {
        KaskoPremiumInput in = base(Branch::Msk);
        in.variantKey = 0;
        in.gpRow[QStringLiteral("U1")] = QStringLiteral("3");
        return in;
    };
    KaskoPremiumInput in = economy();
    KaskoPremiumResult r = kaskoPremium(in);
    EXPECT_EQ(r.labelT, QStringLiteral("3,2"));
    EXPECT_EQ(texts(r.notes), QStringList{minimumTariffNote(3.2)});

    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "office mode" : "last-year tariff outside St Petersburg");
        in = economy();
        if (which == 0) {
            in.officeMode = true;
        } else {
            in.contractSign = 1;
            in.prolongationVariant = 1;
        }
        r = kaskoPremium(in);
        EXPECT_EQ(r.labelT, QStringLiteral("3"));
        EXPECT_EQ(texts(r.notes), QStringList{kNoteNoFloors});
        EXPECT_TRUE(r.flags.min);
        in.flags = r.flags;
        EXPECT_TRUE(kaskoPremium(in).notes.isEmpty());
    }
}

TEST(KaskoPremium, ACreditTermReplacesTariffAndPremium)
{
    struct Case {
        int key;
        int years;
        const char* labelT;
        double premium;
    };
    const Case cases[] = {{13, 3, "5,80", 174000}, {14, 1, "5,8", 58000}, {16, 4, "5,8", 232000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        KaskoPremiumInput in = base(Branch::Spb);
        in.term = {c.key, true, QStringLiteral("0,9"), c.years};
        in.sumKindIndex = 1;
        in.kbm.ko = QStringLiteral("0,9");
        in.factors[QStringLiteral("Edit4")] = QStringLiteral("1,3");
        in.factors[QStringLiteral("Edit155")] = QStringLiteral("1,1");
        in.org.mspo = 500000; // a credit term has no premium floor
        const KaskoPremiumResult r = kaskoPremium(in);
        ASSERT_EQ(r.outcome, Outcome::Premium);
        EXPECT_EQ(r.labelB, QStringLiteral("5,8"));
        EXPECT_EQ(r.editTK, QStringLiteral("10")); // the method's own tariff
        EXPECT_EQ(r.labelT, QLatin1String(c.labelT));
        ASSERT_TRUE(r.premium);
        EXPECT_NEAR(*r.premium, c.premium, 1e-6);
        EXPECT_EQ(r.labelSpKO, vlt::text::fixed(c.premium));
        for (const QString& e : resetFactors())
            EXPECT_EQ(r.factors.value(e), kOne) << e.toStdString();
        EXPECT_EQ(r.factors.value(QStringLiteral("Edit155")), QStringLiteral("1,1"));
        EXPECT_TRUE(r.notes.isEmpty());
    }

    // The tariff floor still speaks before the credit rule replaces its tariff.
    KaskoPremiumInput in = base(Branch::Spb);
    in.term = {13, true, kOne, 3};
    in.gpRow[QStringLiteral("U1")] = QStringLiteral("1");
    KaskoPremiumResult r = kaskoPremium(in);
    EXPECT_EQ(texts(r.notes), QStringList{minimumTariffNote(1.5)});
    EXPECT_EQ(r.labelT, QStringLiteral("5,80"));
    EXPECT_NEAR(*r.premium, 174000, 1e-6);

    // A vehicle the base tariff refuses is not insured under a credit term either.
    in = base(Branch::Spb);
    in.term = {13, true, kOne, 3};
    in.yearIndex = 10;
    r = kaskoPremium(in);
    EXPECT_EQ(texts(r.notes), QStringList{kRefusal2009});
    EXPECT_EQ(r.labelB, QStringLiteral("0"));
    EXPECT_EQ(*r.premium, 0);
    EXPECT_EQ(r.labelSpKO, QStringLiteral("0,00"));
}

TEST(KaskoPremium, StPetersburgLastYearTariff)
{
    struct Case {
        const char* name;
        int previous;
        int current;
        int category;
        int previousPayment;
        const char* previousDeductible;
        const char* kh;
        const char* label39;
        const char* labelT;
    };
    const Case cases[] = {
        // B 8 × Кпр 0,95 × Ко 1 × Кх × Ке; Ке from the row only after a single payment.
        {"ЭЛИТА to ЭКОНОМ, category C", 2, 0, 3, 1, "0", "0,5", "60000,00", "3,8"},
        {"ЭКОНОМ to СТАНДАРТ", 0, 1, 0, 1, "", "1,7", "", "12,92"},
        {"ЭКОНОМ to ЭЛИТА, previous deductible", 0, 2, 0, 1, "15000", "2", "15000,00", "15,2"},
        {"СТАНДАРТ to ЭКОНОМ", 1, 0, 0, 1, "0", "0,59", "30000,00", "4,48"},
        {"СТАНДАРТ to ЭЛИТА, paid at once before", 1, 2, 0, 0, "0", "1,18", "", "9,24"},
        {"ЭЛИТА to СТАНДАРТ", 2, 1, 0, 1, "0", "0,85", "", "6,46"},
        {"same variant", 1, 1, 0, 1, "0", "1", "", "7,6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaskoPremiumInput in = base(Branch::Spb);
        in.contractSign = 1;
        in.prolongationVariant = 1;
        in.prolongationFactor = true;
        in.labelB = QStringLiteral("8"); // last year's final tariff
        in.previousVariant = c.previous;
        in.variantKey = c.current;
        in.prolongationCategory = c.category;
        in.previousPayment = c.previousPayment;
        in.paymentKey = 1;
        in.paymentKe = QStringLiteral("1,03");
        in.previousDeductible = QLatin1String(c.previousDeductible);
        in.factors[QStringLiteral("Edit70")] = QStringLiteral("0,95");
        in.factors[QStringLiteral("Edit8")] = QStringLiteral("0,9");
        in.factors[QStringLiteral("Edit16")] = QStringLiteral("0,85");
        const KaskoPremiumResult r = kaskoPremium(in);
        ASSERT_EQ(r.outcome, Outcome::Premium) << texts(r.notes).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.factors.value(QStringLiteral("Edit2")), QLatin1String(c.kh));
        EXPECT_EQ(r.factors.value(QStringLiteral("Edit8")), kOne);
        EXPECT_EQ(r.factors.value(QStringLiteral("Edit16")), kOne);
        EXPECT_EQ(r.label39, QLatin1String(c.label39));
        EXPECT_EQ(r.labelT, QLatin1String(c.labelT));
        EXPECT_FALSE(r.labelB) << "the last-year tariff is not refreshed";
        EXPECT_FALSE(r.kItog);
        EXPECT_EQ(texts(r.notes), QStringList{kNoteNoFloors});
        ASSERT_TRUE(r.premium);
        EXPECT_NEAR(*r.premium, vlt::text::parseNumber(*r.labelT).value * 10000, 1e-6);
    }
}

TEST(KaskoPremium, RefusalsLeaveNoPremiumBehind)
{
    // Unlimited drivers in St Petersburg: tariff "0", "0 руб.", and no premium to save.
    KaskoPremiumInput in = base(Branch::Spb);
    in.driversIndex = 1;
    in.variantKh = QStringLiteral("1,15");
    KaskoPremiumResult r = kaskoPremium(in);
    EXPECT_EQ(r.outcome, Outcome::UnlimitedDrivers);
    EXPECT_EQ(r.labelT, QStringLiteral("0"));
    EXPECT_EQ(r.label9, QStringLiteral("0 руб."));
    EXPECT_EQ(r.labelSpKO, QStringLiteral("0,00"));
    EXPECT_EQ(r.labelSpK, QStringLiteral("0,00"));
    EXPECT_EQ(r.premium, 0.0);
    EXPECT_TRUE(r.clearInstalments);
    EXPECT_FALSE(r.enablePrinting);
    EXPECT_FALSE(r.label39);
    EXPECT_EQ(r.factors.value(QStringLiteral("Edit2")), QStringLiteral("1,15")); // set before the exit
    EXPECT_TRUE(r.notes.isEmpty());

    // A waybill with a class up to 3 in St Petersburg.
    in = base(Branch::Spb);
    in.driversIndex = 2;
    in.kbmKey = 4;
    r = kaskoPremium(in);
    EXPECT_EQ(r.outcome, Outcome::KbmRefusal);
    EXPECT_EQ(r.factors.value(QStringLiteral("Edit8")), QStringLiteral("0"));
    // Ко 0 makes P 0, which the cap raises (with its note) before the refusal.
    EXPECT_EQ(texts(r.notes), (QStringList{kNoteDiscountCap, kNoteKbmRefusal}));
    EXPECT_EQ(r.premium, 0.0);
    EXPECT_EQ(r.label9, QStringLiteral("0 руб."));
    EXPECT_EQ(r.labelSpKO, QStringLiteral("0,00"));
    EXPECT_EQ(r.labelSpK, QStringLiteral("0,00"));
    EXPECT_TRUE(r.clearInstalments);
    EXPECT_FALSE(r.enablePrinting);

    // A base tariff of "0": premium 0, on every hidden label.
    in = base(Branch::Sam);
    in.yearIndex = 11;
    in.org.mspo = 15000;
    r = kaskoPremium(in);
    EXPECT_EQ(r.outcome, Outcome::Premium);
    EXPECT_EQ(texts(r.notes), QStringList{kRefusal2007});
    EXPECT_EQ(r.labelB, QStringLiteral("0"));
    EXPECT_EQ(r.editTK, QStringLiteral("0"));
    EXPECT_EQ(r.premium, 0.0);
    EXPECT_EQ(r.labelSpKO, QStringLiteral("0,00"));
    EXPECT_EQ(r.labelSpK, QStringLiteral("0,00"));
    EXPECT_EQ(r.label9, QStringLiteral("0,00 руб."));
    EXPECT_TRUE(r.clearInstalments);

    // No value: the message and nothing else.
    in = base(Branch::Spb);
    in.value.clear();
    in.flags.skid = true;
    r = kaskoPremium(in);
    EXPECT_EQ(r.outcome, Outcome::NoValue);
    EXPECT_FALSE(r.writes());
    EXPECT_EQ(texts(r.notes), QStringList{kNoteNoValue});
    EXPECT_EQ(r.flags, in.flags);
}

TEST(KaskoPremium, AControlWithoutANumberEndsTheComputationWithNothingWritten)
{
    struct Case {
        const char* name;
        std::function<void(KaskoPremiumInput&)> change;
        QString message;
    };
    using In = KaskoPremiumInput;
    const Case cases[] = {
        {"value", [](In& in) { in.value = QStringLiteral("1,2,3"); },
         badNumberNote(QStringLiteral("Стоимость ТС (руб.)"), QStringLiteral("1,2,3"))},
        {"no tariff row", [](In& in) { in.gpRow.clear(); }, badNumberNote(QStringLiteral("База"), QString())},
        {"prolongation factor", [](In& in) { in.prolongationFactor = true; in.factors[QStringLiteral("Edit70")] = QStringLiteral(","); },
         badNumberNote(QStringLiteral("Кпр"), QStringLiteral(","))},
        {"territory factor", [](In& in) { in.factors[QStringLiteral("Edit155")].clear(); },
         badNumberNote(QStringLiteral("Кт"), QString())},
        {"an empty table field", [](In& in) { in.sumKindIndex = 1; in.org.Kss.clear(); },
         badNumberNote(QStringLiteral("Ксс"), QString())},
        {"previous deductible", [](In& in) {
             in.contractSign = 1;
             in.prolongationVariant = 1;
             in.previousDeductible = QStringLiteral("15,000,00");
         },
         badNumberNote(QStringLiteral("Обязательная франшиза (исключая \"ЭКОНОМ\")"), QStringLiteral("15,000,00"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaskoPremiumInput in = base(Branch::Spb);
        in.filial = 1;
        in.producerIndex = 1;
        in.requiredGroup = QStringLiteral("3");
        c.change(in);
        const KaskoPremiumResult r = kaskoPremium(in);
        EXPECT_EQ(r.outcome, Outcome::BadNumber);
        EXPECT_FALSE(r.writes());
        EXPECT_FALSE(r.labelT);
        EXPECT_FALSE(r.premium);
        EXPECT_TRUE(r.factors.isEmpty());
        ASSERT_FALSE(r.notes.isEmpty());
        EXPECT_EQ(r.notes.last().text, c.message);
    }
    EXPECT_EQ(badNumberNote(QStringLiteral("Кпр"), QStringLiteral(",")),
              QStringLiteral("В поле \"Кпр\" указано не число: \",\"! Расчет страховой премии не произведен."));
}

} // namespace
