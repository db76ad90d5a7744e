// The KASKO premium through the tab: a St Petersburg sample vehicle typed into the window's
// calculation page and the calculate picture clicked.
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "rules/kasko/kasko_premium.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/settings.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::data::Dataset;
using vlt::data::Filter;

class KaskoRaschet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        ASSERT_NE(Form1, nullptr);
        page = Form1->kasko->calc;
        TDataModule20* dm = DataModule20;
        dm->ADOQueryNastroyki->open();
        ASSERT_EQ(dm->ADOQueryNastroyki->asString(QStringLiteral("MFil")), QStringLiteral("Spb"));
        // The branch's rows, as the branch layout filters them.
        const Filter spb = Filter::eq(QStringLiteral("MFil"), QStringLiteral("Spb"));
        filter(dm->ADOTableVarStrah, spb);
        filter(dm->ADOTableRass, spb);
        filter(dm->ADOTableStaz, spb);
        filter(dm->ADOTableAge, spb);
        filter(dm->ADOTableCelIsp, spb);
        filter(dm->ADOTableKbmKASKO, spb);
        filter(dm->ADOTableNFran, spb);
        filter(dm->ADOTableRegSobst, Filter::eq(QStringLiteral("Fil"), 1));
        // Open as the activation leaves them; the model's group picks their rows (and picks
        // them again when the models' filter is restored).
        dm->ADOTableGP->open();
        dm->ADOTablePUS->open();
        filter(dm->ADOTableTS, Filter());
        filter(dm->ADOTableSrokStrah, Filter());
        territory = page->Edit155->text();
    }

    void TearDown() override
    {
        QFile::remove(applicationFile());
        page->Edit5->clear();
        for (QComboBox* c : {page->ComboBox14, page->ComboBox16, static_cast<QComboBox*>(page->DBL_Marka),
                             static_cast<QComboBox*>(page->DBL_Model)}) {
            c->setCurrentIndex(-1);
            c->setEnabled(true);
        }
        page->ComboBox3->setCurrentIndex(-1);
        for (vlt::widgets::DBLookupCombo* c : {page->DBL_Model, page->DBL_VarStrah, page->DBL_Rass, page->DBL_Staz,
                                               page->DBL_Age, page->DBL_CelIsp, page->DBL_RegS})
            c->setKeyValue(QVariant());
        page->DBL_KbmKASKO->setKeyValue(0);
        page->DBL_SrokStrah->setKeyValue(0);
        for (QLineEdit* e : page->GroupBox3->findChildren<QLineEdit*>())
            if (e != page->Edit70)
                e->clear();
        page->Edit155->setText(territory);
        for (QLabel* l : {page->LabelB, page->LabelT, page->Label39, page->Label9, page->LabelSpKO, page->LabelSpK})
            l->clear();
        page->EditTK->clear();
        Form1->frame->Image7->hide();
        Form1->frame->Label17->setEnabled(false);
        Form1->frame->Image8->hide();
        Form1->frame->Label21->setEnabled(false);
        for (const char* item : {"M_K", "M_Z", "M_P", "M_PRFB"})
            Form1->menu[QLatin1String(item)]->setEnabled(false);
        PrRas.KASKO = false;
        PremKASKO = KItogKASKO = 0;
        PrMsgSkidKASKO = PrMsgRegKASKO = PrMsgPredKASKO = PrMsgMinKASKO = false;
        for (auto it = filters.crbegin(); it != filters.crend(); ++it)
            it->first->setFilter(it->second);
        vlttest::dialogs().clear();
    }

    void filter(Dataset* ds, const Filter& f)
    {
        ds->open();
        filters.append({ds, ds->filter()});
        ds->setFilter(f);
    }

    static QString applicationFile() { return ProgPath + vlt::calc::kasko::kApplicationFile; }

    void click() { QTest::mouseClick(Form1->frame->Image7, Qt::LeftButton); }

    TKaskoCalcPage* page = nullptr;
    QList<QPair<Dataset*, Filter>> filters;
    QString territory;
};

TEST_F(KaskoRaschet, ClickingCalculateShowsThePremiumOfASampleVehicle)
{
    // Ладога 2110 (Spb group 10), three years old without wear: U3 = 21,01 %. ЭЛИТА Кх 1,15,
    // two instalments Ке 1,03, experience 6..10 Кв 1,05, age 46+ Ку 0,97, class 7 Ко 0,9.
    page->ComboBox14->setCurrentIndex(0);
    page->ComboBox16->setCurrentIndex(0);
    page->DBL_Model->setKeyValue(1);
    ASSERT_EQ(DataModule20->ADOTableGP->asInt(QStringLiteral("Gruppa")), 10);
    page->ComboBox3->setCurrentIndex(2);
    page->DBL_VarStrah->setKeyValue(2);
    page->DBL_Rass->setKeyValue(1);
    page->DBL_Staz->setKeyValue(3);
    page->DBL_Age->setKeyValue(4);
    page->DBL_KbmKASKO->setKeyValue(9);
    page->DBL_CelIsp->setKeyValue(0);
    page->DBL_RegS->setKeyValue(0);
    page->Edit155->setText(QStringLiteral("1")); // Кт of subdivision 1
    page->Edit5->setText(QStringLiteral("600000"));
    vlttest::programFolder().write(QStringLiteral("MTD/KASKOPredZSpb.docx"), "application form");

    const QString question =
        vlt::calc::kasko::inspectionQuestion(vlt::settings::load(ProgPath).applicationsMail);
    vlttest::dialogs().answerYes(question);
    click();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(vlttest::shellCalls().opened(), QStringList{QFileInfo(applicationFile()).absoluteFilePath()});

    EXPECT_EQ(page->LabelB->text(), QStringLiteral("21,01"));
    EXPECT_EQ(page->Edit2->text(), QStringLiteral("1,15"));
    EXPECT_EQ(page->Edit7->text(), QStringLiteral("1,03"));
    EXPECT_EQ(page->Edit4->text(), QStringLiteral("1,05"));
    EXPECT_EQ(page->Edit13->text(), QStringLiteral("0,97"));
    EXPECT_EQ(page->Edit8->text(), QStringLiteral("0,9"));
    EXPECT_EQ(page->Edit69->text(), QStringLiteral("0"));
    EXPECT_EQ(page->LabelT->text(), QStringLiteral("22,81"));
    EXPECT_EQ(page->Label39->text(), QString());
    EXPECT_EQ(page->Label9->text(), QStringLiteral("136 860,00 руб."));
    EXPECT_EQ(page->LabelSpKO->text(), QStringLiteral("136860,00"));
    EXPECT_EQ(page->LabelSpK->text(), QStringLiteral("136860,00"));
    EXPECT_NEAR(PremKASKO, 136860, 1e-6);
    EXPECT_NEAR(KItogKASKO, 1.05 * 0.97 * 1.03 * 0.9, 1e-12);
    EXPECT_TRUE(PrRas.KASKO);
    EXPECT_FALSE(Form1->frame->Image8->isHidden());
    EXPECT_TRUE(Form1->menu[QStringLiteral("M_P")]->isEnabled());

    // Asked once per calculation: the second click computes without the question.
    page->DBL_KbmKASKO->setKeyValue(12); // class 10, Ко 0,84
    click();
    EXPECT_TRUE(vlttest::dialogs().shown().isEmpty());
    EXPECT_EQ(page->LabelT->text(), QStringLiteral("21,29"));
    EXPECT_EQ(page->Label9->text(), QStringLiteral("127 740,00 руб."));

    // A new calculation asks again; without the application file, Yes says it is missing.
    PrMsgPredKASKO = false;
    QFile::remove(applicationFile());
    vlttest::shellCalls().calls.clear();
    vlttest::dialogs().answerYes(question);
    vlttest::dialogs().expectMessage(vlt::calc::kasko::kNoteApplicationMissing);
    click();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(vlttest::shellCalls().opened().isEmpty());
    EXPECT_EQ(page->LabelSpKO->text(), QStringLiteral("127740,00"));
}

} // namespace
