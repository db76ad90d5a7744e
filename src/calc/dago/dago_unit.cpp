#include "calc/dago/dago_unit.h"

#include "calc/dago/dago_tab.h"
#include "calc/dago/dago_wrap_check_box.h"
#include "calc/frame/frame_panels.h"
#include "calc/frame/save_command.h"
#include "calc/frame/save_values.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"
#include "calc/reopen.h"
#include "rules/shell/branch_layout.h"
#include "rules/shell/date_routines.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QSignalBlocker>

using vlt::data::Dataset;

namespace vlt::calc {

const ProductFacts& dagoFacts()
{
    static const ProductFacts f = [] {
        ProductFacts f;
        f.tab = DAGO;
        f.contractTable = QStringLiteral("DogovorDAGO");
        f.policyholderPanel = true;
        f.objectRow = true;
        f.printItems = {QStringLiteral("M_P"), QStringLiteral("M_Kv")};
        f.receiptKind = 2;
        f.savedMessage = QStringLiteral("Договор ДАГО и квитанция на получение СП успешно сохранены в БД!");
        f.changedMessage = QStringLiteral("Изменения успешно внесены в договор ДАГО!");
        return f;
    }();
    return f;
}

namespace {

class TDagoUnit : public ProductUnit {
public:
    explicit TDagoUnit(TForm1* form) : ProductUnit(form, dagoFacts()) {}

    TDagoTab* d() const { return form_->dago; }

    liverow::Handle liveRow() const override
    {
        return {DataModule20->ADOTableDogovorDAGO, d()->EditSerDAGO, d()->EditNumDAGO};
    }
    void defaultTimes(const QDateTime& now) override
    {
        defaultTime(d()->MaskEditDAGO, now);
        defaultTime(d()->MaskEdit2, now);
    }
    // The vehicle goes into the DAGO row too.
    void bindPanel() override
    {
        ProductUnit::bindPanel();
        bindLookup(form_->frame->DBLookupObject, DataModule20->DataSourceDogovorDAGO, QStringLiteral("Object"));
    }
    void applyBranch(const vlt::shell::branch::Layout& l) override
    {
        const vlt::shell::branch::Switches& s = l.switches;
        vlt::widgets::enableAll({d()->CheckBox39, d()->CheckBox40}, s.dagoTaxiEnabled);
        if (d()->RadioGroup12->items() != s.dagoExperienceItems) {
            // The stored choice means the same band in every branch: it stays, quietly.
            const int chosen = d()->RadioGroup12->itemIndex();
            const QSignalBlocker quiet(d()->RadioGroup12);
            d()->RadioGroup12->setItems(s.dagoExperienceItems);
            d()->RadioGroup12->setItemIndex(chosen);
        }
        vlt::widgets::showAll({d()->Label313, d()->Edit78}, s.worstKbmShown);
        // Unticked before it is disabled, so that its handler still acts.
        if (l.settings.manualDagoPremium) {
            d()->CheckBox41->setEnabled(true);
        } else {
            d()->CheckBox41->setChecked(false);
            d()->CheckBox41->setEnabled(false);
        }
        d()->EditSerDAGO->setText(l.series.dago);
    }
    void markRequired() override { form_->ZapDAGO(); }
    void compute() override { d()->RaschetDAGO(); }

    save::Verdict checkSave() override
    {
        return save::checkDago(save::dagoSnapshot(form_), save::context(form_, tab()));
    }
    // The issue time is the save's minute.
    void showForSave(const QDateTime& now) override
    {
        d()->MaskEditDAGO->setText(now.toString(QStringLiteral("hh:mm")));
    }
    QList<save::Source> saveSources() const override { return save::dagoSources(form_); }
    ReceiptControls receiptControls() const override { return {d()->EditKvitDAGO, d()->CB_KassaDAGO, d()->LabelSpD}; }

    void resetForNewCalculation(const QString&) override
    {
        SrokMes = 12;
        d()->DBDateTimeDAGOpo->setValue(CalcSrokPo(d()->DBDateTimeDAGOs->date()));
        d()->PrMsgDAGO = false;
    }
    void emptyPendingKeys() override
    {
        ProductUnit::emptyPendingKeys();
        form_->frame->DBLookupObject->setKeyValue(0);
    }

    void reopen(Dataset* row) override { calc::reopen::dago(form_, row); }

    ReceiptPrint receiptPrint() const override
    {
        return {DataModule20->ADOTableDogovorDAGO, DataModule20->ADOQueryDAGO, {}, d()->EditSerDAGO, d()->EditNumDAGO,
                d()->DBDateTimeDAGODate, d()->EditKvitDAGO, d()->CB_KassaDAGO, d()->LabelSpD->text(), d()->EditNumDAGO};
    }
    Dataset* policyQuery() const override { return DataModule20->ADOQueryDAGO; }
};

} // namespace

ProductUnit* makeDagoUnit(TForm1* form) { return new TDagoUnit(form); }

} // namespace vlt::calc
