#include "calc/travel/travel_accident_unit.h"

#include "calc/avia_tab.h"
#include "calc/rjd_tab.h"
#include "calc/save_command.h"
#include "calc/save_values.h"
#include "platform/widgets/db_lookup_combo.h"
#include "calc/reopen.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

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

// What differs between the two tabs: their controls, tables and routines.
struct Passenger {
    bool avia = true;
    std::function<liverow::Handle()> liveRow;
    std::function<vlt::widgets::DBLookupCombo*()> insured;
    std::function<ProductUnit::ReceiptControls()> receipt;
    std::function<ProductUnit::ReceiptPrint()> receiptPrint;
    std::function<Dataset*()> query;
    void (TForm1::*zap)() = nullptr;
    std::function<void()> programmeChanged;
};

class TTravelAccidentUnit : public ProductUnit {
public:
    TTravelAccidentUnit(TForm1* form, const ProductFacts& facts, Passenger p)
        : ProductUnit(form, facts), p_(std::move(p)) {}

    liverow::Handle liveRow() const override { return p_.liveRow(); }
    void markRequired() override { (form_->*p_.zap)(); }
    // The premium is the chosen programme's.
    void compute() override { p_.programmeChanged(); }

    save::Verdict checkSave() override
    {
        return save::checkTravelAccident(p_.avia ? save::aviaSnapshot(form_) : save::rjdSnapshot(form_),
                                         save::context(form_, tab()));
    }
    QList<save::Source> saveSources() const override { return save::passengerSources(form_, tab()); }
    ReceiptControls receiptControls() const override { return p_.receipt(); }

    void emptyPendingKeys() override
    {
        ProductUnit::emptyPendingKeys();
        p_.insured()->setKeyValue(0);
    }

    void reopen(Dataset* row) override { calc::reopen::passenger(form_, row, p_.avia); }

    Dataset* policyQuery() const override { return p_.query(); }
    ReceiptPrint receiptPrint() const override { return p_.receiptPrint(); }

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
    TAviaTab* t = form->avia;
    Passenger p;
    p.avia = true;
    p.liveRow = [t] { return liverow::Handle{DataModule20->ADOTableDogovorAVIA, t->EditSerAVIA, t->EditNumAVIA}; };
    p.insured = [t] { return t->DBLookupZastrAVIA; };
    p.receipt = [t] { return ProductUnit::ReceiptControls{t->EditKvitAVIA, t->CB_KassaAVIA, nullptr}; };
    p.query = [] { return DataModule20->ADOQueryAVIA; };
    // Its receipt is paid in cash only.
    p.receiptPrint = [t] {
        return ProductUnit::ReceiptPrint{DataModule20->ADOTableDogovorAVIA, DataModule20->ADOQueryAVIA, QStringLiteral("t1_"),
                                         t->EditSerAVIA, t->EditNumAVIA, t->DBDateTimeAVIADate, t->EditKvitAVIA, nullptr,
                                         t->LabelSpA->text(), t->EditNumAVIA};
    };
    p.zap = &TForm1::ZapAVIA;
    p.programmeChanged = [t] { t->ComboBoxAVIAProgChange(); };
    return new TTravelAccidentUnit(form, aviaFacts(), std::move(p));
}

ProductUnit* makeRjdUnit(TForm1* form)
{
    TRjdTab* t = form->rjd;
    Passenger p;
    p.avia = false;
    p.liveRow = [t] { return liverow::Handle{DataModule20->ADOTableDogovorRJD, t->EditSerRJD, t->EditNumRJD}; };
    p.insured = [t] { return t->DBLookupZastrRJD; };
    p.receipt = [t] { return ProductUnit::ReceiptControls{t->EditKvitRJD, t->CB_KassaRJD, nullptr}; };
    p.query = [] { return DataModule20->ADOQueryRJD; };
    p.receiptPrint = [t] {
        return ProductUnit::ReceiptPrint{DataModule20->ADOTableDogovorRJD, DataModule20->ADOQueryRJD, QStringLiteral("t1_"),
                                         t->EditSerRJD, t->EditNumRJD, t->DBDateTimeRJDDate, t->EditKvitRJD, nullptr,
                                         t->LabelSpR->text(), t->EditNumRJD};
    };
    p.zap = &TForm1::ZapRJD;
    p.programmeChanged = [t] { t->ComboBoxRJDProgChange(); };
    return new TTravelAccidentUnit(form, rjdFacts(), std::move(p));
}

} // namespace vlt::calc
