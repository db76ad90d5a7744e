#include "calc/ns/ns_unit.h"

#include "calc/kasko/kasko_premium_globals.h"
#include "calc/ns/ns_tab.h"
#include "calc/frame/save_command.h"
#include "calc/frame/save_values.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "calc/reopen.h"
#include "rules/shell/branch_layout.h"
#include "rules/shell/date_routines.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>

using vlt::data::Dataset;

namespace vlt::calc {

const ProductFacts& nsFacts()
{
    static const ProductFacts f = [] {
        ProductFacts f;
        f.tab = NS;
        f.contractTable = QStringLiteral("DogovorNS");
        f.policyholderPanel = true;
        f.printItems = {QStringLiteral("M_P"), QStringLiteral("M_Kv")};
        // Moscow numbers at New calculation whatever the blanks setting says.
        f.newCalculationBlank = {false, false, QStringLiteral("Msk"), {}};
        f.usedBlank = {false, false, QStringLiteral("Msk"), {}};
        f.receiptKind = 4;
        f.personsGridName = QStringLiteral("StringGridNS");
        f.personsLastRow = 6;
        f.personsKontrColumn = 2;
        f.savedMessage = QStringLiteral("Договор НС и квитанция на получение СП успешно сохранены в БД!");
        f.changedMessage = QStringLiteral("Изменения успешно внесены в договор НС!");
        return f;
    }();
    return f;
}

namespace {

class TNsUnit : public ProductUnit {
public:
    explicit TNsUnit(TForm1* form) : ProductUnit(form, nsFacts()) {}

    TNsTab* n() const { return form_->ns; }

    liverow::Handle liveRow() const override { return {DataModule20->ADOTableDogovorNS, n()->EditSerNS, n()->EditNumNS}; }
    void defaultTimes(const QDateTime& now) override { defaultTime(n()->MaskEditNS, now); }
    void applyBranch(const vlt::shell::branch::Layout& l) override { n()->EditSerNS->setText(l.series.ns); }
    void markRequired() override { form_->ZapNS(); }
    void compute() override { n()->RassNS(); }

    save::Verdict checkSave() override { return save::checkNs(save::nsSnapshot(form_), save::context(form_, tab())); }
    QList<save::Source> saveSources() const override { return save::nsSources(form_); }
    // Its receipt records the whole premium.
    ReceiptControls receiptControls() const override { return {n()->EditKvitNS, n()->CB_KassaNS, n()->LabelSpN}; }
    const vlt::widgets::StringGrid* personsGrid() const override { return n()->StringGridNS; }

    void resetForNewCalculation(const QString&) override
    {
        SrokMes = 12;
        n()->DBDateTimeNSpo->setValue(CalcSrokPo(n()->DBDateTimeNSs->date()));
        n()->RassNS();
        n()->DelNSLica();
    }
    void emptyPendingKeys() override
    {
        ProductUnit::emptyPendingKeys();
        n()->DBLookupVigNS->setKeyValue(0);
    }

    void reopen(Dataset* row) override { calc::reopen::ns(form_, row); }
    void reopenFlags(bool view) override
    {
        if (view)
            PrMsgRegKASKO = true;
    }

    ReceiptPrint receiptPrint() const override
    {
        return {DataModule20->ADOTableDogovorNS, DataModule20->ADOQueryNS, QStringLiteral("t1_"), n()->EditSerNS,
                n()->EditNumNS, n()->DBDateTimeNSDate, n()->EditKvitNS, n()->CB_KassaNS, n()->LabelSpN->text(),
                n()->EditNumNS};
    }
    Dataset* policyQuery() const override { return DataModule20->ADOQueryNS; }
};

} // namespace

ProductUnit* makeNsUnit(TForm1* form) { return new TNsUnit(form); }

} // namespace vlt::calc
