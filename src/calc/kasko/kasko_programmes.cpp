// The KASKO programmes and options of the discounts panel: the eligibility of "Тотальное
// КАСКО", "До первого случая" and "КАСКО за полцены" (rules/kasko/kasko_programmes), what
// ticking a programme locks, and the option boxes with their edits.
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/frame/tab_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "rules/kasko/kasko_programmes.h"
#include "app/data_module.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;

namespace {

const QString kHalfPriceAgreement = QStringLiteral("Необходимо оформить Дополнительное соглашение к полису!");
const QString kParentsFirstOnly =
    QStringLiteral("Программа распостраняется только на первично оформляемый полис!");
const QString kCommercialNote = QStringLiteral(
    "Коммерческий коэффициент применяется только по согласованию с уполномоченным представителем АО \"ВЛТ\"!");
const QString kCommissionNote = QStringLiteral(
    "В целях избежания ошибок, убедитесь в размере Вашего комисионного вознаграждения по данному договору!");
const QString kOtherCountries = QStringLiteral("Другие страны");

} // namespace

void TKaskoCalcPage::connectProgrammes()
{
    using vlt::guarded;
    auto onToggle = [this](QCheckBox* b, void (TKaskoCalcPage::*h)()) {
        connect(b, &QCheckBox::toggled, this, guarded([this, h](bool) { (this->*h)(); }));
    };
    onToggle(CheckBox6, &TKaskoCalcPage::CheckBox6Click);
    onToggle(CheckBox7, &TKaskoCalcPage::CheckBox7Click);
    onToggle(CheckBox8, &TKaskoCalcPage::CheckBox8Click);
    onToggle(CheckBox29, &TKaskoCalcPage::CheckBox29Click);
    onToggle(CheckBox46, &TKaskoCalcPage::CheckBox46Click);
    onToggle(CheckBox44, &TKaskoCalcPage::CheckBox44Click);
    onToggle(CheckBox9, &TKaskoCalcPage::CheckBox44Click);
    onToggle(CheckBox1, &TKaskoCalcPage::CheckBox1Click);
    onToggle(CheckBox20, &TKaskoCalcPage::CheckBox20Click);
    onToggle(CheckBox47, &TKaskoCalcPage::CheckBox47Click);
    connect(DBEdit1, &QLineEdit::textChanged, this, guarded([this](const QString&) { DBEdit1Change(); }));
}

namespace {

ProgrammeInput programmeInput(const TKaskoCalcPage* p)
{
    TDataModule20* dm = DataModule20;
    ProgrammeInput in;
    in.branch = currentBranch();
    in.modelKey = keyOr(p->DBL_Model, -1);
    in.category = integer(dm->ADOTableTS, "CatTS");
    in.variantKey = keyOr(p->DBL_VarStrah, -1);
    in.termKey = keyOr(p->DBL_SrokStrah, -1);
    in.purposeKey = keyOr(p->DBL_CelIsp, -1);
    in.ageKey = keyOr(p->DBL_Age, -1);
    in.experienceKey = keyOr(p->DBL_Staz, -1);
    in.paymentKey = keyOr(p->DBL_Rass, 0);
    in.value = p->Edit5->text();
    in.yearIndex = p->ComboBox3->currentIndex();
    return in;
}

} // namespace

void TKaskoCalcPage::TotKASKO() { apply(CheckBox6, totalKaskoBox(programmeInput(this))); }

void TKaskoCalcPage::Do1Sl() { apply(CheckBox8, untilFirstLossBox(programmeInput(this))); }

void TKaskoCalcPage::Pr5050() { apply(CheckBox29, halfPriceBox(programmeInput(this))); }

namespace {

// A programme with terms of its own is paid at once and takes the drivers' conditions off.
void lockForProgramme(TKaskoCalcPage* p, bool lockConditions)
{
    p->DBL_Rass->setKeyValue(0);
    p->DBL_Rass->setReadOnly(true);
    if (!lockConditions)
        return;
    p->ComboBox23->setCurrentIndex(0);
    p->ComboBox17->setCurrentIndex(0);
    for (QWidget* w : {static_cast<QWidget*>(p->ComboBox23), static_cast<QWidget*>(p->ComboBox17),
                       static_cast<QWidget*>(p->Label304), static_cast<QWidget*>(p->Label302)})
        w->setEnabled(false);
}

void unlockAfterProgramme(TKaskoCalcPage* p)
{
    p->DBL_Rass->setReadOnly(false);
    p->CheckBox16->setEnabled(true);
    p->Vozr();
    p->Staz();
}

void offOptionalDeductible(TKaskoCalcPage* p)
{
    p->CheckBox16->setChecked(false);
    p->CheckBox16->setEnabled(false);
}

} // namespace

void TKaskoCalcPage::CheckBox6Click()
{
    if (!CheckBox6->isChecked()) {
        unlockAfterProgramme(this);
        return;
    }
    CheckBox7->setChecked(false);
    CheckBox8->setChecked(false);
    CheckBox29->setChecked(false);
    lockForProgramme(this, true);
    offOptionalDeductible(this);
}

void TKaskoCalcPage::CheckBox7Click()
{
    if (!CheckBox7->isChecked()) {
        unlockAfterProgramme(this);
        return;
    }
    CheckBox6->setChecked(false);
    CheckBox8->setChecked(false);
    lockForProgramme(this, true);
    if (currentBranch() == Branch::Ekb)
        CheckBox16->setEnabled(true);
    else
        offOptionalDeductible(this);
}

void TKaskoCalcPage::CheckBox8Click()
{
    if (!CheckBox8->isChecked()) {
        unlockAfterProgramme(this);
        return;
    }
    CheckBox6->setChecked(false);
    CheckBox7->setChecked(false);
    lockForProgramme(this, false);
    offOptionalDeductible(this);
}

void TKaskoCalcPage::CheckBox29Click()
{
    if (!CheckBox29->isChecked()) {
        unlockAfterProgramme(this);
        RadioGroup6->setEnabled(true);
        return;
    }
    CheckBox6->setChecked(false);
    CheckBox8->setChecked(false);
    lockForProgramme(this, true);
    offOptionalDeductible(this);
    Label35->clear();
    RadioGroup6->setItemIndex(0);
    RadioGroup6->setEnabled(false);
    if (currentBranch() != Branch::Spb)
        vlt::dlg::message(kHalfPriceAgreement);
}

void TKaskoCalcPage::CheckBox46Click()
{
    if (CheckBox46->isChecked() && !PrOpen.KASKO)
        vlt::dlg::message(kParentsFirstOnly);
}

void TKaskoCalcPage::CheckBox44Click()
{
    if (CheckBox9->isChecked()) {
        CheckBox44->setChecked(true);
        CheckBox44->setEnabled(false);
    } else {
        CheckBox44->setEnabled(true);
    }
    if (CheckBox44->isChecked()) {
        CheckBox29->setChecked(false);
        CheckBox29->setEnabled(false);
    } else {
        Pr5050();
    }
}

void TKaskoCalcPage::CheckBox1Click()
{
    if (!CheckBox1->isChecked()) {
        ComboBox2->setEnabled(false);
        ComboBox2->setCurrentIndex(-1);
        return;
    }
    const Branch b = currentBranch();
    ComboBox2->setEnabled(b == Branch::Spb || b == Branch::Msk || b == Branch::NN);
    const bool others = b == Branch::Spb || b == Branch::NN;
    if (others && ComboBox2->count() < 4)
        ComboBox2->addItem(kOtherCountries);
    if (!others && ComboBox2->count() >= 4)
        ComboBox2->removeItem(3);
}

void TKaskoCalcPage::CheckBox20Click()
{
    if (CheckBox20->isChecked()) {
        Edit156->setEnabled(true);
        if (!PrOpen.KASKO)
            vlt::dlg::message(kCommercialNote);
    } else {
        Edit156->setEnabled(false);
        Edit156->setText(QStringLiteral("1"));
    }
}

void TKaskoCalcPage::CheckBox47Click()
{
    if (CheckBox47->isChecked()) {
        Edit76->setEnabled(true);
        if (!PrOpen.KASKO)
            vlt::dlg::message(kCommissionNote);
    } else {
        Edit76->setEnabled(false);
        Edit76->setText(QStringLiteral("1"));
    }
}

void TKaskoCalcPage::DBEdit1Change()
{
    if (DBEdit1->text().isEmpty())
        return;
    if (integer(DataModule20->ADOTableTS, "CatTS") == 1) {
        CheckBox29->setEnabled(true);
    } else {
        CheckBox29->setChecked(false);
        CheckBox29->setEnabled(false);
    }
}
