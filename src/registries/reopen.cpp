#include "registries/reopen.h"

#include "calc/change_mode.h"
#include "calc/frame/product_unit.h"
#include "calc/frame_panels.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_premium_globals.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/vzr_tab.h"
#include "calc/tab_control.h"
#include "calc/tab_flags.h"
#include "calc/tab_state.h"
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
#include "shell/form1.h"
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

namespace vlt::registries::reopen {

namespace calc = vlt::calc;
using vlt::data::Dataset;

int yearIndex(int savedIndex, int issueYear, int currentYear) { return savedIndex + (currentYear - issueYear); }

namespace {

// How a stored value goes into its control.
enum class Op {
    Text,    // the program's text of the value
    IfSet,   // the same, only when that text is not empty
    Fixed,   // two decimals, no separators
    Money,   // two decimals, grouped, " руб. "
    HhMm,    // a time of day
    Date,
    Index,   // a list's or radio group's item index
    Key,     // a look-up's key
    Check,
};

struct Copy {
    const char* column;
    const char* control;
    Op op;
};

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

QTime timeOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    const QString s = v.toString();
    for (const char* f : {"HH:mm:ss", "HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
        if (dt.isValid())
            return dt.time();
        const QTime t = QTime::fromString(s, QLatin1String(f));
        if (t.isValid())
            return t;
    }
    return {};
}

void setText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(text);
}

void apply(TForm1* form, Dataset* row, const Copy& c)
{
    QWidget* w = control(form, c.control);
    if (!w)
        throw vlt::Error(QStringLiteral("Нет поля %1 для столбца %2").arg(QLatin1String(c.control), QLatin1String(c.column)));
    const QString column = QLatin1String(c.column);
    const QVariant v = row->value(column);
    const bool null = !v.isValid() || v.isNull();
    switch (c.op) {
    case Op::Text: setText(w, row->text(column)); break;
    case Op::IfSet:
        if (!row->text(column).isEmpty())
            setText(w, row->text(column));
        break;
    case Op::Fixed: setText(w, null ? QString() : vlt::text::fixed(v.toDouble())); break;
    case Op::Money: setText(w, null ? QString() : vlt::text::grouped(v.toDouble()) + QStringLiteral(" руб. ")); break;
    case Op::HhMm:
        if (auto* t = qobject_cast<vlt::widgets::TimeEdit*>(w); t && !null)
            t->setTime(timeOf(v));
        break;
    case Op::Date:
        if (auto* d = qobject_cast<vlt::widgets::DBDateEdit*>(w))
            d->setValue(null ? QDate() : row->asDate(column));
        break;
    case Op::Index:
        if (auto* g = qobject_cast<vlt::widgets::RadioGroup*>(w))
            g->setItemIndex(null ? -1 : v.toInt());
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            cb->setCurrentIndex(null ? -1 : v.toInt());
        break;
    case Op::Key:
        if (auto* k = qobject_cast<vlt::widgets::DBLookupCombo*>(w))
            k->setKeyValue(null ? QVariant() : v);
        break;
    case Op::Check:
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setChecked(!null && v.toBool());
        break;
    }
}

void applyAll(TForm1* form, Dataset* row, std::initializer_list<Copy> list)
{
    for (const Copy& c : list)
        apply(form, row, c);
}

} // namespace

// ---- per kind, in the order of the copy (the tabs' units call them)

void kasko(TForm1* form, Dataset* r)
{
    TKaskoCalcPage* c = form->kasko->calc;
    c->PanSkid->hide();
    applyAll(form, r, {{"Seriya", "EditSerKASKO", Op::Text}, {"Num", "EditNumKASKO", Op::Text},
                       {"SrokSTime", "MaskEdit3", Op::HhMm}, {"Date", "DBDateTimeKASKODate", Op::Date},
                       {"SrokSDate", "DBDateTimeKASKOs", Op::Date}, {"SrokPo", "DBDateTimeKASKOpo", Op::Date},
                       {"Risk", "ComboBox14", Op::Index}, {"Proizv", "ComboBox16", Op::Index},
                       {"Marka", "DBL_Marka", Op::Key}, {"Model", "DBL_Model", Op::Key}});
    if (!r->isNull(QStringLiteral("GodVyp"))) {
        const QDate issued = r->asDate(QStringLiteral("Date"));
        const int year = vlt::clk::today().year();
        c->ComboBox3->setCurrentIndex(
            yearIndex(int(r->asInt(QStringLiteral("GodVyp"))), issued.isValid() ? issued.year() : year, year));
    }
    applyAll(form, r, {{"GTS", "DBEdit33", Op::Text}, {"GPUS", "DBEdit34", Op::Text},
                       {"VarStrah", "DBL_VarStrah", Op::Key}, {"PrEkon", "CheckBox3", Op::Check},
                       {"SrokStrah", "DBL_SrokStrah", Op::Key}, {"VidSS", "RadioGroup6", Op::Index},
                       {"Iznos", "RadioGroup2", Op::Index}, {"UTS", "RG_UTS", Op::Index},
                       {"FormaVozm", "RadioGroup7", Op::Index}, {"KolvoVodit", "ComboBox11", Op::Index}});
    c->KolVod();
    applyAll(form, r, {{"Staz", "DBL_Staz", Op::Key}, {"UslovieStaz", "ComboBox17", Op::Index}});
    c->Staz();
    applyAll(form, r, {{"Age", "DBL_Age", Op::Key}, {"UslovieAge", "ComboBox23", Op::Index}});
    c->Vozr();
    applyAll(form, r, {{"RegS", "DBL_RegS", Op::Key}, {"UslRegS", "ComboBoxRSU", Op::Index}});
    const double deductible = r->asDouble(QStringLiteral("OFranshiza"));
    c->Label39->setText(deductible > 0 ? vlt::text::fixed(deductible) : QString());
    apply(form, r, {"CelIspolz", "DBL_CelIsp", Op::Key});
    c->DBL_CelIsp->setReadOnly(false);
    applyAll(form, r,
             {{"Bezubyt", "CheckBox10", Op::Check},   {"STODilera", "CheckBox2", Op::Check},
              {"ZonaPokr", "CheckBox1", Op::Check},   {"IndZP", "ComboBox2", Op::Index},
              {"Sputnik", "CheckBox38", Op::Check},   {"PrRul", "CheckBox25", Op::Check},
              {"Refr", "CheckBox27", Op::Check},      {"PrNTS", "CheckBox28", Op::Check},
              {"PrTK", "CheckBox6", Op::Check},       {"PrVK2017", "CheckBox7", Op::Check},
              {"PrDo1sl", "CheckBox8", Op::Check},    {"PrFF", "CheckBox29", Op::Check},
              {"Amort", "CheckBox44", Op::Check},     {"PrIzmSS", "CheckBox9", Op::Check},
              {"PrPer", "CheckBox11", Op::Check},     {"PrDet", "CheckBox46", Op::Check},
              {"PrProl", "CheckBox45", Op::Check},    {"Prkv", "CheckBox47", Op::Check},
              {"PrKomSk", "CheckBox20", Op::Check},   {"PrNeobFran", "CheckBox16", Op::Check}});
    c->CheckBox16->setEnabled(true);
    applyAll(form, r,
             {{"StrahSum", "Edit5", Op::Text},    {"BazTarif", "LabelB", Op::Text},   {"BazTarif", "EditTK", Op::Text},
              {"Kt", "Edit155", Op::Text},        {"Kh", "Edit2", Op::Text},          {"Kss", "Edit1", Op::Text},
              {"Kk", "Edit3", Op::Text},          {"Kv", "Edit4", Op::Text},          {"Ke", "Edit7", Op::Text},
              {"Kb", "Edit9", Op::Text},          {"Kfv", "Edit14", Op::Text},        {"Kz", "Edit15", Op::Text},
              {"Kr", "Edit16", Op::Text},         {"Kp", "Edit38", Op::Text},         {"Ks", "Edit10", Op::Text},
              {"Kf", "Edit11", Op::Text},         {"Kc", "Edit157", Op::Text},        {"Ku", "Edit13", Op::Text},
              {"Krf", "Edit39", Op::Text},        {"Kff", "Edit40", Op::Text},        {"Ki", "Edit45", Op::Text},
              {"Ka", "Edit69", Op::Text},         {"Kd", "Edit75", Op::Text},         {"Kiz", "Edit77", Op::Text},
              {"Krs", "Edit79", Op::Text},        {"Ko", "Edit8", Op::Text},          {"Kus", "Edit30", Op::Text},
              {"Kaz", "Edit88", Op::Text},        {"KProl", "Edit70", Op::Text},      {"Kkv", "Edit76", Op::Text},
              {"KomSkidka", "Edit156", Op::Text}, {"ItogTarif", "LabelT", Op::Text},  {"StrahPrem", "LabelSpK", Op::Fixed},
              {"StrahPr", "LabelSpKO", Op::Fixed}, {"StrahPr", "Label9", Op::Money}, {"Rass", "DBL_Rass", Op::Key}});
    c->RassKASKO();
    apply(form, r, {"SP1", "Edit81", Op::Text});
    if (r->asInt(QStringLiteral("Rass")) > 0)
        applyAll(form, r, {{"SP2", "Edit82", Op::Text}, {"SP2Date", "DBDateTimeKASKOv2", Op::Date},
                           {"SP3", "Edit33", Op::Text}, {"SP3Date", "DBDateTimeKASKOv3", Op::Date},
                           {"SP4", "Edit34", Op::Text}, {"SP4Date", "DBDateTimeKASKOv4", Op::Date}});
    apply(form, r, {"PriznakDog", "CB_Priznak", Op::Index});
    if (r->asInt(QStringLiteral("PriznakDog")) == 1)
        applyAll(form, r, {{"SerOsn", "EditOsnSerKASKO", Op::Text}, {"Osn", "EditOsnKASKO", Op::Text},
                           {"DateOsn", "DBDTOsnKASKO", Op::Date}});
    applyAll(form, r, {{"Kbm", "DBL_KbmKASKO", Op::Key}, {"IndCat", "CB_CatProl", Op::Index},
                       {"VarRas", "CB_VarProl", Op::Index}});
    if (r->asBool(QStringLiteral("PrNeobFran"))) {
        c->Label35->setText(vlt::text::fixed(r->asDouble(QStringLiteral("NFranshiza"))));
        c->Label35->show();
        const bool lastYear = r->asInt(QStringLiteral("VarRas")) != 0;
        if (FNFran)
            FNFran->restoreChoice(int(r->asInt(QStringLiteral("VidNFran"))),
                                  lastYear ? QVariant() : r->value(QStringLiteral("IndNFran")));
        if (lastYear)
            c->CheckBox16->setEnabled(false);
    } else {
        c->Label35->hide();
    }
    applyAll(form, r,
             {{"Kassa", "CB_KassaKASKO", Op::Check}, {"Kvit", "EditKvitKASKO", Op::Text},
              {"PUS1", "Edit73", Op::Text},          {"PUS2", "Edit74", Op::Text}});
    c->RadioGroupPUS->setItemIndex(r->asBool(QStringLiteral("SootvPUS")) ? 0 : 1);
    applyAll(form, r,
             {{"PrAZ", "CheckBoxAZ", Op::Check},    {"Keys", "Edit68", Op::Text},      {"PriznakDO", "CheckBox5", Op::Check},
              {"DO1", "Edit60", Op::Text},          {"DO2", "Edit61", Op::Text},       {"DO3", "Edit72", Op::Text},
              {"TarifDO", "Edit37", Op::Text},      {"SumDO", "Edit71", Op::Text},     {"SPDO", "LabelDO", Op::Text},
              {"NSK", "CheckBoxNSK", Op::Check},    {"IndNSK", "DBL_KNS", Op::Key},    {"TarNS", "DBEditKNS", Op::Text},
              {"SPNS", "LabelNSK", Op::Text},       {"PredExpert", "RadioGroup9", Op::Index},
              {"Bank", "DBL_Banks", Op::Key},       {"Usloviya", "Memo12", Op::Text},  {"UslovR", "Memo2", Op::Text},
              {"DogZaloga", "Edit152", Op::Text},   {"IndPrVD", "CB_VarDS", Op::Index}, {"IndPrOpl", "CB_VarOpl", Op::Index}});
}

void dago(TForm1* form, Dataset* r)
{
    applyAll(form, r,
             {{"Seriya", "EditSerDAGO", Op::Text},          {"Num", "EditNumDAGO", Op::Text},
              {"DSTime", "MaskEditDAGO", Op::HhMm},         {"Date", "DBDateTimeDAGODate", Op::Date},
              {"SrokSTime", "MaskEdit2", Op::HhMm},         {"SrokSDate", "DBDateTimeDAGOs", Op::Date},
              {"SrokPo", "DBDateTimeDAGOpo", Op::Date},     {"IndStrahOSAGO", "RadioGroup15", Op::Index}});
    if (QWidget* memo = control(form, "Memo17"))
        memo->setVisible(r->asInt(QStringLiteral("IndStrahOSAGO")) >= 1);
    applyAll(form, r,
             {{"CatTS", "ComboBox26", Op::Index},           {"SobTS", "ComboBox27", Op::Index},
              {"Kbm", "Edit78", Op::Text},                  {"OgrVodit", "CheckBox13", Op::Check},
              {"MinStaz", "RadioGroup12", Op::Index},       {"PrSS", "ComboBox8", Op::Index},
              {"StrahPrem", "LabelSpD", Op::Fixed},         {"StrahPrem", "Label29", Op::Money},
              {"DogOSAGODate", "DBDateTimeDAGOOSAGO", Op::Date}, {"DateOSAGOS", "DBDateTimeDAGOOSs", Op::Date},
              {"DateOSAGOPo", "DBDateTimeDAGOOSpo", Op::Date}, {"SeriyaOSAGO", "Edit154", Op::Text},
              {"NumOSAGO", "Edit148", Op::Text},            {"StrahOSAGO", "Edit149", Op::Text},
              {"PrTaxi", "CheckBox39", Op::Check},          {"PrReg", "CheckBox40", Op::Check}});
    if (r->asBool(QStringLiteral("RuSP")))
        apply(form, r, {"StrahPrem", "EditSPDAGO", Op::Text});
    applyAll(form, r,
             {{"PriznakDog", "RadioGroup17", Op::Index}, {"Osn", "EditOsnDAGO", Op::Text},
              {"Kassa", "CB_KassaDAGO", Op::Check},      {"Kvit", "EditKvitDAGO", Op::Text},
              {"PolisKASKO", "CheckBox12", Op::Check}});
}

void vzr(TForm1* form, Dataset* r)
{
    applyAll(form, r,
             {{"Seriya", "EditSerVZR", Op::Text},      {"Num", "EditNumVZR", Op::Text},
              {"DSTime", "MaskEditVZR", Op::HhMm},     {"Date", "DBDateTimeVZRDate", Op::Date},
              {"SrokSDate", "DBDateTimeVZRs", Op::Date}, {"SrokPo", "DBDateTimeVZRpo", Op::Date},
              {"Dni", "Edit131", Op::Text},            {"Territoriya", "DBL_VZR", Op::Key},
              {"Val", "DBL_Val", Op::Key},             {"Kurs", "Edit132", Op::Text},
              {"V5", "CheckBox24", Op::Check},         {"RiskA", "ComboBox18", Op::Index},
              {"IndexSSA", "DBL_VZRSS", Op::Key},      {"Kruise", "ComboBox10", Op::Index},
              {"V4", "CheckBox23", Op::Check},         {"TarifA", "Edit35", Op::IfSet},
              {"KA1", "DBEdit2", Op::IfSet},           {"KA2", "Edit52", Op::IfSet},
              {"KA5", "Edit62", Op::IfSet},            {"KA6", "Edit26", Op::IfSet},
              {"KA7", "Edit83", Op::IfSet},            {"KA8", "Edit84", Op::IfSet},
              {"AStrahPremRUB", "Edit134", Op::IfSet}, {"PriznakV", "CheckBox14", Op::Check},
              {"V1", "RB1", Op::Check},                {"V2", "RB2", Op::Check},
              {"StrahSumV", "Edit135", Op::IfSet},     {"VItogTarif", "Edit141", Op::IfSet},
              {"VStrahPremRUB", "Edit140", Op::IfSet}, {"PriznakB", "CheckBox17", Op::Check}});
    const bool b = r->asBool(QStringLiteral("PriznakB"));
    control(form, "Label215")->setEnabled(b);
    auto* edit121 = qobject_cast<QLineEdit*>(control(form, "Edit121"));
    edit121->setEnabled(b);
    if (!b)
        edit121->clear();
    applyAll(form, r,
             {{"StrahSumB", "Edit121", Op::IfSet},     {"TarifB", "Edit124", Op::IfSet},
              {"BStrahPremUE", "Edit143", Op::IfSet},  {"BStrahPremRUB", "Edit144", Op::IfSet},
              {"G", "CheckBox18", Op::Check},          {"TarifG", "Edit129", Op::IfSet},
              {"GStrahPremRUB", "Edit145", Op::IfSet}, {"D", "CheckBox19", Op::Check},
              {"IndexSSD", "ComboBox1", Op::Index},    {"DStrahPremUE", "Edit12", Op::IfSet},
              {"DStrahPremRUB", "Edit80", Op::IfSet},  {"IndexUslA", "ComboBox19", Op::Index},
              {"UsloviyaA", "Edit27", Op::Text},       {"KA3", "Edit122", Op::IfSet},
              {"KA4", "Edit123", Op::IfSet},           {"V3", "CheckBox21", Op::Check},
              {"KV3", "Edit36", Op::Text},             {"VarStrah", "RadioGroup13", Op::Index},
              {"KolvoLic", "Edit136", Op::IfSet},      {"StrahPrem", "LabelSpV", Op::Fixed},
              {"StrahPrem", "Label196", Op::Money},    {"Kassa", "CB_KassaVZR", Op::Check},
              {"Kvit", "EditKvitVZR", Op::Text}});
}

void ns(TForm1* form, Dataset* r)
{
    applyAll(form, r,
             {{"Seriya", "EditSerNS", Op::Text},       {"Num", "EditNumNS", Op::Text},
              {"DSTime", "MaskEditNS", Op::HhMm},      {"Date", "DBDateTimeNSDate", Op::Date},
              {"SrokSDate", "DBDateTimeNSs", Op::Date}, {"SrokPo", "DBDateTimeNSpo", Op::Date},
              {"Dni", "EditNSDni", Op::Text},          {"PrStrah", "ComboBoxNSProg", Op::Index}});
    if (r->asInt(QStringLiteral("PrStrah")) == 3)
        apply(form, r, {"StrahSum", "EditSSNS", Op::Text});
    applyAll(form, r, {{"KolvoLic", "Edit64", Op::Text}, {"KolVypl", "ComboBoxNSVypl", Op::Index},
                       {"Rass", "ComboBoxNS_Opl", Op::Index}});
    if (r->asInt(QStringLiteral("Rass")) == 1)
        applyAll(form, r, {{"SP1", "Edit63", Op::Text}, {"SP2", "Edit66", Op::Text},
                           {"SP2Date", "DBDateTimeNSSP2", Op::Date}});
    form->ns->ProgNS();
    applyAll(form, r,
             {{"Tarif", "EditTarNS", Op::Text},    {"K1", "EditNS_K1", Op::Text},     {"K2", "EditNS_K2", Op::Text},
              {"K3", "EditNS_K3", Op::Text},       {"K4", "EditNS_K4", Op::Text},     {"K5", "EditNS_K5", Op::Text},
              {"PrKK", "CheckBox42", Op::Check},   {"Skidka", "EditNS_KK", Op::Text}, {"ItogTarif", "EditNS_Itog", Op::Text},
              {"StrahPrem", "LabelSpN", Op::Fixed}, {"StrahPrem", "LabelNS", Op::Money},
              {"Usloviya", "Memo23", Op::Text},    {"Kassa", "CB_KassaNS", Op::Check}, {"Kvit", "EditKvitNS", Op::Text}});
}

void passenger(TForm1* form, Dataset* r, bool avia)
{
    // One tab twice: the same columns into the controls of AVIA or of RJD.
    const auto n = [avia](const char* aviaName, const char* rjdName) { return avia ? aviaName : rjdName; };
    applyAll(form, r,
             {{"Seriya", n("EditSerAVIA", "EditSerRJD"), Op::Text},
              {"Num", n("EditNumAVIA", "EditNumRJD"), Op::Text},
              {"Date", n("DBDateTimeAVIADate", "DBDateTimeRJDDate"), Op::Date},
              {"SrokSTime", n("MaskEditAVIATime", "MaskEditRJDTime"), Op::HhMm},
              {"SrokSDate", n("DBDateTimeAVIAs", "DBDateTimeRJDs"), Op::Date},
              {"SrokPo", n("DBDateTimeAVIApo", "DBDateTimeRJDpo"), Op::Date},
              {"PrStrah", n("ComboBoxAVIAProg", "ComboBoxRJDProg"), Op::Index},
              {"NumReis", n("EditAVIANumReis", "EditRJDNumReis"), Op::Text},
              {"DateReis", n("DBDateTimeAVIAOtpr", "DBDateTimeRJDOtpr"), Op::Date},
              {"TimeReis", n("MaskEditAVIATimeReis", "MaskEditRJDTimeReis"), Op::HhMm},
              {"NumTick", n("EditAVIANumTick", "EditRJDNumTick"), Op::Text},
              {"SSumDeath", n("EditAVIASSD", "EditRJDSSD"), Op::Text},
              {"SSumInv", n("EditAVIASSI", "EditRJDSSI"), Op::Text},
              {"SSumPovr", n("EditAVIASSP", "EditRJDSSP"), Op::Text},
              {"StrahPrem", n("LabelSpA", "LabelSpR"), Op::Fixed},
              {"StrahPrem", n("LabelAVIA", "LabelRJD"), Op::Money},
              {"Kassa", n("CB_KassaAVIA", "CB_KassaRJD"), Op::Check},
              {"Kvit", n("EditKvitAVIA", "EditKvitRJD"), Op::Text}});
}

void receipt(TForm1* form, Dataset* r)
{
    applyAll(form, r,
             {{"Seriya", "EditSerVzn", Op::Text},      {"Num", "EditNumVzn", Op::Text},
              {"DSTime", "MaskEditKvit", Op::HhMm},    {"Date", "DBDateTimeVznDate", Op::Date},
              {"VidDog", "CB_VidStrah", Op::Index},    {"SerDS", "Edit43", Op::Text},
              {"NumDS", "Edit44", Op::Text},           {"NumVzn", "CB_NumVzn", Op::Index},
              {"StrahPrem", "Edit42", Op::Fixed},      {"DSDate", "DBDateTimeDSDate", Op::Date},
              {"PrDubl", "CB_KvitDubl", Op::Check},    {"PredNum", "Edit17", Op::Text},
              {"PredDate", "DBDateTimeVznPred", Op::Date}});
}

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

} // namespace vlt::registries::reopen
