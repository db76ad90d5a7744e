// The DAGO premium through the program's tab (St Petersburg sample subdivision, sum list from
// 600 000): the user picks a sum from the keyboard and the premium appears; the owner choice
// runs the driver handlers it sets.
#include "calc/cargo/cargo_tab.h"
#include "rules/dago/dago_premium.h"
#include "calc/dago/dago_tab.h"
#include "calc/dago/dago_wrap_check_box.h"
#include "calc/frame/frame_panels.h"
#include "calc/frame/tab_state.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "rules/shell/main_window_rules.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::calc::dago;

class DagoRaschet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        ASSERT_NE(Form1, nullptr);
        t = Form1->dago;
        printShown = Form1->frame->Image8->isVisibleTo(Form1->frame->Image8->parentWidget());
        printEnabled = Form1->frame->Label21->isEnabled();
        wasComputed = PrRas.DAGO;
        t->PrMsgDAGO = false;
        TDataModule20* dm = DataModule20;
        dm->ADOQueryNastroyki->open();
        ASSERT_EQ(dm->ADOQueryNastroyki->asString(QStringLiteral("MFil")), QStringLiteral("Spb"));
        dm->ADOTableNastroyki->open();
        // As the activation fills it while no sum is chosen.
        if (t->ComboBox8->count() == 0) {
            t->ComboBox8->addItems(vlt::mainwin::dagoSums(dm->ADOTableNastroyki->asBool(QStringLiteral("DAGO"))));
            t->ComboBox8->setCurrentIndex(-1);
        }
        ASSERT_EQ(t->ComboBox8->count(), 5) << "the sample settings list the sums from 600 000";
        ASSERT_EQ(t->ComboBox8->currentIndex(), -1);
    }

    void TearDown() override
    {
        // Back to the design state without running the handlers.
        const QSignalBlocker b1(t->CheckBox12), b2(t->RadioGroup17), b3(t->ComboBox8), b4(t->ComboBox27),
            b5(t->CheckBox13), b6(t->Edit78), b7(t->RadioGroup12);
        t->CheckBox12->setChecked(false);
        t->RadioGroup17->setItemIndex(0);
        t->Label83->setEnabled(false);
        t->EditOsnDAGO->setEnabled(false);
        t->ComboBox8->setCurrentIndex(-1);
        t->ComboBox27->setCurrentIndex(0);
        t->CheckBox13->setChecked(false);
        t->RadioGroup12->setEnabled(true);
        t->RadioGroup12->setItemIndex(0);
        t->Label313->setEnabled(true);
        t->Edit78->setEnabled(true);
        t->Edit78->setText(QStringLiteral("0,9"));
        t->GroupBox14->setEnabled(true);
        t->Label29->clear();
        t->LabelSpD->clear();
        t->PrMsgDAGO = false;
        PrRas.DAGO = wasComputed;
        Form1->frame->Image8->setVisible(printShown);
        Form1->frame->Label21->setEnabled(printEnabled);
        vlttest::verifyDialogsDone();
    }

    // A loss-free prolongation; the box ticked on a primary contract says the rule once.
    void prolongation()
    {
        vlttest::dialogs().expectMessage(kMsgLossFreeOnly);
        t->CheckBox12->setChecked(true);
        t->RadioGroup17->setItemIndex(1);
        EXPECT_TRUE(t->PrMsgDAGO);
        EXPECT_TRUE(t->EditOsnDAGO->isEnabled());
    }

    TDagoTab* t = nullptr;
    bool printShown = false;
    bool printEnabled = false;
    bool wasComputed = false;
};

TEST_F(DagoRaschet, PickingASumShowsThePremium)
{
    prolongation();
    // Natural person, limited list, less experience, Kbm 0,9: × 2 × 0,9.
    vlttest::dialogs().expectMessage(kMsgSumRaised);
    QTest::keyClick(t->ComboBox8, Qt::Key_Down); // 600 000
    EXPECT_EQ(t->ComboBox8->currentText(), QStringLiteral("700000"));
    EXPECT_EQ(t->Label29->text(), QStringLiteral("4 950,00 руб."));
    EXPECT_EQ(t->LabelSpD->text(), QStringLiteral("4950,00"));
    EXPECT_TRUE(PrRas.DAGO);
    EXPECT_TRUE(Form1->frame->Image8->isVisibleTo(Form1->frame->Image8->parentWidget()));
    EXPECT_TRUE(Form1->frame->Label21->isEnabled());

    QTest::keyClick(t->ComboBox8, Qt::Key_Down); // 800 000
    EXPECT_EQ(t->Label29->text(), QStringLiteral("5 175,00 руб."));
    EXPECT_EQ(t->LabelSpD->text(), QStringLiteral("5175,00"));

    // Back to a primary contract: 0, and the rule is not said again.
    t->RadioGroup17->setItemIndex(0);
    EXPECT_EQ(t->LabelSpD->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(t->EditOsnDAGO->isEnabled());
}

TEST_F(DagoRaschet, OwnerChoiceSetsTheDriversAndTheKbmCheckRefusesTheFactorItSets)
{
    prolongation();
    t->ComboBox8->setCurrentIndex(2); // 800 000; a plain list runs no handler
    QTest::keyClick(t->ComboBox27, Qt::Key_Down); // legal entity: unlimited, × 2
    EXPECT_TRUE(t->CheckBox13->isChecked());
    EXPECT_FALSE(t->GroupBox14->isEnabled());
    EXPECT_FALSE(t->RadioGroup12->isEnabled());
    EXPECT_EQ(t->Edit78->text(), QStringLiteral("1"));
    EXPECT_EQ(t->LabelSpD->text(), QStringLiteral("5750,00"));

    // Natural person with the unlimited box still ticked: Kbm "1" passes, × 5.
    QTest::keyClick(t->ComboBox27, Qt::Key_Up);
    EXPECT_TRUE(t->GroupBox14->isEnabled());
    EXPECT_EQ(t->LabelSpD->text(), QStringLiteral("14375,00"));

    // Unticked: Kbm back to 0,9 and the experience choice free again; × 2 × 0,9.
    t->CheckBox13->setChecked(false);
    EXPECT_TRUE(t->RadioGroup12->isEnabled());
    EXPECT_EQ(t->Edit78->text(), QStringLiteral("0,9"));
    EXPECT_EQ(t->LabelSpD->text(), QStringLiteral("5175,00"));

    // Closing the owner list on the natural person of a limited list sets Kbm "1": refused.
    vlttest::dialogs().expectMessage(kMsgKbm);
    emit t->ComboBox27->activated(0);
    EXPECT_EQ(t->Edit78->text(), QStringLiteral("0"));
    EXPECT_EQ(t->LabelSpD->text(), QStringLiteral("0,00"));
}

} // namespace

namespace {

TEST(DagoTerm, LeavingEitherStartDateSetsTwelveMonthsOnTheDagoTab)
{
    vlttest::startProgramOnce();
    TDagoTab* t = Form1->dago;
    const QDate start = t->DBDateTimeDAGOs->value();
    const QDate end = t->DBDateTimeDAGOpo->value();
    const int term = SrokMes;
    for (QWidget* left : {static_cast<QWidget*>(t->DBDateTimeDAGOs), static_cast<QWidget*>(Form1->cargo->DBDateTimeEditEh2)}) {
        SCOPED_TRACE(left->objectName().toStdString());
        t->DBDateTimeDAGOs->setValue(QDate(2026, 3, 15));
        t->DBDateTimeDAGOpo->setValue(QDate(2026, 3, 16));
        SrokMes = 5;
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(left, &out);
        EXPECT_EQ(SrokMes, 12);
        EXPECT_EQ(t->DBDateTimeDAGOpo->value(), CalcSrokPo(QDate(2026, 3, 15), 12));
        EXPECT_EQ(t->DBDateTimeDAGOpo->value(), QDate(2027, 3, 14));
    }
    t->DBDateTimeDAGOs->setValue(start);
    t->DBDateTimeDAGOpo->setValue(end);
    SrokMes = term;
    vlttest::verifyDialogsDone();
}

} // namespace
