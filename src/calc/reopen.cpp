#include "calc/reopen.h"

#include "calc/dago/dago_fields.h"
#include "calc/frame/field_table.h"
#include "calc/kasko/kasko_fields.h"
#include "calc/ns/ns_fields.h"
#include "calc/receipts/receipt_fields.h"
#include "calc/travel/travel_fields.h"
#include "calc/vzr/vzr_fields.h"
#include "calc/frame/change_mode.h"
#include "calc/frame/product_unit.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_state.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "registries/pick_roles.h"
#include "rules/shell/date_routines.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include "platform/errors.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>

#include <functional>

namespace vlt::calc::reopen {

namespace calc = vlt::calc;
namespace fields = vlt::calc::fields;
using vlt::data::Dataset;

int yearIndex(int savedIndex, int issueYear, int currentYear) { return savedIndex + (currentYear - issueYear); }

namespace {

QWidget* control(TForm1* form, const char* name)
{
    const QString n = QLatin1String(name);
    if (QWidget* w = form->findChild<QWidget*>(n))
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QWidget* c = w->findChild<QWidget*>(n))
            return c;
    return nullptr;
}

} // namespace

// ---- per kind, from the tab's field table (the tabs' units call them)

namespace {

const fields::Table* tableOf(int tab)
{
    switch (tab) {
    case calc::KASKO: return &calc::kaskoFields();
    case calc::DAGO: return &calc::dagoFields();
    case calc::VZR: return &calc::vzrFields();
    case calc::NS: return &calc::nsFields();
    case calc::AVIA:
    case calc::RJD: return &calc::travelFields(tab);
    case calc::Vzn: return &calc::receiptFields();
    default: return nullptr;
    }
}

void copy(TForm1* form, int tab, Dataset* r, const QSet<QString>& leftOut = {})
{
    if (const fields::Table* t = tableOf(tab))
        fields::reopen(*t, fields::Controls(form, tab), r, leftOut);
}

} // namespace

void kasko(TForm1* form, Dataset* r) { copy(form, calc::KASKO, r); }
void dago(TForm1* form, Dataset* r) { copy(form, calc::DAGO, r); }
void vzr(TForm1* form, Dataset* r) { copy(form, calc::VZR, r); }
void ns(TForm1* form, Dataset* r) { copy(form, calc::NS, r); }
void passenger(TForm1* form, Dataset* r, bool avia) { copy(form, avia ? calc::AVIA : calc::RJD, r); }
void receipt(TForm1* form, Dataset* r) { copy(form, calc::Vzn, r); }

namespace {

// The journal's flags before the copy.
void setFlags(int tab, Mode mode)
{
    if (mode == Mode::View)
        calc::tabflags::journalOpen(tab);
    else
        calc::tabflags::journalChange(tab);
}

// The tab's table onto the saved row. A buffer of the tab is given up first: the tab now
// shows the saved contract, and moving with a pending buffer would write it.
bool position(Dataset* table, int tab, const QVariant& kod)
{
    table->open();
    if (table->isEditing()) {
        const bool inserting = table->state() == Dataset::State::Insert;
        table->cancel();
        if (inserting)
            PrIns[tab] = false;
    }
    if (!kod.isValid() || kod.isNull())
        return false;
    return table->locate(QStringLiteral("Kod"), kod);
}

} // namespace

void copyRow(TForm1* form, int tab, Dataset* row)
{
    if (calc::ProductUnit* unit = form->unit(tab))
        unit->reopen(row);
}

void copyRow(TForm1* form, int tab, Dataset* row, const QSet<QString>& leftOut) { copy(form, tab, row, leftOut); }

void fillPersons(TForm1* form, int kind, const QVariant& kod, bool markHolder)
{
    Dataset* q = DataModule20->ADOQueryXMLLica;
    q->close();
    vlt::widgets::StringGrid* grid = nullptr;
    if (kind == calc::productCode(calc::KASKO)) {
        form->kasko->calc->DelKASKOLica();
        grid = qobject_cast<vlt::widgets::StringGrid*>(control(form, "StringGridKASKO"));
        q->setSql(QStringLiteral(
            "SELECT FIO, DataR, DataStaz, SerVU, VodUdostov, Kontragent.Kbm AS Kbm, Kontragent.Kod AS Kod, SP,\n"
            "(SELECT Klass FROM OSAGOKbm WHERE Kontragent.Kbm=OSAGOKbm.Kod) AS Klass\n"
            "FROM Kontragent, Lica\n"
            "WHERE Lica.DogStrah=:pDS AND Lica.VidDog=1 AND Lica.Kontr=Kontragent.Kod AND Lica.Del=0\n"
            "ORDER BY Lica.Kod"));
    } else if (kind == calc::productCode(calc::VZR)) {
        form->vzr->DelVZRLica();
        grid = qobject_cast<vlt::widgets::StringGrid*>(control(form, "StringGridVZR"));
        q->setSql(QStringLiteral("SELECT FIO, DataR, KA2, KA6, SP, Kontragent.Kod AS Kod, SeriyaP, NomerP, Kategory\n"
                                 "FROM Kontragent, Lica\n"
                                 "WHERE Lica.DogStrah=:pDS AND Lica.VidDog=4 AND Lica.Kontr=Kontragent.Kod AND Lica.Del=0\n"
                                 "ORDER BY Lica.Kod"));
    } else if (kind == calc::productCode(calc::NS)) {
        form->ns->DelNSLica();
        grid = qobject_cast<vlt::widgets::StringGrid*>(control(form, "StringGridNS"));
        q->setSql(QStringLiteral("SELECT FIO, DataR, Kontragent.Kod AS Kod, SeriyaP, NomerP, NasPunktR, StreetR, DomR,\n"
                                 "KorpusR, KvartiraR, TelMob\n"
                                 "FROM Kontragent, Lica\n"
                                 "WHERE Lica.DogStrah=:pDS AND Lica.VidDog=5 AND Lica.Kontr=Kontragent.Kod AND Lica.Del=0\n"
                                 "ORDER BY Lica.Kod"));
    } else {
        return;
    }
    q->setParam(QStringLiteral("pDS"), kod);
    q->open();
    const QDate today = vlt::clk::today();
    const QVariant holder = form->frame->DBLookupStrahovatel->keyValue();
    const auto joined = [](const QString& a, const QString& sep, const QString& b) {
        return !a.isEmpty() && !b.isEmpty() ? a + sep + b : QString();
    };
    int row = 1;
    for (q->first(); !q->eof() && row < grid->rowCountTotal(); q->next(), ++row) {
        const auto t = [q](const char* f) { return q->text(QLatin1String(f)); };
        if (kind == calc::productCode(calc::KASKO)) {
            const QDate born = q->asDate(QStringLiteral("DataR"));
            const QDate licensed = q->asDate(QStringLiteral("DataStaz"));
            grid->setCell(0, row, t("FIO"));
            grid->setCell(1, row, born.isValid() ? QString::number(::FullYears(today, born)) : QString());
            grid->setCell(2, row, licensed.isValid() ? QString::number(::FullYears(today, licensed)) : QString());
            grid->setCell(3, row, t("SP"));
            grid->setCell(4, row, t("Kod"));
            grid->setCell(5, row, t("DataStaz"));
            grid->setCell(6, row, joined(t("SerVU"), QStringLiteral(" № "), t("VodUdostov")));
            grid->setCell(7, row, t("DataR"));
            grid->setCell(8, row, t("Kbm"));
            grid->setCell(9, row, t("Klass"));
            if (markHolder && holder.isValid() && q->value(QStringLiteral("Kod")) == holder)
                StrahInVod = true;
        } else if (kind == calc::productCode(calc::VZR)) {
            grid->setCell(0, row, t("FIO"));
            // As the tab's own pick writes it: the premium rules read the birth date back.
            grid->setCell(1, row, vlt::text::date(q->asDate(QStringLiteral("DataR"))));
            grid->setCell(2, row, t("KA2"));
            grid->setCell(3, row, t("KA6"));
            grid->setCell(4, row, t("SP"));
            grid->setCell(5, row, t("Kod"));
            grid->setCell(6, row, t("SeriyaP") + QStringLiteral(" № ") + t("NomerP"));
            grid->setCell(7, row, t("Kategory"));
        } else {
            grid->setCell(0, row, t("FIO"));
            grid->setCell(1, row, t("DataR"));
            grid->setCell(2, row, t("Kod"));
            grid->setCell(3, row, t("SeriyaP") + QStringLiteral(" № ") + t("NomerP"));
            QStringList address;
            for (const char* f : {"NasPunktR", "StreetR", "DomR", "KorpusR", "KvartiraR"})
                address << t(f);
            grid->setCell(4, row, address.join(QStringLiteral(", ")));
            grid->setCell(5, row, t("TelMob"));
        }
    }
    q->close();
    // Emptying the grid priced the contract without its travellers; with them back, the
    // factors and premiums follow them again (a shown contract keeps its stored figures).
    if (kind == calc::productCode(calc::VZR))
        form->vzr->GridVZR();
}

void openContract(TForm1* form, int kind, const QVariant& kod, Mode mode)
{
    const int tab = kind - 1;
    if (tab < 0 || tab >= calc::kProducts)
        return;
    calc::ProductUnit* unit = form->unit(tab);
    setFlags(tab, mode);
    unit->reopenFlags(mode == Mode::View);
    if (unit->facts().contractTable.isEmpty())
        return; // no table: the flags only
    form->PageControl1->setCurrentIndex(tab);
    if (mode == Mode::View)
        unit->scrollToTop();
    Dataset* table = calc::liverow::of(form, tab).table;
    if (position(table, tab, kod)) {
        copyRow(form, tab, table);
        fillPersons(form, kind, kod, true);
    }
    if (mode == Mode::Change) {
        calc::changeSavedContract(form, tab);
        unit->scrollToTop();
    }
    form->TabControl();
}

} // namespace vlt::calc::reopen
