// The add-on covers and the instalment schedule of the KASKO tab: the handlers read the
// equipment, accident and payment controls into the rules of rules/kasko/kasko_addons and
// write the figures back.
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "rules/kasko/kasko_addons.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;
using vlt::data::Dataset;

namespace {

const QString kAutostartRefusal = QStringLiteral(
    "Иностранные транспортные средства 4, 5 и 6 групп ПУС с установленной системой \"автозапуск\" на "
    "страхование не принимаются!");

} // namespace

TKaskoDataPage* TKaskoCalcPage::dataPage() const { return form_ && form_->kasko ? form_->kasko->data : nullptr; }

void TKaskoCalcPage::connectAddOns(TKaskoDataPage* d)
{
    using vlt::guarded;
    connect(DBL_Rass, &QComboBox::activated, this, guarded([this](int) { DBL_RassCloseUp(); }));
    connect(Edit71, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit71Change(); }));
    connect(Edit37, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit71Change(); }));
    connect(DBL_KNS, &vlt::widgets::DBLookupCombo::keyChanged, this, guarded([this](const QVariant&) { DBL_KNSChange(); }));
    connect(CheckBox5, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox5Click(); }));
    connect(CheckBoxNSK, &QCheckBox::toggled, this, guarded([this](bool) { CheckBoxNSKClick(); }));
    connect(d->CheckBoxAZ, &QCheckBox::toggled, this, guarded([this](bool) { CheckBoxAZClick(); }));
}

void TKaskoCalcPage::SummDO()
{
    if (PrOpen.KASKO)
        return;
    TDataModule20* dm = DataModule20;
    Dataset* term = dm->ADOTableSrokStrah;
    AddOnInput in;
    in.branch = currentBranch();
    in.labelB = LabelB->text();
    in.premKasko = PremKASKO;
    in.equipmentSum = Edit71->text();
    in.finalTariff = LabelT->text();
    in.creditTerm = flag(term, "Kred");
    in.years = integer(term, "Let");
    in.accident = CheckBoxNSK->isChecked();
    if (in.accident) {
        in.accidentSum = real(dm->ADOTableKNS, "StrSum");
        in.accidentTariff = real(dm->ADOTableKNS, "Tarif");
    }
    const AddOnResult r = addOnCovers(in);
    PremDO = r.premDO;
    PremNS = r.premNS;
    if (r.premKasko)
        PremKASKO = *r.premKasko;
    if (r.premKasko && !r.labelSpK)
        return;
    // Writing the tariff runs Edit71Change, which comes back here: write it only when it
    // changes, so the second pass finds nothing to do.
    if (r.equipmentTariff && Edit37->text() != *r.equipmentTariff)
        Edit37->setText(*r.equipmentTariff);
    LabelDO->setText(r.labelDO);
    LabelNSK->setText(r.labelNSK);
    if (r.labelSpK)
        LabelSpK->setText(*r.labelSpK);
}

void TKaskoCalcPage::RassKASKO()
{
    SummDO();
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    Dataset* rass = DataModule20->ADOTableRass;
    InstalmentInput in;
    in.total = LabelSpK->text();
    in.row = {hasRow(rass) ? real(rass, "K1") : 1.0, real(rass, "K2"), real(rass, "K3"),
              integer(rass, "M2"),                   integer(rass, "M3"), integer(rass, "M4")};
    in.start = d->DBDateTimeKASKOs->value();
    const InstalmentResult r = instalments(in);
    d->Edit81->setText(r.first);
    const struct {
        const Instalment& part;
        QLabel* number;
        QLineEdit* amount;
        QLabel* dueCaption;
        vlt::widgets::DBDateEdit* due;
    } rows[] = {{r.second, d->Label118, d->Edit82, d->Label120, d->DBDateTimeKASKOv2},
                {r.third, d->Label121, d->Edit33, d->Label86, d->DBDateTimeKASKOv3},
                {r.fourth, d->Label122, d->Edit34, d->Label123, d->DBDateTimeKASKOv4}};
    for (const auto& row : rows) {
        row.amount->setText(row.part.amount);
        for (QWidget* w : {static_cast<QWidget*>(row.number), static_cast<QWidget*>(row.amount),
                           static_cast<QWidget*>(row.dueCaption), static_cast<QWidget*>(row.due)})
            w->setVisible(row.part.shown);
        row.number->setEnabled(row.part.shown);
        row.dueCaption->setEnabled(row.part.shown);
        if (row.part.due.isValid())
            row.due->setValue(row.part.due);
    }
}

void TKaskoCalcPage::DBL_RassCloseUp() { RassKASKO(); }

void TKaskoCalcPage::Edit71Change() { RassKASKO(); }

void TKaskoCalcPage::DBL_KNSChange() { SummDO(); }

void TKaskoCalcPage::CheckBox5Click()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    const bool on = CheckBox5->isChecked();
    const bool severalPieces = on && currentBranch() != Branch::Spb;
    vlt::widgets::enableAll({d->Label107, d->Edit60}, on);
    vlt::widgets::enableAll({d->Label98, d->Edit61, d->Label109, d->Edit72}, severalPieces);
    vlt::widgets::enableAll({Label108, Edit71, Label80, Edit37, Label33, LabelDO}, on);
    if (!on)
        for (QLineEdit* e : {d->Edit60, d->Edit61, d->Edit72, Edit71, Edit37})
            e->clear();
    RassKASKO();
    form_->ZapKASKO();
}

void TKaskoCalcPage::CheckBoxNSKClick()
{
    vlt::widgets::enableAll({Label34, Label32, DBEditKNS, Label40, DBL_KNS, LabelNSK}, CheckBoxNSK->isChecked());
    RassKASKO();
}

void TKaskoCalcPage::CheckBoxAZClick()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    if (!d->CheckBoxAZ->isChecked()) {
        d->Edit68->clear();
        return;
    }
    d->Edit68->setText(QStringLiteral("0"));
    if (autostartRefused(currentBranch(), true, ComboBox16->currentIndex(), DBEdit3->text())) {
        vlt::dlg::message(kAutostartRefusal);
        LabelB->setText(QStringLiteral("0"));
    }
}
