#include "calc/save_values.h"

#include "calc/avia_tab.h"
#include "calc/dago_tab.h"
#include "calc/dago_wrap_check_box.h"
#include "calc/frame/product_unit.h"
#include "calc/frame_panels.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/rjd_tab.h"
#include "calc/tab_control.h"
#include "calc/tab_frame.h"
#include "calc/tab_state.h"
#include "calc/vzn_tab.h"
#include "calc/vzr_tab.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "shell/form1.h"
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

QVariant currentValue(Dataset* ds, const QString& field)
{
    if (!ds || !ds->isActive() || ds->isEmpty())
        return {};
    return ds->value(field);
}

} // namespace

// ---- the sources of each tab (their units call them)

QList<Source> kaskoSources(TForm1* form)
{
    const TKaskoCalcPage* c = form->kasko->calc;
    const TKaskoDataPage* d = form->kasko->data;
    Sources s;
    s.value("Vid", calc::productCode(calc::KASKO));
    s.text("Seriya", d->EditSerKASKO);
    s.text("Num", d->EditNumKASKO);
    s.time("SrokSTime", d->MaskEdit3);
    s.date("Date", d->DBDateTimeKASKODate);
    s.date("SrokSDate", d->DBDateTimeKASKOs);
    s.date("SrokPo", d->DBDateTimeKASKOpo);
    s.index("Risk", c->ComboBox14);
    s.index("Proizv", c->ComboBox16);
    s.key("Marka", c->DBL_Marka);
    const QVariant model = c->DBL_Model->keyValue();
    s.list.append({QStringLiteral("Model"), From::Text, isNull(model) ? QString() : model.toString(),
                   c->DBL_Model->objectName()});
    s.index("GodVyp", c->ComboBox3);
    s.text("GTS", c->DBEdit33);
    s.text("GPUS", c->DBEdit34);
    s.key("VarStrah", c->DBL_VarStrah);
    s.check("PrEkon", c->CheckBox3);
    s.key("SrokStrah", c->DBL_SrokStrah);
    s.index("VidSS", c->RadioGroup6);
    s.index("Iznos", c->RadioGroup2);
    s.index("UTS", c->RG_UTS);
    s.index("FormaVozm", c->RadioGroup7);
    s.index("KolvoVodit", c->ComboBox11);
    s.key("Staz", c->DBL_Staz);
    s.index("UslovieStaz", c->ComboBox17);
    s.key("Age", c->DBL_Age);
    s.index("UslovieAge", c->ComboBox23);
    s.key("RegS", c->DBL_RegS);
    s.index("UslRegS", c->ComboBoxRSU);
    s.text("OFranshiza", c->Label39);
    s.key("CelIspolz", c->DBL_CelIsp);
    s.check("Bezubyt", c->CheckBox10);
    s.check("STODilera", c->CheckBox2);
    s.check("ZonaPokr", c->CheckBox1);
    s.index("IndZP", c->ComboBox2);
    s.check("Sputnik", c->CheckBox38);
    s.check("PrRul", c->CheckBox25);
    s.check("Refr", c->CheckBox27);
    s.check("PrNTS", c->CheckBox28);
    s.check("PrTK", c->CheckBox6);
    s.check("PrVK2017", c->CheckBox7);
    s.check("PrDo1sl", c->CheckBox8);
    s.check("PrFF", c->CheckBox29);
    s.check("Amort", c->CheckBox44);
    s.check("PrIzmSS", c->CheckBox9);
    s.check("PrPer", c->CheckBox11);
    s.check("PrDet", c->CheckBox46);
    s.check("PrProl", c->CheckBox45);
    s.check("Prkv", c->CheckBox47);
    s.check("PrKomSk", c->CheckBox20);
    s.text("StrahSum", c->Edit5);
    s.text("BazTarif", c->LabelB);
    const struct {
        const char* column;
        const QLineEdit* edit;
    } factors[] = {{"Kt", c->Edit155}, {"Kh", c->Edit2},   {"Kss", c->Edit1},   {"Kk", c->Edit3},   {"Kv", c->Edit4},
                   {"Ke", c->Edit7},   {"Kb", c->Edit9},   {"Kfv", c->Edit14},  {"Kz", c->Edit15},  {"Kr", c->Edit16},
                   {"Kp", c->Edit38},  {"Ks", c->Edit10},  {"Kf", c->Edit11},   {"Kc", c->Edit157}, {"Ku", c->Edit13},
                   {"Krf", c->Edit39}, {"Kff", c->Edit40}, {"Ki", c->Edit45},   {"Ka", c->Edit69},  {"Kd", c->Edit75},
                   {"Kiz", c->Edit77}, {"Krs", c->Edit79}, {"Ko", c->Edit8},    {"Kus", c->Edit30}, {"Kaz", c->Edit88},
                   {"KProl", c->Edit70}, {"Kkv", c->Edit76}, {"KomSkidka", c->Edit156}};
    for (const auto& f : factors)
        s.text(f.column, f.edit);
    s.text("ItogTarif", c->LabelT);
    s.text("StrahPrem", c->LabelSpK);
    s.text("StrahPr", c->LabelSpKO);
    s.key("Rass", c->DBL_Rass);
    s.key("Kbm", c->DBL_KbmKASKO);

    // The instalments, the previous policy and the rest of the data page.
    s.text("SP1", d->Edit81);
    const struct {
        const char* amount;
        const char* due;
        const QLineEdit* edit;
        const vlt::widgets::DBDateEdit* date;
    } instalments[] = {{"SP2", "SP2Date", d->Edit82, d->DBDateTimeKASKOv2},
                       {"SP3", "SP3Date", d->Edit33, d->DBDateTimeKASKOv3},
                       {"SP4", "SP4Date", d->Edit34, d->DBDateTimeKASKOv4}};
    for (const auto& i : instalments) {
        if (!i.edit->text().isEmpty()) {
            s.text(i.amount, i.edit);
            s.date(i.due, i.date);
        }
    }
    s.index("PriznakDog", c->CB_Priznak);
    if (c->CB_Priznak->currentIndex() == 1) {
        s.text("SerOsn", d->EditOsnSerKASKO);
        s.text("Osn", d->EditOsnKASKO);
        s.date("DateOsn", d->DBDTOsnKASKO);
    }
    s.index("IndCat", c->CB_CatProl);
    s.index("VarRas", c->CB_VarProl);
    s.index("IndPrVD", c->CB_VarDS);
    s.index("IndPrOpl", c->CB_VarOpl);
    s.check("PrNeobFran", c->CheckBox16);
    if (c->CheckBox16->isChecked()) {
        s.text("NFranshiza", c->Label35);
        // The choices of the deductible window; a last-year tariff brings its amount without a row.
        if (FNFran) {
            s.index("VidNFran", FNFran->CB_VidFran);
            if (c->CB_VarProl->currentIndex() == 0)
                s.key("IndNFran", FNFran->DBL_NFran);
        }
    }
    s.text("PUS1", d->Edit73);
    s.text("PUS2", d->Edit74);
    s.value("SootvPUS", c->RadioGroupPUS->itemIndex() == 0);
    s.check("PrAZ", d->CheckBoxAZ);
    s.text("Keys", d->Edit68);
    s.check("PriznakDO", c->CheckBox5);
    s.text("DO1", d->Edit60);
    s.text("DO2", d->Edit61);
    s.text("DO3", d->Edit72);
    s.textIfFilled("TarifDO", c->Edit37);
    s.textIfFilled("SumDO", c->Edit71);
    s.text("SPDO", c->LabelDO);
    s.check("NSK", c->CheckBoxNSK);
    s.key("IndNSK", c->DBL_KNS);
    s.text("TarNS", c->DBEditKNS);
    s.text("SPNS", c->LabelNSK);
    s.index("PredExpert", d->RadioGroup9);
    s.key("Bank", d->DBL_Banks);
    s.text("Usloviya", d->Memo12);
    s.text("UslovR", d->Memo2);
    s.text("DogZaloga", d->Edit152);
    s.value("CDate", vlt::clk::today());
    s.check("Kassa", d->CB_KassaKASKO);
    s.textIfFilled("Kvit", d->EditKvitKASKO);
    s.value("PrXML", true);
    return s.list;
}

QList<Source> dagoSources(TForm1* form)
{
    const TDagoTab* t = form->dago;
    Sources s;
    s.value("Vid", calc::productCode(calc::DAGO));
    s.text("Seriya", t->EditSerDAGO);
    s.text("Num", t->EditNumDAGO);
    s.time("DSTime", t->MaskEditDAGO);
    s.date("Date", t->DBDateTimeDAGODate);
    s.time("SrokSTime", t->MaskEdit2);
    s.date("SrokSDate", t->DBDateTimeDAGOs);
    s.date("SrokPo", t->DBDateTimeDAGOpo);
    s.index("IndStrahOSAGO", t->RadioGroup15);
    s.index("CatTS", t->ComboBox26);
    s.index("SobTS", t->ComboBox27);
    s.number("Kbm", t->Edit78);
    s.check("OgrVodit", t->CheckBox13);
    s.index("MinStaz", t->RadioGroup12);
    s.number("StrahSum", t->ComboBox8);
    s.number("StrahPrem", t->LabelSpD);
    s.date("DogOSAGODate", t->DBDateTimeDAGOOSAGO);
    s.date("DateOSAGOS", t->DBDateTimeDAGOOSs);
    s.date("DateOSAGOPo", t->DBDateTimeDAGOOSpo);
    s.text("SeriyaOSAGO", t->Edit154);
    s.text("NumOSAGO", t->Edit148);
    s.text("StrahOSAGO", t->Edit149);
    s.check("RuSP", t->CheckBox41);
    s.index("PriznakDog", t->RadioGroup17);
    s.textIfFilled("Osn", t->EditOsnDAGO);
    s.check("Kassa", t->CB_KassaDAGO);
    s.textIfFilled("Kvit", t->EditKvitDAGO);
    s.check("PolisKASKO", t->CheckBox12);
    s.value("CDate", vlt::clk::today());
    s.index("PrSS", t->ComboBox8);
    s.check("PrTaxi", t->CheckBox39);
    s.check("PrReg", t->CheckBox40);
    s.value("PrXML", true);
    return s.list;
}

QList<Source> vzrSources(TForm1* form)
{
    const TVzrTab* t = form->vzr;
    TDataModule20* dm = DataModule20;
    Sources s;
    s.value("Vid", calc::productCode(calc::VZR));
    s.text("Seriya", t->EditSerVZR);
    s.text("Num", t->EditNumVZR);
    s.date("Date", t->DBDateTimeVZRDate);
    s.date("SrokSDate", t->DBDateTimeVZRs);
    s.date("SrokPo", t->DBDateTimeVZRpo);
    s.integer("Dni", t->Edit131);
    // The contract's own territory, not wherever the territories list was last browsed.
    s.key("Territoriya", t->DBL_VZR);
    s.key("Val", t->DBL_Val);
    s.number("Kurs", t->Edit132);
    const bool a = t->CheckBox24->isChecked();
    s.check("V5", t->CheckBox24);
    s.index("RiskA", t->ComboBox18);
    s.key("IndexSSA", t->DBL_VZRSS);
    s.value("StrahSumA", a ? currentValue(dm->ADOTableVZRSS, QStringLiteral("SSum")) : QVariant(0.0));
    s.index("Kruise", t->ComboBox10);
    s.check("V4", t->CheckBox23);
    s.textIfFilled("TarifA", t->Edit35);
    s.textIfFilled("KA1", t->DBEdit2);
    s.textIfFilled("KA2", t->Edit52);
    s.textIfFilled("KA5", t->Edit62);
    s.textIfFilled("KA6", t->Edit26);
    s.textIfFilled("KA7", t->Edit83);
    s.textIfFilled("KA8", t->Edit84);
    s.textIfFilled("AStrahPremRUB", t->Edit134);
    // The programmes В, С, Д, Е of the tab are stored under the columns of В, Б, Г, Д.
    const bool v = t->CheckBox14->isChecked();
    s.check("PriznakV", t->CheckBox14);
    s.check("V1", t->RB1);
    s.check("V2", t->RB2);
    s.textOrNull(v, "StrahSumV", t->Edit135);
    s.textOrNull(v, "VItogTarif", t->Edit141);
    s.textOrNull(v, "VStrahPremRUB", t->Edit140);
    const bool b = t->CheckBox17->isChecked();
    s.check("PriznakB", t->CheckBox17);
    s.textOrNull(b, "StrahSumB", t->Edit121);
    s.textOrNull(b, "TarifB", t->Edit124);
    s.textOrNull(b, "BStrahPremUE", t->Edit143);
    s.textOrNull(b, "BStrahPremRUB", t->Edit144);
    const bool g = t->CheckBox18->isChecked();
    s.check("G", t->CheckBox18);
    s.textOrNull(g, "TarifG", t->Edit129);
    s.textOrNull(g, "GStrahPremRUB", t->Edit145);
    const bool e = t->CheckBox19->isChecked();
    s.check("D", t->CheckBox19);
    s.index("IndexSSD", t->ComboBox1);
    s.text("StrahSumD", t->ComboBox1);
    s.textOrNull(e, "DStrahPremUE", t->Edit12);
    s.textOrNull(e, "DStrahPremRUB", t->Edit80);
    s.index("IndexUslA", t->ComboBox19);
    s.text("UsloviyaA", t->Edit27);
    s.textIfFilled("KA3", t->Edit122);
    s.textIfFilled("KA4", t->Edit123);
    s.check("V3", t->CheckBox21);
    s.number("KV3", t->Edit36);
    s.index("VarStrah", t->RadioGroup13);
    s.integerIfFilled("KolvoLic", t->Edit136);
    s.number("StrahPrem", t->LabelSpV);
    s.value("CDate", vlt::clk::today());
    s.check("Kassa", t->CB_KassaVZR);
    s.textIfFilled("Kvit", t->EditKvitVZR);
    s.value("PrXML", true);
    return s.list;
}

QList<Source> nsSources(TForm1* form)
{
    const TNsTab* t = form->ns;
    Sources s;
    s.value("Vid", calc::productCode(calc::NS));
    s.text("Seriya", t->EditSerNS);
    s.text("Num", t->EditNumNS);
    s.date("Date", t->DBDateTimeNSDate);
    s.date("SrokSDate", t->DBDateTimeNSs);
    s.date("SrokPo", t->DBDateTimeNSpo);
    s.index("PrStrah", t->ComboBoxNSProg);
    if (t->ComboBoxNSProg->currentIndex() == 4) // "ЗАЩИТА" alone keeps its days
        s.integer("Dni", t->EditNSDni);
    s.number("StrahSum", t->EditSSNS);
    s.key("Sport", t->DBL_NSSport);
    s.index("KolVypl", t->ComboBoxNSVypl);
    s.integerIfFilled("KolvoLic", t->Edit64);
    s.index("Rass", t->ComboBoxNS_Opl);
    s.number("SP1", t->Edit63);
    if (t->ComboBoxNS_Opl->currentIndex() == 1) {
        s.text("SP2", t->Edit66);
        s.date("SP2Date", t->DBDateTimeNSSP2);
    }
    s.number("Tarif", t->EditTarNS);
    s.number("K1", t->EditNS_K1);
    s.number("K2", t->EditNS_K2);
    s.number("K3", t->EditNS_K3);
    s.number("K4", t->EditNS_K4);
    s.number("K5", t->EditNS_K5);
    s.check("PrKK", t->CheckBox42);
    s.number("Skidka", t->EditNS_KK);
    s.number("ItogTarif", t->EditNS_Itog);
    s.number("StrahPrem", t->LabelSpN);
    s.text("Usloviya", t->Memo23);
    s.value("PriznakDog", 0);
    s.value("CDate", vlt::clk::today());
    s.check("Kassa", t->CB_KassaNS);
    s.textIfFilled("Kvit", t->EditKvitNS);
    s.value("PrXML", true);
    return s.list;
}

namespace {

// AVIA and RJD are one tab twice.
struct PassengerControls {
    int tab;
    QLineEdit *ser, *num;
    vlt::widgets::DBDateEdit *date, *start, *end, *departure;
    vlt::widgets::TimeEdit *startTime, *departureTime;
    QComboBox* programme;
    QLineEdit *journey, *ticket, *death, *disability, *injury, *kvit;
    QLabel* premium;
    QCheckBox* kassa;
};

PassengerControls passenger(TForm1* form, int tab)
{
    if (tab == calc::AVIA) {
        const TAviaTab* t = form->avia;
        return {tab, t->EditSerAVIA, t->EditNumAVIA, t->DBDateTimeAVIADate, t->DBDateTimeAVIAs, t->DBDateTimeAVIApo,
                t->DBDateTimeAVIAOtpr, t->MaskEditAVIATime, t->MaskEditAVIATimeReis, t->ComboBoxAVIAProg,
                t->EditAVIANumReis, t->EditAVIANumTick, t->EditAVIASSD, t->EditAVIASSI, t->EditAVIASSP,
                t->EditKvitAVIA, t->LabelSpA, t->CB_KassaAVIA};
    }
    const TRjdTab* t = form->rjd;
    return {tab, t->EditSerRJD, t->EditNumRJD, t->DBDateTimeRJDDate, t->DBDateTimeRJDs, t->DBDateTimeRJDpo,
            t->DBDateTimeRJDOtpr, t->MaskEditRJDTime, t->MaskEditRJDTimeReis, t->ComboBoxRJDProg,
            t->EditRJDNumReis, t->EditRJDNumTick, t->EditRJDSSD, t->EditRJDSSI, t->EditRJDSSP,
            t->EditKvitRJD, t->LabelSpR, t->CB_KassaRJD};
}

} // namespace

QList<Source> passengerSources(TForm1* form, int tab)
{
    const PassengerControls t = passenger(form, tab);
    Sources s;
    s.value("Vid", calc::productCode(tab));
    s.text("Seriya", t.ser);
    s.text("Num", t.num);
    s.date("Date", t.date);
    s.time("SrokSTime", t.startTime);
    s.date("SrokSDate", t.start);
    s.date("SrokPo", t.end);
    s.index("PrStrah", t.programme);
    s.text("NumReis", t.journey);
    s.date("DateReis", t.departure);
    s.time("TimeReis", t.departureTime);
    s.text("NumTick", t.ticket);
    s.number("SSumDeath", t.death);
    s.number("SSumInv", t.disability);
    s.number("SSumPovr", t.injury);
    s.number("StrahPrem", t.premium);
    s.value("CDate", vlt::clk::today());
    s.check("Kassa", t.kassa);
    s.textIfFilled("Kvit", t.kvit);
    s.value("PrXML", true);
    return s.list;
}

QList<Source> vznSources(TForm1* form)
{
    const TVznTab* t = form->vzn;
    Sources s;
    s.value("Vid", calc::productCode(calc::Vzn));
    s.text("Seriya", t->EditSerVzn);
    s.text("Num", t->EditNumVzn);
    s.time("DSTime", t->MaskEditKvit);
    s.date("Date", t->DBDateTimeVznDate);
    s.key("Kontragent", form->frame->DBLookupStrahovatel);
    s.index("VidDog", t->CB_VidStrah);
    s.text("SerDS", t->Edit43);
    s.text("NumDS", t->Edit44);
    s.index("NumVzn", t->CB_NumVzn);
    s.number("StrahPrem", t->Edit42);
    s.date("DSDate", t->DBDateTimeDSDate);
    s.value("CDate", vlt::clk::today());
    s.value("PrXML", true);
    s.check("PrDubl", t->CB_KvitDubl);
    s.text("PredNum", t->Edit17);
    s.date("PredDate", t->DBDateTimeVznPred);
    return s.list;
}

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
