#include "calc/frame/save_values.h"

#include "calc/dago/dago_fields.h"
#include "calc/frame/field_table.h"
#include "calc/kasko/kasko_fields.h"
#include "calc/ns/ns_fields.h"
#include "calc/receipts/receipt_fields.h"
#include "calc/travel/travel_fields.h"
#include "calc/vzr/vzr_fields.h"
#include "calc/travel/avia_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/dago/dago_wrap_check_box.h"
#include "calc/frame/product_unit.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_frame.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>

namespace vlt::save {

namespace calc = vlt::calc;
namespace fields = vlt::calc::fields;
using vlt::data::ColumnInfo;
using vlt::data::Dataset;
using vlt::data::FieldKind;
using vlt::data::TableInfo;

// ---- conversions

bool Row::has(const QString& column) const
{
    for (const Value& v : values)
        if (v.column.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVariant Row::value(const QString& column) const
{
    for (const Value& v : values)
        if (v.column.compare(column, Qt::CaseInsensitive) == 0)
            return v.value;
    return {};
}

namespace {

QString fieldName(const Source& s)
{
    return s.control.isEmpty() ? s.column : QStringLiteral("%1 (%2)").arg(s.column, s.control);
}

[[noreturn]] void refuse(const Source& s, const QString& what)
{
    throw ValueError(QStringLiteral("Сохранение отменено! %1").arg(what), s.column, s.control);
}

[[noreturn]] void notA(const Source& s, const QString& text, const QString& kind)
{
    refuse(s, QStringLiteral("Значение \"%1\" поля %2 не является %3.").arg(text, fieldName(s), kind));
}

QVariant number(const Source& s, const QString& text, bool integer, bool required)
{
    if (text.trimmed().isEmpty()) {
        if (required)
            refuse(s, QStringLiteral("Не заполнено поле %1.").arg(fieldName(s)));
        return {};
    }
    if (integer) {
        const auto n = vlt::text::parseInteger(text);
        if (!n.ok())
            notA(s, text, QStringLiteral("целым числом"));
        return QVariant::fromValue<qlonglong>(n.value);
    }
    const auto d = vlt::text::parseNumber(text);
    if (!d.ok())
        notA(s, text, QStringLiteral("числом"));
    return d.value;
}

QVariant amount(const Source& s, const QString& text)
{
    if (text.trimmed().isEmpty())
        refuse(s, QStringLiteral("Не заполнено поле %1.").arg(fieldName(s)));
    const auto m = vlt::text::parseAmount(text);
    if (!m.ok())
        notA(s, text, QStringLiteral("числом"));
    return m.value.toDouble();
}

QVariant timeOfDay(const Source& s, const QString& text)
{
    const QTime t = QTime::fromString(text, QStringLiteral("hh:mm"));
    if (!t.isValid())
        notA(s, text, QStringLiteral("временем (чч:мм)"));
    return t;
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

void checkLength(const Source& s, const ColumnInfo& c, const QVariant& v)
{
    if (c.maxLength > 0 && v.typeId() == QMetaType::QString && v.toString().size() > c.maxLength)
        refuse(s, QStringLiteral("Поле %1: текст длиннее %2 символов.").arg(fieldName(s)).arg(c.maxLength));
}

// A control's text written as the column's type; empty is NULL.
QVariant textAs(const Source& s, const ColumnInfo& c)
{
    const QString text = s.input.toString();
    switch (c.kind) {
    case FieldKind::Integer: return number(s, text, true, false);
    case FieldKind::Real: return number(s, text, false, false);
    case FieldKind::Date:
    case FieldKind::DateTime: {
        if (text.trimmed().isEmpty())
            return {};
        const QDate d = vlt::text::parseDate(text.trimmed());
        if (!d.isValid())
            notA(s, text, QStringLiteral("датой"));
        return d;
    }
    case FieldKind::Time: return text.trimmed().isEmpty() ? QVariant() : timeOfDay(s, text);
    default: return text.isEmpty() ? QVariant() : QVariant(text);
    }
}

} // namespace

QVariant convert(const Source& s, const TableInfo& table)
{
    const int at = table.indexOf(s.column);
    if (at < 0)
        throw vlt::Error(QStringLiteral("Таблица %1 не содержит поля %2").arg(table.name, s.column));
    const ColumnInfo& c = table.columns[at];
    QVariant v;
    switch (s.from) {
    case From::Text: v = textAs(s, c); break;
    case From::Number: v = number(s, s.input.toString(), c.kind == FieldKind::Integer, true); break;
    case From::Integer: v = number(s, s.input.toString(), true, true); break;
    case From::Amount: v = amount(s, s.input.toString()); break;
    case From::Index: v = s.input.toInt(); break;
    case From::Check: v = s.input.toBool(); break;
    case From::Key:
    case From::Date:
    case From::Value: v = isNull(s.input) ? QVariant() : s.input; break;
    case From::Time: v = timeOfDay(s, s.input.toString()); break;
    }
    if (s.from == From::Date && v.isValid() && !v.toDate().isValid())
        v = QVariant();
    checkLength(s, c, v);
    return v;
}

Row convertRow(const QList<Source>& sources, const TableInfo& table)
{
    Row row;
    for (const Source& s : sources)
        row.values.append({s.column, convert(s, table)});
    return row;
}

// ---- the rules per tab

int receiptKind(int tab) { return calc::facts(tab).receiptKind; }

bool writesReceipt(int tab, bool cashDeskBoxTicked) { return receiptKind(tab) >= 0 && !cashDeskBoxTicked; }

PersonsGrid personsGrid(int tab)
{
    const calc::ProductFacts& f = calc::facts(tab);
    if (f.personsGridName.isEmpty())
        return {};
    return {1, f.personsLastRow, 0, f.personsKontrColumn};
}

QList<QList<Source>> personSources(int tab, const QList<QStringList>& rows)
{
    const PersonsGrid g = personsGrid(tab);
    QList<QList<Source>> persons;
    const QList<calc::PersonColumn>& columns = calc::facts(tab).personColumns;
    const QString grid = calc::facts(tab).personsGridName;
    auto cell = [](const QStringList& row, int column) { return column < row.size() ? row[column] : QString(); };
    for (int r = g.firstRow; r <= g.lastRow && r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        if (cell(row, g.nameColumn).isEmpty())
            continue; // an empty row is skipped; the rows after it still count
        auto at = [&](int column) { return QStringLiteral("%1[%2,%3]").arg(grid).arg(column).arg(r); };
        QList<Source> p = {{QStringLiteral("Kontr"), From::Integer, cell(row, g.kontrColumn), at(g.kontrColumn)}};
        for (const calc::PersonColumn& c : columns)
            if (!c.whenFilled || !cell(row, c.cell).isEmpty())
                p.append({c.column, From::Number, cell(row, c.cell), at(c.cell)});
        persons.append(p);
    }
    return persons;
}

QString successMessage(int tab, bool change)
{
    return change ? calc::facts(tab).changedMessage : calc::facts(tab).savedMessage;
}

// ---- reading the controls

namespace {

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

QString nameOf(const QObject* o) { return o ? o->objectName() : QString(); }

// The sources of one row, in the order the save writes them.
class Sources {
public:
    QList<Source> list;

    void value(const char* column, const QVariant& v) { add(column, From::Value, v, nullptr); }
    void text(const char* column, const QWidget* w) { add(column, From::Text, textOf(w), w); }
    void number(const char* column, const QWidget* w) { add(column, From::Number, textOf(w), w); }
    void integer(const char* column, const QWidget* w) { add(column, From::Integer, textOf(w), w); }
    void amount(const char* column, const QWidget* w) { add(column, From::Amount, textOf(w), w); }
    void index(const char* column, const QComboBox* c) { add(column, From::Index, c->currentIndex(), c); }
    void index(const char* column, const vlt::widgets::RadioGroup* g) { add(column, From::Index, g->itemIndex(), g); }
    void check(const char* column, const QAbstractButton* b) { add(column, From::Check, b->isChecked(), b); }
    void key(const char* column, const vlt::widgets::DBLookupCombo* c) { add(column, From::Key, c->keyValue(), c); }
    void date(const char* column, const vlt::widgets::DBDateEdit* d)
    {
        add(column, From::Date, d->isNull() ? QVariant() : QVariant(d->value()), d);
    }
    void time(const char* column, const vlt::widgets::TimeEdit* t) { add(column, From::Time, t->text(), t); }

    // Only when the control's text is not empty: otherwise the column keeps what it held.
    void textIfFilled(const char* column, const QWidget* w)
    {
        if (!textOf(w).isEmpty())
            text(column, w);
    }
    void integerIfFilled(const char* column, const QWidget* w)
    {
        if (!textOf(w).isEmpty())
            integer(column, w);
    }
    // A programme's money column: its control when the programme is chosen, else NULL.
    void textOrNull(bool chosen, const char* column, const QWidget* w)
    {
        if (chosen)
            text(column, w);
        else
            add(column, From::Value, QVariant(), w);
    }

private:
    void add(const char* column, From from, const QVariant& input, const QObject* control)
    {
        list.append({QString::fromLatin1(column), from, input, nameOf(control)});
    }
};

// A product's columns from its field table, with the code, the day and the export mark.
QList<Source> tableSources(TForm1* form, int tab, const fields::Table& table)
{
    QList<Source> out = {fields::given("Vid", calc::productCode(tab))};
    out += fields::sources(table, fields::Controls(form, tab));
    out.append(fields::given("CDate", vlt::clk::today()));
    out.append(fields::given("PrXML", true));
    return out;
}

} // namespace

// ---- the sources of each tab (their units call them), read off the tab's field table

QList<Source> kaskoSources(TForm1* form) { return tableSources(form, calc::KASKO, calc::kaskoFields()); }
QList<Source> dagoSources(TForm1* form) { return tableSources(form, calc::DAGO, calc::dagoFields()); }
QList<Source> vzrSources(TForm1* form) { return tableSources(form, calc::VZR, calc::vzrFields()); }
QList<Source> nsSources(TForm1* form) { return tableSources(form, calc::NS, calc::nsFields()); }
QList<Source> passengerSources(TForm1* form, int tab) { return tableSources(form, tab, calc::travelFields(tab)); }
QList<Source> vznSources(TForm1* form) { return tableSources(form, calc::Vzn, calc::receiptFields()); }

namespace {

QList<Source> contractSources(TForm1* form, int tab) { return form->unit(tab)->saveSources(); }

using ReceiptControls = calc::ProductUnit::ReceiptControls;

ReceiptControls receiptControls(TForm1* form, int tab) { return form->unit(tab)->receiptControls(); }

QList<Source> receiptSources(TForm1* form, int tab, const QDateTime& now)
{
    const ReceiptControls r = receiptControls(form, tab);
    const auto row = vlt::calc::liverow::of(form, tab);
    const QDate today = now.date();
    Sources s;
    s.value("Vid", calc::productCode(calc::Vzn));
    s.text("Seriya", form->vzn->EditSerVzn);
    s.text("Num", r.kvit);
    s.value("DSTime", now.time());
    s.value("Date", today);
    // The policyholder the tab's look-up wrote into the contract row.
    s.value("Kontragent", row.table->value(QStringLiteral("Kontragent")));
    s.value("VidDog", receiptKind(tab));
    s.text("SerDS", row.series);
    s.text("NumDS", row.number);
    s.value("NumVzn", 0);
    s.number("StrahPrem", r.premium);
    s.value("DSDate", today);
    s.value("CDate", today);
    s.value("PrXML", true);
    return s.list;
}

QList<QStringList> gridRows(const vlt::widgets::StringGrid* grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid->rowCountTotal(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->colCount(); ++c)
            cells << grid->cell(c, r);
        rows << cells;
    }
    return rows;
}

const vlt::widgets::StringGrid* personsGridOf(TForm1* form, int tab) { return form->unit(tab)->personsGrid(); }

// The product's blank a new contract uses up, by the branch; the blanks setting does not count.
int blankKindOf(int tab)
{
    TDataModule20* dm = DataModule20;
    Dataset* settings = dm->ADOTableNastroyki;
    settings->open();
    if (settings->isEmpty())
        return 0;
    const int filial = int(settings->asInt(QStringLiteral("Filial")));
    Dataset* sub = dm->ADOQueryNastroyki;
    sub->open();
    const QString mfil = sub->isEmpty() ? QString() : sub->asString(QStringLiteral("MFil"));
    return vlt::calc::frame::usedBlankKind(tab, filial, mfil);
}

} // namespace

Plan planSave(TForm1* form, int tab)
{
    if (tab < 0 || tab >= calc::kProducts || calc::facts(tab).contractTable.isEmpty())
        throw vlt::Error(QStringLiteral("На этой закладке нечего сохранять"));
    vlt::data::Connection& conn = *DataModule20->ADOConnection1;
    const QDateTime now = vlt::clk::now();

    // What the save shows before it writes.
    form->unit(tab)->showForSave(now);

    Plan p;
    p.tab = tab;
    p.change = PrEdit[tab];
    const auto live = vlt::calc::liverow::of(form, tab);
    p.table = live.table->tableName();
    p.code = calc::productCode(tab);
    p.series = live.series->text();
    p.number = live.number->text();
    p.contract = convertRow(contractSources(form, tab), conn.tableInfo(p.table));

    if (const auto* grid = personsGridOf(form, tab)) {
        const TableInfo& lica = conn.tableInfo(QStringLiteral("Lica"));
        for (const QList<Source>& person : personSources(tab, gridRows(grid)))
            p.persons.append(convertRow(person, lica));
    }

    const ReceiptControls r = receiptControls(form, tab);
    p.receipt = r.kassa && writesReceipt(tab, r.kassa->isChecked());
    p.receiptKind = receiptKind(tab);
    if (p.receipt)
        p.receiptRow = convertRow(receiptSources(form, tab, now), conn.tableInfo(QStringLiteral("Vznos")));

    p.blankKind = p.change ? 0 : blankKindOf(tab);
    return p;
}

} // namespace vlt::save
