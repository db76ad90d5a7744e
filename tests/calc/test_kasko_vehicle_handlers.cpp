// The KASKO vehicle block driven through the window's own controls: the user's choices walk
// on from the producer to the base tariff, typing the value bands the tariff group and
// offers the calculation, too old vehicles are refused, and trailers lock the drivers choice.
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_tab.h"
#include "rules/kasko/kasko_drivers.h"
#include "rules/kasko/kasko_vehicle.h"
#include "calc/frame/tab_state.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::calc::kasko;
using vlt::data::Dataset;
using vlt::widgets::DBLookupCombo;

// The user's choice in a plain list: the index, then the list's own event.
void choose(QComboBox* c, int index)
{
    c->setCurrentIndex(index);
    emit c->activated(index);
}

// The user's choice of a row of a look-up by its key.
void pick(DBLookupCombo* c, int key)
{
    const int i = c->listSource()->find(QStringLiteral("Kod"), key);
    ASSERT_GE(i, 0) << c->objectName().toStdString() << " lists no key " << key;
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QStringList itemsOf(QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

class KaskoVehicleHandlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        dm = DataModule20;
        calc = Form1->kasko->calc;
        frame = Form1->frame;
        ASSERT_FALSE(PrOpen.KASKO);
        dm->ADOQueryNastroyki->open();
        for (Dataset* ds : tables())
            ds->open();
        for (Dataset* ds : {dm->ADOTableMarka, dm->ADOTableTS})
            saved.push_back({ds, ds->filter(), ds->sort()});
        variant = calc->DBL_VarStrah->keyValue();
        // Whatever the tests before left on the shared window, each case starts anew.
        newCalculation();
    }

    void TearDown() override
    {
        newCalculation();
        vlttest::verifyDialogsDone();
    }

    // What a new calculation leaves behind; then the groups shown select their tariff and
    // anti-theft rows again, as the program keeps them.
    void newCalculation()
    {
        quietReset();
        calc->DBEdit33Change();
        calc->DBEdit34Change();
    }

    // Set quietly, so that no handler runs on the way.
    void quietReset()
    {
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (QObject* o : std::initializer_list<QObject*>{
                 calc->ComboBox14, calc->ComboBox16, calc->ComboBox3, calc->DBL_Marka, calc->DBL_Model,
                 calc->DBEdit33, calc->DBEdit34, calc->Edit5, calc->CheckBox28, calc->RadioGroup2,
                 calc->DBL_VarStrah, calc->CheckBox3, calc->CheckBox16, calc->CheckBox10, calc->CheckBox2,
                 calc->CheckBox44, calc->CheckBox38, calc->RadioGroup6, calc->ComboBox11})
            quiet.push_back(std::make_unique<QSignalBlocker>(o));
        useSubdivision(1);
        for (QComboBox* c : {calc->ComboBox14, calc->ComboBox16, calc->ComboBox3}) {
            c->setCurrentIndex(-1);
            c->setEnabled(true);
        }
        for (DBLookupCombo* c : {calc->DBL_Marka, calc->DBL_Model}) {
            c->setKeyValue(QVariant());
            c->setEnabled(true);
        }
        calc->Edit5->clear();
        calc->CheckBox28->setChecked(false);
        calc->RadioGroup2->setItemIndex(1);
        calc->RadioGroup2->setEnabled(true);
        for (QCheckBox* b : {calc->CheckBox10, calc->CheckBox2, calc->CheckBox3}) {
            b->setChecked(false);
            b->setEnabled(false);
        }
        for (QCheckBox* b : {calc->CheckBox16, calc->CheckBox44, calc->CheckBox38}) {
            b->setChecked(false);
            b->setEnabled(true);
        }
        calc->RadioGroup6->setItemIndex(0);
        calc->RadioGroup6->setEnabled(true);
        calc->DBL_VarStrah->setKeyValue(variant);
        calc->ComboBox11->setCurrentIndex(0);
        calc->ComboBox11->setEnabled(true);
        calc->Label300->setEnabled(true);
        calc->LabelB->clear();
        calc->EditTK->clear();
        calc->Memo1->hide();
        calc->Panel8->hide();
        calc->GrModel.clear();
        calc->GrStoim = 0;
        frame->Image7->hide();
        frame->Label17->setEnabled(false);
        PrStoimTS = false;
        for (const Saved& s : saved) {
            s.ds->setSort(s.sort);
            s.ds->setFilter(s.filter);
        }
    }

    QList<Dataset*> tables() const
    {
        return {dm->ADOTableMarka, dm->ADOTableTS, dm->ADOTableGP, dm->ADOTablePUS};
    }

    // Another subdivision, and so perhaps another branch: the settings row, the query the
    // handlers read the branch from, and the branch's group columns that the layout binds.
    void useSubdivision(int filial)
    {
        Dataset* s = dm->ADOTableNastroyki;
        s->open();
        if (s->asInt(QStringLiteral("Filial")) != filial) {
            s->edit();
            s->setValue(QStringLiteral("Filial"), filial);
            s->post();
        }
        dm->ADOQueryNastroyki->close();
        dm->ADOQueryNastroyki->open();
        const Branch b = branchFromCode(dm->ADOQueryNastroyki->asString(QStringLiteral("MFil")));
        calc->DBEdit33->setDataSource(dm->DataSourceTS, tsGroupColumn(b));
        calc->DBEdit34->setDataSource(dm->DataSourceTS, tsRequirementColumn(b));
    }

    // Risk "КАСКО", the producer, the make and the model, as the user chooses them.
    void chooseVehicle(int producer, int make, int model)
    {
        choose(calc->ComboBox14, 0);
        choose(calc->ComboBox16, producer);
        pick(calc->DBL_Marka, make);
        pick(calc->DBL_Model, model);
    }

    struct Saved {
        Dataset* ds;
        vlt::data::Filter filter;
        QStringList sort;
    };
    TDataModule20* dm = nullptr;
    TKaskoCalcPage* calc = nullptr;
    TFramePanels* frame = nullptr;
    std::vector<Saved> saved;
    QVariant variant;
};

TEST_F(KaskoVehicleHandlers, TypedValueBandsTheGroupSelectsItsTariffRowAndOffersTheCalculation)
{
    useSubdivision(3); // Ekaterinburg bands groups outside 151..200

    choose(calc->ComboBox14, 0);
    choose(calc->ComboBox16, 0);
    EXPECT_EQ(itemsOf(calc->DBL_Marka),
              (QStringList{"Волжанка", "Ладога", "Прицепы, полуприцепы", "Самоходные машины"}));
    pick(calc->DBL_Marka, 1);
    EXPECT_EQ(itemsOf(calc->DBL_Model), (QStringList{"Ладога 2110", "Ладога Гранта", "Ладога Нива"}));
    pick(calc->DBL_Model, 2);
    EXPECT_EQ(calc->GrModel, QStringLiteral("300"));
    EXPECT_EQ(calc->DBEdit1->text(), QStringLiteral("300")) << "the plain group's tariff row";
    EXPECT_EQ(calc->DBEdit3->text(), QStringLiteral("2"));
    EXPECT_FALSE(calc->Panel8->isHidden()) << "requirement group 2 has check centres";
    choose(calc->ComboBox3, 3);
    EXPECT_EQ(calc->LabelB->text(), QStringLiteral("21,3")); // U3 of group 300
    EXPECT_FALSE(calc->Memo1->isHidden());
    EXPECT_EQ(calc->Memo1->toPlainText(), QStringLiteral("Охранная сигнализация с обратной связью\nИммобилайзер"));
    ASSERT_TRUE(frame->Image7->isHidden());

    QTest::keyClicks(calc->Edit5, QStringLiteral("3900000"));
    EXPECT_EQ(calc->GrStoim, 6);
    EXPECT_EQ(calc->DBEdit33->text(), QStringLiteral("306"));
    EXPECT_EQ(dm->ADOTableGP->asInt(QStringLiteral("Gruppa")), 306);
    EXPECT_EQ(dm->ADOTableGP->recordCount(), 1);
    EXPECT_EQ(calc->DBEdit1->text(), QStringLiteral("306"));
    EXPECT_EQ(calc->LabelB->text(), QStringLiteral("21,306"));
    EXPECT_EQ(calc->EditTK->text(), QStringLiteral("21,306"));
    EXPECT_FALSE(frame->Image7->isHidden());
    EXPECT_TRUE(frame->Image7->isEnabled());
    EXPECT_TRUE(frame->Label17->isEnabled());
    EXPECT_TRUE(PrStoimTS);
    for (QWidget* w : std::initializer_list<QWidget*>{calc->ComboBox14, calc->ComboBox16, calc->DBL_Marka,
                                                      calc->DBL_Model})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString() << " stays fixed once a value is typed";

    // A new value bands the model's own group again, not the group shown.
    calc->Edit5->setText(QStringLiteral("500000"));
    EXPECT_EQ(calc->DBEdit33->text(), QStringLiteral("301"));
    EXPECT_EQ(calc->LabelB->text(), QStringLiteral("21,301"));
    // Showing the group never wrote it into the models table.
    EXPECT_EQ(dm->ADOTableTS->asInt(QStringLiteral("GruppaE")), 300);
    EXPECT_EQ(vlttest::programFolder().scalar(QStringLiteral("SELECT GruppaE FROM TS WHERE Kod = 2")).toInt(), 300);
}

TEST_F(KaskoVehicleHandlers, TooOldVehicleIsRefusedWithATariffOfZero)
{
    const struct {
        int filial;
        int goodIndex;
        const char* tariff; // U4 of St Petersburg group 10 (years, no wear); U3 of Ekaterinburg 160
        int oldIndex;
        QString refusal;
        int times; // Ekaterinburg also turns the wear on for the old age, which runs the tariff too
    } cases[] = {
        {1, 3, "22,01", 10, kRefusal2009, 1},
        {3, 3, "21,16", 11, kRefusal2007, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filial);
        useSubdivision(c.filial);
        chooseVehicle(0, 1, 1);
        choose(calc->ComboBox3, c.goodIndex);
        ASSERT_EQ(calc->LabelB->text(), QString::fromUtf8(c.tariff));
        for (int n = 0; n < c.times; ++n)
            vlttest::dialogs().expectMessage(c.refusal);
        choose(calc->ComboBox3, c.oldIndex);
        EXPECT_EQ(calc->LabelB->text(), QStringLiteral("0"));
        EXPECT_EQ(calc->EditTK->text(), QStringLiteral("0"));
        vlttest::verifyDialogsDone();
        // The value typed afterwards keeps the refusal.
        vlttest::dialogs().expectMessage(c.refusal);
        calc->Edit5->setText(QStringLiteral("700000"));
        EXPECT_EQ(calc->LabelB->text(), QStringLiteral("0"));
        vlttest::verifyDialogsDone();
        newCalculation();
        vlttest::verifyDialogsDone();
    }
}

TEST_F(KaskoVehicleHandlers, TrailersInStPetersburgAreInsuredForUnlimitedDriversOnly)
{
    const struct {
        int filial;
        bool startEnabled; // the drivers choice as the case finds it
        int index;
        bool enabled;
    } cases[] = {
        {1, true, 1, false},
        {4, false, 0, true}, // Moscow: a lock left over is lifted, the choice is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filial);
        useSubdivision(c.filial);
        calc->ComboBox11->setCurrentIndex(0);
        calc->ComboBox11->setEnabled(c.startEnabled);
        calc->Label300->setEnabled(c.startEnabled);
        // The unlimited choice then meets the drivers rule of St Petersburg.
        if (c.filial == 1)
            vlttest::dialogs().expectMessage(kSpbUnlimitedNote);
        chooseVehicle(0, 3, 6);
        EXPECT_EQ(calc->DBEdit33->text(), QStringLiteral("7"));
        EXPECT_EQ(calc->ComboBox11->currentIndex(), c.index);
        EXPECT_EQ(calc->ComboBox11->isEnabled(), c.enabled);
        EXPECT_EQ(calc->Label300->isEnabled(), c.enabled);
        newCalculation();
        vlttest::verifyDialogsDone();
    }
}

TEST_F(KaskoVehicleHandlers, GroupsOf191To196ForceTheEconomyVariantWithItsRules)
{
    const struct {
        int model;
        const char* group;
        int variant;
    } cases[] = {
        {2, "193", kVariantEconomy},
        {4, "197", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        calc->DBL_VarStrah->setKeyValue(1);
        ASSERT_TRUE(calc->RadioGroup6->isEnabled());
        chooseVehicle(0, c.model == 2 ? 1 : 2, c.model);
        EXPECT_EQ(calc->DBEdit33->text(), QString::fromUtf8(c.group));
        EXPECT_EQ(calc->DBL_VarStrah->keyValue().toInt(), c.variant);
        const bool economy = c.variant == kVariantEconomy;
        EXPECT_EQ(calc->CheckBox3->isEnabled(), economy);
        EXPECT_EQ(calc->RadioGroup6->isEnabled(), !economy);
        newCalculation();
        vlttest::verifyDialogsDone();
    }
}

} // namespace
