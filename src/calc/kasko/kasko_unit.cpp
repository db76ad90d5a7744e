#include "calc/kasko/kasko_unit.h"

#include "calc/kasko/nfran.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/save_command.h"
#include "calc/frame/save_values.h"
#include "platform/data/filter.h"
#include "registries/pick_roles.h"
#include "calc/reopen.h"
#include "rules/printing/receipts.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using vlt::data::Dataset;
using vlt::data::Filter;

namespace vlt::calc {

const ProductFacts& kaskoFacts()
{
    static const ProductFacts f = [] {
        ProductFacts f;
        f.tab = KASKO;
        f.contractTable = QStringLiteral("DogovorKASKO");
        f.objectRow = true;
        f.calculationRow = true;
        f.printItems = {QStringLiteral("M_K"), QStringLiteral("M_Z"), QStringLiteral("M_P"), QStringLiteral("M_PRFB"),
                        QStringLiteral("M_D"), QStringLiteral("M_A"), QStringLiteral("M_Kv")};
        f.ownPrintItems = {QStringLiteral("M_K"), QStringLiteral("M_Z"), QStringLiteral("M_PRFB"), QStringLiteral("M_D"),
                           QStringLiteral("M_A")};
        // Numbered from the blanks in Nizhny Novgorod, once its data page is reached.
        f.usedBlank = {false, false, QStringLiteral("NN"), {}};
        f.newCalculationCancelsUnnumbered = true;
        f.receiptKind = 0;
        f.personsGridName = QStringLiteral("StringGridKASKO");
        f.personsLastRow = 5;
        f.personsKontrColumn = 4;
        f.personColumns = {{QStringLiteral("SP"), 3}};
        f.savedMessage = QStringLiteral("Договор КАСКО и квитанция на получение СП успешно сохранены в БД!");
        f.changedMessage = QStringLiteral("Изменения успешно внесены в договор КАСКО!");
        return f;
    }();
    return f;
}

namespace {

class TKaskoUnit : public ProductUnit {
public:
    explicit TKaskoUnit(TForm1* form) : ProductUnit(form, kaskoFacts()) {}

    TKaskoTab* k() const { return form_->kasko; }

    liverow::Handle liveRow() const override
    {
        return {DataModule20->ADOTableDogovorKASKO, k()->data->EditSerKASKO, k()->data->EditNumKASKO};
    }
    vlt::widgets::DBLookupCombo* partyLookup() const override { return k()->data->DBLookupPriobretatel; }
    // Its page routine lays out the panel, inserts the row from the data page once a premium
    // exists and colours the tab.
    void layOutFrame(const QDateTime&) override { form_->PageKASKO(); }
    void enableSheet(bool enabled) override
    {
        k()->TabKaskoRaschet->setEnabled(enabled);
        k()->TabKaskoData->setEnabled(enabled);
    }
    void applyBranch(const vlt::shell::branch::Layout& l) override { applyKaskoBranch(form_, l); }
    void markRequired() override { form_->ZapKASKO(); }
    void compute() override { k()->calc->RaschetKASKO(); }

    save::Verdict checkSave() override
    {
        compute();
        return save::checkKasko(save::kaskoSnapshot(form_), save::context(form_, tab()));
    }
    void showForSave(const QDateTime&) override { k()->PageControl2->setCurrentIndex(1); }
    QList<save::Source> saveSources() const override { return save::kaskoSources(form_); }
    ReceiptControls receiptControls() const override
    {
        TKaskoDataPage* d = k()->data;
        return {d->EditKvitKASKO, d->CB_KassaKASKO, d->Edit81};
    }
    const vlt::widgets::StringGrid* personsGrid() const override { return k()->data->StringGridKASKO; }

    void showSaved() override { k()->data->ScrollBox1->verticalScrollBar()->setValue(0); }

    void resetForNewCalculation(const QString& mfil) override
    {
        Dataset* kbm = DataModule20->ADOTableKbmKASKO;
        kbm->open();
        if (kbm->state() == Dataset::State::Browse) {
            kbm->setFilter(Filter::eq(QStringLiteral("MFil"), mfil));
            kbm->setSort({QStringLiteral("Kod")});
        }
        PrMsgRegKASKO = PrMsgSkidKASKO = PrMsgPredKASKO = PrMsgMinKASKO = false;
        StrahInVod = false;
        KItogKASKO = 0;
        if (FNFran)
            FNFran->clearChoice();
        k()->calc->DelKASKOLica();
        k()->calc->KolVod();
        k()->calc->lockExperienceAndAge();
    }
    // Its row is given up when unnumbered, and keeps its keys otherwise.
    void emptyPendingKeys() override {}

    void reopen(Dataset* row) override { calc::reopen::kasko(form_, row); }
    void reopenFlags(bool view) override
    {
        if (view)
            StrahInVod = false;
        PrMsgRegKASKO = true;
        PrMsgSkidKASKO = false;
        KItogKASKO = 0;
    }
    void scrollToTop() override
    {
        for (QScrollArea* a : k()->findChildren<QScrollArea*>())
            a->ensureVisible(0, 0);
    }

    Dataset* policyQuery() const override { return DataModule20->ADOQueryKASKO; }
    ReceiptPrint receiptPrint() const override
    {
        TKaskoDataPage* d = k()->data;
        return {DataModule20->ADOTableDogovorKASKO, DataModule20->ADOQueryKASKO, QStringLiteral("t1_"), d->EditSerKASKO,
                d->EditNumKASKO, d->DBDateTimeKASKODate, d->EditKvitKASKO, d->CB_KassaKASKO, d->Edit81->text(),
                d->EditNumKASKO};
    }
    void completeReceipt(vlt::printing::ReceiptInput& in, bool pr1) const override
    {
        ProductUnit::completeReceipt(in, pr1);
        Dataset* rass = DataModule20->ADOTableRass;
        in.firstOfSeveral = rass->isActive() && !rass->isEmpty() && rass->asInt(QStringLiteral("M2")) != 0;
    }
    void beforeReceipt() override { k()->calc->RassKASKO(); }
};

} // namespace

ProductUnit* makeKaskoUnit(TForm1* form) { return new TKaskoUnit(form); }

} // namespace vlt::calc
