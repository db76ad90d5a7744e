// The АВИА and РЖД programmes: the rule by list position, and the handlers on the program's
// own tabs (the sums, the kept and shown premium, the flag and the print controls).
#include "calc/travel/avia_tab.h"
#include "calc/frame/frame_panels.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_state.h"
#include "rules/travel/travel_accident_premium.h"
#include "platform/widgets/image_button.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vlt::calc::travel {
static void PrintTo(const Programme& p, std::ostream* os)
{
    *os << '{' << p.death.toStdString() << ", " << p.disability.toStdString() << ", " << p.injury.toStdString()
        << ", " << p.premium.toStdString() << ", " << p.shown.toStdString() << ", " << p.printing << '}';
}
} // namespace vlt::calc::travel

namespace {

using vlt::calc::travel::Programme;
using vlt::calc::travel::programme;

TEST(TravelAccidentProgramme, EachPositionSetsItsSumsAndPremiumAndAnyOtherNone)
{
    const Programme none{{}, {}, {}, QStringLiteral("0"), {}, false};
    const struct {
        int index;
        Programme expected;
    } cases[] = {
        {0, {QStringLiteral("500000,00"), QStringLiteral("250000,00"), QStringLiteral("50000,00"),
             QStringLiteral("200,00"), QStringLiteral("200,00 руб."), true}},
        {1, {QStringLiteral("200000,00"), QStringLiteral("100000,00"), QStringLiteral("25000,00"),
             QStringLiteral("100,00"), QStringLiteral("100,00 руб."), true}},
        {-1, none},
        {2, none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(programme(c.index), c.expected) << "index " << c.index;
}

// One tab's controls, so that both tabs run through the same scenario.
struct TabUnderTest {
    const char* name;
    int product;
    QComboBox* list;
    QLineEdit* death;
    QLineEdit* disability;
    QLineEdit* injury;
    QLabel* shown;
    QLabel* kept;
};

class TravelAccidentHandlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    static QList<TabUnderTest> tabs()
    {
        TTravelAccidentTab* a = Form1->avia;
        TTravelAccidentTab* r = Form1->rjd;
        return {
            {"AVIA", vlt::calc::AVIA, a->ComboBoxProg, a->EditSSD, a->EditSSI, a->EditSSP,
             a->LabelPremium, a->LabelSp},
            {"RJD", vlt::calc::RJD, r->ComboBoxProg, r->EditSSD, r->EditSSI, r->EditSSP, r->LabelPremium,
             r->LabelSp},
        };
    }

    // The user's choice: the list's activation, as a click on an item gives it.
    static void choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

TEST_F(TravelAccidentHandlers, ChoosingSwitchingAndClearingTheProgrammeRewriteTheTab)
{
    TFramePanels* f = Form1->frame;
    for (const TabUnderTest& t : tabs()) {
        SCOPED_TRACE(t.name);
        choose(t.list, 0);
        EXPECT_EQ(t.death->text(), QStringLiteral("500000,00"));
        EXPECT_EQ(t.disability->text(), QStringLiteral("250000,00"));
        EXPECT_EQ(t.injury->text(), QStringLiteral("50000,00"));
        EXPECT_EQ(t.kept->text(), QStringLiteral("200,00"));
        EXPECT_EQ(t.shown->text(), QStringLiteral("200,00 руб."));
        EXPECT_TRUE(PrRas[t.product]);
        EXPECT_FALSE(f->Image8->isHidden());
        EXPECT_TRUE(f->Label21->isEnabled());

        choose(t.list, 1);
        EXPECT_EQ(t.death->text(), QStringLiteral("200000,00"));
        EXPECT_EQ(t.disability->text(), QStringLiteral("100000,00"));
        EXPECT_EQ(t.injury->text(), QStringLiteral("25000,00"));
        EXPECT_EQ(t.shown->text(), QStringLiteral("100,00 руб."));

        // A new calculation empties the list from code and runs the handler itself.
        t.list->setCurrentIndex(-1);
        if (t.product == vlt::calc::AVIA)
            Form1->avia->ComboBoxProgChange();
        else
            Form1->rjd->ComboBoxProgChange();
        for (QLineEdit* sum : {t.death, t.disability, t.injury})
            EXPECT_TRUE(sum->text().isEmpty()) << sum->objectName().toStdString();
        EXPECT_EQ(t.kept->text(), QStringLiteral("0"));
        EXPECT_TRUE(t.shown->text().isEmpty());
        EXPECT_FALSE(PrRas[t.product]);
        EXPECT_TRUE(f->Image8->isHidden());
        EXPECT_FALSE(f->Label21->isEnabled());
    }
}

} // namespace
