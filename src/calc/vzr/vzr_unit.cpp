#include "calc/vzr/vzr_unit.h"

#include "calc/frame/save_command.h"
#include "calc/frame/save_values.h"
#include "calc/vzr/vzr_tab.h"
#include "calc/reopen.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/form_builder.h"
#include "rules/shell/branch_layout.h"
#include "rules/vzr/vzr_premium.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>

using vlt::data::Dataset;

namespace vlt::calc {

const ProductFacts& vzrFacts()
{
    static const ProductFacts f = [] {
        ProductFacts f;
        f.tab = VZR;
        f.contractTable = QStringLiteral("DogovorVZR");
        f.policyholderPanel = true;
        f.printItems = {QStringLiteral("M_U"), QStringLiteral("M_P"), QStringLiteral("M_Kv")};
        f.ownPrintItems = {QStringLiteral("M_U")};
        f.emptyNumber = QStringLiteral("000");
        f.travelAgencyProduct = true;
        // New calculation numbers from the blanks in subdivisions 10, 13 and 18 with the
        // setting on; only subdivision 13 uses its blanks up.
        f.newCalculationBlank = {false, true, {}, {10, 13, 18}};
        f.usedBlank = {false, false, {}, {13}};
        f.noPremiumStopsPrinting = true;
        f.receiptKind = 3;
        f.personsGridName = QStringLiteral("StringGridVZR");
        f.personsLastRow = 4;
        f.personsKontrColumn = 5;
        // The programme А premium only when its cell is filled.
        f.personColumns = {{QStringLiteral("KA2"), 2}, {QStringLiteral("KA6"), 3}, {QStringLiteral("SP"), 4, true}};
        f.savedMessage = QStringLiteral("Договор ВЗР и квитанция на получение СП успешно сохранены в БД!");
        f.changedMessage = QStringLiteral("Изменения успешно внесены в договор ВЗР!");
        return f;
    }();
    return f;
}

namespace {

class TVzrUnit : public ProductUnit {
public:
    explicit TVzrUnit(TForm1* form) : ProductUnit(form, vzrFacts()) {}

    TVzrTab* v() const { return form_->vzr; }

    liverow::Handle liveRow() const override { return {DataModule20->ADOTableDogovorVZR, v()->EditSerVZR, v()->EditNumVZR}; }
    void defaultTimes(const QDateTime& now) override { defaultTime(v()->MaskEditVZR, now); }
    void applyBranch(const vlt::shell::branch::Layout& l) override
    {
        // Rebuilt from the whole list every time, so a second run removes nothing more.
        vlt::widgets::replaceItems(v()->ComboBox18, vlt::shell::branch::programmeAItems(
                                                        vlt::calc::vzr::programmeAItems(), l.switches.programmeA3Offered));
        v()->DBDateTimeVZRDate->setReadOnly(l.settings.vzrIssueDateReadOnly);
        v()->EditSerVZR->setText(l.series.vzr);
    }
    void markRequired() override { form_->ZapVZR(); }
    void compute() override { v()->RaschetVZR(); }

    save::Verdict checkSave() override { return save::checkVzr(save::vzrSnapshot(form_), save::context(form_, tab())); }
    QList<save::Source> saveSources() const override { return save::vzrSources(form_); }
    ReceiptControls receiptControls() const override { return {v()->EditKvitVZR, v()->CB_KassaVZR, v()->LabelSpV}; }
    const vlt::widgets::StringGrid* personsGrid() const override { return v()->StringGridVZR; }

    void resetForNewCalculation(const QString&) override { v()->DelVZRLica(); }

    void reopen(Dataset* row) override { calc::reopen::vzr(form_, row); }

    ReceiptPrint receiptPrint() const override
    {
        return {DataModule20->ADOTableDogovorVZR, DataModule20->ADOQueryVZR, {}, v()->EditSerVZR, v()->EditNumVZR,
                v()->DBDateTimeVZRDate, v()->EditKvitVZR, v()->CB_KassaVZR, v()->LabelSpV->text(), v()->EditNumVZR};
    }
    Dataset* policyQuery() const override { return DataModule20->ADOQueryVZR; }
    // The factors and premiums follow the travellers before anything is printed.
    void beforePrint() override { v()->GridVZR(); }
};

} // namespace

ProductUnit* makeVzrUnit(TForm1* form) { return new TVzrUnit(form); }

} // namespace vlt::calc
