// The frame routine of the product tabs, the KASKO page routine, the tab changes and the
// product switch of the "Договор" menu: members of TForm1.
#include "calc/frame/tab_control.h"

#include "calc/travel/avia_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/product_unit.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_frame.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/layout_hold.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using vlt::data::Dataset;
namespace calc = vlt::calc;
namespace rules = vlt::calc::frame;
namespace tabflags = vlt::calc::tabflags;

namespace {

const QString kTravelAgency =
    QStringLiteral("Тип представителя - турагентство. Возможен только расчет полисов ВЗР!");

// Sets a flag for a scope, whatever leaves it.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

// The settings the tabs read: the office row and its subdivision.
struct Office {
    bool bso = false;
    int filial = 0;
    int t = 0; // kind of representative; 2 is a travel agency
    QString mfil;
    QString prefix;
};

Office office()
{
    Office o;
    Dataset* settings = DataModule20->ADOTableNastroyki;
    settings->open();
    if (!settings->isEmpty()) {
        o.bso = settings->asBool(QStringLiteral("BSO"));
        o.filial = int(settings->asInt(QStringLiteral("Filial")));
        o.t = int(settings->asInt(QStringLiteral("T")));
    }
    Dataset* sub = DataModule20->ADOQueryNastroyki;
    sub->open();
    if (!sub->isEmpty()) {
        o.mfil = sub->asString(QStringLiteral("MFil"));
        o.prefix = sub->asString(QStringLiteral("Prefix"));
    }
    return o;
}

bool travelAgency() { return office().t == 2; }

// Selects a page from code: the user-change watchers stay silent.
void selectPage(QTabWidget* tabs, int index)
{
    if (tabs->currentIndex() != index)
        tabs->setCurrentIndex(index);
}

} // namespace

// ---- the live row

namespace vlt::calc::liverow {

Handle of(TForm1* f, int tab)
{
    const ProductUnit* unit = f->unit(tab);
    return unit ? unit->liveRow() : Handle{};
}

bool numberFromBlanks(int kind, const Handle& row, const QString& noBlankMessage)
{
    // Ordered by key, so that the same blank is offered again until a save marks it used.
    Dataset* q = DataModule20->ADOQuery;
    q->close();
    q->setSql(QStringLiteral("SELECT Num, Seriya FROM BSOList\n"
                             "WHERE BSOList.VidDog=:VD AND BSOList.Del=0 AND BSOList.Isp=0\n"
                             "ORDER BY BSOList.Kod"));
    q->setParam(QStringLiteral("VD"), kind);
    q->open();
    const bool found = !q->isEmpty();
    QString series, number;
    if (found) {
        q->first();
        series = q->asString(QStringLiteral("Seriya"));
        number = q->asString(QStringLiteral("Num"));
    }
    q->close();
    if (!found) {
        vlt::dlg::message(noBlankMessage);
        return false;
    }
    row.series->setText(series);
    row.number->setText(number);
    return true;
}

bool beginLiveRow(const Handle& row, int tab)
{
    if (!row.table)
        return false;
    row.table->open();
    if (row.table->state() == Dataset::State::Edit)
        return false;
    if (row.table->state() != Dataset::State::Insert)
        row.table->insert();
    tabflags::liveRowInserted(tab);
    return true;
}

void insertIfNone(TForm1* form, int tab)
{
    if (PrIns[tab])
        return;
    const Handle row = of(form, tab);
    if (!row.table || !rules::numberEmpty(tab, row.number->text()))
        return;
    if (!beginLiveRow(row, tab))
        return;
    const Office o = office();
    if (const int kind = rules::blankKind(tab, o.bso, o.filial, o.mfil))
        numberFromBlanks(kind, row, rules::noFreeBlankMessage());
}

} // namespace vlt::calc::liverow

// ---- the user's page changes

TUserPageChange::TUserPageChange(QTabWidget* tabs) : QObject(tabs), tabs_(tabs), tabBar_(tabs->tabBar())
{
    tabs->installEventFilter(this);
    tabs->tabBar()->installEventFilter(this);
    connect(tabs, &QTabWidget::currentChanged, this, vlt::guarded([this](int index) { currentChanged(index); }));
}

void TUserPageChange::userInput()
{
    userInput_ = true;
    // The page changes while the input is delivered; anything later is code.
    QTimer::singleShot(0, this, [this] { userInput_ = false; });
}

bool TUserPageChange::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == tabBar_) {
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel)
            userInput();
        else if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease)
            userInput_ = false;
    } else if (watched == tabs_ && type == QEvent::KeyPress
               && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        userInput(); // Ctrl+Tab, Ctrl+PgUp/PgDn reaching the page control
    }
    return QObject::eventFilter(watched, event);
}

void TUserPageChange::currentChanged(int index)
{
    if (!userInput_)
        return;
    userInput_ = false;
    emit changed(index);
}

// ---- wiring

void TForm1::connectTabFrame()
{
    tabFrame = new TTabFrame(this);
    tabFrame->pageControl1 = new TUserPageChange(PageControl1);
    connect(tabFrame->pageControl1, &TUserPageChange::changed, this, vlt::guarded([this](int) {
        if (tabFrame->inTabChange)
            return;
        Busy busy(tabFrame->inTabChange);
        PageControl1Changing();
        PageControl1Change();
    }));
    tabFrame->pageControl2 = new TUserPageChange(kasko->PageControl2);
    connect(tabFrame->pageControl2, &TUserPageChange::changed, this,
            vlt::guarded([this](int) {
                kasko->calc->PageControl2Changing();
                PageControl2Change();
            }));

    // The product switch of the "Договор" menu; the VZR item is the travel agency's own.
    const char* const items[] = {"M_KASKO", "M_OSAGO", "M_DAGO", "M_VZR", "M_NS", "M_AVIA", "M_RJD", "M_VZNOS"};
    for (int tab = 0; tab < calc::kProducts; ++tab) {
        QAction* item = menu[QLatin1String(items[tab])];
        if (!item)
            continue;
        if (calc::facts(tab).travelAgencyProduct) {
            connect(item, &QAction::triggered, this, vlt::guarded([this, tab](bool) {
                selectPage(PageControl1, tab);
                TabControl();
            }));
        } else {
            connect(item, &QAction::triggered, this, vlt::guarded([this, tab](bool) { PageChange(tab); }));
        }
    }

    // A look-up bound to a contract row writes only into a row being entered or changed:
    // picking on a saved contract shown read-only must not start editing it.
    TDataModule20* dm = DataModule20;
    if (!dm)
        return;
    const QList<Dataset*> contracts = {dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO, dm->ADOTableDogovorVZR,
                                       dm->ADOTableDogovorNS, dm->ADOTableDogovorAVIA, dm->ADOTableDogovorRJD,
                                       dm->ADOTableVznos};
    for (auto* combo : findChildren<vlt::widgets::DBLookupCombo*>())
        if (contracts.contains(combo->dataSource()))
            combo->setAutoEdit(false);
    for (auto* date : findChildren<vlt::widgets::DBDateEdit*>())
        if (contracts.contains(date->dataSource()))
            date->setAutoEdit(false);
}

// ---- the tab changes

void TForm1::PageControl1Changing()
{
    if (travelAgency())
        vlt::dlg::message(kTravelAgency);
}

void TForm1::PageControl1Change()
{
    if (travelAgency())
        selectPage(PageControl1, calc::VZR);
    TabControl();
}

void TForm1::PageControl2Change() { PageKASKO(); }

void TForm1::PageChange(int tab)
{
    if (travelAgency()) {
        vlt::dlg::message(kTravelAgency);
        selectPage(PageControl1, calc::VZR);
    } else {
        selectPage(PageControl1, tab);
    }
    TabControl();
}

// ---- the frame routine

namespace {

// Steps 1 to 11 of the frame routine, once.
void layOutTab(TForm1* form)
{
    TFramePanels* f = form->frame;
    const int tab = form->PageControl1->currentIndex();
    if (tab < 0 || tab >= calc::kProducts)
        return;

    // 1. The print panel belongs to the tab it was opened on.
    f->Panel_Print->hide();

    calc::ProductUnit* unit = form->unit(tab);
    // The cargo tab is shown like a saved contract on every call.
    if (unit->facts().alwaysShownSaved)
        tabflags::cargoShown();

    // 2. to 5. The frame by the tab and its state.
    const rules::Layout l = rules::layout({tab, PrOpen[tab], PrRas[tab], PrStoimTS, PrEdit.KASKO});
    f->Panel_Strah->setVisible(l.panelStrahVisible);
    for (QWidget* w : {static_cast<QWidget*>(f->Label126), static_cast<QWidget*>(f->DBLookupObject),
                       static_cast<QWidget*>(f->Button5)})
        w->setVisible(l.objectRowVisible);
    f->Image3->setVisible(l.calcRowVisible);
    f->Label17->setVisible(l.calcRowVisible);
    f->Image7->setVisible(l.image7Visible);
    f->Label17->setEnabled(l.label17Enabled);
    for (QWidget* w : {static_cast<QWidget*>(f->Image9), static_cast<QWidget*>(f->Label48),
                       static_cast<QWidget*>(f->Label49)})
        w->show();

    f->Image2->setVisible(l.image2Visible);
    f->Image14->setVisible(l.image14Visible);
    f->Label49->setText(l.label49);
    form->menu[QStringLiteral("M_Save")]->setEnabled(l.saveEnabled);
    form->menu[QStringLiteral("M_Change")]->setEnabled(l.changeEnabled);
    unit->enableSheet(l.sheetEnabled);
    f->Panel_Strah->setEnabled(l.panelStrahEnabled);

    f->Image8->setVisible(l.image8Visible);
    f->Label21->setEnabled(l.label21Enabled);
    for (const rules::MenuItem& item : l.printItems) {
        QAction* a = form->menu[item.name];
        a->setVisible(item.visible);
        a->setEnabled(item.enabled);
    }

    // 6. to 11. The tab's own steps: its design-time times, its contract row bound, inserted
    // and numbered, its required inputs coloured (KASKO through its page routine).
    unit->layOutFrame(vlt::clk::now());
}

} // namespace

void TForm1::TabControl()
{
    if (tabFrame->inTabControl) {
        // Asked for by something it set off: the frame is laid out once more afterwards.
        tabFrame->tabControlAgain = true;
        return;
    }
    Busy busy(tabFrame->inTabControl);
    // The frame's general steps and the tab's own ones show and hide the same panels in
    // turn (KASKO's policyholder row among them): the window is laid out once, at the end.
    const vlt::widgets::LayoutHold hold({frame->Panel_But, frame->Panel_Strah});
    for (int run = 0; run < 2; ++run) {
        tabFrame->tabControlAgain = false;
        layOutTab(this);
        if (!tabFrame->tabControlAgain)
            break;
    }
}

// ---- the KASKO pages

void TForm1::PageKASKO()
{
    if (tabFrame->inPageKASKO)
        return;
    Busy busy(tabFrame->inPageKASKO);
    TFramePanels* f = frame;
    TKaskoDataPage* d = kasko->data;
    TDataModule20* dm = DataModule20;

    auto calculationPage = [&] {
        f->Panel_Strah->hide();
        f->Image3->show();
        f->Label17->show();
        const bool offered = rules::kaskoCalculateOffered(PrStoimTS, PrEdit.KASKO, PrOpen.KASKO);
        f->Image7->setVisible(offered);
        f->Label17->setEnabled(offered);
    };

    if (kasko->PageControl2->currentIndex() == 0) {
        // 1. The calculation page.
        calculationPage();
    } else if (kasko->calc->Label9->text().isEmpty()) {
        // 2. No premium yet: back to the calculation page, which is laid out as such.
        selectPage(kasko->PageControl2, 0);
        calculationPage();
    } else {
        // 3.1 The series of the data page.
        const Office o = office();
        PrefixOrg = o.prefix;
        Dataset* term = dm->ADOTableSrokStrah;
        const bool credit = term->isActive() && !term->isEmpty() && term->asBool(QStringLiteral("Kred"));
        d->EditSerKASKO->setText(rules::kaskoDataSeries(credit, o.filial, PrefixOrg));

        // 3.2 The policyholder and the vehicle go into the KASKO row.
        calc::bindLookup(f->DBLookupStrahovatel, dm->DataSourceDogovorKASKO, QStringLiteral("Kontragent"));
        calc::bindLookup(f->DBLookupObject, dm->DataSourceDogovorKASKO, QStringLiteral("Object"));
        f->Panel_Strah->show();
        f->Image7->hide();
        f->Label17->hide();
        f->Image3->hide();

        // 3.3 Term and instalments follow the calculation, except for a saved contract shown
        // read-only, which keeps its stored figures.
        if (!PrOpen.KASKO) {
            const QDateTime now = vlt::clk::now();
            if (d->MaskEdit3->text() == QLatin1String("00:01"))
                d->MaskEdit3->setText(now.addSecs(1).toString(QStringLiteral("hh:mm")));
            if (term->isActive() && !term->isEmpty())
                SrokMes = int(term->asInt(QStringLiteral("Mes")));
            if (!d->DBDateTimeKASKOs->isNull())
                d->DBDateTimeKASKOpo->setValue(CalcSrokPo(d->DBDateTimeKASKOs->value()));
            const QVariant rass = kasko->calc->DBL_Rass->keyValue();
            const bool instalments = rass.isValid() && !rass.isNull() && rass.toInt() != 0;
            for (QLabel* caption : {d->Label118, d->Label120, d->Label121, d->Label86, d->Label122, d->Label123})
                caption->setEnabled(instalments);
            for (QWidget* due : {static_cast<QWidget*>(d->DBDateTimeKASKOv2), static_cast<QWidget*>(d->DBDateTimeKASKOv3),
                                 static_cast<QWidget*>(d->DBDateTimeKASKOv4)})
                due->setVisible(instalments);
            if (!instalments) {
                d->Edit82->clear();
                d->Edit33->clear();
                d->Edit34->clear();
            }
            kasko->calc->RaschetKASKO();
        }

        // 3.4 The live row, numbered from the blanks in Nizhny Novgorod.
        vlt::calc::liverow::insertIfNone(this, calc::KASKO);
    }

    // 4.
    ZapKASKO();
}

// ---- required fields

void TForm1::applyRequiredFieldMarking()
{
    if (calc::ProductUnit* unit = currentUnit())
        unit->markRequired();
}

void vlt::calc::bindLookup(vlt::widgets::DBLookupCombo* combo, Dataset* ds, const QString& field)
{
    if (combo->dataSource() != ds || combo->dataField() != field)
        combo->setDataSource(ds, field);
}

void vlt::calc::showPrinting(TForm1* form, int tab, bool premium)
{
    if (!form || !form->frame)
        return;
    form->frame->Image8->setVisible(premium);
    form->frame->Label21->setEnabled(premium);
    for (const QString& name : rules::premiumPrintItems(tab))
        if (QAction* a = form->menu[name])
            a->setEnabled(premium);
}
