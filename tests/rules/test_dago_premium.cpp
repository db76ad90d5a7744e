// The DAGO premium as a plain calculation: the premium table, the category B factors, the
// refusals with their messages, the 600 000 raise, the manual premium and the texts.
#include "rules/dago/dago_premium.h"
#include "rules/kasko/kasko_premium.h"

#include <gtest/gtest.h>
#include <functional>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::calc::dago;

// A loss-free prolongation of a natural person's category B car with a limited list of drivers
// of the higher experience band, KASKO with the insurer for the same term, sum list from 600 000.
DagoInput prolongation(bool spb, int sum)
{
    DagoInput in;
    in.contractSign = 1;
    in.lossFree = true;
    in.list600 = true;
    in.kaskoInsurer = 0;
    in.sumIndex = sum;
    in.experience = 1;
    in.kbm = QStringLiteral("0,9");
    in.stPetersburg = spb;
    return in;
}

TEST(DagoPremiumTable, EveryPositionOfBothListsAndBothInsurerColumns)
{
    const struct {
        bool list600;
        int insurer;
        QList<int> roubles; // by position
    } rows[] = {
        {true, 0, {0, 2750, 2875, 3000, 3125}},
        {true, 1, {0, 3625, 3750, 3875, 4000}},
        {true, 2, {0, 0, 0, 0, 0}},
        {false, 0, {1100, 1200, 1300, 1400, 1500, 1600}},
        {false, 1, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        for (int i = 0; i < row.roubles.size(); ++i)
            EXPECT_EQ(tablePremium(row.list600, row.insurer, i).toDouble(), row.roubles[i])
                << "list600 " << row.list600 << " insurer " << row.insurer << " position " << i;
        EXPECT_EQ(tablePremium(row.list600, row.insurer, -1).units(), 0);
        EXPECT_EQ(tablePremium(row.list600, row.insurer, int(row.roubles.size())).units(), 0);
    }
}

struct Case {
    const char* name;
    std::function<void(DagoInput&)> set;
    const char* plain;        // LabelSpD
    QStringList messages;
};

TEST(DagoPremium, FactorsRefusalsAndMessages)
{
    const Case cases[] = {
        // St Petersburg factors on 2875 (800 000).
        {"spb limited less experience Kbm 0,9", [](DagoInput& in) { in.experience = 0; }, "5175,00", {}},
        {"spb limited more experience Kbm 0,9", [](DagoInput&) {}, "2587,50", {}},
        {"spb limited less experience Kbm empty: no factor",
         [](DagoInput& in) { in.experience = 0; in.kbm.clear(); }, "2875,00", {}},
        {"spb limited Kbm 0 (after a refused Kbm)", [](DagoInput& in) { in.kbm = QStringLiteral("0"); }, "0,00", {}},
        {"spb unlimited", [](DagoInput& in) { in.unlimited = true; in.kbm = QStringLiteral("1"); }, "14375,00", {}},
        {"spb legal entity", [](DagoInput& in) { in.owner = 1; in.unlimited = true; }, "5750,00", {}},
        {"spb Kbm product rounds half away at kopecks",
         [](DagoInput& in) { in.experience = 0; in.kbm = QStringLiteral("0,1235"); }, "710,13", {}},
        // Other branches.
        {"other unlimited", [](DagoInput& in) { in.stPetersburg = false; in.unlimited = true; }, "4312,50", {}},
        {"other limited less experience", [](DagoInput& in) { in.stPetersburg = false; in.experience = 0; },
         "4312,50", {}},
        {"other limited more experience, Kbm ignored",
         [](DagoInput& in) { in.stPetersburg = false; in.kbm = QStringLiteral("0,5"); }, "2875,00", {}},
        {"other legal entity", [](DagoInput& in) { in.stPetersburg = false; in.owner = 1; }, "2875,00", {}},
        {"other branch ignores taxi", [](DagoInput& in) { in.stPetersburg = false; in.taxi = true; }, "2875,00", {}},
        // Insurer column and the list from 500 000.
        {"KASKO starts earlier", [](DagoInput& in) { in.kaskoInsurer = 1; }, "3375,00", {}},
        {"no KASKO with the insurer: 0 silently", [](DagoInput& in) { in.kaskoInsurer = 2; }, "0,00", {}},
        {"no sum chosen", [](DagoInput& in) { in.sumIndex = -1; }, "0,00", {}},
        {"list from 500 000, 500 000", [](DagoInput& in) { in.list600 = false; in.sumIndex = 0; }, "990,00", {}},
        {"list from 500 000, KASKO elsewhere",
         [](DagoInput& in) { in.list600 = false; in.kaskoInsurer = 1; }, "0,00", {kMsgOsagoOrKasko}},
        {"list from 500 000, category C forced to fifth sum, no factors",
         [](DagoInput& in) { in.list600 = false; in.category = 1; in.sumIndex = kTopSum; in.experience = 0; },
         "1500,00", {}},
        // Category.
        {"1 000 000 category B", [](DagoInput& in) { in.sumIndex = 4; in.unlimited = true; }, "15625,00", {}},
        {"1 000 000 category C", [](DagoInput& in) { in.sumIndex = 4; in.category = 1; }, "0,00", {kMsgCategory}},
        {"Gazelle 900 000: no factors", [](DagoInput& in) { in.sumIndex = 3; in.category = 2; in.owner = 1; },
         "3000,00", {}},
        // St Petersburg refusals, also after another refusal.
        {"taxi", [](DagoInput& in) { in.taxi = true; }, "0,00", {kMsgTaxiOrRegion}},
        {"out of region", [](DagoInput& in) { in.outOfRegion = true; }, "0,00", {kMsgTaxiOrRegion}},
        {"category refusal then taxi",
         [](DagoInput& in) { in.sumIndex = 4; in.category = 1; in.taxi = true; }, "0,00",
         {kMsgCategory, kMsgTaxiOrRegion}},
        {"KASKO elsewhere then out of region",
         [](DagoInput& in) { in.list600 = false; in.kaskoInsurer = 2; in.outOfRegion = true; }, "0,00",
         {kMsgOsagoOrKasko, kMsgTaxiOrRegion}},
        // Loss-free prolongation only; the taxi refusal does not follow it.
        {"primary contract", [](DagoInput& in) { in.contractSign = 0; in.taxi = true; }, "0,00", {kMsgLossFreeOnly}},
        {"change of terms", [](DagoInput& in) { in.contractSign = 2; }, "0,00", {kMsgLossFreeOnly}},
        {"prolongation with losses", [](DagoInput& in) { in.lossFree = false; }, "0,00", {kMsgLossFreeOnly}},
        {"refusal already shown in this run",
         [](DagoInput& in) { in.contractSign = 0; in.refusalShown = true; }, "0,00", {}},
        // Manual premium: nothing else applies; empty falls back to the table.
        {"manual", [](DagoInput& in) {
             in.manual = true; in.manualPremium = QStringLiteral("4321,5"); in.contractSign = 0; in.taxi = true;
         }, "4321,50", {}},
        {"manual 0", [](DagoInput& in) { in.manual = true; in.manualPremium = QStringLiteral("0"); }, "0,00", {}},
        {"manual ticked, empty edit", [](DagoInput& in) { in.manual = true; }, "2587,50", {}},
        {"manual unticked ignores the edit",
         [](DagoInput& in) { in.manualPremium = QStringLiteral("100"); }, "2587,50", {}},
        {"manual rounds half away at kopecks",
         [](DagoInput& in) { in.manual = true; in.manualPremium = QStringLiteral("10,005"); }, "10,01", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DagoInput in = prolongation(true, 2);
        c.set(in);
        const DagoResult r = dagoPremium(in);
        ASSERT_TRUE(r.computed) << r.error.toStdString();
        EXPECT_EQ(r.plain, QString::fromUtf8(c.plain));
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.selectSum, -1);
        EXPECT_EQ(r.refusalShown, in.refusalShown || c.messages.contains(kMsgLossFreeOnly));
    }
}

TEST(DagoPremium, LowestSumOfTheListFrom600000IsRaisedAndComputedAgain)
{
    for (const int insurer : {0, 1}) {
        DagoInput in = prolongation(true, 0);
        in.kaskoInsurer = insurer;
        in.experience = 0;
        const DagoResult r = dagoPremium(in);
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.selectSum, 1);
        EXPECT_EQ(r.plain, insurer == 0 ? QStringLiteral("4950,00") : QStringLiteral("6525,00"));
        EXPECT_EQ(r.messages, QStringList{kMsgSumRaised});
    }
    // The second run's refusals follow the raise message.
    DagoInput taxi = prolongation(true, 0);
    taxi.taxi = true;
    const DagoResult r = dagoPremium(taxi);
    EXPECT_EQ(r.messages, (QStringList{kMsgSumRaised, kMsgTaxiOrRegion}));
    EXPECT_EQ(r.plain, QStringLiteral("0,00"));
    // No raise without KASKO with the insurer, nor in the list from 500 000.
    DagoInput none = prolongation(true, 0);
    none.kaskoInsurer = 2;
    EXPECT_EQ(dagoPremium(none).selectSum, -1);
    DagoInput off = prolongation(true, 0);
    off.list600 = false;
    EXPECT_EQ(dagoPremium(off).selectSum, -1);
    EXPECT_EQ(dagoPremium(off).plain, QStringLiteral("990,00"));
}

TEST(DagoPremium, ShownTextIsGroupedWithRoubles)
{
    DagoInput in = prolongation(true, 2);
    in.experience = 0;
    const DagoResult r = dagoPremium(in);
    EXPECT_EQ(r.shown, QStringLiteral("5 175,00 руб."));
    EXPECT_EQ(r.premium.toDouble(), 5175.0);
    DagoInput zero = prolongation(true, 2);
    zero.contractSign = 0;
    EXPECT_EQ(dagoPremium(zero).shown, QStringLiteral("0,00 руб."));
}

TEST(DagoPremium, ANumberThatIsNoneStopsTheComputationAfterTheMessagesBeforeIt)
{
    DagoInput kbm = prolongation(true, 2);
    kbm.kbm = QStringLiteral("0,9,");
    DagoResult r = dagoPremium(kbm);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.error, vlt::calc::kasko::badNumberNote(kKbmCaption, QStringLiteral("0,9,")));
    EXPECT_TRUE(r.shown.isEmpty() && r.plain.isEmpty());

    // A refusal of the list from 500 000 comes first, then the factor that is no number.
    kbm.list600 = false;
    kbm.kaskoInsurer = 1;
    r = dagoPremium(kbm);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.messages, QStringList{kMsgOsagoOrKasko});

    // Only where the Kbm is used: other branches, unlimited drivers and legal entities pass.
    for (auto set : {+[](DagoInput& in) { in.stPetersburg = false; }, +[](DagoInput& in) { in.unlimited = true; },
                     +[](DagoInput& in) { in.owner = 1; }, +[](DagoInput& in) { in.category = 2; }}) {
        DagoInput in = prolongation(true, 2);
        in.kbm = QStringLiteral(",,");
        set(in);
        EXPECT_TRUE(dagoPremium(in).computed);
    }

    DagoInput manual = prolongation(true, 2);
    manual.manual = true;
    manual.manualPremium = QStringLiteral("1,2,3");
    r = dagoPremium(manual);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.error, vlt::calc::kasko::badNumberNote(kManualCaption, QStringLiteral("1,2,3")));
}

TEST(DagoKbmCheck, AboveTheLimitIsRefusedForALimitedListOnly)
{
    const struct {
        const char* kbm;
        bool unlimited;
        bool refused;
    } rows[] = {
        {"0,9", false, false}, {"0,95", false, true}, {"1", false, true}, {"0,91", false, true},
        {"0,5", false, false}, {"0", false, false},   {"", false, false}, {"0,", false, false},
        {"1", true, false},    {"2,45", true, false}, {"1,,", false, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(kbmRefused(QString::fromUtf8(r.kbm), r.unlimited), r.refused) << r.kbm << " " << r.unlimited;
}

} // namespace
