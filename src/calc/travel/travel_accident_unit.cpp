#include "calc/travel/travel_accident_unit.h"

#include "calc/travel/travel_accident_tab.h"
#include "calc/frame/save_command.h"
#include "calc/frame/save_values.h"
#include "platform/widgets/db_lookup_combo.h"
#include "calc/reopen.h"
#include "rules/shell/branch_layout.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>


using vlt::data::Dataset;

namespace vlt::calc {

namespace {

ProductFacts travelAccidentFacts(int tab, const QString& table, const QString& product)
{
    ProductFacts f;
    f.tab = tab;
    f.contractTable = table;
    f.policyholderPanel = true;
    f.printItems = {QStringLiteral("M_P"), QStringLiteral("M_Kv")};
    // Moscow numbers at New calculation whatever the blanks setting says.
    f.newCalculationBlank = {false, false, QStringLiteral("Msk"), {}};
    f.usedBlank = {false, false, QStringLiteral("Msk"), {}};
    f.noPremiumStopsPrinting = true;
    f.savedMessage = QStringLiteral("Договор %1 успешно сохранен в БД!").arg(product);
    f.changedMessage = QStringLiteral("Изменения успешно внесены в договор %1!").arg(product);
    return f;
}

// What differs between the two units beside their tab: the print query, the marking routine
// the Parts name, the snapshot of the save checks and the series of the branch layout.
struct Passenger {
    TTravelAccidentTab* TForm1::*tab = nullptr;
    Dataset* TDataModule20::*table = nullptr;
    Dataset* TDataModule20::*query = nullptr;
    void (TForm1::*zap)() = nullptr;
    save::TravelAccidentSnapshot (*snapshot)(TForm1*) = nullptr;
    QString vlt::shell::branch::Series::*series = nullptr;
    bool avia = true;
};

class TTravelAccidentUnit : public ProductUnit {
public:
    TTravelAccidentUnit(TForm1* form, const ProductFacts& facts, const Passenger& p)
        : ProductUnit(form, facts), p_(p) {}

    TTravelAccidentTab* t() const { return form_->*p_.tab; }

    Dataset* table() const { return DataModule20->*p_.table; }

    liverow::Handle liveRow() const override { return {table(), t()->EditSer, t()->EditNum}; }
    void applyBranch(const vlt::shell::branch::Layout& l) override { t()->EditSer->setText(l.series.*p_.series); }
    void markRequired() override { (form_->*p_.zap)(); }
    // The premium is the chosen programme's.
    void compute() override { t()->ComboBoxProgChange(); }

    save::Verdict checkSave() override
    {
        return save::checkTravelAccident(p_.snapshot(form_), save::context(form_, tab()));
    }
    QList<save::Source> saveSources() const override { return save::passengerSources(form_, tab()); }
    ReceiptControls receiptControls() const override { return {t()->EditKvit, t()->CB_Kassa, nullptr}; }

    void emptyPendingKeys() override
    {
        ProductUnit::emptyPendingKeys();
        t()->DBLookupZastr->setKeyValue(0);
    }

    void reopen(Dataset* row) override { calc::reopen::passenger(form_, row, p_.avia); }

    Dataset* policyQuery() const override { return DataModule20->*p_.query; }
    // Its receipt is paid in cash only.
    ReceiptPrint receiptPrint() const override
    {
        return {table(), policyQuery(), QStringLiteral("t1_"), t()->EditSer, t()->EditNum, t()->DBDateTimeDate,
                t()->EditKvit, nullptr, t()->LabelSp->text(), t()->EditNum};
    }

private:
    Passenger p_;
};

} // namespace

const ProductFacts& aviaFacts()
{
    static const ProductFacts f = travelAccidentFacts(AVIA, QStringLiteral("DogovorAVIA"), QStringLiteral("АВИА"));
    return f;
}

const ProductFacts& rjdFacts()
{
    static const ProductFacts f = travelAccidentFacts(RJD, QStringLiteral("DogovorRJD"), QStringLiteral("РЖД"));
    return f;
}

ProductUnit* makeAviaUnit(TForm1* form)
{
    return new TTravelAccidentUnit(form, aviaFacts(),
                                   {&TForm1::avia, &TDataModule20::ADOTableDogovorAVIA, &TDataModule20::ADOQueryAVIA, &TForm1::ZapAVIA, save::aviaSnapshot,
                                    &vlt::shell::branch::Series::avia, true});
}

ProductUnit* makeRjdUnit(TForm1* form)
{
    return new TTravelAccidentUnit(form, rjdFacts(),
                                   {&TForm1::rjd, &TDataModule20::ADOTableDogovorRJD, &TDataModule20::ADOQueryRJD, &TForm1::ZapRJD, save::rjdSnapshot,
                                    &vlt::shell::branch::Series::rjd, false});
}

} // namespace vlt::calc
