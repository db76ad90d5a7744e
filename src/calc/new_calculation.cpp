// New calculation: the current tab's inputs back to their design values, its live row given
// up or kept for reuse, its flags cleared; then the frame lays the tab out again.
#include "calc/new_calculation_resets.h"

#include "calc/dago_tab.h"
#include "calc/frame/product_unit.h"
#include "calc/frame_panels.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko_premium_globals.h"
#include "calc/kasko_calc_page.h"
#include "calc/kasko_data_page.h"
#include "calc/kasko_tab.h"
#include "calc/ns_tab.h"
#include "calc/vzr_tab.h"
#include "calc/tab_control.h"
#include "calc/tab_flags.h"
#include "calc/tab_frame.h"
#include "calc/tab_state.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/data/filter.h"
#include "platform/dialogs.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "shell/form1.h"
#include "app/windows.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDate>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace calc = vlt::calc;
using vlt::data::Dataset;
using vlt::data::Filter;

namespace vlt::calc::newcalc {

namespace {

using R = Reset;
constexpr auto Text = Reset::Text;
constexpr auto Index = Reset::Index;
constexpr auto Key = Reset::Key;
constexpr auto Check = Reset::Check;
constexpr auto Enable = Reset::Enable;
constexpr auto Show = Reset::Show;
constexpr auto Today = Reset::Today;
constexpr auto Editable = Reset::Editable;

QList<Reset> clear(std::initializer_list<const char*> names)
{
    QList<Reset> out;
    for (const char* n : names)
        out.append({n, Text, QString()});
    return out;
}
QList<Reset> uncheck(std::initializer_list<const char*> names)
{
    QList<Reset> out;
    for (const char* n : names)
        out.append({n, Check, false});
    return out;
}

QList<Reset> kasko(const QString& mfil)
{
    QList<Reset> r = {
        {"TabKaskoRaschet", Enable, true}, {"TabKaskoData", Enable, true},
        {"ComboBox14", Index, -1}, {"ComboBox14", Enable, true},
        {"ComboBox16", Index, -1}, {"ComboBox16", Enable, true},
        {"DBL_Marka", Key, -1}, {"DBL_Marka", Enable, true},
        {"DBL_Model", Key, -1}, {"DBL_Model", Enable, true},
    };
    r += clear({"DBEdit33", "DBEdit34", "Edit5"});
    r += {{"Memo1", Show, false}, {"Panel8", Show, false},
          {"DBL_SrokStrah", Key, -1}, {"DBL_SrokStrah", Key, 0}};
    r += clear({"DBEdit1", "DBEdit3"});
    r += {{"ComboBox3", Index, -1},
          {"DBL_VarStrah", Key, mfil == QLatin1String("Msk") ? 1 : 2},
          {"CheckBox10", Check, false}, {"CheckBox10", Enable, false},
          {"CheckBox2", Check, false}, {"CheckBox2", Enable, false},
          {"CheckBox3", Enable, false}, {"CheckBox3", Check, false},
          {"RadioGroup6", Index, 0}, {"RadioGroup2", Index, 1}, {"RG_UTS", Index, 1},
          {"Label300", Enable, true}, {"ComboBox11", Enable, true}, {"ComboBox11", Index, 0},
          {"ComboBox17", Index, 0}, {"ComboBox23", Index, 0}, {"ComboBoxRSU", Index, 0},
          {"DBL_CelIsp", Key, 0}, {"DBL_CelIsp", Editable, true}, {"DBL_RegS", Key, 0}};
    r += clear({"Label39", "Label35"});
    r += {{"RadioGroup7", Index, 0}, {"CheckBox1", Check, false},
          {"ComboBox2", Index, -1}, {"ComboBox2", Enable, false},
          {"CheckBox4", Enable, true}, {"Button4", Enable, true},
          {"CheckBox16", Check, false}, {"CheckBox16", Enable, true},
          {"CheckBox44", Check, false}, {"CheckBox44", Enable, true}};
    r += uncheck({"CheckBox9", "CheckBox11", "CheckBox25", "CheckBox27", "CheckBox29", "CheckBox46", "CheckBox38"});
    r += {{"CheckBox28", Check, false}, {"CheckBox28", Enable, true}};
    for (const char* n : {"CheckBox6", "CheckBox7", "CheckBox8"})
        r += {{n, Check, false}, {n, Enable, false}};
    const bool spb = mfil == QLatin1String("Spb");
    r += {{"CheckBox29", Enable, !spb}, {"DBL_KbmKASKO", Key, spb ? 7 : 5}, {"CheckBoxNSK", Check, spb},
          {"PanSkid", Show, false}, {"DBL_Rass", Key, 0},
          {"CB_CatProl", Index, 0}, {"CB_VarProl", Index, 0}, {"CB_VarOpl", Index, 0}, {"CB_VarDS", Index, -1},
          {"Edit85", Text, QStringLiteral("0")}, {"Edit86", Text, QStringLiteral("0")},
          {"Edit87", Text, QStringLiteral("0")}, {"Pan_Prol", Show, false}};
    r += clear({"Edit2", "Edit1", "Edit3", "Edit4", "Edit7", "Edit9", "Edit14", "Edit15", "Edit16", "Edit38",
                "Edit10", "Edit11", "Edit157", "Edit13", "Edit39", "Edit40", "Edit45", "Edit69", "Edit75",
                "Edit77", "Edit79", "Edit8", "Edit30", "Edit88"});
    r += uncheck({"CheckBox45", "CheckBox47", "CheckBox20"});
    r += clear({"LabelB", "LabelT", "Label9", "LabelSpKO", "EditNumKASKO"});
    r += {{"MaskEdit3", Text, QStringLiteral("00:01")},
          {"DBDateTimeKASKODate", Today, {}}, {"DBDateTimeKASKOs", Today, {}},
          {"CB_Priznak", Index, 0}, {"Pan_ShPrrol", Show, false}, {"EditOsnKASKO", Text, QString()},
          {"CB_KassaKASKO", Check, false}, {"CheckBox4", Check, false}, {"EditKvitKASKO", Text, QString()},
          {"Edit73", Text, QStringLiteral("штатная")}};
    r += clear({"Edit74", "Edit68"});
    r += {{"RadioGroupPUS", Index, -1}, {"CheckBoxAZ", Check, false}, {"CheckBox5", Check, false}};
    r += clear({"Edit60", "Edit61", "Edit71", "Edit37", "Edit81", "Edit152"});
    r += {{"RadioGroup9", Index, 0}, {"DBL_Banks", Key, 0}};
    return r;
}

QList<Reset> cargo()
{
    return {{"EditNumGruz", Text, QString()}, {"MaskEditGruz", Text, QStringLiteral("00:01")},
            {"DBDateTimeGruzDate", Today, {}}};
}

QList<Reset> dago()
{
    QList<Reset> r = {{"TabDAGO", Enable, true}, {"EditNumDAGO", Text, QString()},
                      {"MaskEdit2", Text, QStringLiteral("00:01")},
                      {"DBDateTimeDAGODate", Today, {}}, {"DBDateTimeDAGOs", Today, {}},
                      {"RadioGroup15", Index, 0}, {"ComboBox8", Index, -1}, {"ComboBox26", Index, 0}};
    r += uncheck({"CheckBox13", "CheckBox12", "CheckBox40", "CheckBox39", "CheckBox41", "CB_KassaDAGO"});
    r += {{"RadioGroup12", Index, 0}, {"RadioGroup17", Index, 0}, {"Edit78", Text, QStringLiteral("0,9")},
          {"DBDateTimeDAGOOSAGO", Today, {}}, {"DBDateTimeDAGOOSs", Today, {}}, {"DBDateTimeDAGOOSpo", Today, {}}};
    r += clear({"Edit148", "Edit149", "EditOsnDAGO", "EditKvitDAGO"});
    r += {{"EditSPDAGO", Text, QStringLiteral("0")}, {"Label29", Text, QString()}};
    return r;
}

QList<Reset> vzr()
{
    QList<Reset> r = {{"TabVZR", Enable, true}, {"EditNumVZR", Text, QStringLiteral("000")},
                      {"DBDateTimeVZRDate", Today, {}}, {"DBDateTimeVZRs", Today, {}}, {"DBDateTimeVZRpo", Today, {}},
                      {"DBDateTimeVZRpo", Editable, true},
                      {"Edit131", Text, QStringLiteral("1")}, {"Edit132", Text, QStringLiteral("1")}};
    r += uncheck({"CheckBox24", "CheckBox23", "CheckBox17", "CheckBox14", "CheckBox18", "CheckBox19", "CheckBox21",
                  "CB_KassaVZR", "RB1", "RB2"});
    r += {{"ComboBox18", Index, -1}, {"DBL_VZRSS", Key, -1},
          {"ComboBox19", Index, 0}, {"ComboBox10", Index, 0}, {"RadioGroup13", Index, 0}};
    r += clear({"Edit27", "Edit121", "Edit135", "EditKvitVZR", "Edit35", "Edit134", "Edit124", "Edit143",
                "Edit144", "Edit141", "Edit140", "Edit129", "Edit145", "Edit12", "Edit80"});
    r += {{"Edit136", Text, QStringLiteral("0")}};
    for (const char* n : {"Edit52", "Edit122", "Edit123", "Edit62", "Edit26", "Edit83", "Edit84"})
        r += {{n, Text, QStringLiteral("1")}};
    r += clear({"LabelSpV", "Label196"});
    return r;
}

QList<Reset> ns()
{
    QList<Reset> r = {{"TabNS", Enable, true}, {"EditNumNS", Text, QString()},
                      {"DBDateTimeNSDate", Today, {}}, {"DBDateTimeNSs", Today, {}},
                      {"EditNSDni", Text, QStringLiteral("1")}, {"EditNSDni", Show, false}, {"Label173", Show, false},
                      {"ComboBoxNSProg", Index, -1}};
    r += clear({"EditSSNS", "Memo23", "EditKvitNS", "EditTarNS", "EditNS_K1", "EditNS_K2", "EditNS_K3",
                "EditNS_K4", "EditNS_K5", "EditNS_Itog", "LabelSpN", "LabelNS"});
    r += {{"Label258", Enable, true}, {"Label285", Enable, true}, {"DBL_NSSport", Enable, false},
          {"ComboBoxNSVypl", Enable, true}, {"ComboBoxNSVypl", Index, 0},
          {"GroupBoxNS_Risk", Enable, true}, {"GroupBoxNS_Opl", Enable, true}, {"ComboBoxNS_Opl", Index, 0},
          {"Edit64", Text, QStringLiteral("0")}, {"CB_KassaNS", Check, false}, {"CheckBox42", Check, false},
          {"EditNS_KK", Text, QStringLiteral("1,00")}};
    return r;
}

QList<Reset> travelAccident(const QString& p)
{
    auto n = [&](const char* f) { return QString::fromLatin1(f).arg(p); };
    return {{n("Tab%1"), Enable, true}, {n("EditNum%1"), Text, QString()},
            {n("MaskEdit%1Time"), Text, QStringLiteral("00:00")},
            {n("MaskEdit%1TimeReis"), Text, QStringLiteral("00:00")},
            {n("Label%1"), Text, QString()}, {n("ComboBox%1Prog"), Index, -1}, {n("CB_Kassa%1"), Check, false},
            {n("DBDateTime%1Date"), Today, {}}, {n("DBDateTime%1s"), Today, {}}, {n("DBDateTime%1po"), Today, {}},
            {n("DBDateTime%1Otpr"), Today, {}}, {n("Edit%1NumReis"), Text, QString()},
            {n("Edit%1NumTick"), Text, QString()}, {n("EditKvit%1"), Text, QString()},
            {n("Edit%1SSD"), Text, QString()}, {n("Edit%1SSI"), Text, QString()}, {n("Edit%1SSP"), Text, QString()}};
}

QList<Reset> vzn()
{
    QList<Reset> r = {{"TabVZN", Enable, true}};
    r += clear({"EditNumVzn", "Edit43", "Edit44", "Edit42", "Edit17", "LabelVzn"});
    r += {{"MaskEditKvit", Editable, false},
          {"MaskEditKvit", Text, vlt::clk::now().time().toString(QStringLiteral("hh:mm"))},
          {"DBDateTimeVznDate", Today, {}}, {"DBDateTimeDSDate", Today, {}},
          {"CB_VidStrah", Index, -1}, {"CB_NumVzn", Index, 0}, {"CB_KvitDubl", Check, false},
          {"DBDateTimeVznPred", Reset::Date, QDate(2016, 1, 1)}};
    return r;
}

} // namespace

QList<Reset> resets(int tab, const QString& mfil)
{
    switch (tab) {
    case KASKO: return kasko(mfil);
    case OSAGO: return cargo();
    case DAGO: return dago();
    case VZR: return vzr();
    case NS: return ns();
    case AVIA: return travelAccident(QStringLiteral("AVIA"));
    case RJD: return travelAccident(QStringLiteral("RJD"));
    case Vzn: return vzn();
    default: return {};
    }
}

QWidget* target(QWidget* root, const Reset& r)
{
    QWidget* w = root->objectName() == r.name ? root : root->findChild<QWidget*>(r.name);
    if (!w)
        return nullptr;
    bool fits = false;
    switch (r.op) {
    case Reset::Text:
        fits = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLabel*>(w);
        break;
    case Reset::Index:
        fits = qobject_cast<vlt::widgets::RadioGroup*>(w) || qobject_cast<QComboBox*>(w);
        break;
    case Reset::Key: fits = qobject_cast<vlt::widgets::DBLookupCombo*>(w); break;
    case Reset::Check: fits = qobject_cast<QAbstractButton*>(w); break;
    case Reset::Enable:
    case Reset::Show: fits = true; break;
    case Reset::Today:
    case Reset::Date: fits = qobject_cast<vlt::widgets::DBDateEdit*>(w); break;
    case Reset::Editable:
        fits = qobject_cast<vlt::widgets::DBLookupCombo*>(w) || qobject_cast<QLineEdit*>(w)
               || qobject_cast<QAbstractSpinBox*>(w);
        break;
    }
    return fits ? w : nullptr;
}

bool apply(QWidget* root, const Reset& r)
{
    QWidget* w = target(root, r);
    if (!w)
        return false;
    switch (r.op) {
    case Reset::Text:
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(r.value.toString());
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(r.value.toString());
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(r.value.toString());
        else
            return false;
        return true;
    case Reset::Index:
        if (auto* g = qobject_cast<vlt::widgets::RadioGroup*>(w))
            g->setItemIndex(r.value.toInt());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(r.value.toInt());
        else
            return false;
        return true;
    case Reset::Key:
        if (auto* c = qobject_cast<vlt::widgets::DBLookupCombo*>(w)) {
            c->setKeyValue(r.value);
            return true;
        }
        return false;
    case Reset::Check:
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setChecked(r.value.toBool());
            return true;
        }
        return false;
    case Reset::Enable: w->setEnabled(r.value.toBool()); return true;
    case Reset::Show: w->setVisible(r.value.toBool()); return true;
    case Reset::Today:
    case Reset::Date:
        if (auto* d = qobject_cast<vlt::widgets::DBDateEdit*>(w)) {
            d->setValue(r.op == Reset::Today ? vlt::clk::today() : r.value.toDate());
            return true;
        }
        return false;
    case Reset::Editable:
        if (auto* c = qobject_cast<vlt::widgets::DBLookupCombo*>(w))
            c->setReadOnly(!r.value.toBool());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!r.value.toBool());
        else if (auto* d = qobject_cast<QAbstractSpinBox*>(w))
            d->setReadOnly(!r.value.toBool());
        else
            return false;
        return true;
    }
    return false;
}

QStringList applyAll(QWidget* root, const QList<Reset>& list)
{
    QStringList missing;
    for (const Reset& r : list)
        if (!apply(root, r))
            missing.append(r.name);
    return missing;
}

} // namespace vlt::calc::newcalc

namespace {

struct Office {
    bool bso = false;
    int filial = 0;
    QString mfil;
};

Office office()
{
    Office o;
    Dataset* settings = DataModule20->ADOTableNastroyki;
    settings->open();
    if (!settings->isEmpty()) {
        o.bso = settings->asBool(QStringLiteral("BSO"));
        o.filial = int(settings->asInt(QStringLiteral("Filial")));
    }
    Dataset* sub = DataModule20->ADOQueryNastroyki;
    sub->open();
    if (!sub->isEmpty())
        o.mfil = sub->asString(QStringLiteral("MFil"));
    return o;
}

// The persons rows first..last of a grid emptied; the header row 0 stays.
void clearRows(vlt::widgets::StringGrid* grid, int first, int last)
{
    for (int row = first; row <= last && row < grid->rowCountTotal(); ++row)
        for (int col = 0; col < grid->colCount(); ++col)
            grid->setCell(col, row, QString());
}

void resetTab(TForm1* f, int tab)
{
    const Office o = office();
    QWidget* sheet = f->tabSheets[tab];
    vlt::calc::newcalc::applyAll(sheet, vlt::calc::newcalc::resets(tab, o.mfil));

    calc::ProductUnit* unit = f->unit(tab);
    unit->resetForNewCalculation(o.mfil);

    const vlt::calc::liverow::Handle row = vlt::calc::liverow::of(f, tab);
    const bool numberEmpty = !row.number || vlt::calc::frame::numberEmpty(tab, row.number->text());
    // The decision is taken on the flags as they were, before they are cleared.
    const bool keepRow = vlt::calc::tabflags::newCalculationLiveRow(tab, numberEmpty)
                         == vlt::calc::tabflags::LiveRow::Keep;
    const auto decision = vlt::calc::tabflags::newCalculation(tab, numberEmpty);
    if (decision == vlt::calc::tabflags::LiveRow::Cancel && row.table
        && row.table->state() == Dataset::State::Insert)
        row.table->cancel();
    // The pending row of an unsaved contract is reused: its key fields are emptied.
    if (keepRow && row.table && row.table->state() == Dataset::State::Insert)
        unit->emptyPendingKeys();

    // Numbering from the blanks by New calculation's own rule, always into a row pending
    // insert: a released row gives way to a fresh one here, before the frame runs.
    if (const int kind = vlt::calc::frame::newCalculationBlankKind(tab, o.bso, o.filial, o.mfil))
        if (vlt::calc::liverow::beginLiveRow(row, tab))
            vlt::calc::liverow::numberFromBlanks(kind, row, vlt::calc::frame::newCalculationNoBlankMessage());
}

} // namespace

void vlt::calc::newcalc::NewStrah(TForm1* form)
{
    resetTab(form, form->PageControl1->currentIndex());
    form->frame->Panel_Strah->setEnabled(true);
}

void TForm1::M_NewStrahClick()
{
    if (vlt::dlg::yesNo(QStringLiteral("Произвести подготовку к новому расчету?")))
        vlt::calc::newcalc::NewStrah(this);
    TabControl();
}
