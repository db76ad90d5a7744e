// The branch layout: what each branch (and a code nobody knows) gets as plain data, and the
// main window laid out for a St Petersburg subdivision and then a Samara one.
#include "calc/dago_tab.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/vzr_tab.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "rules/printing/form_offsets.h"
#include "shell/branch_layout.h"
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
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

namespace br = vlt::shell::branch;

br::Input inputFor(const char* mfil)
{
    br::Input in;
    in.mfil = QString::fromUtf8(mfil);
    in.filial = 2;
    in.orgPrefix = QStringLiteral("02");
    const char* prefixes[] = {"Т", "Г", "О", "В", "НС-00", "АВИ", "РЖД", "К"};
    for (int kind = 1; kind <= 8; ++kind)
        in.kind(kind) = {QString::fromUtf8(prefixes[kind - 1]), kind * 10};
    return in;
}

TEST(BranchLayout, EachBranchGetsItsListsFactorsKeysAndSwitches)
{
    const struct {
        const char* mfil;
        int yearItems;
        const char* firstYearItem;
        const char* groupColumn;
        bool factorsShown;
        const char* firstFiveLabel; // caption of Edit4
        int varStrahKey, varStrahRows;
        bool celIspKeySet;
        int kbmKey;
        const char* accidentBranch;
        int accidentKey, accidentRows;
        bool satelliteEnabled, halfPriceEnabled, experienceShown, ageConditionShown, fixedSumShown, psoShown;
        const char* inspection;
        bool a3Offered;
        const char* firstExperienceItem;
    } cases[] = {
        {"Spb", 18, "2019", "Gruppa", true, "Кв", 2, 7, true, 7, "Spb", 0, 2,
         false, true, true, true, true, true, "Заявка на заключение ДС", true, "менее 6 лет"},
        {"Msk", 18, "2019", "GruppaM", true, "Кв", 1, 3, true, 5, "Sam", 6, 6,
         false, true, true, false, false, false, "Акт осмотра", false, "менее 3 лет"},
        {"Ekb", 13, "до 6 месяцев", "GruppaE", true, "Кв", 2, 5, true, 5, "Spb", 0, 2,
         true, false, false, true, false, true, "Акт осмотра", false, "менее 3 лет"},
        {"NN", 13, "до 6 месяцев", "GruppaN", true, "Кв", 2, 6, true, 5, "Sam", 6, 6,
         true, false, false, true, false, true, "Акт осмотра", false, "менее 3 лет"},
        {"Sam", 13, "до 6 месяцев", "GruppaS", false, "K3", 2, 3, false, 5, "Sam", 6, 6,
         true, true, false, false, false, true, "Акт осмотра", false, "менее 3 лет"},
        // A code nobody knows is laid out as the last alternative of every rule: Samara.
        {"Xyz", 13, "до 6 месяцев", "GruppaS", false, "K3", 2, 3, false, 5, "Sam", 6, 6,
         true, true, false, false, false, true, "Акт осмотра", false, "менее 3 лет"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mfil);
        const br::Layout l = br::layoutFor(inputFor(c.mfil));
        EXPECT_EQ(l.ageList.items.size(), c.yearItems);
        EXPECT_EQ(l.ageList.items.value(0), QString::fromUtf8(c.firstYearItem));
        EXPECT_EQ(l.tsGroupColumn, QString::fromUtf8(c.groupColumn));
        EXPECT_EQ(l.factors.shown, c.factorsShown);
        EXPECT_EQ(l.factors.fiveLabels.value(0), QString::fromUtf8(c.firstFiveLabel));
        EXPECT_EQ(l.tariffs.branchCode, QString::fromUtf8(c.mfil)); // the filter keeps the code itself
        EXPECT_EQ(l.tariffs.varStrahKey, c.varStrahKey);
        EXPECT_EQ(l.tariffs.varStrahRows, c.varStrahRows);
        EXPECT_EQ(l.tariffs.celIspKey.has_value(), c.celIspKeySet);
        EXPECT_EQ(l.tariffs.kbmKey, c.kbmKey);
        EXPECT_EQ(l.tariffs.accidentBranch, QString::fromUtf8(c.accidentBranch));
        EXPECT_EQ(l.tariffs.accidentKey, c.accidentKey);
        EXPECT_EQ(l.tariffs.accidentRows, c.accidentRows);
        const br::Switches& s = l.switches;
        EXPECT_EQ(s.satelliteAlarm.enabled, std::optional<bool>(c.satelliteEnabled));
        // St Petersburg and Moscow also untick the satellite alarm; the others leave it.
        EXPECT_EQ(s.satelliteAlarm.checked, c.satelliteEnabled ? std::nullopt : std::optional<bool>(false));
        EXPECT_EQ(s.halfPriceEnabled, c.halfPriceEnabled);
        EXPECT_EQ(s.experienceConditionShown, c.experienceShown);
        EXPECT_EQ(s.ageConditionShown, c.ageConditionShown);
        EXPECT_EQ(s.fixedSumOptionsShown, c.fixedSumShown);
        EXPECT_EQ(s.psoHelpShown, c.psoShown);
        EXPECT_EQ(s.inspectionMenuItem, QString::fromUtf8(c.inspection));
        EXPECT_EQ(s.inspectionLink, QLatin1Char(' ') + QString::fromUtf8(c.inspection));
        EXPECT_EQ(s.programmeA3Offered, c.a3Offered);
        EXPECT_EQ(s.dagoExperienceItems.value(0), QString::fromUtf8(c.firstExperienceItem));
    }
}

TEST(BranchLayout, YearAndAgeListsAndTheFiveFactorLabelsAreExact)
{
    const br::Layout spb = br::layoutFor(inputFor("Spb"));
    EXPECT_EQ(spb.ageList.label, (br::Caption{" Год выпуска ТС", "Выберите год выпуска"}));
    EXPECT_EQ(spb.ageList.items.last(), QStringLiteral("2002"));
    EXPECT_EQ(spb.factors.fiveLabels, QStringList({"Кв", "Ку", "Kсс", "Ки", "Кус"}));
    EXPECT_EQ(spb.factors.fiveLabels[2].at(0), QLatin1Char('K')); // Latin, as the form shows it
    EXPECT_EQ(spb.factors.zoneCaption, QStringLiteral("Расширение зоны покрытия за пределы РФ"));

    const br::Layout sam = br::layoutFor(inputFor("Sam"));
    EXPECT_EQ(sam.ageList.label, (br::Caption{" Срок эксплуатации ТС", "Выберите срок эксплуатации"}));
    EXPECT_EQ(sam.ageList.items, QStringList({"до 6 месяцев", "1 год", "2 года", "3 года", "4 года", "5 лет", "6 лет",
                                              "7 лет", "8 лет", "9 лет", "10 лет", "11 лет", "12 лет"}));
    EXPECT_EQ(sam.factors.fiveLabels, QStringList({"K3", "K4", "K5", "K6", "K7"}));
    for (const QString& k : sam.factors.fiveLabels)
        EXPECT_EQ(k.at(0), QLatin1Char('K'));
    EXPECT_EQ(sam.factors.zoneCaption, QStringLiteral("Изменение территории страхования"));
}

TEST(BranchLayout, SeriesOffsetsCaptionAndSettingsSwitches)
{
    br::Input in = inputFor("Msk");
    in.gorod = QStringLiteral("Москва");
    in.predstav = QStringLiteral("Иванов И.И.");
    const br::Layout l = br::layoutFor(in);
    EXPECT_EQ(l.caption, QStringLiteral(" РАСЧЕТ СТОИМОСТИ ПОЛИСА СТРАХОВАНИЯ - Москва - Иванов И.И."));
    EXPECT_EQ(l.series.prefixOrg, QStringLiteral("02"));
    EXPECT_EQ(l.series.prefixKASKO, QStringLiteral("Т"));
    EXPECT_EQ(l.series.cargo, QStringLiteral("Г"));
    EXPECT_EQ(l.series.dago, QStringLiteral("02/О"));
    EXPECT_EQ(l.series.vzr, QStringLiteral("02/В"));
    EXPECT_EQ(l.series.ns, QStringLiteral("НС-00"));
    EXPECT_EQ(l.series.avia, QStringLiteral("АВИ"));
    EXPECT_EQ(l.series.rjd, QStringLiteral("РЖД"));
    EXPECT_EQ(l.series.receipt, QStringLiteral("02"));
    // Offsets 10 per kind: the AVIA and RJD form takes the RJD row (70), never the AVIA one.
    EXPECT_EQ(l.offsets, (vlt::printing::FormOffsets{10, 30, 30, 40, 40, 50, 70}));

    const struct {
        int filial;
        bool a, pr1;
        bool manual, receiptReadOnly, vzrReadOnly;
    } settings[] = {
        {2, false, false, false, true, true},
        {2, true, true, true, false, true},
        {13, false, false, false, true, false}, // the one subdivision that may change the VZR date
        {12, false, true, false, false, true},
    };
    for (const auto& c : settings) {
        SCOPED_TRACE(c.filial);
        br::Input s = inputFor("Spb");
        s.filial = c.filial;
        s.manualDagoPremium = c.a;
        s.receiptDateEditable = c.pr1;
        const br::Layout r = br::layoutFor(s);
        EXPECT_EQ(r.settings.manualDagoPremium, c.manual);
        EXPECT_EQ(r.settings.receiptDateReadOnly, c.receiptReadOnly);
        EXPECT_EQ(r.settings.vzrIssueDateReadOnly, c.vzrReadOnly);
        EXPECT_EQ(r.tariffs.subdivision, c.filial);
    }
}

TEST(BranchLayout, ProgrammeListLosesOnlyItsSixthItemAndOnlyOnce)
{
    const QStringList full = TVzrTab::programmeAItems();
    ASSERT_EQ(full.size(), 8);
    EXPECT_EQ(br::programmeAItems(full, true), full);
    QStringList expected = full;
    expected.removeAt(5);
    EXPECT_EQ(br::programmeAItems(full, false), expected);
    EXPECT_FALSE(br::programmeAItems(full, false).contains(QStringLiteral("А3 - медицинские расходы, репатриация и сопровождение")));
}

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

} // namespace
