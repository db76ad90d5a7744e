// The НС tab driven through its controls on the real main window: a "СТАНДАРТ" ЗАЩИТА
// contract from the product to the premium and its two instalments, the express kind that
// two products refuse, and the persons grid filled through the counterparty list.
#include "calc/frame/frame_panels.h"
#include "rules/ns/ns_premium.h"
#include "calc/ns/ns_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/string_grid.h"
#include "registries/kontr_list.h"
#include "registries/kontrag.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "app/globals.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ns = vlt::calc::ns;
using vlt::data::Dataset;

namespace {

void choose(QComboBox* c, int index)
{
    c->setCurrentIndex(index);
    emit c->activated(index);
}

void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &out);
}

class NsHandlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        t = Form1->ns;
        ASSERT_FALSE(PrOpen.NS);
        srokMes = SrokMes;
        DataModule20->ADOTableNSStrSum->open();
        DataModule20->ADOTableNSSport->open();
    }

    void TearDown() override
    {
        // Back to the state of a new contract, quietly: the boxes unticked before the lists.
        QList<QCheckBox*> boxes = t->factorBoxes();
        boxes << t->CheckBoxNSR1 << t->CheckBoxNSR2 << t->CheckBoxNSR3;
        for (QCheckBox* b : boxes) {
            const QSignalBlocker quiet(b);
            b->setChecked(false);
            b->setEnabled(!t->factorBoxes().contains(b));
        }
        t->DelNSLica();
        t->Edit64->blockSignals(true);
        t->Edit64->setText(QStringLiteral("0"));
        t->Edit64->blockSignals(false);
        t->ComboBoxNSProg->setCurrentIndex(-1);
        t->CB_NSVidDog->setCurrentIndex(-1);
        t->CB_NSVidDog->setEnabled(true);
        t->ComboBoxNS_Opl->setCurrentIndex(0);
        t->RassNS();
        t->GroupBoxNS_Factor->setEnabled(false);
        t->DBL_NSSS->hide();
        DataModule20->ADOTableNSStrSum->clearFilter();
        for (QLineEdit* e : {t->EditSSNS, t->EditTarNS, t->EditNS_Itog, t->Edit63, t->Edit66})
            e->clear();
        for (QLineEdit* e : t->factorEdits())
            e->setText(QStringLiteral("1"));
        t->EditNSDni->blockSignals(true);
        t->EditNSDni->setText(QStringLiteral("1"));
        t->EditNSDni->blockSignals(false);
        // Enabled and shown as a new contract has them.
        for (QWidget* w : std::initializer_list<QWidget*>{t->GroupBoxNS_Risk, t->CB_NS24, t->LabelNS24, t->CB_NSZdor,
                                                          t->LabelNSZdor, t->Label258, t->CB_NSDrDog,
                                                          t->LabelNSDrDog, t->ComboBoxNSVypl, t->Label285})
            w->setEnabled(true);
        t->DBL_NSSport->setEnabled(false);
        t->Label173->hide();
        t->EditNSDni->hide();
        t->Memo23->clear();
        DataModule20->ADOTableNSSport->clearFilter();
        const QDate today = vlt::clk::today();
        t->DBDateTimeNSs->setValue(today);
        t->DBDateTimeNSpo->setValue(vlt::mainwin::dagoEndDate(today));
        t->LabelSpN->clear();
        t->LabelNS->clear();
        PrRas.NS = false;
        SrokMes = srokMes;
        vlttest::verifyDialogsDone();
    }

    TNsTab* t = nullptr;
    int srokMes = 0;
};

TEST_F(NsHandlers, ProtectionContractFromProductToPremiumAndHalves)
{
    choose(t->ComboBoxNSProg, ns::Protection);
    choose(t->CB_NSVidDog, ns::Standard);
    EXPECT_TRUE(t->GroupBoxNS_Factor->isEnabled());
    EXPECT_TRUE(t->CheckBoxNS91->isEnabled());
    EXPECT_TRUE(t->GroupBoxNS_Risk->isEnabled());
    EXPECT_FALSE(t->EditNSDni->isHidden());
    EXPECT_EQ(t->Memo23->toPlainText(), QStringLiteral("Вариант ЗАЩИТА"));

    // 20 days of cover: K3 0,25.
    const QDate start = vlt::clk::today();
    t->DBDateTimeNSs->setValue(start);
    t->DBDateTimeNSpo->setValue(start.addDays(19));
    leave(t->DBDateTimeNSpo);
    EXPECT_EQ(t->EditNSDni->text(), QStringLiteral("20"));
    EXPECT_EQ(t->EditNS_K3->text(), QStringLiteral("0,25"));

    // A sum below the limit warns; without a tariff there is no premium yet.
    t->EditSSNS->setText(QStringLiteral("90000"));
    vlttest::dialogs().expectMessage(ns::sumWarning(ns::Protection, QStringLiteral("90000")));
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    leave(t->EditSSNS);
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(t->LabelSpN->text().isEmpty());

    // Instalments before any premium are refused.
    vlttest::dialogs().expectMessage(ns::kNoPremium);
    choose(t->ComboBoxNS_Opl, ns::Halves);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(t->ComboBoxNS_Opl->currentIndex(), ns::Single);

    t->EditSSNS->setText(QStringLiteral("100000"));
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    t->CheckBoxNSR1->setChecked(true);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(t->EditTarNS->text(), QStringLiteral("1,07"));
    EXPECT_EQ(t->EditNS_Itog->text(), QStringLiteral("0,27"));
    EXPECT_EQ(t->LabelSpN->text(), QStringLiteral("270,00"));
    EXPECT_EQ(t->LabelNS->text(), QStringLiteral("0"));
    EXPECT_EQ(t->Edit63->text(), QStringLiteral("270,00"));
    EXPECT_TRUE(PrRas.NS);
    EXPECT_TRUE(Form1->frame->Label21->isEnabled());

    // К91 with К93: K9 1,00; the premium stays.
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    t->CheckBoxNS91->setChecked(true);
    t->CheckBoxNS93->setChecked(true);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(t->EditNS_K9->text(), QStringLiteral("1,00"));
    EXPECT_EQ(t->LabelSpN->text(), QStringLiteral("270,00"));

    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    choose(t->ComboBoxNS_Opl, ns::Halves);
    vlttest::verifyDialogsDone();
    EXPECT_FALSE(t->Edit66->isHidden());
    EXPECT_EQ(t->Edit63->text(), QStringLiteral("135,00"));
    EXPECT_EQ(t->Edit66->text(), QStringLiteral("135,00"));
    EXPECT_EQ(t->DBDateTimeNSSP2->value(), IncMesDate(start, 3));

    // 31 days of ЗАЩИТА are refused back to one day.
    t->DBDateTimeNSpo->setValue(start.addDays(30));
    vlttest::dialogs().expectMessage(ns::kProtectionLimit);
    leave(t->DBDateTimeNSs);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(t->DBDateTimeNSpo->value(), start);
    EXPECT_EQ(t->EditNSDni->text(), QStringLiteral("1"));
    EXPECT_EQ(t->EditNS_K3->text(), QStringLiteral("0,15"));
}

TEST_F(NsHandlers, ExpressIsRefusedByTheHolidayProductAndLocksTheKind)
{
    choose(t->ComboBoxNSProg, ns::ChildHoliday);
    choose(t->CB_NSVidDog, ns::Express);
    EXPECT_EQ(t->CB_NSVidDog->currentIndex(), ns::Standard);
    EXPECT_FALSE(t->CB_NSVidDog->isEnabled());
    EXPECT_TRUE(t->GroupBoxNS_Risk->isEnabled());
    EXPECT_FALSE(t->GroupBoxNS_Factor->isEnabled());
}

TEST_F(NsHandlers, ExpressSumGivesTheFixedPremiumAndLocksTheConditions)
{
    choose(t->ComboBoxNSProg, ns::Pension);
    choose(t->CB_NSVidDog, ns::Express);
    EXPECT_TRUE(t->CB_NSVidDog->isEnabled());
    EXPECT_FALSE(t->DBL_NSSS->isHidden());
    EXPECT_FALSE(t->GroupBoxNS_Risk->isEnabled());
    EXPECT_FALSE(t->CB_NSZdor->isEnabled());
    ASSERT_GT(t->DBL_NSSS->count(), 0);
    // Only the pension sums are offered; the chosen one fills the sum and the premium.
    Dataset* sums = DataModule20->ADOTableNSStrSum;
    for (int i = 0; i < sums->recordCount(); ++i)
        EXPECT_EQ(sums->valueAt(i, QStringLiteral("VarStrah")).toInt(), ns::Pension);
    const QVariant last = sums->valueAt(sums->recordCount() - 1, QStringLiteral("Kod"));
    t->DBL_NSSS->setKeyValue(last);
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    emit t->DBL_NSSS->activated(t->DBL_NSSS->currentIndex());
    vlttest::verifyDialogsDone();
    EXPECT_EQ(t->EditSSNS->text(), vlt::text::general(sums->asDouble(QStringLiteral("StrSum"))));
    EXPECT_EQ(t->LabelSpN->text(), vlt::text::fixed(sums->asDouble(QStringLiteral("StrPrem"))));
    EXPECT_EQ(t->EditNS_Itog->text(), QStringLiteral("0"));

    // Another product offers its own sums; the holiday product is sold as "СТАНДАРТ" only.
    choose(t->ComboBoxNSProg, ns::Protection);
    ASSERT_GT(sums->recordCount(), 0);
    for (int i = 0; i < sums->recordCount(); ++i)
        EXPECT_EQ(sums->valueAt(i, QStringLiteral("VarStrah")).toInt(), ns::Protection);
    choose(t->ComboBoxNSProg, ns::ChildHoliday);
    EXPECT_EQ(t->CB_NSVidDog->currentIndex(), ns::Standard);
    EXPECT_FALSE(t->CB_NSVidDog->isEnabled());
}

TEST_F(NsHandlers, FamilyTariffFollowsTheCountAndAViewedContractIsNotRecomputed)
{
    choose(t->ComboBoxNSProg, ns::Family);
    choose(t->CB_NSVidDog, ns::Standard);
    t->EditSSNS->setText(QStringLiteral("100000"));
    const struct {
        const char* count;
        const char* tariff;
        const char* premium;
        bool refused;
    } cases[] = {{"1", "2,40", "2400,00", false}, {"4", "3,60", "3600,00", false}, {"6", "4,80", "4800,00", false},
                 {"7", "4,80", "4800,00", true}};
    for (const auto& c : cases) {
        if (c.refused)
            vlttest::dialogs().expectMessage(ns::kFamilyLimit);
        vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
        t->Edit64->setText(QString::fromLatin1(c.count));
        vlttest::verifyDialogsDone();
        EXPECT_EQ(t->EditTarNS->text(), QString::fromLatin1(c.tariff)) << c.count;
        EXPECT_EQ(t->LabelSpN->text(), QString::fromLatin1(c.premium)) << c.count;
    }

    // Shown read-only: ticking and counting change nothing and show nothing.
    PrOpen.NS = true;
    const auto open = qScopeGuard([] { PrOpen.NS = false; });
    t->Edit64->setText(QStringLiteral("2"));
    t->CheckBox42->setChecked(true);
    t->CheckBox42->setChecked(false);
    EXPECT_EQ(t->EditTarNS->text(), QStringLiteral("4,80"));
    EXPECT_EQ(t->LabelSpN->text(), QStringLiteral("4800,00"));
}

TEST_F(NsHandlers, SportsPersonsComeFromTheCounterpartyListAndLeaveOnDelete)
{
    Dataset* k = DataModule20->ADOTableKontragent;
    k->open();
    k->append();
    k->setValue(QStringLiteral("FIO"), QStringLiteral("Образцов Тест Спортович"));
    k->setValue(QStringLiteral("TipKontragenta"), 2);
    k->setValue(QStringLiteral("DataR"), QDate(2001, 4, 5));
    k->post();
    const QVariant kod = k->value(QStringLiteral("Kod"));

    // The list picks whichever row it stands on: put it on the new person and choose.
    const auto pickOnShow = [k, kod] {
        QTimer::singleShot(0, [k, kod] {
            k->locate(QStringLiteral("Kod"), kod);
            FKontrList->SelectKey->click();
        });
    };

    // Closing the list activates the main window; its branch layout would rewrite the other
    // tabs that later tests of this program read as a new window has them.
    const bool needPanels = NeedPanels;
    NeedPanels = false;
    const auto restore = qScopeGuard([needPanels] { NeedPanels = needPanels; });

    choose(t->ComboBoxNSProg, ns::Sport);
    for (int i = 1; i <= 7; ++i) {
        pickOnShow();
        vlttest::dialogs().expectMessage(ns::kDevelopmentNote); // the count changed
        if (i <= 6)
            vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
        t->ButCrNS->click();
        vlttest::verifyDialogsDone();
    }
    EXPECT_EQ(t->Edit64->text(), QStringLiteral("6"));
    EXPECT_EQ(t->StringGridNS->cell(TNsTab::ColFio, 6), QStringLiteral("Образцов Тест Спортович"));
    EXPECT_EQ(t->StringGridNS->cell(TNsTab::ColDataR, 6), QStringLiteral("05.04.2001"));
    EXPECT_EQ(t->StringGridNS->cell(TNsTab::ColKod, 6), kod.toString());

    // Change: the card opens on the row's counterparty; afterwards the row shows its data.
    t->StringGridNS->setCell(TNsTab::ColFio, 3, QStringLiteral("Прежнее имя"));
    t->StringGridNS->setCurrentCell(3, 0);
    QTimer::singleShot(0, [] { FKontrag->ButExit->click(); });
    t->ButChNS->click();
    EXPECT_FALSE(KontrIsNew);
    EXPECT_EQ(KontrOldFIO, QStringLiteral("Образцов Тест Спортович"));
    EXPECT_EQ(t->StringGridNS->cell(TNsTab::ColFio, 3), QStringLiteral("Образцов Тест Спортович"));
    EXPECT_FALSE(k->isEditing());
    t->StringGridNS->setCurrentCell(0, 0);
    vlttest::dialogs().expectMessage(ns::kEmptyRow);
    t->ButChNS->click();
    vlttest::verifyDialogsDone();

    // Another product takes one person only.
    choose(t->ComboBoxNSProg, ns::Protection);
    t->DelNSLica();
    t->StringGridNS->setCell(TNsTab::ColFio, 1, QStringLiteral("Первый"));
    pickOnShow();
    vlttest::dialogs().expectMessage(ns::kOnePersonOnly);
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote); // 6 -> 0: no birth date in row 1
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    t->ButCrNS->click();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(t->StringGridNS->cell(TNsTab::ColFio, 2).isEmpty());

    // Deleting the only person leaves none.
    t->StringGridNS->setCell(TNsTab::ColDataR, 1, QStringLiteral("01.01.2000"));
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    t->GridNS();
    EXPECT_EQ(t->Edit64->text(), QStringLiteral("1"));
    t->StringGridNS->setCurrentCell(1, 0);
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    vlttest::dialogs().expectMessage(ns::kDevelopmentNote);
    t->ButDelNS->click();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(t->StringGridNS->rowEmpty(1));
    EXPECT_EQ(t->Edit64->text(), QStringLiteral("0"));

    ASSERT_TRUE(k->locate(QStringLiteral("Kod"), kod));
    k->remove();
}

} // namespace
