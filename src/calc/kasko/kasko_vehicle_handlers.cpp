// Handlers of the KASKO vehicle block: make and model lists, the value band that turns the
// model group into the tariff group, the GP and PUS rows that group selects, the year and
// variant rules, and the base tariff. The rules themselves live in calc/kasko_vehicle; these
// handlers read the controls into them and write the results back. Setting a control from
// code runs its handler, so one change walks on through the block just as the user's does.
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "rules/kasko/kasko_vehicle.h"
#include "calc/frame/tab_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;
using vlt::data::Dataset;
using vlt::data::Filter;
using vlt::widgets::DBLookupCombo;

namespace {

QString currentText(Dataset* ds, const QString& field) { return hasRow(ds) ? ds->text(field) : QString(); }

// Risk, producer, make and model: each that shows a choice is locked.
void fixIdentity(TKaskoCalcPage* p)
{
    for (QComboBox* c : {p->ComboBox14, p->ComboBox16, static_cast<QComboBox*>(p->DBL_Marka),
                         static_cast<QComboBox*>(p->DBL_Model)})
        if (!c->currentText().isEmpty())
            c->setEnabled(false);
}

// A row key that no row has: an empty or non-numeric group shows no row at all rather than
// whichever row happens to come first. Filters are set on closed tables too; opening them
// is the activation's business.
Filter keyFilter(const QString& field, std::optional<qint64> key)
{
    return key ? Filter::eq(field, *key) : Filter::isNull(field);
}

} // namespace

void TKaskoCalcPage::connectVehicle()
{
    using vlt::guarded;
    using vlt::widgets::RadioGroup;
    // Plain lists and close-ups answer the user only; edits, boxes, radio groups and look-up
    // keys answer code as well.
    connect(ComboBox16, &QComboBox::activated, this, guarded([this](int) { ComboBox16Change(); }));
    connect(DBL_Marka, &QComboBox::activated, this, guarded([this](int) { DBL_MarkaCloseUp(); }));
    connect(DBL_Model, &DBLookupCombo::keyChanged, this, guarded([this](const QVariant&) { DBL_ModelChange(); }));
    connect(DBEdit33, &QLineEdit::textChanged, this, guarded([this](const QString&) { DBEdit33Change(); }));
    connect(DBEdit34, &QLineEdit::textChanged, this, guarded([this](const QString&) { DBEdit34Change(); }));
    connect(Edit5, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit5Change(); }));
    connect(ComboBox3, &QComboBox::activated, this, guarded([this](int) { ComboBox3Change(); }));
    connect(CheckBox28, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox28Click(); }));
    connect(RadioGroup2, &RadioGroup::itemIndexChanged, this, guarded([this](int) { RadioGroup2Click(); }));
    connect(DBL_CelIsp, &QComboBox::activated, this, guarded([this](int) { DBL_CelIspCloseUp(); }));
    connect(DBL_RegS, &QComboBox::activated, this, guarded([this](int) { DBL_RegSCloseUp(); }));
    connect(DBL_KbmKASKO, &DBLookupCombo::keyChanged, this,
            guarded([this](const QVariant&) { DBL_KbmKASKOChange(); }));
    connect(DBL_VarStrah, &DBLookupCombo::keyChanged, this,
            guarded([this](const QVariant&) { DBL_VarStrahChange(); }));
}

// ---- Makes and models ---------------------------------------------------------------------

void TKaskoCalcPage::ComboBox16Change()
{
    Dataset* marka = DataModule20->ADOTableMarka;
    // Only one of the six known branch columns may name the filter's field; an unknown
    // branch offers no makes.
    const auto column = tsMarkaBranchColumn(currentBranch());
    marka->setSort({QStringLiteral("MName")});
    marka->setFilter(column ? Filter::eq(QStringLiteral("Vid"), ComboBox16->currentIndex())
                                  && Filter::eq(*column, true)
                            : Filter::isNull(QStringLiteral("Kod")));
}

void TKaskoCalcPage::DBL_MarkaCloseUp()
{
    TDataModule20* dm = DataModule20;
    Dataset* ts = dm->ADOTableTS;
    // The models of the make: every model whose make begins with the make's name.
    const QString make = currentText(dm->ADOTableMarka, QStringLiteral("MName"));
    ts->setSort({QStringLiteral("Model")});
    ts->setFilter(Filter::startsWith(QStringLiteral("Marka"), make)
                  && Filter::eq(QStringLiteral("Vid"), ComboBox16->currentIndex()));
    if (const auto note = brandNote(currentBranch(), DBL_Marka->shownText()))
        vlt::dlg::message(*note);
}

void TKaskoCalcPage::DBL_ModelChange()
{
    // The model's row is current by now, and DBEdit33 shows its plain group.
    GrModel = DBEdit33->text();
    Dataset* ts = DataModule20->ADOTableTS;
    if (currentBranch() == Branch::NN && hasRow(ts) && ts->asInt(QStringLiteral("CatTS")) == 1)
        CheckBox8->setEnabled(true);
    else
        Do1Sl();
}

// ---- Tariff row, variant forcing, trailers ------------------------------------------------

void TKaskoCalcPage::DBEdit33Change()
{
    // The models table is going away with the data module at the program's end.
    if (!DBEdit33->dataSource())
        return;
    const QString group = DBEdit33->text();
    Dataset* gp = DataModule20->ADOTableGP;
    gp->setFilter(keyFilter(QStringLiteral("Gruppa"), tariffGroupKey(group)));
    if (forcesEconomy(group))
        DBL_VarStrah->setKeyValue(kVariantEconomy);
    Pricep();
}

void TKaskoCalcPage::Pricep()
{
    const DriversChoice d = trailerRule(currentBranch(), DBL_Marka->shownText());
    if (d.index)
        ComboBox11->setCurrentIndex(*d.index);
    ComboBox11->setEnabled(d.enabled);
    Label300->setEnabled(d.enabled);
    KolVod();
    Vozr();
    Staz();
}

// ---- Anti-theft requirements --------------------------------------------------------------

void TKaskoCalcPage::DBEdit34Change()
{
    if (!DBEdit34->dataSource())
        return;
    Dataset* pus = DataModule20->ADOTablePUS;
    pus->setFilter(keyFilter(QStringLiteral("Gruppa"), requirementGroupKey(DBEdit34->text())));
    PUS();
}

void TKaskoCalcPage::PUS()
{
    AntiTheftInput in;
    in.branch = currentBranch();
    in.requirementGroup = DBEdit34->text();
    in.requirementsText = currentText(DataModule20->ADOTablePUS, QStringLiteral("Opis"));
    in.tariffRowMark = DBEdit1->text();
    in.producerIndex = ComboBox16->currentIndex();
    const AntiTheftDisplay d = antiTheftDisplay(in);
    Panel8->hide();
    Memo1->setPlainText(d.memoLines.join(QLatin1Char('\n')));
    Memo1->setVisible(d.memoVisible);
    Panel8->setVisible(d.panel8Visible);
    apply(CheckBox38, d.satelliteAlarm);
}

// ---- Value band and tariff group ----------------------------------------------------------

void TKaskoCalcPage::Edit5Change()
{
    GrStoim = 0;
    // Once a value is typed the vehicle's identity stays as it is until a new calculation.
    fixIdentity(this);

    const ValueBandResult band = valueBand({currentBranch(), GrModel, Edit5->text()});
    GrStoim = band.grStoim;
    // The edit only shows the computed group: the models table is never written.
    if (band.tariffGroup)
        DBEdit33->setText(*band.tariffGroup);

    Iznos();
    TotKASKO();
    Do1Sl();
    Perehod();
    ResetVarProl();

    const bool shown = !PrOpen.KASKO;
    form_->frame->Image7->setVisible(shown);
    form_->frame->Image7->setEnabled(shown);
    form_->frame->Label17->setEnabled(shown);
    PrStoimTS = band.prStoimTS;
}

// ---- Year of manufacture or age -----------------------------------------------------------

void TKaskoCalcPage::ComboBox3Change()
{
    const Branch branch = currentBranch();
    const int i = ComboBox3->currentIndex();
    if (!PrOpen.KASKO) {
        YearRulesInput in;
        in.branch = branch;
        in.yearIndex = i;
        in.riskIndex = ComboBox14->currentIndex();
        in.modelChosen = !DBL_Model->shownText().isEmpty();
        in.wearEnabled = RadioGroup2->isEnabled();
        in.variantKey = keyOf(DBL_VarStrah);
        const YearRules r = yearRules(in);
        for (const QString& note : r.notes)
            vlt::dlg::message(note);
        if (r.wearEnabled)
            RadioGroup2->setEnabled(*r.wearEnabled);
        if (r.wearIndex)
            RadioGroup2->setItemIndex(*r.wearIndex);
        apply(CheckBox10, r.repairOutsideDealer);
        apply(CheckBox2, r.repairAtDealer);
        apply(CheckBox28, r.newVehicle);
        fixIdentity(this);
    }
    PUS();
    Iznos();
    TotKASKO();
    Do1Sl();
}

void TKaskoCalcPage::CheckBox28Click()
{
    if (CheckBox28->isChecked() && form_->kasko && form_->kasko->data)
        form_->kasko->data->RadioGroup9->setItemIndex(1); // "новое ЗТС (в автосалоне)"
    Iznos();
}

void TKaskoCalcPage::RadioGroup2Click() { Iznos(); }

// ---- Purpose, region, transfer, variant ---------------------------------------------------

void TKaskoCalcPage::DBL_CelIspCloseUp()
{
    Dataset* cel = DataModule20->ADOTableCelIsp;
    PurposeInput in;
    in.key = keyOf(DBL_CelIsp).value_or(kPurposeOrdinary);
    in.surchargeText = currentText(cel, QStringLiteral("Kc"));
    in.deductibleText = currentText(cel, QStringLiteral("Fran"));
    const PurposeRules r = purposeRules(in);
    if (r.drivers.index)
        ComboBox11->setCurrentIndex(*r.drivers.index);
    ComboBox11->setEnabled(r.drivers.enabled);
    Label300->setEnabled(r.drivers.enabled);
    lockExperienceAndAge();
    if (r.message)
        vlt::dlg::message(*r.message);
    Pr5050();
    KolVod();
    Vozr();
    Staz();
}

void TKaskoCalcPage::lockExperienceAndAge()
{
    const bool locked = experienceAndAgeLocked(ComboBox11->currentIndex());
    DBL_Staz->setReadOnly(locked);
    DBL_Age->setReadOnly(locked);
}

void TKaskoCalcPage::DBL_RegSCloseUp()
{
    Dataset* reg = DataModule20->ADOTableRegSobst;
    const RegionCondition r = regionCondition(hasRow(reg) && reg->asBool(QStringLiteral("Usl")));
    ComboBoxRSU->setEnabled(r.enabled);
    LabelRSU->setEnabled(r.enabled);
    if (r.index)
        ComboBoxRSU->setCurrentIndex(*r.index);
}

void TKaskoCalcPage::Perehod() { apply(CheckBox11, transferRule({Edit5->text(), keyOf(DBL_KbmKASKO)})); }

void TKaskoCalcPage::DBL_KbmKASKOChange()
{
    Perehod();
    ResetVarProl();
}

void TKaskoCalcPage::DBL_VarStrahChange()
{
    VariantRulesInput in;
    in.branch = currentBranch();
    in.variantKey = keyOf(DBL_VarStrah);
    in.yearIndex = ComboBox3->currentIndex();
    const VariantRules r = variantRules(in);
    apply(CheckBox16, r.optionalDeductible);
    apply(CheckBox3, r.economyNoDeductible);
    if (r.sumKindIndex)
        RadioGroup6->setItemIndex(*r.sumKindIndex);
    RadioGroup6->setEnabled(r.sumKindEnabled);
    apply(CheckBox10, r.repairOutsideDealer);
    apply(CheckBox44, r.noDeductibleTotalTheft);
    TotKASKO();
    Pr5050();
    Do1Sl();
}

// ---- Base tariff --------------------------------------------------------------------------

void TKaskoCalcPage::Iznos()
{
    GpRow row;
    Dataset* gp = DataModule20->ADOTableGP;
    if (hasRow(gp))
        for (const QString& f : gp->fieldNames())
            row.insert(f, gp->text(f));

    BaseTariffInput in;
    in.branch = currentBranch();
    in.riskIndex = ComboBox14->currentIndex();
    in.newVehicle = CheckBox28->isChecked();
    in.yearIndex = ComboBox3->currentIndex();
    in.wearIndex = RadioGroup2->itemIndex();
    in.previousLabelB = LabelB->text();
    const BaseTariff t = baseTariff(in, row);
    if (t.refusal)
        vlt::dlg::message(*t.refusal);
    LabelB->setText(t.labelB);
    EditTK->setText(t.editTK);
}
