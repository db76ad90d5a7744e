// The special conditions of the KASKO data page: OsUsl reads the options, deductibles and
// drivers into rules/kasko/kasko_conditions, writes Memo12 and carries out a creditor bank's
// correction, which computes the premium again.
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/dialogs.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "rules/kasko/kasko_conditions.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;

void TKaskoCalcPage::RadioGroup9Click() { OsUsl(); }

void TKaskoCalcPage::OsUsl()
{
    if (PrOpen.KASKO)
        return;
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    TDataModule20* dm = DataModule20;
    ConditionsInput in;
    in.branch = currentBranch();
    in.filial = currentFilial();
    in.bankKey = keyOr(d->DBL_Banks, 0);
    if (in.bankKey != 0)
        in.bankText = text(dm->ADOTableBanks, "OsUsl");
    in.driversIndex = ComboBox11->currentIndex();
    in.category = integer(dm->ADOTableTS, "CatTS");
    in.variantKey = keyOr(DBL_VarStrah, -1);
    in.modelGroup = GrModel;
    in.label39 = Label39->text();
    in.label35 = Label35->text();
    in.deductibleKind = TFNFran::kindIndex();
    in.dealerRepair = CheckBox2->isChecked();
    in.outsideDealer = CheckBox10->isChecked();
    in.accident = CheckBoxNSK->isChecked();
    in.halfPrice = CheckBox29->isChecked();
    in.totalKasko = CheckBox6->isChecked();
    in.winter2017 = CheckBox7->isChecked();
    in.untilFirstLoss = CheckBox8->isChecked();
    in.value = Edit5->text();
    in.prolongationVariant = CB_VarProl->currentIndex();
    in.prolongationCategory = CB_CatProl->currentIndex();
    in.previousDeductible = Edit86->text();
    for (int r = 1; r <= TKaskoDataPage::DriverRows; ++r) {
        const auto cell = [&](int c) { return d->StringGridKASKO->cell(c, r); };
        if (cell(TKaskoDataPage::ColFio).isEmpty())
            in.drivers << std::nullopt;
        else
            in.drivers << ConditionDriver{cell(TKaskoDataPage::ColFio), cell(TKaskoDataPage::ColAge),
                                          cell(TKaskoDataPage::ColStaz), cell(TKaskoDataPage::ColFran),
                                          cell(TKaskoDataPage::ColDataStaz)};
    }
    in.purposeKey = keyOr(DBL_CelIsp, 0);
    in.economyNoDeductible = CheckBox3->isChecked();
    in.inspectionIndex = d->RadioGroup9->itemIndex();
    in.riskIndex = ComboBox14->currentIndex();
    in.sumKindIndex = RadioGroup6->itemIndex();
    in.paymentKey = keyOr(DBL_Rass, 0);
    // The computation a correction starts writes the conditions itself; should the correction
    // not take (the branch lacks the variant), that run must not correct again.
    in.allowCorrection = !correcting_;

    const ConditionsResult r = specialConditions(in);
    d->Memo12->setPlainText(r.lines.join(QLatin1Char('\n')));
    if (r.correction == BankCorrection::None)
        return;
    correcting_ = true;
    const auto done = qScopeGuard([this] { correcting_ = false; });
    vlt::dlg::message(r.message);
    if (r.correction == BankCorrection::EconomyToStandard) {
        DBL_VarStrah->setKeyValue(1);
    } else {
        ComboBox14->setCurrentIndex(0);
        RadioGroup6->setItemIndex(0);
        DBL_Rass->setKeyValue(0);
        CheckBox16->setChecked(false);
    }
    RaschetKASKO();
    RassKASKO();
}
