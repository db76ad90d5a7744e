#include "printing/receipt_print.h"

#include "calc/avia_tab.h"
#include "calc/cargo_tab.h"
#include "calc/dago_tab.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/rjd_tab.h"
#include "calc/tab_control.h"
#include "calc/tab_state.h"
#include "calc/vzn_tab.h"
#include "calc/vzr_tab.h"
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
#include "shell/data_module.h"
#include "shell/form1.h"
#include "shell/windows.h"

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
struct TabReceipt {
    Dataset* table = nullptr;       // the contract table (receipts tab: Vznos)
    Dataset* query = nullptr;       // the print query
    QString prefix;                 // of the policyholder's columns in the query
    QLineEdit* series = nullptr;
    QLineEdit* number = nullptr;
    vlt::widgets::DBDateEdit* issued = nullptr;
    QLineEdit* receipt = nullptr;
    QCheckBox* cashless = nullptr;
    QString amount;
};

TabReceipt tabReceipt(TForm1* form, int tab)
{
    TDataModule20* dm = DataModule20;
    TabReceipt t;
    switch (tab) {
    case calc::KASKO: {
        TKaskoDataPage* d = form->kasko->data;
        t = {dm->ADOTableDogovorKASKO, dm->ADOQueryKASKO, QStringLiteral("t1_"), d->EditSerKASKO, d->EditNumKASKO,
             d->DBDateTimeKASKODate, d->EditKvitKASKO, d->CB_KassaKASKO, d->Edit81->text()};
        break;
    }
    case calc::DAGO: {
        TDagoTab* d = form->dago;
        t = {dm->ADOTableDogovorDAGO, dm->ADOQueryDAGO, {}, d->EditSerDAGO, d->EditNumDAGO, d->DBDateTimeDAGODate,
             d->EditKvitDAGO, d->CB_KassaDAGO, d->LabelSpD->text()};
        break;
    }
    case calc::VZR: {
        TVzrTab* v = form->vzr;
        t = {dm->ADOTableDogovorVZR, dm->ADOQueryVZR, {}, v->EditSerVZR, v->EditNumVZR, v->DBDateTimeVZRDate,
             v->EditKvitVZR, v->CB_KassaVZR, v->LabelSpV->text()};
        break;
    }
    case calc::NS: {
        TNsTab* n = form->ns;
        t = {dm->ADOTableDogovorNS, dm->ADOQueryNS, QStringLiteral("t1_"), n->EditSerNS, n->EditNumNS, n->DBDateTimeNSDate,
             n->EditKvitNS, n->CB_KassaNS, n->LabelSpN->text()};
        break;
    }
    case calc::AVIA: {
        TAviaTab* a = form->avia;
        t = {dm->ADOTableDogovorAVIA, dm->ADOQueryAVIA, QStringLiteral("t1_"), a->EditSerAVIA, a->EditNumAVIA,
             a->DBDateTimeAVIADate, a->EditKvitAVIA, nullptr, a->LabelSpA->text()};
        break;
    }
    case calc::RJD: {
        TRjdTab* r = form->rjd;
        t = {dm->ADOTableDogovorRJD, dm->ADOQueryRJD, QStringLiteral("t1_"), r->EditSerRJD, r->EditNumRJD,
             r->DBDateTimeRJDDate, r->EditKvitRJD, nullptr, r->LabelSpR->text()};
        break;
    }
    case calc::Vzn: {
        TVznTab* v = form->vzn;
        t = {dm->ADOTableVznos, dm->ADOQueryVznos, {}, v->Edit43, v->Edit44, v->DBDateTimeVznDate, v->EditNumVzn, nullptr,
             v->Edit42->text()};
        break;
    }
    default: break;
    }
    return t;
}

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
    if (tab == calc::OSAGO) {
        refused(receiptNumberRefusal(tab, form->cargo->EditNumGruz->text()));
        return;
    }
    if (tab == calc::KASKO)
        form->kasko->calc->RassKASKO();
    const TabReceipt t = tabReceipt(form, tab);
    if (!t.table)
        return;
    // The receipt number is the receipts tab's own number; the others print their policy's.
    QLineEdit* own = tab == calc::Vzn ? t.receipt : t.number;
    if (refused(receiptNumberRefusal(tab, own->text())))
        return;
    const bool saved = t.table->isActive() && !t.table->isEmpty() && t.table->asString(QStringLiteral("Num")) == own->text()
        && !(tab == calc::Vzn && PrEdit[calc::Vzn]);
    if (refused(receiptSavedRefusal(tab, saved)))
        return;
    if (refused(receiptCashlessRefusal(tab, t.cashless && t.cashless->isChecked())))
        return;
    if (tab == calc::VZR)
        form->vzr->GridVZR();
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
    if (tab == calc::Vzn) {
        TVznTab* v = form->vzn;
        in.kind = receiptKindOfPayment(v->CB_VidStrah->currentText(), v->CB_NumVzn->currentText());
        in.typedTime = settings->asBool(QStringLiteral("PR1"));
        in.time = v->MaskEditKvit->text();
        in.duplicate = v->CB_KvitDubl->isChecked();
        in.replacedNumber = v->Edit17->text();
        in.replacedDate = v->DBDateTimeVznPred->value();
    } else {
        in.kind = receiptKindOfTab(tab);
    }
    if (tab == calc::KASKO) {
        Dataset* rass = DataModule20->ADOTableRass;
        in.firstOfSeveral = rass->isActive() && !rass->isEmpty() && rass->asInt(QStringLiteral("M2")) != 0;
    }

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
