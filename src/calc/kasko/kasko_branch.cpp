// The KASKO tab laid out for the user's branch: the territory factor and the e-mail, the
// vehicle age list, the model's group columns, the factors on screen, the tariff rows of the
// branch with their default keys and the branch switches of both pages.
#include "calc/kasko/kasko_unit.h"

#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/data/filter.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "rules/shell/branch_layout.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using vlt::data::Dataset;
using vlt::data::Filter;
using vlt::widgets::enableAll;
using vlt::widgets::showAll;
namespace branch = vlt::shell::branch;

namespace vlt::calc {

namespace {

// Unticking first, then disabling: the box's handler sees the change while it may act.
void apply(QCheckBox* box, const branch::BoxChange& change)
{
    if (change.checked)
        box->setChecked(*change.checked);
    if (change.enabled)
        box->setEnabled(*change.enabled);
}

// The tariff rows of the branch only, in key order (or the order given).
void filterTariff(Dataset* table, const Filter& filter, const QString& order = QStringLiteral("Kod"))
{
    table->open();
    table->clearFilter();
    table->setFilter(filter);
    table->setSort({order});
}

} // namespace

void applyKaskoBranch(TForm1* form, const branch::Layout& L)
{
    TDataModule20* dm = DataModule20;
    TKaskoCalcPage* kc = form->kasko->calc;
    TKaskoDataPage* kd = form->kasko->data;

    // Territory factor, representative's e-mail.
    kc->Edit155->setText(L.territoryFactor);
    kd->EditMail->setText(L.mail);

    // Year of manufacture or age of the vehicle.
    kc->Label4->setText(L.ageList.label.text);
    kc->ComboBox3->setToolTip(L.ageList.label.hint);
    vlt::widgets::replaceItems(kc->ComboBox3, L.ageList.items);
    kc->ComboBox3->setMaxVisibleItems(int(L.ageList.items.size()));

    // The model's tariff and anti-theft groups in the branch's columns.
    kc->DBEdit33->setDataSource(dm->DataSourceTS, L.tsGroupColumn);
    kc->DBEdit34->setDataSource(dm->DataSourceTS, L.tsRequirementColumn);

    // Factors on screen.
    {
        const bool shown = L.factors.shown;
        for (QLineEdit* e : {kc->Edit155, kc->Edit2, kc->Edit157, kc->Edit7, kc->Edit39, kc->Edit75, kc->Edit16,
                             kc->Edit79, kc->Edit69}) {
            e->setVisible(shown);
            showAll({kc->captionOf(e)}, shown);
        }
        showAll({kc->captionOf(kc->DBL_CelIsp), kc->DBL_CelIsp, kc->RadioGroup7, kc->CheckBox27, kc->CheckBox28,
                 kc->Pan_ZP},
                shown);
        const QList<QLineEdit*> relabelled = {kc->Edit4, kc->Edit13, kc->Edit1, kc->Edit77, kc->Edit30};
        for (int i = 0; i < relabelled.size(); ++i)
            if (QLabel* cap = kc->captionOf(relabelled[i]))
                cap->setText(L.factors.fiveLabels.value(i));
        kc->CheckBox1->setText(L.factors.zoneCaption);
    }

    // Tariff rows of the branch (owner regions: of the subdivision) and the default rows.
    {
        const branch::Tariffs& t = L.tariffs;
        const Filter ofBranch = Filter::eq(QStringLiteral("MFil"), t.branchCode);
        filterTariff(dm->ADOTableVarStrah, ofBranch);
        kc->DBL_VarStrah->setKeyValue(t.varStrahKey);
        kc->DBL_VarStrah->setMaxVisibleItems(t.varStrahRows);
        filterTariff(dm->ADOTableStaz, ofBranch);
        kc->DBL_Staz->setKeyValue(0);
        filterTariff(dm->ADOTableAge, ofBranch);
        kc->DBL_Age->setKeyValue(0);
        filterTariff(dm->ADOTableCelIsp, ofBranch);
        if (t.celIspKey)
            kc->DBL_CelIsp->setKeyValue(*t.celIspKey);
        filterTariff(dm->ADOTableRass, ofBranch);
        kc->DBL_Rass->setKeyValue(0);
        filterTariff(dm->ADOTableKbmKASKO, ofBranch);
        kc->DBL_KbmKASKO->setKeyValue(t.kbmKey);
        filterTariff(dm->ADOTableRegSobst, Filter::eq(QStringLiteral("Fil"), t.subdivision));
        kc->DBL_RegS->setKeyValue(0);
        filterTariff(dm->ADOTableKNS, Filter::eq(QStringLiteral("MFil"), t.accidentBranch), QStringLiteral("StrSum"));
        kc->DBL_KNS->setMaxVisibleItems(t.accidentRows);
        kc->DBL_KNS->setKeyValue(t.accidentKey);
    }

    // Branch switches of both pages.
    const branch::Switches& s = L.switches;
    apply(kc->CheckBox38, s.satelliteAlarm);
    kc->CheckBox29->setEnabled(s.halfPriceEnabled);
    kc->Label316->setText(s.changeFactor.text);
    kc->Edit88->setToolTip(s.changeFactor.hint);
    showAll({kc->LabelRS, kc->DBL_RegS}, s.ownerRegionShown);
    if (s.ownerRegionShown) {
        kc->LabelRS->setText(s.ownerRegion.text);
        kc->DBL_RegS->setToolTip(s.ownerRegion.hint);
    }
    showAll({kc->LabelRSU, kc->ComboBoxRSU}, s.regionConditionShown);
    showAll({kc->ComboBox17, kc->Label302}, s.experienceConditionShown);
    showAll({kc->DBL_Age, kc->Label303}, true);
    showAll({kc->ComboBox23, kc->Label304}, s.ageConditionShown);
    showAll({kd->PanPSO}, s.psoHelpShown);
    showAll({kc->CheckBox44, kc->CheckBox9, kc->DSISS, kc->CheckBox46}, s.fixedSumOptionsShown);
    if (s.newAtDealerEnabled)
        kc->CheckBox28->setEnabled(*s.newAtDealerEnabled);
    enableAll({kc->RadioGroup2, kd->Label110, kd->Edit74}, s.wearEnabled);
    showAll({kc->CheckBox3, kc->PanPUS, kc->Pan_Det}, s.economyOptionShown);
    kc->CheckBoxNSK->setChecked(s.accidentAddOn);
}

} // namespace vlt::calc
