// The branch layout of the main window: Panels reads the subdivision's settings and the
// contract kinds, asks branch_layout what the branch wants and applies it.
#include "calc/form1.h"

#include "calc/avia_tab.h"
#include "calc/cargo_tab.h"
#include "calc/dago_tab.h"
#include "calc/dago_wrap_check_box.h"
#include "calc/frame_panels.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/rjd_tab.h"
#include "calc/vzn_tab.h"
#include "calc/vzr_tab.h"
#include "platform/data/filter.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "rules/printing/form_offsets.h"
#include "shell/branch_layout.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

using vlt::data::Dataset;
using vlt::data::Filter;
namespace branch = vlt::shell::branch;

namespace {

void showAll(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        if (w)
            w->setVisible(shown);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        if (w)
            w->setEnabled(enabled);
}

// Unticking first, then disabling: the box's handler sees the change while it may act.
void apply(QCheckBox* box, const branch::BoxChange& change)
{
    if (change.checked)
        box->setChecked(*change.checked);
    if (change.enabled)
        box->setEnabled(*change.enabled);
}

// A plain list keeps the user's choice when the branch gives it the same items; new items
// leave it without a choice. Setting a plain list's items runs no handler.
void setItems(QComboBox* combo, const QStringList& items)
{
    QStringList now;
    for (int i = 0; i < combo->count(); ++i)
        now << combo->itemText(i);
    if (now == items)
        return;
    const QString chosen = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(chosen.isEmpty() ? -1 : int(items.indexOf(chosen)));
}

// The tariff rows of the branch only, in key order (or the order given).
void filterTariff(Dataset* table, const Filter& filter, const QString& order = QStringLiteral("Kod"))
{
    table->open();
    table->clearFilter();
    table->setFilter(filter);
    table->setSort({order});
}

branch::Input readInput(TDataModule20* dm)
{
    branch::Input in;
    Dataset* q = dm->ADOQueryNastroyki;
    in.mfil = q->asString(QStringLiteral("MFil"));
    in.filial = int(q->asInt(QStringLiteral("Filial")));
    in.gorod = q->asString(QStringLiteral("Gorod"));
    in.predstav = q->asString(QStringLiteral("Predstav"));
    in.orgPrefix = q->asString(QStringLiteral("Prefix"));

    Dataset* settings = dm->ADOTableNastroyki;
    settings->open();
    in.manualDagoPremium = settings->asBool(QStringLiteral("A"));
    in.receiptDateEditable = settings->asBool(QStringLiteral("PR1"));

    Dataset* vd = dm->ADOQueryVD;
    for (int kind = branch::KASKO; kind <= branch::Receipt; ++kind) {
        vd->close();
        vd->setParam(QStringLiteral("VD"), kind);
        vd->open();
        if (vd->isEmpty())
            continue;
        in.kind(kind).prefix = vd->asString(QStringLiteral("Prefix"));
        in.kind(kind).offsetMm = int(vd->asInt(QStringLiteral("Ots")));
    }
    vd->close();
    return in;
}

} // namespace

void TForm1::Panels()
{
    TDataModule20* dm = DataModule20;
    TKaskoCalcPage* kc = kasko->calc;
    TKaskoDataPage* kd = kasko->data;

    // 1. The settings with the subdivision, as they stand now.
    dm->ADOQueryNastroyki->close();
    dm->ADOQueryNastroyki->open();
    const branch::Input in = readInput(dm);
    const branch::Layout L = branch::layoutFor(in);

    // 2. Caption, territory factor, representative.
    setWindowTitle(L.caption);
    kc->Edit155->setText(dm->ADOQueryNastroyki->asString(QStringLiteral("Kt")));
    kd->EditMail->setText(dm->ADOQueryNastroyki->asString(QStringLiteral("Mail")));

    // 3. Year of manufacture or age of the vehicle.
    kc->Label4->setText(L.ageList.label.text);
    kc->ComboBox3->setToolTip(L.ageList.label.hint);
    setItems(kc->ComboBox3, L.ageList.items);
    kc->ComboBox3->setMaxVisibleItems(int(L.ageList.items.size()));

    // 4. The model's tariff and anti-theft groups in the branch's columns.
    kc->DBEdit33->setDataSource(dm->DataSourceTS, L.tsGroupColumn);
    kc->DBEdit34->setDataSource(dm->DataSourceTS, L.tsRequirementColumn);

    // 5. KASKO factors on screen.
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

    // 6. Tariff rows of the branch (owner regions: of the subdivision) and the default rows.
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

    // 7. Branch switches of the product tabs.
    {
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
        if (QAction* item = menu[QStringLiteral("M_A")])
            item->setText(s.inspectionMenuItem);
        frame->Label154->setText(s.inspectionLink);
        enableAll({kc->RadioGroup2, kd->Label110, kd->Edit74}, s.wearEnabled);
        showAll({kc->CheckBox3, kc->PanPUS, kc->Pan_Det}, s.economyOptionShown);
        enableAll({dago->CheckBox39, dago->CheckBox40}, s.dagoTaxiEnabled);
        kc->CheckBoxNSK->setChecked(s.accidentAddOn);
        if (dago->RadioGroup12->items() != s.dagoExperienceItems) {
            // The stored choice means the same band in every branch: it stays, quietly.
            const int chosen = dago->RadioGroup12->itemIndex();
            const QSignalBlocker quiet(dago->RadioGroup12);
            dago->RadioGroup12->setItems(s.dagoExperienceItems);
            dago->RadioGroup12->setItemIndex(chosen);
        }
        showAll({dago->Label313, dago->Edit78}, s.worstKbmShown);
        // Rebuilt from the whole list every time, so a second run removes nothing more.
        setItems(vzr->ComboBox18, branch::programmeAItems(TVzrTab::programmeAItems(), s.programmeA3Offered));
    }

    // 8. Settings switches.
    if (L.settings.manualDagoPremium) {
        dago->CheckBox41->setEnabled(true);
    } else {
        dago->CheckBox41->setChecked(false);
        dago->CheckBox41->setEnabled(false);
    }
    vzn->DBDateTimeVznDate->setReadOnly(L.settings.receiptDateReadOnly);
    vzr->DBDateTimeVZRDate->setReadOnly(L.settings.vzrIssueDateReadOnly);

    // 9. Series of every product and the top offsets of the policy forms.
    PrefixOrg = L.series.prefixOrg;
    PrefixKASKO = L.series.prefixKASKO;
    cargo->EditSerGruz->setText(L.series.cargo);
    dago->EditSerDAGO->setText(L.series.dago);
    vzr->EditSerVZR->setText(L.series.vzr);
    ns->EditSerNS->setText(L.series.ns);
    avia->EditSerAVIA->setText(L.series.avia);
    rjd->EditSerRJD->setText(L.series.rjd);
    vzn->EditSerVzn->setText(L.series.receipt);
    vlt::printing::formOffsets() = L.offsets;

    // 10.
    NeedPanels = false;
}
