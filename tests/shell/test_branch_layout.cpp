// The main window laid out for a St Petersburg subdivision and then a Samara one.
#include "calc/cargo/cargo_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/avia_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "rules/printing/form_offsets.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// ---- The main window, laid out through its own data ------------------------------------------

QStringList itemsOf(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

class PanelsOnForm1 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        dm = DataModule20;
        dm->ADOTableNastroyki->open();
        savedFilial = int(dm->ADOTableNastroyki->asInt(QStringLiteral("Filial")));
        savedNeedPanels = NeedPanels;
    }
    void TearDown() override
    {
        setSubdivision(savedFilial);
        Form1->Panels();
        NeedPanels = savedNeedPanels;
        vlttest::verifyDialogsDone();
    }

    void setSubdivision(int filial)
    {
        vlt::data::Dataset* s = dm->ADOTableNastroyki;
        s->edit();
        s->setValue(QStringLiteral("Filial"), filial);
        s->post();
    }

    // Every row the look-up's list offers belongs to the branch (or subdivision).
    static void expectOnly(vlt::data::Dataset* table, const char* field, const QVariant& value)
    {
        ASSERT_GT(table->recordCount(), 0);
        for (int i = 0; i < table->recordCount(); ++i)
            EXPECT_EQ(table->valueAt(i, QLatin1String(field)).toString(), value.toString()) << table->objectName().toStdString();
    }

    TDataModule20* dm = nullptr;
    int savedFilial = 1;
    bool savedNeedPanels = true;
};

TEST_F(PanelsOnForm1, StPetersburgThenSamaraSubdivision)
{
    TKaskoCalcPage* kc = Form1->kasko->calc;

    setSubdivision(2); // Spb, prefix 02, Kt "1,1"
    NeedPanels = true;
    Form1->Panels();
    EXPECT_FALSE(NeedPanels);
    EXPECT_TRUE(Form1->windowTitle().startsWith(QStringLiteral(" РАСЧЕТ СТОИМОСТИ ПОЛИСА СТРАХОВАНИЯ - ")));
    EXPECT_EQ(kc->Label4->text(), QStringLiteral(" Год выпуска ТС"));
    EXPECT_EQ(kc->ComboBox3->count(), 18);
    EXPECT_EQ(kc->Edit155->text(), QStringLiteral("1,1"));
    EXPECT_FALSE(kc->Edit155->isHidden());
    EXPECT_EQ(kc->captionOf(kc->Edit4)->text(), QStringLiteral("Кв"));
    EXPECT_EQ(kc->DBEdit33->dataField(), QStringLiteral("Gruppa"));
    EXPECT_EQ(kc->DBL_VarStrah->keyValue().toInt(), 2);
    EXPECT_EQ(kc->DBL_VarStrah->count(), 7);
    EXPECT_EQ(kc->DBL_KbmKASKO->keyValue().toInt(), 7);
    EXPECT_EQ(kc->DBL_KNS->count(), 2);
    expectOnly(dm->ADOTableVarStrah, "MFil", QStringLiteral("Spb"));
    expectOnly(dm->ADOTableRegSobst, "Fil", 2);
    EXPECT_FALSE(kc->CheckBox38->isEnabled());
    EXPECT_TRUE(kc->CheckBoxNSK->isChecked());
    EXPECT_FALSE(kc->LabelRS->isHidden());
    EXPECT_EQ(Form1->menu[QStringLiteral("M_A")]->text(), QStringLiteral("Заявка на заключение ДС"));
    EXPECT_EQ(itemsOf(Form1->vzr->ComboBox18), TVzrTab::programmeAItems());
    EXPECT_EQ(Form1->dago->RadioGroup12->items().value(0), QStringLiteral("менее 6 лет"));
    EXPECT_FALSE(Form1->dago->Edit78->isHidden());
    EXPECT_EQ(Form1->dago->EditSerDAGO->text(), QStringLiteral("02/О"));
    EXPECT_EQ(Form1->vzr->EditSerVZR->text(), QStringLiteral("02/В"));
    EXPECT_EQ(PrefixOrg, QStringLiteral("02"));
    EXPECT_EQ(PrefixKASKO, QStringLiteral("Т"));

    setSubdivision(6); // Sam, prefix 06, Kt "0,85"
    NeedPanels = true;
    Form1->Panels();
    EXPECT_EQ(kc->Label4->text(), QStringLiteral(" Срок эксплуатации ТС"));
    EXPECT_EQ(kc->ComboBox3->count(), 13);
    EXPECT_EQ(kc->ComboBox3->currentIndex(), -1);
    EXPECT_TRUE(kc->Edit155->isHidden());
    EXPECT_TRUE(kc->captionOf(kc->Edit155)->isHidden());
    EXPECT_TRUE(kc->DBL_CelIsp->isHidden());
    const QList<QLineEdit*> five = {kc->Edit4, kc->Edit13, kc->Edit1, kc->Edit77, kc->Edit30};
    QStringList labels;
    for (QLineEdit* e : five)
        labels << kc->captionOf(e)->text();
    EXPECT_EQ(labels, QStringList({"K3", "K4", "K5", "K6", "K7"}));
    EXPECT_EQ(kc->CheckBox1->text(), QStringLiteral("Изменение территории страхования"));
    EXPECT_EQ(kc->DBEdit33->dataField(), QStringLiteral("GruppaS"));
    EXPECT_EQ(kc->DBEdit34->dataField(), QStringLiteral("OpisS"));
    EXPECT_EQ(kc->DBL_VarStrah->count(), 3);
    EXPECT_EQ(kc->DBL_KbmKASKO->keyValue().toInt(), 5);
    EXPECT_EQ(kc->DBL_KNS->keyValue().toInt(), 6);
    EXPECT_EQ(kc->DBL_KNS->count(), 6);
    expectOnly(dm->ADOTableVarStrah, "MFil", QStringLiteral("Sam"));
    expectOnly(dm->ADOTableStaz, "MFil", QStringLiteral("Sam"));
    expectOnly(dm->ADOTableKNS, "MFil", QStringLiteral("Sam"));
    expectOnly(dm->ADOTableRegSobst, "Fil", 6);
    EXPECT_TRUE(kc->CheckBox38->isEnabled());
    EXPECT_FALSE(kc->CheckBoxNSK->isChecked());
    EXPECT_TRUE(kc->LabelRS->isHidden());
    EXPECT_TRUE(kc->ComboBox17->isHidden());
    EXPECT_TRUE(kc->CheckBox44->isHidden());
    EXPECT_EQ(Form1->menu[QStringLiteral("M_A")]->text(), QStringLiteral("Акт осмотра"));
    EXPECT_EQ(Form1->dago->RadioGroup12->items().value(0), QStringLiteral("менее 3 лет"));
    EXPECT_TRUE(Form1->dago->Edit78->isHidden());
    EXPECT_EQ(Form1->dago->EditSerDAGO->text(), QStringLiteral("06/О"));
    EXPECT_EQ(Form1->vzr->EditSerVZR->text(), QStringLiteral("06/В"));
    EXPECT_TRUE(Form1->vzr->DBDateTimeVZRDate->isReadOnly());

    // A second run outside St Petersburg removes nothing more from the programme list.
    const QStringList once = itemsOf(Form1->vzr->ComboBox18);
    EXPECT_EQ(once.size(), 7);
    NeedPanels = true;
    Form1->Panels();
    EXPECT_EQ(itemsOf(Form1->vzr->ComboBox18), once);
}

// The tabs whose part is only their series and the settings switches: each takes its own.
TEST_F(PanelsOnForm1, EveryTabTakesItsSeriesAndTheSettingsSwitches)
{
    vlt::data::Dataset* settings = dm->ADOTableNastroyki;
    const bool savedA = settings->asBool(QStringLiteral("A"));
    const bool savedPr1 = settings->asBool(QStringLiteral("PR1"));
    const auto setSwitches = [settings](bool a, bool pr1) {
        settings->edit();
        settings->setValue(QStringLiteral("A"), a);
        settings->setValue(QStringLiteral("PR1"), pr1);
        settings->post();
    };
    setSubdivision(2); // prefix 02

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        setSwitches(on, on);
        // Its handler recomputes the DAGO premium: kept quiet, only the box is looked at here.
        const QSignalBlocker quiet(Form1->dago->CheckBox41);
        Form1->dago->CheckBox41->setEnabled(true);
        Form1->dago->CheckBox41->setChecked(true);
        NeedPanels = true;
        Form1->Panels();
        EXPECT_EQ(Form1->dago->CheckBox41->isEnabled(), on);
        EXPECT_EQ(Form1->dago->CheckBox41->isChecked(), on); // the setting off also unticks it
        EXPECT_EQ(Form1->vzn->DBDateTimeVznDate->isReadOnly(), !on);
    }
    setSwitches(savedA, savedPr1);

    const struct {
        QLineEdit* edit;
        const char* series;
    } series[] = {
        {Form1->cargo->EditSerGruz, "Г"},   {Form1->ns->EditSerNS, "НС-00"}, {Form1->avia->EditSer, "АВИ"},
        {Form1->rjd->EditSer, "РЖД"},    {Form1->vzn->EditSerVzn, "02"},
    };
    for (const auto& c : series)
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.series)) << c.edit->objectName().toStdString();
}

} // namespace
