// The receipts tab: the kinds of insurance with their series and number lengths, the amount
// as shown, the replaced receipt's controls, and the handlers on the program's own tab.
#include "calc/frame/frame_panels.h"
#include "calc/frame/tab_state.h"
#include "rules/receipts/vzn_rules.h"
#include "calc/receipts/vzn_tab.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/image_button.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

namespace vzn = vlt::calc::vzn;

TEST(VznKinds, EachKindSetsItsSeriesAndLengthWithTheSubdivisionPrefixWhereItHasOne)
{
    const QString prefix = QStringLiteral("P");
    const struct {
        int position;
        const char* series;
        int length;
    } cases[] = {
        {0, "P/Т", 8},   {1, "ЕЕЕ", 10},  {2, "P/О", 6},   {3, "P/В", 8},   {4, "НС-00", 8}, {6, "НС-Э3", 8},
        {8, "", 6},      {9, "О3-G", 8},  {13, "ИО", 8},   {19, "И27", 8},  {22, "НС-04", 8}, {23, "P/Г", 6},
        {25, "СТПО", 8},
    };
    for (const auto& c : cases) {
        const auto k = vzn::kindOf(c.position, prefix);
        ASSERT_TRUE(k) << c.position;
        EXPECT_EQ(*k, (vzn::Kind{QString::fromUtf8(c.series), c.length})) << c.position;
    }
    // Without a prefix the prefixed series keep only their own part.
    EXPECT_EQ(vzn::kindOf(0, QString())->series, QStringLiteral("/Т"));
}

TEST(VznKinds, EveryListedKindHasItsRuleAndNothingOutsideTheList)
{
    const int listed = TVznTab::kindsOfInsurance().size();
    EXPECT_EQ(listed, 26);
    for (int p = 0; p < listed; ++p)
        EXPECT_TRUE(vzn::kindOf(p, QStringLiteral("P"))) << p;
    EXPECT_FALSE(vzn::kindOf(-1, QStringLiteral("P")));
    EXPECT_FALSE(vzn::kindOf(listed, QStringLiteral("P")));
}

TEST(VznAmount, ShownWithTwoDecimalsGroupedAndNothingForAnUnreadableAmount)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1500", "1 500,00 руб."},
        {"0,5", "0,50 руб."},
        {"1234567,891", "1 234 567,89 руб."},
        {"1,005", "1,01 руб."}, // halves away from zero
        {"999", "999,00 руб."},
        {"", ""},
        {",", ""},
        {"1,2,3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vzn::shownAmount(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.typed;
}

TEST(VznDuplicate, TickedEnablesTheReplacedReceiptUntickedClearsAndResetsIt)
{
    EXPECT_EQ(vzn::duplicate(true), (vzn::Duplicate{true, false, std::nullopt}));
    EXPECT_EQ(vzn::duplicate(false), (vzn::Duplicate{false, true, QDate(2015, 1, 1)}));
}

class VznHandlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    TVznTab* t() { return Form1->vzn; }

    void TearDown() override
    {
        PrefixOrg = savedPrefix_;
        t()->CB_VidStrah->setCurrentIndex(-1);
        t()->Edit43->clear();
        t()->Edit44->clear();
        t()->PolisNumLen = 0;
        t()->Edit42->clear();
        t()->CB_KvitDubl->setChecked(false);
    }

    QString savedPrefix_ = PrefixOrg;
};

TEST_F(VznHandlers, KindChosenFillsTheSeriesAndTheLengthAndTheSeriesStaysEditable)
{
    PrefixOrg = QStringLiteral("P");
    QComboBox* kinds = t()->CB_VidStrah;
    const struct {
        int position;
        const char* series;
        int length;
    } steps[] = {{0, "P/Т", 8}, {1, "ЕЕЕ", 10}, {8, "", 6}};
    for (const auto& s : steps) {
        kinds->setCurrentIndex(s.position);
        emit kinds->activated(s.position);
        EXPECT_EQ(t()->Edit43->text(), QString::fromUtf8(s.series)) << s.position;
        EXPECT_EQ(t()->PolisNumLen, s.length) << s.position;
    }
    EXPECT_FALSE(t()->Edit43->isReadOnly());
}

TEST_F(VznHandlers, TypedAmountIsShownAndDrivesPrinting)
{
    TFramePanels* f = Form1->frame;
    QTest::keyClicks(t()->Edit42, QStringLiteral("15a00")); // the letter is refused
    EXPECT_EQ(t()->Edit42->text(), QStringLiteral("1500"));
    EXPECT_EQ(t()->LabelVzn->text(), QStringLiteral("1 500,00 руб."));
    EXPECT_TRUE(PrRas.Vzn);
    EXPECT_FALSE(f->Image8->isHidden());
    EXPECT_TRUE(f->Label21->isEnabled());

    // Erased, the amount leaves nothing behind that a save could take.
    t()->Edit42->clear();
    EXPECT_TRUE(t()->LabelVzn->text().isEmpty());
    EXPECT_FALSE(PrRas.Vzn);
    EXPECT_TRUE(f->Image8->isHidden());
    EXPECT_FALSE(f->Label21->isEnabled());
}

TEST_F(VznHandlers, DuplicateBoxOpensAndResetsTheReplacedReceipt)
{
    TVznTab* v = t();
    const QDate designDate = v->DBDateTimeVznPred->date();
    const QList<QWidget*> replaced{v->Label76, v->Edit17, v->Label81, v->DBDateTimeVznPred};
    v->CB_KvitDubl->setChecked(true);
    for (QWidget* w : replaced)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    v->Edit17->setText(QStringLiteral("123"));
    v->DBDateTimeVznPred->setValue(QDate(2020, 5, 6));

    v->CB_KvitDubl->setChecked(false);
    for (QWidget* w : replaced)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(v->Edit17->text().isEmpty());
    EXPECT_EQ(v->DBDateTimeVznPred->date(), QDate(2015, 1, 1));
    v->DBDateTimeVznPred->setValue(designDate);
}

} // namespace
