// New calculation and change mode, driven through the real main window: the resets of a tab,
// what becomes of its live row, the flags, and the change of a saved contract. Every test
// puts back the flags, the tab and the rows it left pending.
#include "calc/dago/dago_tab.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/new_calculation_resets.h"
#include "calc/frame/tab_state.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using vlt::data::Dataset;
using namespace vlt::calc;

const QString kQuestion = QStringLiteral("Произвести подготовку к новому расчету?");
const QString kChangeQuestion = QStringLiteral(
    "Внимание! При изменении договора, будет изменена дата выдачи полиса (квитанции) на текущую дату.\nПродолжить?");

class NewCalculation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        flags_ = {PrRas, PrIns, PrSave, PrOpen, PrEdit};
        prol_ = PrProlVZR;
        stoim_ = PrStoimTS;
        tab_ = Form1->PageControl1->currentIndex();
    }

    void TearDown() override
    {
        vlttest::verifyDialogsDone();
        TDataModule20* dm = DataModule20;
        for (Dataset* t : {dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO, dm->ADOTableDogovorVZR,
                           dm->ADOTableDogovorNS, dm->ADOTableDogovorAVIA, dm->ADOTableDogovorRJD, dm->ADOTableVznos})
            if (t->state() == Dataset::State::Insert || t->state() == Dataset::State::Edit)
                t->cancel();
        PrRas = flags_[0];
        PrIns = flags_[1];
        PrSave = flags_[2];
        PrOpen = flags_[3];
        PrEdit = flags_[4];
        PrProlVZR = prol_;
        PrStoimTS = stoim_;
        PrMsgSkidKASKO = PrMsgRegKASKO = PrMsgPredKASKO = PrMsgMinKASKO = false;
        Form1->dago->PrMsgDAGO = false;
        Form1->PageControl1->setCurrentIndex(tab_);
        Form1->TabControl();
    }

    static void show(int tab)
    {
        Form1->PageControl1->setCurrentIndex(tab);
        Form1->TabControl();
    }
    static void newCalculation(bool yes)
    {
        vlttest::dialogs().answer(vlt::dlg::Kind::YesNo, yes, kQuestion);
        Form1->menu[QStringLiteral("M_NewStrah")]->trigger();
        vlttest::verifyDialogsDone();
    }
    static int rows(const char* table)
    {
        return vlttest::programFolder().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    QList<ProductFlags> flags_;
    bool prol_ = false, stoim_ = false;
    int tab_ = 0;
};

} // namespace

// A misspelt name or a control of another kind would leave its reset silently undone.
TEST_F(NewCalculation, EveryResetReachesAControlThatTakesIt)
{
    for (int tab : {KASKO, OSAGO, DAGO, VZR, NS, AVIA, RJD, Vzn})
        for (const QString mfil : {QStringLiteral("Msk"), QStringLiteral("Spb"), QStringLiteral("Ekb")}) {
            QStringList missing;
            for (const newcalc::Reset& r : newcalc::resets(tab, mfil))
                if (!newcalc::target(Form1->tabSheets[tab], r))
                    missing << r.name;
            EXPECT_TRUE(missing.isEmpty()) << "tab " << tab << ": " << missing.join(QLatin1Char(' ')).toStdString();
        }
}

TEST_F(NewCalculation, KaskoBackToDesignValuesAndTheUnnumberedRowCancelled)
{
    TKaskoCalcPage* c = Form1->kasko->calc;
    TKaskoDataPage* d = Form1->kasko->data;
    show(KASKO);
    Dataset* t = DataModule20->ADOTableDogovorKASKO;
    t->open();
    const int before = rows("DogovorKASKO");
    if (t->state() != Dataset::State::Insert)
        t->insert();
    PrIns.KASKO = PrRas.KASKO = PrOpen.KASKO = PrEdit.KASKO = PrStoimTS = true;
    PrMsgSkidKASKO = PrMsgRegKASKO = PrMsgPredKASKO = PrMsgMinKASKO = true;
    d->EditNumKASKO->clear();
    c->Edit5->setText(QStringLiteral("1500000"));
    c->Edit2->setText(QStringLiteral("1,2"));
    c->CheckBox9->setChecked(true);
    c->RadioGroup2->setItemIndex(0);
    c->LabelT->setText(QStringLiteral("5,1"));
    d->MaskEdit3->setText(QStringLiteral("12:30"));
    d->DBDateTimeKASKOs->setValue(vlt::clk::today().addDays(-20));
    d->StringGridKASKO->setCell(0, 1, QStringLiteral("Иванов"));

    newCalculation(true);

    EXPECT_NE(t->state(), Dataset::State::Insert) << "the unnumbered row was not cancelled";
    EXPECT_EQ(rows("DogovorKASKO"), before);
    EXPECT_EQ(c->Edit5->text(), QString());
    EXPECT_EQ(c->Edit2->text(), QString());
    EXPECT_FALSE(c->CheckBox9->isChecked());
    EXPECT_EQ(c->RadioGroup2->itemIndex(), 1);
    EXPECT_EQ(c->LabelT->text(), QString());
    EXPECT_EQ(d->MaskEdit3->text(), QStringLiteral("00:01"));
    EXPECT_EQ(d->DBDateTimeKASKOs->date(), vlt::clk::today());
    EXPECT_EQ(d->StringGridKASKO->cell(0, 1), QString());
    EXPECT_FALSE(PrRas.KASKO || PrOpen.KASKO || PrEdit.KASKO || PrSave.KASKO || PrStoimTS);
    EXPECT_FALSE(PrMsgSkidKASKO || PrMsgRegKASKO || PrMsgPredKASKO || PrMsgMinKASKO);
}

TEST_F(NewCalculation, DagoResetsClearsItsRefusalFlagAndReleasesASavedRow)
{
    TDagoTab* g = Form1->dago;
    show(DAGO);
    PrIns.DAGO = PrSave.DAGO = PrOpen.DAGO = PrRas.DAGO = true;
    g->PrMsgDAGO = true;
    g->Edit78->setText(QStringLiteral("0,7"));
    g->CheckBox13->setChecked(true);
    g->EditSPDAGO->setText(QStringLiteral("2500"));
    g->MaskEdit2->setText(QStringLiteral("10:00"));
    g->ComboBox26->setCurrentIndex(g->ComboBox26->count() - 1);

    // The frame then inserts the fresh row; it is left for TearDown to cancel.
    newCalculation(true);

    EXPECT_EQ(g->Edit78->text(), QStringLiteral("0,9"));
    EXPECT_FALSE(g->CheckBox13->isChecked());
    EXPECT_EQ(g->EditSPDAGO->text(), QStringLiteral("0"));
    // Back at its design value, which the frame then turns into the current time.
    EXPECT_TRUE((QStringList{QStringLiteral("00:01"), vlt::clk::now().toString(QStringLiteral("hh:mm"))}
                     .contains(g->MaskEdit2->text())))
        << g->MaskEdit2->text().toStdString();
    EXPECT_EQ(g->ComboBox26->currentIndex(), 0);
    EXPECT_EQ(g->DBDateTimeDAGOpo->date(), vlt::clk::today().addYears(1).addDays(-1));
    EXPECT_FALSE(g->PrMsgDAGO);
    EXPECT_FALSE(PrSave.DAGO || PrOpen.DAGO || PrRas.DAGO);
    EXPECT_TRUE(PrIns.DAGO) << "the frame inserts a fresh live row";
    EXPECT_EQ(DataModule20->ADOTableDogovorDAGO->state(), Dataset::State::Insert);
}

TEST_F(NewCalculation, DagoUnsavedRowIsKeptWithItsPolicyholderEmptied)
{
    show(DAGO);
    Dataset* t = DataModule20->ADOTableDogovorDAGO;
    ASSERT_EQ(t->state(), Dataset::State::Insert);
    ASSERT_TRUE(PrIns.DAGO);
    t->setValue(QStringLiteral("Kontragent"), 1);
    t->setValue(QStringLiteral("Num"), QStringLiteral("555"));

    newCalculation(true);

    EXPECT_EQ(t->state(), Dataset::State::Insert);
    EXPECT_TRUE(PrIns.DAGO);
    EXPECT_EQ(t->value(QStringLiteral("Kontragent")).toInt(), 0);
    EXPECT_EQ(Form1->dago->EditNumDAGO->text(), QString());
}

TEST_F(NewCalculation, AnsweredNoChangesNothing)
{
    TDagoTab* g = Form1->dago;
    show(DAGO);
    PrRas.DAGO = true;
    g->PrMsgDAGO = true;
    g->Edit78->setText(QStringLiteral("0,7"));
    PrMsgMinKASKO = true;

    newCalculation(false);

    EXPECT_EQ(g->Edit78->text(), QStringLiteral("0,7"));
    EXPECT_TRUE(PrRas.DAGO);
    EXPECT_TRUE(g->PrMsgDAGO);
    EXPECT_TRUE(PrMsgMinKASKO);
}

TEST_F(NewCalculation, ChangePutsTheSavedContractIntoEditWithTodaysIssueDate)
{
    vlttest::ProgramFolder& p = vlttest::programFolder();
    p.exec(QStringLiteral("INSERT INTO DogovorDAGO (Kod, Seriya, Num, Date) VALUES (9801, '01/О', '980001', '2026-12-01')"));
    Dataset* t = DataModule20->ADOTableDogovorDAGO;
    if (t->state() != Dataset::State::Browse && t->state() != Dataset::State::Inactive)
        t->cancel();
    t->close();
    t->open();
    ASSERT_TRUE(t->locate(QStringLiteral("Kod"), 9801));
    PrIns.DAGO = false;
    PrOpen.DAGO = PrRas.DAGO = true;
    Form1->dago->EditNumDAGO->setText(QStringLiteral("980001"));
    show(DAGO);
    ASSERT_TRUE(Form1->menu[QStringLiteral("M_Change")]->isEnabled());

    // No: the tab stays in view mode.
    vlttest::dialogs().answerNo(kChangeQuestion);
    Form1->menu[QStringLiteral("M_Change")]->trigger();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(t->state(), Dataset::State::Browse);
    EXPECT_TRUE(PrOpen.DAGO);
    EXPECT_FALSE(PrEdit.DAGO);

    vlttest::dialogs().answerYes(kChangeQuestion);
    Form1->menu[QStringLiteral("M_Change")]->trigger();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(t->state(), Dataset::State::Edit);
    EXPECT_EQ(t->asInt(QStringLiteral("Kod")), 9801);
    EXPECT_TRUE(PrEdit.DAGO);
    EXPECT_TRUE(PrRas.DAGO);
    EXPECT_FALSE(PrOpen.DAGO);
    EXPECT_EQ(Form1->dago->DBDateTimeDAGODate->date(), vlt::clk::today());
    EXPECT_TRUE(Form1->menu[QStringLiteral("M_Save")]->isEnabled());

    t->cancel();
    p.exec(QStringLiteral("DELETE FROM DogovorDAGO WHERE Kod = 9801"));
    t->close();
    t->open();
    Form1->dago->EditNumDAGO->clear();
}
