// New calculation: the current tab's inputs back to their design values, its live row given
// up or kept for reuse, its flags cleared; then the frame lays the tab out again.
#include "calc/frame/new_calculation_resets.h"

#include "calc/dago/dago_fields.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/field_table.h"
#include "calc/frame/product_unit.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_fields.h"
#include "calc/kasko/nfran.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_premium_globals.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_fields.h"
#include "calc/ns/ns_tab.h"
#include "calc/receipts/receipt_fields.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_frame.h"
#include "calc/frame/tab_state.h"
#include "calc/travel/travel_fields.h"
#include "calc/vzr/vzr_fields.h"
#include "calc/vzr/vzr_tab.h"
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
#include "calc/form1.h"
#include "app/windows.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDate>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace calc = vlt::calc;
namespace fields = vlt::calc::fields;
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

QList<Reset> kasko(const QString& mfil)
{
    // The look-up of the term is moved off its value first, so that its change still runs.
    QList<Reset> r = {{"TabKaskoRaschet", Enable, true}, {"TabKaskoData", Enable, true}, {"DBL_SrokStrah", Key, -1}};
    r += fields::resets(kaskoFields(), mfil);
    // What the branch and a new contract open or close.
    const bool spb = mfil == QLatin1String("Spb");
    r += {{"ComboBox14", Enable, true}, {"ComboBox16", Enable, true}, {"DBL_Marka", Enable, true},
          {"DBL_Model", Enable, true}, {"Memo1", Show, false}, {"Panel8", Show, false},
          {"CheckBox10", Enable, false}, {"CheckBox2", Enable, false}, {"CheckBox3", Enable, false},
          {"Label300", Enable, true}, {"ComboBox11", Enable, true}, {"DBL_CelIsp", Editable, true},
          {"ComboBox2", Enable, false}, {"CheckBox4", Enable, true}, {"Button4", Enable, true},
          {"CheckBox16", Enable, true}, {"CheckBox44", Enable, true}, {"CheckBox28", Enable, true},
          {"CheckBox6", Enable, false}, {"CheckBox7", Enable, false}, {"CheckBox8", Enable, false},
          {"CheckBox29", Enable, !spb}, {"PanSkid", Show, false}, {"Pan_Prol", Show, false},
          {"Pan_ShPrrol", Show, false}};
    // Inputs of the vehicle card, the discounts and the prolongation that no column keeps.
    r += clear({"DBEdit1", "DBEdit3"});
    r += {{"Edit85", Text, QStringLiteral("0")}, {"Edit86", Text, QStringLiteral("0")},
          {"Edit87", Text, QStringLiteral("0")}, {"CheckBox4", Check, false}};
    return r;
}

QList<Reset> cargo()
{
    return {{"EditNumGruz", Text, QString()}, {"MaskEditGruz", Text, QStringLiteral("00:01")},
            {"DBDateTimeGruzDate", Today, {}}};
}

QList<Reset> dago(const QString& mfil)
{
    QList<Reset> r = {{"TabDAGO", Enable, true}};
    return r + fields::resets(dagoFields(), mfil);
}

QList<Reset> vzr(const QString& mfil)
{
    QList<Reset> r = {{"TabVZR", Enable, true}, {"DBDateTimeVZRpo", Editable, true}};
    return r + fields::resets(vzrFields(), mfil);
}

QList<Reset> ns(const QString& mfil)
{
    QList<Reset> r = {{"TabNS", Enable, true}};
    r += fields::resets(nsFields(), mfil);
    // The layout of no product chosen yet.
    r += {{"EditNSDni", Show, false}, {"Label173", Show, false}, {"Label258", Enable, true}, {"Label285", Enable, true},
          {"DBL_NSSport", Enable, false}, {"ComboBoxNSVypl", Enable, true}, {"GroupBoxNS_Risk", Enable, true},
          {"GroupBoxNS_Opl", Enable, true}};
    return r;
}

QList<Reset> travelAccident(int tab, const QString& mfil)
{
    QList<Reset> r = {{tab == RJD ? QStringLiteral("TabRJD") : QStringLiteral("TabAVIA"), Enable, true}};
    return r + fields::resets(travelFields(tab), mfil);
}

QList<Reset> vzn(const QString& mfil)
{
    QList<Reset> r = {{"TabVZN", Enable, true}, {"LabelVzn", Text, QString()},
                      {"MaskEditKvit", Editable, false},
                      {"MaskEditKvit", Text, vlt::clk::now().time().toString(QStringLiteral("hh:mm"))}};
    return r + fields::resets(receiptFields(), mfil);
}

} // namespace

QList<Reset> resets(int tab, const QString& mfil)
{
    switch (tab) {
    case KASKO: return kasko(mfil);
    case OSAGO: return cargo();
    case DAGO: return dago(mfil);
    case VZR: return vzr(mfil);
    case NS: return ns(mfil);
    case AVIA: return travelAccident(AVIA, mfil);
    case RJD: return travelAccident(RJD, mfil);
    case Vzn: return vzn(mfil);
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
