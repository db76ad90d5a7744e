// The KASKO premium computation of the calculation page: RaschetKASKO reads the page, the data
// page and the current rows of the tariff tables into the calculator (calc/kasko_premium),
// shows its notes and asks its question in order, and writes the result back. Writing goes
// through the controls, so their handlers run as they do for the user.
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "rules/kasko/kasko_addons.h"
#include "rules/kasko/kasko_premium.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;
using vlt::data::Dataset;
using vlt::widgets::DBLookupCombo;

void TKaskoCalcPage::connectRaschet()
{
    connect(form_->frame->Image7, &vlt::widgets::ImageButton::clicked, this, vlt::guarded([this] { Image7Click(); }));
}

void TKaskoCalcPage::Image7Click() { RaschetKASKO(); }

void TKaskoCalcPage::RaschetKASKO()
{
    TDataModule20* dm = DataModule20;
    TKaskoDataPage* data = form_ && form_->kasko ? form_->kasko->data : nullptr;
    Dataset* org = dm->ADOQueryNastroyki;
    org->open();

    // The factor edits of GroupBox3 and the three typed ones.
    QHash<QString, QLineEdit*> edits = factorEdits();
    // The typed ones sit beside their boxes, some outside the page.
    for (QLineEdit* typed : {Edit70, Edit156, Edit76})
        edits.insert(typed->objectName(), typed);

    KaskoPremiumInput in;
    in.branch = hasRow(org) ? branchFromCode(org->asString(QStringLiteral("MFil"))) : Branch::Unknown;
    in.filial = integer(org, "Filial");
    dm->ADOTableNastroyki->open();
    in.officeMode = flag(dm->ADOTableNastroyki, "PR1");
    in.org = {text(org, "Knov"), text(org, "Kfv"), text(org, "Kss"), text(org, "Kr"), text(org, "Kb"),
              text(org, "Kz"),   text(org, "Kp"),  text(org, "Krf"), text(org, "Kff"), text(org, "Ki"),
              real(org, "mspo"), real(org, "mspi")};
    in.flags = {PrMsgSkidKASKO, PrMsgRegKASKO, PrMsgPredKASKO, PrMsgMinKASKO};
    // The address is read only when the inspection question may come.
    if (in.filial == 1 && !PrMsgPredKASKO)
        in.applicationsMail = vlt::settings::load(ProgPath).applicationsMail;

    in.value = Edit5->text();
    in.riskIndex = ComboBox14->currentIndex();
    in.producerIndex = ComboBox16->currentIndex();
    in.yearIndex = ComboBox3->currentIndex();
    in.newVehicle = CheckBox28->isChecked();
    in.wearIndex = RadioGroup2->itemIndex();
    in.requiredGroup = DBEdit3->text();
    in.category = integer(dm->ADOTableTS, "CatTS");
    in.modelGroup = GrModel;
    if (hasRow(dm->ADOTableGP))
        for (const QString& f : dm->ADOTableGP->fieldNames())
            in.gpRow.insert(f, dm->ADOTableGP->text(f));
    in.labelB = LabelB->text();
    in.satelliteAlarm = CheckBox38->isChecked();
    in.pusIndex = RadioGroupPUS->itemIndex();
    in.repairOutsideDealer = CheckBox10->isChecked();
    in.repairAtDealer = CheckBox2->isChecked();
    in.rightHandDrive = CheckBox25->isChecked();
    in.refrigerator = CheckBox27->isChecked();
    in.autostart = data && data->CheckBoxAZ->isChecked();
    in.autostartRefused = autostartRefused(in.branch, in.autostart, in.producerIndex, in.requiredGroup);

    in.contractSign = CB_Priznak->currentIndex();
    in.variantKey = keyOr(DBL_VarStrah, -1);
    in.variantKh = text(dm->ADOTableVarStrah, "Kh");
    in.paymentKey = keyOr(DBL_Rass, 0);
    in.paymentKe = text(dm->ADOTableRass, "Ke");
    Dataset* term = dm->ADOTableSrokStrah;
    in.term = {keyOr(DBL_SrokStrah, -1), flag(term, "Kred"), text(term, "Ks"), integer(term, "Let")};
    in.economyNoDeductible = CheckBox3->isChecked();
    in.sumKindIndex = RadioGroup6->itemIndex();
    in.lossOfValueIndex = RG_UTS->itemIndex();
    in.compensationIndex = RadioGroup7->itemIndex();
    Dataset* cel = dm->ADOTableCelIsp;
    in.purpose = {flag(cel, "Usl"), text(cel, "Kc"), real(cel, "Fran")};
    in.region = {text(dm->ADOTableRegSobst, "Krs"), real(dm->ADOTableRegSobst, "Fran")};
    in.regionConditionIndex = ComboBoxRSU->currentIndex();
    in.transfer = CheckBox11->isChecked();
    in.kbmKey = keyOr(DBL_KbmKASKO, 0);
    in.kbm = {text(dm->ADOTableKbmKASKO, "Ko"), text(dm->ADOTableKbmKASKO, "Kvk2017")};

    in.driversIndex = ComboBox11->currentIndex();
    in.experience = {text(dm->ADOTableStaz, "K"), real(dm->ADOTableStaz, "Fran"), real(dm->ADOTableStaz, "PerF")};
    in.experienceConditionIndex = ComboBox17->currentIndex();
    in.age = {text(dm->ADOTableAge, "K"), real(dm->ADOTableAge, "Fran"), real(dm->ADOTableAge, "PerF")};
    in.ageConditionIndex = ComboBox23->currentIndex();

    in.totalKasko = CheckBox6->isChecked();
    in.winter2017 = CheckBox7->isChecked();
    in.untilFirstLoss = CheckBox8->isChecked();
    in.halfPrice = CheckBox29->isChecked();
    in.forParents = CheckBox46->isChecked();
    in.noDeductibleTotalTheft = CheckBox44->isChecked();
    in.changeableSum = CheckBox9->isChecked();
    in.coverZone = CheckBox1->isChecked();
    in.zoneIndex = ComboBox2->currentIndex();
    in.prolongationFactor = CheckBox45->isChecked();
    in.commercialFactor = CheckBox20->isChecked();
    in.commissionFactor = CheckBox47->isChecked();

    in.optionalDeductible = CheckBox16->isChecked();
    Dataset* nfran = dm->ADOTableNFran;
    in.nfran = {text(nfran, "Kf"), real(nfran, "Fran"), real(nfran, "PrF"), integer(nfran, "VidTS")};
    if (const auto typed = TFNFran::typedAmount()) {
        in.manualDeductible = typed->first;
        in.manualDeductibleShown = typed->second;
    }
    in.label35 = Label35->text();

    in.prolongationVariant = CB_VarProl->currentIndex();
    in.prolongationCategory = CB_CatProl->currentIndex();
    in.previousVariant = CB_VarDS->currentIndex();
    in.previousPayment = CB_VarOpl->currentIndex();
    in.previousDeductible = Edit86->text();
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        in.factors.insert(it.key(), it.value()->text());

    const KaskoPremiumResult r = kaskoPremium(in);

    for (const Note& n : r.notes) {
        switch (n.kind) {
        case NoteKind::Message:
            vlt::dlg::message(n.text);
            break;
        case NoteKind::Warning:
            vlt::dlg::warning(n.text);
            break;
        case NoteKind::ApplicationQuestion:
            if (vlt::dlg::yesNo(n.text)) {
                if (!vlt::shell::openFile(ProgPath + kApplicationFile))
                    vlt::dlg::message(kNoteApplicationMissing);
            }
            break;
        }
    }
    PrMsgSkidKASKO = r.flags.skid;
    PrMsgRegKASKO = r.flags.reg;
    PrMsgPredKASKO = r.flags.pred;
    PrMsgMinKASKO = r.flags.min;
    if (!r.writes())
        return;

    // The variant change comes first: its rules run before the rest is shown, as they do in
    // the middle of the computation.
    if (r.variantKey)
        DBL_VarStrah->setKeyValue(*r.variantKey);
    for (auto it = r.factors.cbegin(); it != r.factors.cend(); ++it)
        if (QLineEdit* e = edits.value(it.key()); e && e->text() != it.value())
            e->setText(it.value());
    auto put = [](QLabel* l, const std::optional<QString>& t) {
        if (t)
            l->setText(*t);
    };
    put(LabelB, r.labelB);
    if (r.editTK)
        EditTK->setText(*r.editTK);
    put(LabelT, r.labelT);
    put(Label39, r.label39);
    put(Label35, r.label35);
    put(Label9, r.label9);
    put(LabelSpKO, r.labelSpKO);
    put(LabelSpK, r.labelSpK);
    if (r.kItog)
        KItogKASKO = *r.kItog;
    if (r.premium)
        PremKASKO = *r.premium;
    if (r.clearInstalments && data)
        for (QLineEdit* e : {data->Edit81, data->Edit82, data->Edit33, data->Edit34})
            e->clear();

    const bool computed = r.outcome == Outcome::Premium;
    if (computed) {
        SummDO();
        Label9->setText(vlt::text::grouped(PremKASKO + PremDO + PremNS) + QStringLiteral(" руб."));
    }
    if (r.enablePrinting && form_) {
        form_->frame->Image8->show();
        form_->frame->Label21->setEnabled(true);
        if (QMenu* print = form_->menu.menus.value(QStringLiteral("N_Print")))
            print->menuAction()->setEnabled(true);
        for (const char* item : {"M_K", "M_Z", "M_P", "M_PRFB"})
            if (QAction* a = form_->menu[QLatin1String(item)])
                a->setEnabled(true);
        PrRas.KASKO = true;
    }
    if (computed) {
        RassKASKO();
        OsUsl();
    }
}
