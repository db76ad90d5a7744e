// The save command of the main window: the clock check against the time server, then the
// current tab read into its snapshot and put through its checks (calc/save_checks); the
// first refusal is shown and the command ends with nothing written, else the write
// (calc/save_write) follows.
#include "calc/frame/save_command.h"

#include "calc/travel/avia_tab.h"
#include "calc/dago/dago_fields.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/field_table.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_fields.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_fields.h"
#include "calc/ns/ns_tab.h"
#include "calc/receipts/receipt_fields.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/product_unit.h"
#include "calc/frame/save_checks.h"
#include "calc/frame/save_write.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_state.h"
#include "calc/travel/travel_fields.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_fields.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/net.h"
#include "platform/settings.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "rules/saving/number_match.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace calc = vlt::calc;
namespace save = vlt::save;
namespace fields = vlt::calc::fields;
using vlt::data::Dataset;
using vlt::widgets::DBLookupCombo;

namespace vlt::save {

bool duplicateFound(int tab, const QString& series, const QString& number, qlonglong ownKod)
{
    const auto range = saving::candidateRange(number);
    const QString sql = duplicateSql(tab, range.has_value());
    if (sql.isEmpty())
        return false;
    Dataset* q = DataModule20->ADOQuery;
    q->close();
    q->setSql(sql);
    q->setParam(QStringLiteral("pDS_Ser"), series);
    q->setParam(QStringLiteral("pDS_Num"), number);
    q->setParam(QStringLiteral("pOwn"), ownKod);
    if (range) {
        q->setParam(QStringLiteral("pDS_Low"), range->low);
        q->setParam(QStringLiteral("pDS_High"), range->high);
    }
    q->open();
    const bool found = !q->isEmpty();
    q->close();
    return found;
}

} // namespace vlt::save

namespace {

// A look-up shows an entry of the contract row it writes into. A look-up still bound to
// another tab's row says nothing about this tab's contract.
bool shows(const DBLookupCombo* combo, Dataset* row)
{
    return combo->dataSource() == row && !combo->shownText().isEmpty();
}

bool hasCurrentRow(Dataset* ds) { return ds->isActive() && (ds->isEditing() || !ds->isEmpty()); }

} // namespace

namespace vlt::save {

// ---- what the checks read, per tab (the units call them)

save::Context context(TForm1* f, int tab)
{
    TDataModule20* dm = DataModule20;
    save::Context c;
    Dataset* settings = dm->ADOTableNastroyki;
    settings->open();
    if (!settings->isEmpty()) {
        c.filial = int(settings->asInt(QStringLiteral("Filial")));
        c.pr1 = settings->asBool(QStringLiteral("PR1"));
        c.pr3 = settings->asBool(QStringLiteral("PR3"));
    }
    Dataset* office = dm->ADOQueryNastroyki;
    office->open();
    if (!office->isEmpty())
        c.mfil = office->asString(QStringLiteral("MFil"));
    c.kvitMin = KvitMin;
    c.kvitMax = KvitMax;
    c.now = vlt::clk::now();
    if (f->SNTPKnown)
        c.serverOffsetMs = f->SNTPOffsetMs;
    c.prSave = PrSave[tab];
    c.prEdit = PrEdit[tab];
    c.prProlVZR = PrProlVZR;

    const calc::liverow::Handle live = calc::liverow::of(f, tab);
    if (live.table) {
        live.table->open();
        if (hasCurrentRow(live.table))
            c.currentRowNum = live.table->asString(QStringLiteral("Num"));
        // A change may keep its own number; no other contract's.
        const qlonglong own = c.prEdit && hasCurrentRow(live.table) ? live.table->asInt(QStringLiteral("Kod")) : 0;
        c.duplicate = save::duplicateFound(tab, live.series->text(), live.number->text(), own);
    }
    return c;
}

save::KaskoSnapshot kaskoSnapshot(TForm1* f)
{
    const fields::Reader t(calc::kaskoFields(), f, calc::KASKO);
    TKaskoDataPage* d = f->kasko->data;
    TDataModule20* dm = DataModule20;
    Dataset* row = dm->ADOTableDogovorKASKO;
    save::KaskoSnapshot s;
    s.premium = t.money("StrahPr");
    s.number = t.text("Num");
    s.policyholder = shows(f->frame->DBLookupStrahovatel, row);
    s.beneficiary = shows(d->DBLookupPriobretatel, row);
    s.vehicle = shows(f->frame->DBLookupObject, row);
    s.driverMode = t.index("KolvoVodit");
    for (int r = 1; r <= TKaskoDataPage::DriverRows; ++r)
        if (!d->StringGridKASKO->cell(TKaskoDataPage::ColFio, r).isEmpty())
            ++s.drivers;
    s.firstLicence = d->StringGridKASKO->cell(TKaskoDataPage::ColLicence, 1);
    s.bank = t.shownText("Bank");
    s.antiTheftConformity = t.index("SootvPUS");
    s.keys = t.text("Keys");
    s.contractSign = t.index("PriznakDog");
    s.previousNumber = t.text("Osn");
    s.previousDate = t.date("DateOsn");
    if (row->isActive() && hasCurrentRow(row)) {
        const QVariant vehicle = row->value(QStringLiteral("Object"));
        if (vehicle.isValid() && !vehicle.isNull()) {
            dm->ADOTableZTS->open();
            s.regZnak = dm->ADOTableZTS->lookup(QStringLiteral("Kod"), vehicle, QStringLiteral("RegZnak")).toString();
        }
    }
    s.receipt = t.receipt();
    s.antiTheft = t.text("PUS1");
    s.issueDate = t.date("Date");
    s.issueTime = t.time("SrokSTime");
    s.startDate = t.date("SrokSDate");
    return s;
}

save::DagoSnapshot dagoSnapshot(TForm1* f)
{
    const fields::Reader t(calc::dagoFields(), f, calc::DAGO);
    Dataset* row = DataModule20->ADOTableDogovorDAGO;
    save::DagoSnapshot s;
    s.premium = t.money("StrahPrem");
    s.policyholder = shows(f->frame->DBLookupStrahovatel, row);
    s.number = t.text("Num");
    s.vehicle = shows(f->frame->DBLookupObject, row);
    s.osagoNumber = t.text("NumOSAGO");
    s.osagoInsurer = t.text("StrahOSAGO");
    s.receipt = t.receipt();
    s.issueDate = t.date("Date");
    s.startDate = t.date("SrokSDate");
    s.startTime = t.time("SrokSTime");
    return s;
}

save::VzrSnapshot vzrSnapshot(TForm1* f)
{
    const fields::Reader t(calc::vzrFields(), f, calc::VZR);
    save::VzrSnapshot s;
    s.total = t.money("StrahPrem");
    s.policyholder = shows(f->frame->DBLookupStrahovatel, DataModule20->ADOTableDogovorVZR);
    s.number = t.text("Num");
    s.premium = t.text("StrahPrem");
    s.receipt = t.receipt();
    s.issueDate = t.date("Date");
    s.startDate = t.date("SrokSDate");
    s.endDate = t.date("SrokPo");
    s.variant = t.index("VarStrah");
    s.firstPerson = f->vzr->StringGridVZR->cell(0, 1);
    return s;
}

save::NsSnapshot nsSnapshot(TForm1* f)
{
    const fields::Reader t(calc::nsFields(), f, calc::NS);
    Dataset* row = DataModule20->ADOTableDogovorNS;
    save::NsSnapshot s;
    s.premium = t.money("StrahPrem");
    s.policyholder = shows(f->frame->DBLookupStrahovatel, row);
    s.number = t.text("Num");
    s.beneficiary = shows(f->ns->DBLookupVigNS, row);
    s.firstPerson = f->ns->StringGridNS->cell(0, 1);
    s.receipt = t.receipt();
    return s;
}

save::TravelAccidentSnapshot travelSnapshot(TForm1* f, int tab, Dataset* row, const DBLookupCombo* insured)
{
    const fields::Reader t(calc::travelFields(tab), f, tab);
    save::TravelAccidentSnapshot s;
    s.rail = tab == calc::RJD;
    s.premium = t.money("StrahPrem");
    s.policyholder = shows(f->frame->DBLookupStrahovatel, row);
    s.number = t.text("Num");
    s.insured = shows(insured, row);
    s.receipt = t.receipt();
    return s;
}

save::TravelAccidentSnapshot aviaSnapshot(TForm1* f)
{
    return travelSnapshot(f, calc::AVIA, DataModule20->ADOTableDogovorAVIA, f->avia->DBLookupZastr);
}

save::TravelAccidentSnapshot rjdSnapshot(TForm1* f)
{
    return travelSnapshot(f, calc::RJD, DataModule20->ADOTableDogovorRJD, f->rjd->DBLookupZastr);
}

save::VznSnapshot vznSnapshot(TForm1* f)
{
    const fields::Reader t(calc::receiptFields(), f, calc::Vzn);
    save::VznSnapshot s;
    s.amount = f->vzn->LabelVzn->text();
    s.amountTyped = t.text("StrahPrem");
    s.number = t.text("Num");
    s.policyNumber = t.text("NumDS");
    s.polisNumLen = f->vzn->PolisNumLen;
    s.policyholder = shows(f->frame->DBLookupStrahovatel, DataModule20->ADOTableVznos);
    s.issueDate = t.date("Date");
    s.policySeries = t.text("SerDS");
    return s;
}

// The refusal on the screen: its message, then the page, the scroll position and the input
// at fault.
} // namespace vlt::save

namespace {

void showRefusal(TForm1* f, const save::Verdict& v)
{
    vlt::dlg::message(v.text);
    const save::Action& a = v.action;
    if (a.kaskoPage >= 0 && f->kasko->PageControl2->currentIndex() != a.kaskoPage) {
        f->kasko->PageControl2->setCurrentIndex(a.kaskoPage);
        f->PageKASKO();
    }
    if (a.scrollTo >= 0)
        f->kasko->data->ScrollBox1->verticalScrollBar()->setValue(a.scrollTo);
    if (!a.focus.isEmpty())
        if (auto* w = f->findChild<QWidget*>(a.focus); w && w->isVisible() && w->isEnabled())
            w->setFocus();
}

// A save already running (a message box of it is open) is not started again.
bool gSaving = false;

} // namespace

void TForm1::connectSave()
{
    connect(frame->Image2, &vlt::widgets::ImageButton::clicked, this, vlt::guarded([this] { Image2Click(); }));
    connect(menu[QStringLiteral("M_Save")], &QAction::triggered, this, vlt::guarded([this](bool) { Image2Click(); }));
}

void TForm1::CheckTime()
{
    const vlt::settings::Settings s = vlt::settings::load(ProgPath);
    const vlt::settings::HostPort server = s.timeServer();
    const vlt::net::SntpResult r = vlt::net::sntpQuery(server.host, server.port, s.sntpTimeoutMs);
    // Only this query's answer counts: a time kept from an earlier query would hide a clock
    // changed since.
    SNTPKnown = r.ok;
    SNTPOffsetMs = r.ok ? r.offsetMs : 0;
    if (!r.ok)
        vlt::dlg::message(save::noServerTimeMessage(server.host));
}

void TForm1::Image2Click()
{
    if (gSaving)
        return;
    gSaving = true;
    struct Done {
        ~Done() { gSaving = false; }
    } done;

    const int tab = PageControl1->currentIndex();
    if (tab < 0 || tab >= calc::kProducts)
        return;
    // A saved contract shown read-only is not saved (the frame offers no save for it); the
    // cargo tab, always shown so, only redraws the frame.
    if (!calc::facts(tab).alwaysShownSaved && PrOpen[tab])
        return;

    Dataset* settings = DataModule20->ADOTableNastroyki;
    settings->open();
    if (!settings->isEmpty() && settings->asBool(QStringLiteral("PR3")))
        CheckTime();

    calc::ProductUnit* unit = this->unit(tab);
    if (unit->facts().alwaysShownSaved) {
        TabControl();
        return;
    }
    const save::Verdict v = unit->checkSave();

    switch (v.outcome) {
    case save::Outcome::Refuse:
        showRefusal(this, v);
        return;
    case save::Outcome::NewCalculation:
        // The program's own New calculation command, with its confirmation.
        vlt::dlg::message(v.text);
        menu[QStringLiteral("M_NewStrah")]->trigger();
        return;
    case save::Outcome::Write:
        vlt::save::writeCurrentTab(this);
        return;
    }
}
