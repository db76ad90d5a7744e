#include "calc/journal_actions.h"

#include "calc/dago/dago_tab.h"
#include "calc/frame/new_calculation_resets.h"
#include "calc/ns/ns_tab.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_state.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"
#include "calc/reopen.h"
#include "rules/registries/journal_rules.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>

namespace vlt::calc::actions {

namespace calc = vlt::calc;
namespace journal = vlt::rules::journal;
using vlt::data::Dataset;

namespace {

QWidget* named(TForm1* form, const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); }

void text(TForm1* form, const char* name, const QString& value)
{
    if (auto* e = qobject_cast<QLineEdit*>(named(form, name)))
        e->setText(value);
}
void today(TForm1* form, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (auto* d = qobject_cast<vlt::widgets::DBDateEdit*>(named(form, n)))
            d->setValue(vlt::clk::today());
}
void time(TForm1* form, const char* name, const QString& hhmm)
{
    if (auto* e = qobject_cast<QLineEdit*>(named(form, name)))
        e->setText(hhmm);
}
void uncheck(TForm1* form, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (auto* b = qobject_cast<QAbstractButton*>(named(form, n)))
            b->setChecked(false);
}
void index(TForm1* form, const char* name, int i)
{
    QWidget* w = named(form, name);
    if (auto* g = qobject_cast<vlt::widgets::RadioGroup*>(w))
        g->setItemIndex(i);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(i);
}

// The saved contract's row, not marked; the cursor of the tab's table is not touched.
Dataset* source(int kind, const QVariant& kod)
{
    Dataset* q = DataModule20->ADOQuery;
    q->close();
    q->setSql(QStringLiteral("SELECT * FROM %1 WHERE Kod=:pDS AND Del=0").arg(journal::tableOf(kind)));
    q->setParam(QStringLiteral("pDS"), kod);
    q->open();
    return q->isEmpty() ? nullptr : q;
}

// The columns a contract entered on the basis does not take from the saved one: the tab
// keeps what it shows there, or the entry sets it afresh below.
QSet<QString> notTaken(int kind)
{
    const auto set = [](std::initializer_list<const char*> columns) {
        QSet<QString> s;
        for (const char* c : columns)
            s.insert(QLatin1String(c));
        return s;
    };
    switch (kind) {
    case journal::KASKO:
        return set({"Num", "SrokSTime", "Date", "SrokSDate", "SrokPo", "Bezubyt", "STODilera", "PrNTS", "SP2", "SP2Date",
                    "SP3", "SP3Date", "SP4", "SP4Date", "PriznakDog", "SerOsn", "Osn", "DateOsn", "Kbm", "IndCat",
                    "VarRas", "Kassa", "Kvit", "IndPrVD", "IndPrOpl"});
    case journal::DAGO:
        return set({"Num", "DSTime", "Date", "SrokSTime", "SrokSDate", "SrokPo", "DogOSAGODate", "DateOSAGOS",
                    "DateOSAGOPo", "NumOSAGO", "StrahOSAGO", "PriznakDog", "Osn", "Kassa", "Kvit", "PolisKASKO"});
    case journal::VZR:
        return set({"Num", "DSTime", "Date", "Dni", "Kassa", "Kvit"});
    case journal::NS:
        return set({"Num", "DSTime", "Date", "SrokSDate", "SrokPo", "Dni", "SP1", "SP2", "SP2Date", "Tarif", "K1", "K2",
                    "K3", "K4", "K5", "PrKK", "Skidka", "ItogTarif", "Kassa", "Kvit"});
    case journal::AVIA:
    case journal::RJD:
        return set({"Num", "Date", "SrokSTime", "SrokSDate", "SrokPo", "NumReis", "DateReis", "TimeReis", "NumTick",
                    "Kassa", "Kvit"});
    default: return {};
    }
}

} // namespace

void enterOnBasis(TForm1* form, int kind, const QVariant& kod, const QVariant& sign)
{
    const int tab = kind - 1;
    if (kind == journal::Receipts) {
        vlt::dlg::message(kNoReceiptOnBasis);
        form->PageControl1->setCurrentIndex(tab);
        calc::newcalc::NewStrah(form);
        form->TabControl();
        return;
    }
    const bool refusable = kind == journal::KASKO || kind == journal::Cargo || kind == journal::DAGO;
    if (refusable && sign.isValid() && !sign.isNull() && sign.toInt() == 2) {
        vlt::dlg::message(kOnlyNewOrProlonged);
        form->TabControl();
        return;
    }
    const QString table = journal::tableOf(kind);
    if (table.isEmpty() || !kod.isValid() || kod.isNull()) {
        form->TabControl();
        return;
    }
    const calc::liverow::Handle live = calc::liverow::of(form, tab);
    Dataset* row = live.table;
    row->open();
    // A pending row of the tab is given up (an unsaved new contract, or a change not saved),
    // so that the new contract is saved as new.
    if (row->isEditing())
        row->cancel();
    PrEdit[tab] = false;
    Dataset* src = source(kind, kod);
    if (!src) {
        form->TabControl();
        return;
    }
    form->tabSheets[tab]->setEnabled(true);
    form->PageControl1->setCurrentIndex(tab);
    calc::tabflags::journalOnBasis(tab);

    row->append();
    const auto key = [&](const char* column) { row->setValue(QLatin1String(column), src->value(QLatin1String(column))); };
    key("Kontragent");
    if (kind == journal::KASKO || kind == journal::DAGO)
        key("Object");
    if (kind == journal::KASKO || kind == journal::NS)
        key("Vigodopriobretatel");

    // The terms come over as a reopening shows them; then what a new contract sets afresh.
    reopen::copyRow(form, tab, src, notTaken(kind));
    const QString serOld = src->asString(QStringLiteral("Seriya"));
    const QString numOld = src->asString(QStringLiteral("Num"));
    switch (kind) {
    case journal::KASKO:
        text(form, "EditNumKASKO", QString());
        today(form, {"DBDateTimeKASKODate", "DBDateTimeKASKOpo"});
        time(form, "MaskEdit3", QStringLiteral("00:00"));
        uncheck(form, {"CheckBox10", "CheckBox2", "CheckBox28", "CB_KassaKASKO"});
        index(form, "CB_CatProl", 0);
        index(form, "CB_VarProl", 0);
        index(form, "CB_Priznak", 1);
        if (auto* k = qobject_cast<vlt::widgets::DBLookupCombo*>(named(form, "DBL_KbmKASKO")))
            k->setKeyValue(0);
        index(form, "CB_VarOpl", 0);
        text(form, "EditKvitKASKO", QString());
        text(form, "EditOsnSerKASKO", serOld);
        text(form, "EditOsnKASKO", numOld);
        if (auto* d = qobject_cast<vlt::widgets::DBDateEdit*>(named(form, "DBDTOsnKASKO")))
            d->setValue(src->asDate(QStringLiteral("Date")));
        index(form, "CB_VarDS", int(src->asInt(QStringLiteral("VarStrah"))));
        break;
    case journal::DAGO:
        if (auto* b = qobject_cast<QAbstractButton*>(named(form, "CheckBox41")))
            b->setChecked(src->asBool(QStringLiteral("RuSP")));
        text(form, "EditNumDAGO", QString());
        today(form, {"DBDateTimeDAGODate", "DBDateTimeDAGOs", "DBDateTimeDAGOOSAGO", "DBDateTimeDAGOOSs",
                     "DBDateTimeDAGOOSpo"});
        time(form, "MaskEdit2", QStringLiteral("00:01"));
        text(form, "Edit148", QString());
        text(form, "Edit149", QString());
        index(form, "RadioGroup17", 1);
        uncheck(form, {"CB_KassaDAGO"});
        text(form, "EditKvitDAGO", QString());
        text(form, "EditOsnDAGO", numOld);
        form->dago->RaschetDAGO();
        break;
    case journal::VZR:
        text(form, "EditNumVZR", QStringLiteral("000"));
        today(form, {"DBDateTimeVZRDate"});
        uncheck(form, {"CB_KassaVZR"});
        text(form, "EditKvitVZR", QString());
        break;
    case journal::NS:
        text(form, "EditNumNS", QString());
        today(form, {"DBDateTimeNSDate", "DBDateTimeNSs", "DBDateTimeNSpo"});
        text(form, "EditNSDni", QStringLiteral("1"));
        uncheck(form, {"CB_KassaNS"});
        text(form, "EditKvitNS", QString());
        break;
    case journal::AVIA:
    case journal::RJD: {
        const bool avia = kind == journal::AVIA;
        text(form, avia ? "EditNumAVIA" : "EditNumRJD", QString());
        text(form, avia ? "EditAVIANumReis" : "EditRJDNumReis", QString());
        text(form, avia ? "EditAVIANumTick" : "EditRJDNumTick", QString());
        if (avia)
            today(form, {"DBDateTimeAVIADate", "DBDateTimeAVIAs", "DBDateTimeAVIApo", "DBDateTimeAVIAOtpr"});
        else
            today(form, {"DBDateTimeRJDDate", "DBDateTimeRJDs", "DBDateTimeRJDpo", "DBDateTimeRJDOtpr"});
        time(form, avia ? "MaskEditAVIATime" : "MaskEditRJDTime", QStringLiteral("00:00"));
        time(form, avia ? "MaskEditAVIATimeReis" : "MaskEditRJDTimeReis", QStringLiteral("00:00"));
        uncheck(form, {avia ? "CB_KassaAVIA" : "CB_KassaRJD"});
        text(form, avia ? "EditKvitAVIA" : "EditKvitRJD", QStringLiteral("дубликат"));
        break;
    }
    default: break;
    }
    reopen::fillPersons(form, kind, kod, false);
    if (kind == journal::NS)
        form->ns->NSTarif();
    DataModule20->ADOQuery->close();
    form->TabControl();
}

} // namespace vlt::calc::actions
