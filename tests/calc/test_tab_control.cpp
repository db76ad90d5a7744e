// The frame around the product tabs, driven through the real main window: the layout per
// tab, view and entry mode, printing by the premium flag, the live row of each tab, the
// numbering from the blank registry, the KASKO pages and the travel-agency rule. Every test
// puts back what it changed: the window, the flags, the settings and the pending rows.
#include "calc/travel/avia_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/tab_frame.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::data::Dataset;
using namespace vlt::calc;

const QString kTravelAgency = QStringLiteral("Тип представителя - турагентство. Возможен только расчет полисов ВЗР!");
// The data page recomputes the KASKO premium; without a vehicle value the computation
// refuses and changes nothing, which leaves the page's own work to be seen.
const QString kNoVehicleValue = QStringLiteral("Введите стоимость транспортного средства!");

// What the frame routines may change, taken before a test and put back after it.
class Snapshot {
public:
    Snapshot()
    {
        TForm1* f = Form1;
        TFramePanels* p = f->frame;
        TKaskoDataPage* d = f->kasko->data;
        QList<QWidget*> widgets = {p->Panel_Print, p->Panel_Strah, p->Label126, p->DBLookupObject, p->Button5,
                                   p->Image3, p->Label17, p->Image7, p->Image9, p->Label48, p->Label49,
                                   p->Image2, p->Image14, p->Image8, p->Label21, f->kasko->TabKaskoRaschet,
                                   f->kasko->TabKaskoData, d->Label118, d->Label120, d->Label121, d->Label86,
                                   d->Label122, d->Label123, d->DBDateTimeKASKOv2, d->DBDateTimeKASKOv3,
                                   d->DBDateTimeKASKOv4};
        widgets += f->tabSheets;
        for (QWidget* w : widgets)
            widgets_.append({w, w->isHidden(), !w->testAttribute(Qt::WA_ForceDisabled)});
        for (QAction* a : f->menu.items)
            actions_.append({a, a->isVisible(), a->isEnabled()});
        const QList<QLineEdit*> edits = {d->EditSerKASKO, d->EditNumKASKO, d->MaskEdit3, d->Edit82, d->Edit33, d->Edit34,
                                         f->dago->EditSerDAGO, f->dago->EditNumDAGO, f->dago->MaskEditDAGO,
                                         f->dago->MaskEdit2, f->vzr->EditSerVZR, f->vzr->EditNumVZR,
                                         f->vzr->MaskEditVZR, f->ns->EditSerNS, f->ns->EditNumNS, f->ns->MaskEditNS,
                                         f->avia->EditSer, f->avia->EditNum, f->rjd->EditSer,
                                         f->rjd->EditNum, f->vzn->EditSerVzn, f->vzn->EditNumVzn,
                                         f->vzn->MaskEditKvit};
        for (QLineEdit* e : edits)
            edits_.append({e, e->text()});
        labels_ = {{p->Label49, p->Label49->text()}, {f->kasko->calc->Label9, f->kasko->calc->Label9->text()}};
        kaskoEnd_ = d->DBDateTimeKASKOpo->value();
        page1_ = f->PageControl1->currentIndex();
        page2_ = f->kasko->PageControl2->currentIndex();
        for (auto* combo : {p->DBLookupStrahovatel, p->DBLookupObject})
            bindings_.append({combo, combo->dataSource(), combo->dataField()});
        ras_ = PrRas, ins_ = PrIns, save_ = PrSave, open_ = PrOpen, edit_ = PrEdit;
        prol_ = PrProlVZR, stoim_ = PrStoimTS;
        prefix_ = PrefixOrg;
        srokMes_ = SrokMes;
        for (Dataset* t : contractTables())
            tables_.append({t, t->isActive(), t->isEditing()});
        Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        bso_ = s->asBool(QStringLiteral("BSO"));
        filial_ = int(s->asInt(QStringLiteral("Filial")));
        t_ = int(s->asInt(QStringLiteral("T")));
        clockFixed_ = vlt::clk::isFixed();
        clock_ = vlt::clk::now();
    }

    void restore()
    {
        TForm1* f = Form1;
        for (const auto& t : tables_) {
            if (!t.editing && t.table->isEditing())
                t.table->cancel();
            if (!t.active)
                t.table->close();
        }
        setOffice(bso_, filial_, t_);
        f->PageControl1->setCurrentIndex(page1_);
        f->kasko->PageControl2->setCurrentIndex(page2_);
        PrRas = ras_, PrIns = ins_, PrSave = save_, PrOpen = open_, PrEdit = edit_;
        PrProlVZR = prol_, PrStoimTS = stoim_;
        PrefixOrg = prefix_;
        SrokMes = srokMes_;
        for (const auto& b : bindings_)
            b.combo->setDataSource(b.ds, b.field);
        for (const auto& e : edits_)
            e.first->setText(e.second);
        for (const auto& l : labels_)
            l.first->setText(l.second);
        f->kasko->data->DBDateTimeKASKOpo->setValue(kaskoEnd_);
        for (const auto& w : widgets_) {
            w.widget->setHidden(w.hidden);
            w.widget->setEnabled(w.enabled);
        }
        for (const auto& a : actions_) {
            a.action->setVisible(a.visible);
            a.action->setEnabled(a.enabled);
        }
        if (clockFixed_)
            vlt::clk::fix(clock_);
        else
            vlt::clk::release();
    }

    static QList<Dataset*> contractTables()
    {
        TDataModule20* dm = DataModule20;
        return {dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO, dm->ADOTableDogovorVZR, dm->ADOTableDogovorNS,
                dm->ADOTableDogovorAVIA, dm->ADOTableDogovorRJD, dm->ADOTableVznos};
    }

    // The office settings the tabs read: blanks on, subdivision, kind of representative.
    static void setOffice(bool bso, int filial, int t)
    {
        Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        if (s->asBool(QStringLiteral("BSO")) == bso && s->asInt(QStringLiteral("Filial")) == filial
            && s->asInt(QStringLiteral("T")) == t)
            return;
        s->edit();
        s->setValue(QStringLiteral("BSO"), bso);
        s->setValue(QStringLiteral("Filial"), filial);
        s->setValue(QStringLiteral("T"), t);
        s->post();
        DataModule20->ADOQueryNastroyki->open();
        DataModule20->ADOQueryNastroyki->refresh();
    }

private:
    struct W { QPointer<QWidget> widget; bool hidden, enabled; };
    struct A { QPointer<QAction> action; bool visible, enabled; };
    struct B { vlt::widgets::DBLookupCombo* combo; Dataset* ds; QString field; };
    struct T { Dataset* table; bool active, editing; };
    QList<W> widgets_;
    QList<A> actions_;
    QList<QPair<QLineEdit*, QString>> edits_;
    QList<QPair<QLabel*, QString>> labels_;
    QList<B> bindings_;
    QList<T> tables_;
    QDate kaskoEnd_;
    int page1_ = 0, page2_ = 0;
    ProductFlags ras_, ins_, save_, open_, edit_;
    bool prol_ = false, stoim_ = false;
    QString prefix_;
    int srokMes_ = 0;
    bool bso_ = false;
    int filial_ = 1, t_ = 1;
    bool clockFixed_ = false;
    QDateTime clock_;
};

class TabControl : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        snapshot_ = std::make_unique<Snapshot>();
        for (auto* flags : {&PrRas, &PrIns, &PrSave, &PrOpen, &PrEdit})
            flags->clearAll();
        PrProlVZR = PrStoimTS = false;
        // No tab holds a number: every visit would insert its live row.
        for (QLineEdit* e : numberEdits())
            e->setText(e == Form1->vzr->EditNumVZR ? QStringLiteral("000") : QString());
        Snapshot::setOffice(false, 1, 1);
    }

    void TearDown() override
    {
        vlttest::verifyDialogsDone();
        snapshot_->restore();
    }

    static QList<QLineEdit*> numberEdits()
    {
        TForm1* f = Form1;
        return {f->kasko->data->EditNumKASKO, f->dago->EditNumDAGO, f->vzr->EditNumVZR, f->ns->EditNumNS,
                f->avia->EditNum, f->rjd->EditNum, f->vzn->EditNumVzn};
    }

    // The tab as the frame routine's callers select it: from code, then the routine.
    static void show(int tab)
    {
        Form1->PageControl1->setCurrentIndex(tab);
        Form1->TabControl();
    }

    // A key on a page control's tab bar, as the user moves between its pages.
    static void userKey(QTabWidget* tabs, Qt::Key key)
    {
        QTest::keyClick(tabs->tabBar(), key);
    }

    static bool shown(QWidget* w) { return !w->isHidden(); }
    static QAction* item(const char* name) { return Form1->menu[QLatin1String(name)]; }

    std::unique_ptr<Snapshot> snapshot_;
};

} // namespace

TEST_F(TabControl, LaysTheFrameOutForEachTab)
{
    // Panel_Strah, object row, calculate row, then the visible print items other than M_P, M_Kv.
    const struct {
        int tab;
        bool panel, objectRow, calcRow;
        const char* printItems;
    } cases[] = {
        {KASKO, false, true, true, "M_K M_Z M_PRFB M_D M_A"},
        {OSAGO, false, true, false, "M_Z"},
        {DAGO, true, true, false, ""},
        {VZR, true, false, false, "M_U"},
        {NS, true, false, false, ""},
        {Vzn, true, false, false, ""},
    };
    TFramePanels* p = Form1->frame;
    p->Panel_Print->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        show(c.tab);
        EXPECT_TRUE(p->Panel_Print->isHidden());
        EXPECT_EQ(shown(p->Panel_Strah), c.panel);
        for (QWidget* w : {static_cast<QWidget*>(p->Label126), static_cast<QWidget*>(p->DBLookupObject),
                           static_cast<QWidget*>(p->Button5)})
            EXPECT_EQ(shown(w), c.objectRow) << w->objectName().toStdString();
        EXPECT_EQ(shown(p->Image3), c.calcRow);
        EXPECT_EQ(shown(p->Label17), c.calcRow);
        EXPECT_FALSE(shown(p->Image7)) << "no vehicle value yet";
        for (QWidget* w : {static_cast<QWidget*>(p->Image9), static_cast<QWidget*>(p->Label48),
                           static_cast<QWidget*>(p->Label49)})
            EXPECT_TRUE(shown(w));
        const QStringList own = QString::fromLatin1(c.printItems).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& name : {"M_K", "M_U", "M_Z", "M_PRFB", "M_D", "M_A"})
            EXPECT_EQ(Form1->menu[name]->isVisible(), own.contains(name)) << name.toStdString();
        EXPECT_TRUE(item("M_P")->isVisible());
        EXPECT_TRUE(item("M_Kv")->isVisible());
    }

    // The policyholder of the DAGO, VZR and receipt tabs goes into their own contract rows.
    const struct {
        int tab;
        Dataset* ds;
    } bound[] = {{DAGO, DataModule20->ADOTableDogovorDAGO}, {VZR, DataModule20->ADOTableDogovorVZR},
                 {Vzn, DataModule20->ADOTableVznos}};
    for (const auto& b : bound) {
        show(b.tab);
        EXPECT_EQ(p->DBLookupStrahovatel->dataSource(), b.ds) << b.tab;
    }
    show(DAGO);
    EXPECT_EQ(p->DBLookupObject->dataSource(), DataModule20->ADOTableDogovorDAGO);
}

TEST_F(TabControl, ViewModeOffersChangeAndLocksTheTabEntryModeOffersSave)
{
    TFramePanels* p = Form1->frame;
    const struct {
        int tab;
        bool open;
        bool view; // as shown
    } cases[] = {
        {DAGO, false, false}, {DAGO, true, true}, {NS, true, true}, {Vzn, false, false},
        {OSAGO, false, true}, // the cargo tab is always shown like a saved contract
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.open ? " open" : ""));
        PrOpen.clearAll();
        PrOpen[c.tab] = c.open;
        show(c.tab);
        EXPECT_EQ(shown(p->Image2), !c.view);
        EXPECT_EQ(shown(p->Image14), c.view);
        EXPECT_EQ(p->Label49->text(), c.view ? QStringLiteral("ИЗМЕНИТЬ") : QStringLiteral("СОХРАНИТЬ"));
        EXPECT_EQ(item("M_Save")->isEnabled(), !c.view);
        EXPECT_EQ(item("M_Change")->isEnabled(), c.view && c.tab != OSAGO) << "cargo is never changed";
        EXPECT_EQ(Form1->tabSheets[c.tab]->isEnabled(), !c.view);
        EXPECT_EQ(p->Panel_Strah->isEnabled(), !c.view);
    }
    EXPECT_TRUE(PrOpen.OSAGO);

    // KASKO locks both of its pages and withholds the calculate picture in view mode, even
    // with a vehicle value entered; in entry mode the value offers it.
    PrStoimTS = true;
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "KASKO open" : "KASKO entry");
        PrOpen.KASKO = open;
        show(KASKO);
        EXPECT_EQ(Form1->kasko->TabKaskoRaschet->isEnabled(), !open);
        EXPECT_EQ(Form1->kasko->TabKaskoData->isEnabled(), !open);
        EXPECT_EQ(shown(p->Image7), !open);
        EXPECT_EQ(p->Label17->isEnabled(), !open);
    }
    // A change in progress offers the calculation before any value is typed.
    PrOpen.KASKO = false;
    PrStoimTS = false;
    PrEdit.KASKO = true;
    show(KASKO);
    EXPECT_TRUE(shown(p->Image7));
}

TEST_F(TabControl, PrintCommandsFollowThePremiumOfTheTab)
{
    TFramePanels* p = Form1->frame;
    const struct {
        int tab;
        const char* enabledWithPremium;
    } cases[] = {
        {KASKO, "M_K M_Z M_P M_PRFB M_D M_A M_Kv"},
        {DAGO, "M_P M_Kv"},
        {VZR, "M_U M_P M_Kv"},
        {RJD, "M_P M_Kv"},
        {Vzn, "M_Kv"},   // a receipt is never printed as a policy
        {OSAGO, ""},     // nor is anything on the cargo tab
    };
    for (const auto& c : cases) {
        for (bool premium : {true, false}) {
            SCOPED_TRACE(std::to_string(c.tab) + (premium ? " premium" : " none"));
            PrRas[c.tab] = premium;
            show(c.tab);
            const QStringList on = premium ? QString::fromLatin1(c.enabledWithPremium).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                           : QStringList();
            for (const QString& name : frame::printItemNames())
                if (Form1->menu[name]->isVisible())
                    EXPECT_EQ(Form1->menu[name]->isEnabled(), on.contains(name)) << name.toStdString();
            EXPECT_EQ(shown(p->Image8), !on.isEmpty());
            EXPECT_EQ(p->Label21->isEnabled(), !on.isEmpty());
        }
    }
}

TEST_F(TabControl, EachTabInsertsOneLiveRowWhileItHasNoNumber)
{
    Dataset* dago = DataModule20->ADOTableDogovorDAGO;
    show(DAGO);
    ASSERT_EQ(dago->state(), Dataset::State::Insert);
    EXPECT_TRUE(PrIns.DAGO);
    dago->setValue(QStringLiteral("Seriya"), QStringLiteral("ЖИВАЯ"));
    const int saved = dago->recordCount();
    show(VZR);
    show(DAGO); // the second visit keeps the row of the first
    EXPECT_EQ(dago->state(), Dataset::State::Insert);
    EXPECT_EQ(dago->value(QStringLiteral("Seriya")).toString(), QStringLiteral("ЖИВАЯ"));
    EXPECT_EQ(dago->recordCount(), saved) << "the live row is never posted by the frame";

    // VZR starts with "000"; any other number means a contract of its own is shown.
    Dataset* vzr = DataModule20->ADOTableDogovorVZR;
    vzr->cancel();
    PrIns.VZR = false;
    Form1->vzr->EditNumVZR->setText(QStringLiteral("12345678"));
    show(VZR);
    EXPECT_NE(vzr->state(), Dataset::State::Insert);
    EXPECT_FALSE(PrIns.VZR);
    Form1->vzr->EditNumVZR->setText(QStringLiteral("000"));
    show(VZR);
    EXPECT_EQ(vzr->state(), Dataset::State::Insert);
    EXPECT_TRUE(PrIns.VZR);

    // A saved contract being changed is never replaced by a fresh row.
    Dataset* ns = DataModule20->ADOTableDogovorNS;
    ns->open();
    ns->insert();
    ns->setValue(QStringLiteral("Num"), QStringLiteral("99000002"));
    ns->post();
    ns->edit();
    show(NS);
    EXPECT_EQ(ns->state(), Dataset::State::Edit);
    EXPECT_FALSE(PrIns.NS);
    ns->cancel();
    ns->remove();
}

// A look-up of a tab bound to its contract row: picking on a saved contract shown must not
// start editing it; only the live row takes the pick.
TEST_F(TabControl, TabLookupsWriteOnlyIntoARowBeingEntered)
{
    auto* kontr = DataModule20->ADOTableKontragent;
    auto* ns = DataModule20->ADOTableDogovorNS;
    kontr->open();
    ns->open();
    kontr->insert();
    kontr->setValue(QStringLiteral("FIO"), QStringLiteral("Пробный Выгодоприобретатель"));
    kontr->post();
    const QVariant person = kontr->value(QStringLiteral("Kod"));
    ns->insert();
    ns->setValue(QStringLiteral("Num"), QStringLiteral("99000003"));
    ns->post();

    auto* combo = Form1->ns->DBLookupVigNS;
    emit combo->activated(combo->findText(QStringLiteral("Пробный Выгодоприобретатель")));
    EXPECT_EQ(ns->state(), Dataset::State::Browse);
    EXPECT_TRUE(ns->isNull(QStringLiteral("Vigodopriobretatel")));

    ns->remove();
    ASSERT_TRUE(kontr->locate(QStringLiteral("Kod"), person));
    kontr->remove();
}

TEST_F(TabControl, BlanksNumberTheLiveRowWhereTheBranchUsesThem)
{
    TForm1* f = Form1;
    // Subdivision 13 (a Moscow office) with blanks on: travel and accident policies.
    Snapshot::setOffice(true, 13, 1);
    show(VZR);
    EXPECT_EQ(f->vzr->EditSerVZR->text(), QStringLiteral("13/В"));
    EXPECT_EQ(f->vzr->EditNumVZR->text(), QStringLiteral("00000103")) << "the first free blank, not a used or deleted one";
    show(NS);
    EXPECT_EQ(f->ns->EditSerNS->text(), QStringLiteral("НС-00"));
    EXPECT_EQ(f->ns->EditNumNS->text(), QStringLiteral("00000203"));
    // DAGO and receipts are never numbered from blanks.
    show(DAGO);
    EXPECT_EQ(f->dago->EditNumDAGO->text(), QString());
    show(Vzn);
    EXPECT_EQ(f->vzn->EditNumVzn->text(), QString());
}

TEST_F(TabControl, NoFreeBlankLeavesTheNumberWithTheMessageAndStillInsertsTheRow)
{
    Dataset* q = DataModule20->ADOQuery;
    auto markVzrBlanks = [&](bool used, const QList<qlonglong>& kods) {
        for (qlonglong kod : kods) {
            q->setSql(QStringLiteral("UPDATE BSOList SET Isp=:Isp WHERE Kod=:Kod"));
            q->setParam(QStringLiteral("Isp"), used);
            q->setParam(QStringLiteral("Kod"), kod);
            q->execSql();
        }
        DataModule20->ADOTableBSOList->invalidate();
    };
    q->setSql(QStringLiteral("SELECT Kod FROM BSOList WHERE VidDog=4 AND Isp=0"));
    q->open();
    QList<qlonglong> free;
    for (q->first(); !q->eof(); q->next())
        free << q->asInt(QStringLiteral("Kod"));
    q->close();
    ASSERT_FALSE(free.isEmpty());
    markVzrBlanks(true, free);

    Snapshot::setOffice(true, 13, 1);
    vlttest::dialogs().expectMessage(frame::noFreeBlankMessage());
    show(VZR);
    EXPECT_EQ(Form1->vzr->EditNumVZR->text(), QStringLiteral("000"));
    EXPECT_EQ(DataModule20->ADOTableDogovorVZR->state(), Dataset::State::Insert);
    EXPECT_TRUE(PrIns.VZR);
    markVzrBlanks(false, free);

    // With blanks off the subdivision numbers by hand: no numbering, no message.
    DataModule20->ADOTableDogovorVZR->cancel();
    PrIns.VZR = false;
    Snapshot::setOffice(false, 13, 1);
    show(VZR);
    EXPECT_EQ(Form1->vzr->EditNumVZR->text(), QStringLiteral("000"));
    EXPECT_TRUE(PrIns.VZR);
}

TEST_F(TabControl, TimeEditsAtTheirDesignValueTakeTheCurrentTime)
{
    vlt::clk::fix(QDateTime(QDate(2026, 12, 29), QTime(10, 15, 30)));
    Form1->ns->MaskEditNS->setText(QStringLiteral("00:01"));
    Form1->dago->MaskEdit2->setText(QStringLiteral("00:00"));
    Form1->dago->MaskEditDAGO->setText(QStringLiteral("00:01"));
    show(NS);
    EXPECT_EQ(Form1->ns->MaskEditNS->text(), QStringLiteral("10:15"));
    show(DAGO);
    EXPECT_EQ(Form1->dago->MaskEditDAGO->text(), QStringLiteral("10:15"));
    EXPECT_EQ(Form1->dago->MaskEdit2->text(), QStringLiteral("00:00")) << "a value of the user's stays";
}

TEST_F(TabControl, KascoDataPageWaitsForAPremiumThenTakesItsRowAndBlank)
{
    TForm1* f = Form1;
    TKaskoDataPage* d = f->kasko->data;
    QTabWidget* pages = f->kasko->PageControl2;
    Dataset* kasko = DataModule20->ADOTableDogovorKASKO;
    show(KASKO);
    ASSERT_EQ(pages->currentIndex(), 0);

    // Without a premium the data page says so, sends the user back and nothing is inserted.
    f->kasko->calc->Label9->clear();
    vlttest::dialogs().expectMessage(QStringLiteral("Не произведен расчет стоимости полиса КАСКО!"));
    userKey(pages, Qt::Key_Right);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(PrIns.KASKO);
    EXPECT_NE(kasko->state(), Dataset::State::Insert);
    EXPECT_TRUE(f->frame->Panel_Strah->isHidden());

    // Nizhny Novgorod with blanks on: the row and the first free KASKO blank.
    Snapshot::setOffice(true, 8, 1);
    vlt::clk::fix(QDateTime(QDate(2026, 12, 29), QTime(9, 59, 59)));
    d->MaskEdit3->setText(QStringLiteral("00:01"));
    f->kasko->calc->Label9->setText(QStringLiteral("12 345,00"));
    vlttest::dialogs().expectMessage(kNoVehicleValue);
    userKey(pages, Qt::Key_Right);
    ASSERT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(kasko->state(), Dataset::State::Insert);
    EXPECT_TRUE(PrIns.KASKO);
    EXPECT_EQ(d->EditSerKASKO->text(), QStringLiteral("08/Т"));
    EXPECT_EQ(d->EditNumKASKO->text(), QStringLiteral("00000503"));
    EXPECT_EQ(d->MaskEdit3->text(), QStringLiteral("10:00")) << "a second later than now";
    EXPECT_FALSE(f->frame->Panel_Strah->isHidden());
    EXPECT_EQ(f->frame->DBLookupStrahovatel->dataSource(), kasko);
    EXPECT_TRUE(f->frame->Image3->isHidden());

    // Back and forth keeps that row.
    kasko->setValue(QStringLiteral("Keys"), 3);
    userKey(pages, Qt::Key_Left);
    vlttest::dialogs().expectMessage(kNoVehicleValue);
    userKey(pages, Qt::Key_Right);
    EXPECT_EQ(kasko->asInt(QStringLiteral("Keys")), 3);
}

TEST_F(TabControl, KascoSeriesByTermAndSubdivisionAndViewModeKeepsStoredFigures)
{
    TForm1* f = Form1;
    TKaskoDataPage* d = f->kasko->data;
    Dataset* terms = DataModule20->ADOTableSrokStrah;
    terms->open();
    const QVariant termBefore = terms->value(QStringLiteral("Kod"));
    f->kasko->calc->Label9->setText(QStringLiteral("12 345,00"));
    d->EditNumKASKO->setText(QStringLiteral("77"));
    show(KASKO);
    f->kasko->PageControl2->setCurrentIndex(1);

    const struct {
        int term; // 13 is a credit term
        int filial;
        const char* series;
    } cases[] = {{13, 3, "Т5"}, {13, 1, "01/Т"}, {0, 3, "03/Т"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        Snapshot::setOffice(false, c.filial, 1);
        ASSERT_TRUE(terms->locate(QStringLiteral("Kod"), c.term));
        vlttest::dialogs().expectMessage(kNoVehicleValue);
        f->PageKASKO();
        EXPECT_EQ(d->EditSerKASKO->text(), QString::fromUtf8(c.series));
    }
    EXPECT_FALSE(PrIns.KASKO) << "a numbered contract takes no fresh row";

    // A contract shown read-only keeps its issue time and end date.
    PrOpen.KASKO = true;
    d->MaskEdit3->setText(QStringLiteral("00:01"));
    d->DBDateTimeKASKOpo->setValue(QDate(2027, 3, 31));
    f->PageKASKO();
    EXPECT_EQ(d->MaskEdit3->text(), QStringLiteral("00:01"));
    EXPECT_EQ(d->DBDateTimeKASKOpo->value(), QDate(2027, 3, 31));
    terms->locate(QStringLiteral("Kod"), termBefore);
}

TEST_F(TabControl, TravelAgencyEndsEveryTabChangeOnTravel)
{
    TForm1* f = Form1;
    Snapshot::setOffice(false, 1, 2);
    show(VZR);

    // The user's change of tab: the note, then the travel tab.
    vlttest::dialogs().expectMessage(kTravelAgency);
    userKey(f->PageControl1, Qt::Key_Right);
    EXPECT_EQ(f->PageControl1->currentIndex(), VZR);
    vlttest::verifyDialogsDone();

    // The product switch of the menu alike; its own travel item says nothing.
    vlttest::dialogs().expectMessage(kTravelAgency);
    item("M_KASKO")->trigger();
    EXPECT_EQ(f->PageControl1->currentIndex(), VZR);
    vlttest::verifyDialogsDone();
    item("M_VZR")->trigger();
    EXPECT_EQ(f->PageControl1->currentIndex(), VZR);

    // Other representatives switch freely, and code that selects a tab is not a user change.
    Snapshot::setOffice(false, 1, 1);
    item("M_NS")->trigger();
    EXPECT_EQ(f->PageControl1->currentIndex(), NS);
    EXPECT_TRUE(PrIns.NS);
    f->PageControl1->setCurrentIndex(AVIA);
    EXPECT_FALSE(PrIns.AVIA) << "selecting from code leaves the frame to the caller";
    userKey(f->PageControl1, Qt::Key_Right);
    EXPECT_EQ(f->PageControl1->currentIndex(), RJD);
    EXPECT_TRUE(PrIns.RJD) << "the user's change runs the frame";
}

// Three rules decide who numbers from the blanks and which blank a save uses up; they differ
// on purpose, and a case of one taken for another is the fault this table catches.
TEST(BlankRules, FrameNewCalculationAndUsedMarkEachFollowTheirOwnConditions)
{
    const struct {
        int tab;
        bool bso;
        int filial;
        const char* mfil;
        int frame, newCalc, used;
    } cases[] = {
        {VZR, true, 13, "Msk", 4, 4, 4},
        {VZR, true, 10, "Ekb", 0, 4, 0},
        {VZR, true, 18, "Ufa", 0, 4, 0},
        {VZR, false, 13, "Msk", 0, 0, 4},
        {VZR, false, 10, "Ekb", 0, 0, 0},
        {VZR, true, 4, "Msk", 0, 0, 0},
        {NS, true, 4, "Msk", 5, 5, 5},
        {NS, false, 4, "Msk", 0, 5, 5},
        {NS, true, 1, "Spb", 0, 0, 0},
        {AVIA, false, 13, "Msk", 0, 6, 6},
        {RJD, false, 13, "Msk", 0, 7, 7},
        {RJD, true, 3, "Ekb", 0, 0, 0},
        {KASKO, true, 8, "NN", 1, 0, 1},
        {KASKO, false, 8, "NN", 0, 0, 1},
        {DAGO, true, 4, "Msk", 0, 0, 0},
        {Vzn, true, 4, "Msk", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " BSO " << c.bso << " subdivision " << c.filial);
        const QString mfil = QLatin1String(c.mfil);
        EXPECT_EQ(frame::blankKind(c.tab, c.bso, c.filial, mfil), c.frame);
        EXPECT_EQ(frame::newCalculationBlankKind(c.tab, c.bso, c.filial, mfil), c.newCalc);
        EXPECT_EQ(frame::usedBlankKind(c.tab, c.filial, mfil), c.used);
    }
    EXPECT_TRUE(frame::newCalculationNoBlankMessage().endsWith(QStringLiteral("Введите номер полиса вручную!")));
    EXPECT_TRUE(frame::noFreeBlankMessage().endsWith(QStringLiteral("нажмите на кнопку \"Новый расчет\"!")));
}
