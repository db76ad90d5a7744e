#include "calc/receipts/receipts_unit.h"

#include "calc/frame/save_command.h"
#include "calc/frame/save_values.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/reopen.h"
#include "rules/printing/receipts.h"
#include "rules/shell/branch_layout.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include "app/windows.h"

using vlt::data::Dataset;

namespace vlt::calc {

const ProductFacts& receiptsFacts()
{
    static const ProductFacts f = [] {
        ProductFacts f;
        f.tab = Vzn;
        f.contractTable = QStringLiteral("Vznos");
        f.policyholderPanel = true;
        f.printItems = {QStringLiteral("M_Kv")}; // never "Полис"
        f.noPremiumStopsPrinting = true;
        f.receiptOnly = true;
        f.savedMessage = QStringLiteral("Квитанция успешно сохранена в БД!");
        f.changedMessage = QStringLiteral("Изменения успешно внесены в квитанцию!");
        return f;
    }();
    return f;
}

namespace {

class TReceiptsUnit : public ProductUnit {
public:
    explicit TReceiptsUnit(TForm1* form) : ProductUnit(form, receiptsFacts()) {}

    TVznTab* v() const { return form_->vzn; }

    liverow::Handle liveRow() const override { return {DataModule20->ADOTableVznos, v()->EditSerVzn, v()->EditNumVzn}; }
    void defaultTimes(const QDateTime& now) override { defaultTime(v()->MaskEditKvit, now); }
    void applyBranch(const vlt::shell::branch::Layout& l) override
    {
        v()->DBDateTimeVznDate->setReadOnly(l.settings.receiptDateReadOnly);
        v()->EditSerVzn->setText(l.series.receipt);
    }
    void markRequired() override { form_->ZapVzn(); }

    save::Verdict checkSave() override { return save::checkVzn(save::vznSnapshot(form_), save::context(form_, tab())); }
    QList<save::Source> saveSources() const override { return save::vznSources(form_); }

    // Its own number is the receipt's; the series and number are the contract's.
    ReceiptPrint receiptPrint() const override
    {
        return {DataModule20->ADOTableVznos, DataModule20->ADOQueryVznos, {}, v()->Edit43, v()->Edit44,
                v()->DBDateTimeVznDate, v()->EditNumVzn, nullptr, v()->Edit42->text(), v()->EditNumVzn, false};
    }
    void completeReceipt(vlt::printing::ReceiptInput& in, bool pr1) const override
    {
        in.kind = vlt::printing::receiptKindOfPayment(v()->CB_VidStrah->currentText(), v()->CB_NumVzn->currentText());
        in.typedTime = pr1;
        in.time = v()->MaskEditKvit->text();
        in.duplicate = v()->CB_KvitDubl->isChecked();
        in.replacedNumber = v()->Edit17->text();
        in.replacedDate = v()->DBDateTimeVznPred->value();
    }
    void changeStarted(bool officeMode) override { v()->MaskEditKvit->setReadOnly(!officeMode); }

    void reopen(Dataset* row) override { calc::reopen::receipt(form_, row); }
};

} // namespace

ProductUnit* makeReceiptsUnit(TForm1* form) { return new TReceiptsUnit(form); }

} // namespace vlt::calc
