#include "printing/receipt_print.h"

#include "calc/frame/product_unit.h"
#include "calc/cargo/cargo_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/report/preview.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/time_edit.h"
#include "printing/form_fill.h"
#include "printing/print_panel.h"
#include "printing/receipt_forms.h"
#include "rules/printing/receipts.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <stdexcept>

namespace vlt::printing {

namespace {

using vlt::data::Dataset;

// What one tab contributes to its receipt.
using TabReceipt = vlt::calc::ProductUnit::ReceiptPrint;

bool refused(const QString& refusal)
{
    if (refusal.isEmpty())
        return false;
    dlg::message(refusal);
    return true;
}

// A column of the print query's policyholder; the passenger queries carry only the name.
QString column(const TabReceipt& t, const char* name)
{
    const QString f = t.prefix + QLatin1String(name);
    return t.query->hasField(f) ? t.query->asString(f) : QString();
}

Dataset* opened(Dataset* d)
{
    d->open();
    return d;
}

} // namespace

void M_KvClick(TForm1* form)
{
    hidePrintPanel();
    const int tab = form->PageControl1->currentIndex();
    calc::ProductUnit* unit = form->unit(tab);
    if (!unit)
        return;
    const TabReceipt probe = unit->receiptPrint();
    if (!probe.table) {
        if (probe.number)
            refused(receiptNumberRefusal(tab, probe.number->text()));
        return;
    }
    unit->beforeReceipt();
    const TabReceipt t = unit->receiptPrint();
    // The receipt number is the receipts tab's own number; the others print their policy's.
    QLineEdit* own = t.own;
    if (refused(receiptNumberRefusal(tab, own->text())))
        return;
    const bool saved = t.table->isActive() && !t.table->isEmpty() && t.table->asString(QStringLiteral("Num")) == own->text()
        && (t.savedWhileChanged || !PrEdit[tab]);
    if (refused(receiptSavedRefusal(tab, saved)))
        return;
    if (refused(receiptCashlessRefusal(tab, t.cashless && t.cashless->isChecked())))
        return;
    unit->beforePrint();
    t.query->close();
    t.query->setParam(QStringLiteral("pDS_Kod"), t.table->value(QStringLiteral("Kod")));
    t.query->open();
    if (t.query->isEmpty())
        throw Error(QStringLiteral("Договор не найден в БД"));
    if (refused(receiptContactRefusal(tab, column(t, "TelMob"), column(t, "Email"))))
        return;

    // The subdivision is read afresh for every print, as the print queries are.
    Dataset* sub = DataModule20->ADOQueryNastroyki;
    sub->close();
    sub->open();
    Dataset* settings = opened(DataModule20->ADOTableNastroyki);
    auto subField = [sub](const char* f) { return sub->isEmpty() ? QString() : sub->asString(QLatin1String(f)); };

    ReceiptInput in;
    in.tab = tab;
    in.fio = column(t, "FIO");
    in.fioKvit = column(t, "FIOKvit");
    in.holderKind = column(t, "TipKontragenta").toInt();
    in.inn = column(t, "INN");
    in.passportSeries = column(t, "SeriyaP");
    in.passportNumber = column(t, "NomerP");
    in.email = column(t, "Email");
    in.mobile = column(t, "TelMob");
    in.series = t.series->text();
    in.number = t.number->text();
    in.amount = t.amount;
    in.issued = t.issued->value();
    in.receiptNumber = t.receipt->text();
    in.representative = subField("Predstav");
    in.address = subField("AdressO");
    in.feedback = settings->asString(QStringLiteral("Mail"));
    in.printed = clk::now();
    unit->completeReceipt(in, settings->asBool(QStringLiteral("PR1")));

    const ReceiptForm chosen = receiptForm(tab, subField("Filial").toInt(), subField("MFil"),
                                           settings->asBool(QStringLiteral("PR5")));
    const int top = int(settings->asInt(QStringLiteral("Otstup")));
    report::Report r;
    ItemFills fills;
    try {
        switch (chosen) {
        case ReceiptForm::SpbKv: r = layoutFSpbKv(top); fills = receiptSpbKv(in); break;
        case ReceiptForm::EkbKv: r = layoutFEkbKv(top); fills = receiptEkbKv(in); break;
        case ReceiptForm::SamKvB: r = layoutFSamKvB(top); fills = receiptSamKvB(in); break;
        }
    } catch (const std::exception& e) {
        throw Error(QString::fromStdString(e.what()));
    }
    applyFill(r, fills);
    report::preview(r);
}

void wireReceipts()
{
    setDocumentHandler(Document::Receipt, [] { M_KvClick(Form1); });
}

} // namespace vlt::printing
