// Writing a contract through the real main window and its temporary database: the contract
// row from the tab's controls, its persons, its premium receipt and its blank, new and
// changed, all in one transaction. Every test puts back the database (a copy taken before
// it), the controls it set, the flags, the clock and the pending rows.
#include "calc/travel/avia_tab.h"
#include "calc/dago/dago_tab.h"
#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/ns/ns_tab.h"
#include "calc/travel/rjd_tab.h"
#include "calc/frame/save_values.h"
#include "calc/frame/save_write.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_state.h"
#include "calc/receipts/vzn_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::data::Dataset;
using vlt::widgets::DBDateEdit;
using vlt::widgets::RadioGroup;
using vlt::widgets::StringGrid;
using namespace vlt::calc;

const QDateTime kDay1(QDate(2024, 3, 11), QTime(10, 0));
const QDateTime kDay2(QDate(2024, 3, 12), QTime(11, 0));

vlt::data::Connection& db() { return *DataModule20->ADOConnection1; }

// A value as the database holds it, as text: 1500000, 3.15, 2024-03-11, <NULL>.
QString str(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("<NULL>");
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        return d == qRound64(d) ? QString::number(qRound64(d)) : QString::number(d, 'g', 15);
    }
    return v.toString();
}

bool same(const ProductFlags& a, const ProductFlags& b)
{
    for (int tab = 0; tab < kProducts; ++tab)
        if (a[tab] != b[tab])
            return false;
    return true;
}

// The whole database, copied before a test and put back after it.
class DatabaseCopy {
public:
    DatabaseCopy()
    {
        sqlite3_open(":memory:", &copy_);
        transfer(db().handle(), copy_);
    }
    ~DatabaseCopy() { sqlite3_close(copy_); }
    void restore() { transfer(copy_, db().handle()); }

private:
    static void transfer(sqlite3* from, sqlite3* to)
    {
        sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
        ASSERT_NE(b, nullptr) << sqlite3_errmsg(to);
        EXPECT_EQ(sqlite3_backup_step(b, -1), SQLITE_DONE);
        sqlite3_backup_finish(b);
    }
    sqlite3* copy_ = nullptr;
};

// Every row of the tables a save touches, as text, to compare before and after.
QStringList image()
{
    QStringList rows;
    for (const char* table : {"DogovorKASKO", "DogovorDAGO", "DogovorVZR", "DogovorNS", "DogovorAVIA", "DogovorRJD",
                              "Vznos", "Lica", "BSOList", "sqlite_sequence"}) {
        QSqlQuery q = db().run(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (q.next()) {
            QStringList cells = {QLatin1String(table)};
            for (int i = 0; i < q.record().count(); ++i)
                cells << str(q.value(i));
            rows << cells.join(QLatin1Char('|'));
        }
    }
    return rows;
}

QVariant scalar(const QString& sql, const vlt::data::Params& p = {}) { return db().scalar(sql, p); }
int count(const QString& sql, const vlt::data::Params& p = {}) { return scalar(sql, p).toInt(); }

// The controls a test sets: set without running their handlers (the save reads the controls
// as they stand), and put back the same way.
class Controls {
public:
    void text(QLineEdit* e, const QString& t)
    {
        keep(e);
        QSignalBlocker b(e);
        e->setText(t);
    }
    void text(QLabel* l, const QString& t)
    {
        const QString old = l->text();
        undo_ << [l, old] { l->setText(old); };
        QSignalBlocker b(l);
        l->setText(t);
    }
    void text(QPlainTextEdit* m, const QString& t)
    {
        const QString old = m->toPlainText();
        undo_ << [m, old] { QSignalBlocker b(m); m->setPlainText(old); };
        QSignalBlocker b(m);
        m->setPlainText(t);
    }
    void check(QAbstractButton* c, bool on)
    {
        const bool old = c->isChecked();
        undo_ << [c, old] { QSignalBlocker b(c); c->setChecked(old); };
        QSignalBlocker b(c);
        c->setChecked(on);
    }
    void index(QComboBox* c, int i)
    {
        const int old = c->currentIndex();
        undo_ << [c, old] { QSignalBlocker b(c); c->setCurrentIndex(old); };
        QSignalBlocker b(c);
        c->setCurrentIndex(i);
    }
    void items(QComboBox* c, const QStringList& items)
    {
        QStringList old;
        for (int i = 0; i < c->count(); ++i)
            old << c->itemText(i);
        const int oldIndex = c->currentIndex();
        undo_ << [c, old, oldIndex] { QSignalBlocker b(c); c->clear(); c->addItems(old); c->setCurrentIndex(oldIndex); };
        QSignalBlocker b(c);
        c->clear();
        c->addItems(items);
    }
    void index(RadioGroup* g, int i)
    {
        const int old = g->itemIndex();
        undo_ << [g, old] { QSignalBlocker b(g); g->setItemIndex(old); };
        QSignalBlocker b(g);
        g->setItemIndex(i);
    }
    void date(DBDateEdit* d, const QDate& day)
    {
        const QDate old = d->value();
        undo_ << [d, old] { QSignalBlocker b(d); d->setValue(old); };
        QSignalBlocker b(d);
        d->setValue(day);
    }
    // Rows of a grid below its header; the rows not given are emptied.
    void grid(StringGrid* g, const QList<QStringList>& rows)
    {
        QList<QStringList> old;
        for (int r = 1; r < g->rowCountTotal(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->colCount(); ++c)
                cells << g->cell(c, r);
            old << cells;
        }
        undo_ << [g, old] { fill(g, old); };
        fill(g, rows);
    }
    void maxLength(QLineEdit* e, int n)
    {
        const int old = e->maxLength();
        undo_ << [e, old] { e->setMaxLength(old); };
        e->setMaxLength(n);
    }
    // A line edit that the code under test may change: put back afterwards.
    void keep(QLineEdit* e)
    {
        const QString old = e->text();
        undo_ << [e, old] { QSignalBlocker b(e); e->setText(old); };
    }
    void restore()
    {
        while (!undo_.isEmpty())
            undo_.takeLast()();
    }

private:
    static void fill(StringGrid* g, const QList<QStringList>& rows)
    {
        QSignalBlocker b(g);
        for (int r = 1; r < g->rowCountTotal(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                g->setCell(c, r, r - 1 < rows.size() && c < rows[r - 1].size() ? rows[r - 1][c] : QString());
    }
    QList<std::function<void()>> undo_;
};

// A row of a table by key, column by column as the database holds it.
QVariantMap rowOf(const QString& table, const QVariant& kod)
{
    QSqlQuery q = db().run(QStringLiteral("SELECT * FROM %1 WHERE Kod = :k").arg(table), {{QStringLiteral("k"), kod}});
    QVariantMap row;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i), q.value(i));
    return row;
}

struct Expect {
    const char* column;
    const char* value; // as text; "<NULL>" for NULL
};

class SaveWrite : public ::testing::Test {
public: // the cases' own steps reach the fixture's helpers
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }

    void SetUp() override
    {
        TForm1* f = Form1;
        TDataModule20* dm = DataModule20;
        db().open();
        copy_ = std::make_unique<DatabaseCopy>();
        for (Dataset* t : dm->tables())
            tables_.append({t, t->isActive(), t->state()});
        for (Dataset* t : liveTables())
            if (t->isEditing())
                t->cancel();
        flags_ = {PrRas, PrIns, PrSave, PrOpen, PrEdit};
        prol_ = PrProlVZR;
        stoim_ = PrStoimTS;
        prefix_ = PrefixOrg;
        srokMes_ = SrokMes;
        clockFixed_ = vlt::clk::isFixed();
        clock_ = vlt::clk::now();
        page1_ = f->PageControl1->currentIndex();
        page2_ = f->kasko->PageControl2->currentIndex();
        for (auto* combo : {f->frame->DBLookupStrahovatel, f->frame->DBLookupObject})
            bindings_.append({combo, combo->dataSource(), combo->dataField()});
        for (QWidget* w : f->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                widgets_.append({w, w->isHidden(), !w->testAttribute(Qt::WA_ForceDisabled)});
        for (QAction* a : f->menu.items)
            actions_.append({a, a->isVisible(), a->isEnabled()});
        // The time edits and the edits the frame numbers come back as they were.
        for (int tab : {DAGO, VZR, NS, AVIA, RJD, Vzn}) {
            const auto live = liverow::of(f, tab);
            ui.keep(live.series);
            ui.keep(live.number);
        }
        for (QLineEdit* e : {static_cast<QLineEdit*>(f->dago->MaskEditDAGO), static_cast<QLineEdit*>(f->dago->MaskEdit2),
                             static_cast<QLineEdit*>(f->vzr->MaskEditVZR), static_cast<QLineEdit*>(f->ns->MaskEditNS),
                             static_cast<QLineEdit*>(f->vzn->MaskEditKvit), f->kasko->data->EditSerKASKO})
            ui.keep(e);

        for (auto* flags : {&PrRas, &PrIns, &PrSave, &PrOpen, &PrEdit})
            flags->clearAll();
        PrProlVZR = PrStoimTS = false;
        vlt::clk::fix(kDay1);

        holder = person(QStringLiteral("Страхователь Тест"));
        for (int i = 0; i < 6; ++i)
            persons << person(QStringLiteral("Лицо %1").arg(i + 1));
        dm->ADOTableKontragent->open();
        dm->ADOTableKontragent->invalidate();
        ui.text(f->vzn->EditSerVzn, QStringLiteral("К01"));
    }

    void TearDown() override
    {
        vlttest::verifyDialogsDone();
        TForm1* f = Form1;
        TDataModule20* dm = DataModule20;
        db().execute(QStringLiteral("DROP TRIGGER IF EXISTS temp.vlt_test_failure"));
        // Pending rows of this test are dropped; those of other windows stay.
        const QList<Dataset*> lives = liveTables();
        for (const auto& t : tables_)
            if (t.table->isEditing() && (lives.contains(t.table) || t.state == Dataset::State::Browse
                                         || t.state == Dataset::State::Inactive))
                t.table->cancel();
        ui.restore();
        copy_->restore();
        for (Dataset* t : dm->tables())
            t->invalidate();
        for (Dataset* q : {dm->ADOQueryNastroyki})
            if (q->isActive())
                q->refresh();
        for (const auto& t : tables_) {
            if (!t.active)
                t.table->close();
            else if (t.state == Dataset::State::Insert && !t.table->isEditing() && lives.contains(t.table))
                t.table->insert();
        }
        for (const auto& b : bindings_)
            b.combo->setDataSource(b.ds, b.field);
        f->PageControl1->setCurrentIndex(page1_);
        f->kasko->PageControl2->setCurrentIndex(page2_);
        for (const auto& w : widgets_) {
            if (!w.widget)
                continue;
            w.widget->setHidden(w.hidden);
            w.widget->setEnabled(w.enabled);
        }
        for (const auto& a : actions_) {
            a.action->setVisible(a.visible);
            a.action->setEnabled(a.enabled);
        }
        PrRas = flags_[0], PrIns = flags_[1], PrSave = flags_[2], PrOpen = flags_[3], PrEdit = flags_[4];
        PrProlVZR = prol_;
        PrStoimTS = stoim_;
        PrefixOrg = prefix_;
        SrokMes = srokMes_;
        if (clockFixed_)
            vlt::clk::fix(clock_);
        else
            vlt::clk::release();
    }

    static QList<Dataset*> liveTables()
    {
        TDataModule20* dm = DataModule20;
        return {dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO, dm->ADOTableDogovorVZR, dm->ADOTableDogovorNS,
                dm->ADOTableDogovorAVIA, dm->ADOTableDogovorRJD, dm->ADOTableVznos};
    }

    static qlonglong person(const QString& name)
    {
        db().execute(QStringLiteral("INSERT INTO Kontragent (FIO, TipKontragenta) VALUES (:f, 2)"), {{QStringLiteral("f"), name}});
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }

    // The office: blanks on, and a subdivision whose branch numbers the tab from them (8 is
    // Nizhny Novgorod, 13 a Moscow agency that also numbers VZR).
    static void office(int filial)
    {
        db().execute(QStringLiteral("UPDATE Nastroyki SET BSO = 1, Filial = :f"), {{QStringLiteral("f"), filial}});
        TDataModule20* dm = DataModule20;
        dm->ADOTableNastroyki->open();
        dm->ADOTableNastroyki->refresh();
        dm->ADOQueryNastroyki->open();
        dm->ADOQueryNastroyki->refresh();
    }

    static Dataset* live(int tab) { return liverow::of(Form1, tab).table; }
    static QString code(int tab) { return QString::number(productCode(tab)); }

    // A new contract on the tab as the frame starts one, with the policyholder picked.
    void enter(int tab)
    {
        TForm1* f = Form1;
        f->PageControl1->setCurrentIndex(tab);
        const auto row = liverow::of(f, tab);
        if (tab == KASKO) {
            row.table->open();
            row.table->insert();
            tabflags::liveRowInserted(KASKO);
            f->frame->DBLookupStrahovatel->setDataSource(row.table, QStringLiteral("Kontragent"));
        } else {
            ui.text(row.number, tab == VZR ? QStringLiteral("000") : QString());
            f->TabControl();
        }
        ASSERT_EQ(row.table->state(), Dataset::State::Insert);
        row.table->setValue(QStringLiteral("Kontragent"), holder);
        ASSERT_EQ(f->frame->DBLookupStrahovatel->keyValue().toLongLong(), holder);
    }

    // The controls of a computed contract on each tab; `grid` persons (KASKO: rows 1, 2, 4).
    void fillKasko()
    {
        TKaskoCalcPage* c = Form1->kasko->calc;
        TKaskoDataPage* d = Form1->kasko->data;
        ui.text(d->EditSerKASKO, QStringLiteral("08/Т"));
        ui.text(d->EditNumKASKO, QStringLiteral("00000503")); // the first free blank of Nizhny Novgorod
        ui.text(d->MaskEdit3, QStringLiteral("10:30"));
        ui.date(d->DBDateTimeKASKODate, kDay1.date());
        ui.date(d->DBDateTimeKASKOs, kDay1.date().addDays(1));
        ui.date(d->DBDateTimeKASKOpo, kDay1.date().addYears(1));
        ui.index(c->ComboBox14, 1);
        ui.text(c->Edit5, QStringLiteral("1500000"));
        ui.text(c->LabelT, QStringLiteral("3,15"));
        ui.text(c->LabelSpK, QStringLiteral("47250,00"));
        ui.text(c->LabelSpKO, QStringLiteral("45000"));
        ui.text(c->Label39, QString());
        ui.text(c->Edit155, QStringLiteral("1,2"));
        ui.check(c->CheckBox25, true);
        ui.index(c->CB_Priznak, 0);
        ui.text(d->EditOsnKASKO, QStringLiteral("999"));
        ui.check(c->CheckBox16, false);
        ui.index(c->RadioGroupPUS, 0);
        ui.text(d->Edit81, QStringLiteral("23625"));
        ui.text(d->Edit82, QString());
        ui.text(d->Edit68, QStringLiteral("2"));
        ui.text(d->Memo12, QStringLiteral("Особые условия"));
        ui.check(d->CB_KassaKASKO, false);
        ui.text(d->EditKvitKASKO, QStringLiteral("210005"));
        ui.grid(d->StringGridKASKO, {driver(0, "0"), driver(1, "15000"), {}, driver(2, "1000,5")});
    }
    QStringList driver(int i, const char* fran)
    {
        return {QStringLiteral("Лицо %1").arg(i + 1), QStringLiteral("40"), QStringLiteral("20"), QString::fromUtf8(fran),
                QString::number(persons[i])};
    }

    void fillDago()
    {
        TDagoTab* t = Form1->dago;
        ui.text(t->EditSerDAGO, QStringLiteral("О"));
        ui.text(t->EditNumDAGO, QStringLiteral("0012345"));
        ui.text(t->MaskEdit2, QStringLiteral("12:00"));
        ui.date(t->DBDateTimeDAGODate, kDay1.date());
        ui.text(t->Edit78, QStringLiteral("0,95"));
        ui.items(t->ComboBox8, {QStringLiteral("600000"), QStringLiteral("1000000")});
        ui.index(t->ComboBox8, 1);
        ui.text(t->LabelSpD, QStringLiteral("3500,5"));
        ui.check(t->CheckBox39, true);
        ui.text(t->EditOsnDAGO, QString());
        ui.text(t->Edit148, QStringLiteral("XXX123"));
        ui.check(t->CB_KassaDAGO, false);
        ui.text(t->EditKvitDAGO, QString());
    }

    void fillVzr(int people = 2, int first = 0)
    {
        TVzrTab* t = Form1->vzr;
        ui.date(t->DBDateTimeVZRDate, kDay1.date());
        ui.text(t->Edit131, QStringLiteral("10"));
        ui.text(t->Edit132, QStringLiteral("92,5"));
        ui.text(t->Edit36, QStringLiteral("1"));
        ui.text(t->LabelSpV, QStringLiteral("5000"));
        ui.check(t->CheckBox24, false);
        ui.check(t->CheckBox14, true);
        ui.text(t->Edit135, QStringLiteral("1000"));
        ui.check(t->CheckBox17, false);
        ui.text(t->Edit121, QStringLiteral("777")); // programme С not chosen: its sum is not stored
        ui.index(t->RadioGroup13, 1);
        ui.text(t->Edit136, QString::number(people));
        ui.check(t->CB_KassaVZR, false);
        ui.text(t->EditKvitVZR, QString());
        QList<QStringList> rows;
        for (int i = 0; i < people; ++i)
            rows << QStringList{QStringLiteral("Лицо %1").arg(first + i + 1), QStringLiteral("01.01.1980"),
                                i == 0 ? QStringLiteral("1") : QStringLiteral("0,8"), QStringLiteral("1,5"),
                                i == 0 ? QStringLiteral("120,5") : QString(), QString::number(persons[first + i])};
        ui.grid(t->StringGridVZR, rows);
    }

    void fillNs(int people = 6, int first = 0)
    {
        TNsTab* t = Form1->ns;
        ui.date(t->DBDateTimeNSDate, kDay1.date());
        ui.index(t->ComboBoxNSProg, 4); // "ЗАЩИТА" keeps its days
        ui.text(t->EditNSDni, QStringLiteral("30"));
        for (QLineEdit* e : {t->EditSSNS, t->Edit63, t->EditTarNS, t->EditNS_K1, t->EditNS_K2, t->EditNS_K3, t->EditNS_K4,
                             t->EditNS_K5, t->EditNS_KK, t->EditNS_Itog})
            ui.text(e, QStringLiteral("1"));
        ui.text(t->EditSSNS, QStringLiteral("100000"));
        ui.text(t->Edit63, QStringLiteral("750"));
        ui.index(t->ComboBoxNS_Opl, 1);
        ui.text(t->Edit66, QStringLiteral("750"));
        ui.text(t->LabelSpN, QStringLiteral("1500"));
        ui.check(t->CB_KassaNS, false);
        ui.text(t->EditKvitNS, QString());
        ui.text(t->Edit64, QString());
        QList<QStringList> rows;
        for (int i = 0; i < people; ++i)
            rows << QStringList{QStringLiteral("Лицо %1").arg(first + i + 1), QStringLiteral("01.01.1990"),
                                QString::number(persons[(first + i) % persons.size()])};
        ui.grid(t->StringGridNS, rows);
    }

    void fillAvia()
    {
        TTravelAccidentTab* t = Form1->avia;
        ui.text(t->MaskEditTime, QStringLiteral("08:15"));
        ui.text(t->MaskEditTimeReis, QStringLiteral("09:45"));
        ui.text(t->EditNumReis, QStringLiteral("SU100"));
        ui.index(t->ComboBoxProg, 0);
        ui.text(t->EditSSD, QStringLiteral("500000"));
        ui.text(t->EditSSI, QStringLiteral("250000"));
        ui.text(t->EditSSP, QStringLiteral("50000"));
        ui.text(t->LabelSp, QStringLiteral("500"));
        ui.check(t->CB_Kassa, false);
    }

    void fillRjd()
    {
        TTravelAccidentTab* t = Form1->rjd;
        ui.text(t->MaskEditTime, QStringLiteral("07:00"));
        ui.text(t->MaskEditTimeReis, QStringLiteral("07:30"));
        ui.text(t->EditNumReis, QStringLiteral("001А"));
        ui.index(t->ComboBoxProg, 1);
        ui.text(t->EditSSD, QStringLiteral("200000"));
        ui.text(t->EditSSI, QStringLiteral("100000"));
        ui.text(t->EditSSP, QStringLiteral("20000"));
        ui.text(t->LabelSp, QStringLiteral("200"));
        ui.check(t->CB_Kassa, false);
    }

    void fillVzn()
    {
        TVznTab* t = Form1->vzn;
        ui.text(t->EditNumVzn, QStringLiteral("210777"));
        ui.text(t->MaskEditKvit, QStringLiteral("10:00"));
        ui.date(t->DBDateTimeVznDate, kDay1.date());
        ui.index(t->CB_VidStrah, 3);
        ui.text(t->Edit43, QStringLiteral("13/В"));
        ui.text(t->Edit44, QStringLiteral("00000999"));
        ui.index(t->CB_NumVzn, 4);
        ui.text(t->Edit42, QStringLiteral("1234,5"));
        ui.check(t->CB_KvitDubl, false);
        ui.text(t->Edit17, QString());
    }

    void fill(int tab)
    {
        switch (tab) {
        case KASKO: fillKasko(); break;
        case DAGO: fillDago(); break;
        case VZR: fillVzr(); break;
        case NS: fillNs(); break;
        case AVIA: fillAvia(); break;
        case RJD: fillRjd(); break;
        case Vzn: fillVzn(); break;
        default: break;
        }
    }

    // A new contract of the tab entered and saved; its key.
    qlonglong saveNew(int tab)
    {
        enter(tab);
        fill(tab);
        vlttest::dialogs().expectMessage(vlt::save::successMessage(tab, false));
        vlt::save::writeCurrentTab(Form1);
        return live(tab)->asInt(QStringLiteral("Kod"));
    }

    // The change command on the saved contract shown: the next save rewrites it.
    void startChange(int tab)
    {
        tabflags::change(tab);
        live(tab)->edit();
    }

    static QString table(int tab) { return live(tab)->tableName(); }

    static int personRows(int tab, qlonglong kod, bool deleted)
    {
        return count(QStringLiteral("SELECT count(*) FROM Lica WHERE VidDog = :v AND DogStrah = :k AND Del = :d"),
                     {{QStringLiteral("v"), productCode(tab)}, {QStringLiteral("k"), kod}, {QStringLiteral("d"), deleted}});
    }

    static QVariant ownReceipt(int tab, qlonglong kod)
    {
        return scalar(QStringLiteral("SELECT Kod FROM Vznos WHERE NumVzn = 0 AND VidDog = :v AND DogStrah = :k"),
                      {{QStringLiteral("v"), vlt::save::receiptKind(tab)}, {QStringLiteral("k"), kod}});
    }

    static bool blankUsed(int kind, const QString& num)
    {
        return scalar(QStringLiteral("SELECT Isp FROM BSOList WHERE VidDog = :v AND Num = :n"),
                      {{QStringLiteral("v"), kind}, {QStringLiteral("n"), num}})
            .toBool();
    }

    static void expectColumns(const QVariantMap& row, const QList<Expect>& expected)
    {
        for (const Expect& e : expected)
            EXPECT_EQ(str(row.value(QLatin1String(e.column))), QString::fromUtf8(e.value)) << e.column;
    }

    Controls ui;
    qlonglong holder = 0;
    QList<qlonglong> persons;

private:
    struct T { Dataset* table; bool active; Dataset::State state; };
    struct W { QPointer<QWidget> widget; bool hidden, enabled; };
    struct A { QAction* action; bool visible, enabled; };
    struct B { vlt::widgets::DBLookupCombo* combo; Dataset* ds; QString field; };
    std::unique_ptr<DatabaseCopy> copy_;
    QList<T> tables_;
    QList<W> widgets_;
    QList<A> actions_;
    QList<B> bindings_;
    QList<ProductFlags> flags_;
    bool prol_ = false, stoim_ = false;
    QString prefix_;
    int srokMes_ = 0;
    bool clockFixed_ = false;
    QDateTime clock_;
    int page1_ = 0, page2_ = 0;
};

} // namespace

TEST_F(SaveWrite, NewContractWritesItsRowPersonsReceiptAndBlank)
{
    const struct {
        int tab;
        int filial;
        QList<Expect> columns;
        int persons;          // KASKO: grid rows 1, 2 and 4 filled
        const char* receipt;  // the receipt's amount; nullptr: none written
        const char* blank;    // "series number" marked used; nullptr: none
    } cases[] = {
        {KASKO, 8,
         {{"Vid", "1"}, {"Seriya", "08/Т"}, {"Num", "00000503"}, {"SrokSTime", "10:30:00"}, {"Date", "2024-03-11"},
          {"SrokSDate", "2024-03-12"}, {"Risk", "1"}, {"StrahSum", "1500000"}, {"ItogTarif", "3.15"},
          {"StrahPrem", "47250"}, {"StrahPr", "45000"}, {"OFranshiza", "<NULL>"}, {"Kt", "1.2"}, {"PrRul", "1"},
          {"PriznakDog", "0"}, {"Osn", "<NULL>"}, {"SP1", "23625"}, {"SP2", "<NULL>"}, {"SP2Date", "<NULL>"},
          {"PrNeobFran", "0"}, {"NFranshiza", "<NULL>"}, {"SootvPUS", "1"}, {"Keys", "2"},
          {"Usloviya", "Особые условия"}, {"Kvit", "210005"}, {"Kassa", "0"}, {"CDate", "2024-03-11"}, {"PrXML", "1"}},
         3, "23625", "08/Т 00000503"},
        {DAGO, 13,
         {{"Vid", "3"}, {"Seriya", "О"}, {"Num", "0012345"}, {"DSTime", "10:00:00"}, {"SrokSTime", "12:00:00"},
          {"Kbm", "0.95"}, {"StrahSum", "1000000"}, {"PrSS", "1"}, {"StrahPrem", "3500.5"}, {"PrTaxi", "1"},
          {"Osn", "<NULL>"}, {"NumOSAGO", "XXX123"}, {"Kvit", "<NULL>"}, {"CDate", "2024-03-11"}, {"PrXML", "1"}},
         0, "3500.5", nullptr},
        {VZR, 13,
         {{"Vid", "4"}, {"Seriya", "13/В"}, {"Num", "00000103"}, {"Dni", "10"}, {"Kurs", "92.5"}, {"V5", "0"},
          {"StrahSumA", "0"}, {"PriznakV", "1"}, {"StrahSumV", "1000"}, {"PriznakB", "0"}, {"StrahSumB", "<NULL>"},
          {"TarifB", "<NULL>"}, {"VarStrah", "1"}, {"KolvoLic", "2"}, {"KV3", "1"}, {"StrahPrem", "5000"},
          {"CDate", "2024-03-11"}, {"PrXML", "1"}},
         2, "5000", "13/В 00000103"},
        {NS, 13,
         {{"Vid", "5"}, {"Seriya", "НС-00"}, {"Num", "00000203"}, {"PrStrah", "4"}, {"Dni", "30"}, {"StrahSum", "100000"},
          {"Rass", "1"}, {"SP1", "750"}, {"SP2", "750"}, {"KolvoLic", "<NULL>"}, {"PriznakDog", "0"},
          {"StrahPrem", "1500"}, {"CDate", "2024-03-11"}, {"PrXML", "1"}},
         6, "1500", "НС-00 00000203"},  // the receipt holds the whole premium, not the first instalment
        {AVIA, 13,
         {{"Vid", "6"}, {"Seriya", "АВИ"}, {"Num", "00000303"}, {"SrokSTime", "08:15:00"}, {"TimeReis", "09:45:00"},
          {"NumReis", "SU100"}, {"PrStrah", "0"}, {"SSumDeath", "500000"}, {"StrahPrem", "500"}, {"PrXML", "1"}},
         0, nullptr, "АВИ 00000303"},
        {RJD, 13,
         {{"Vid", "7"}, {"Seriya", "РЖД"}, {"Num", "00000403"}, {"TimeReis", "07:30:00"}, {"PrStrah", "1"},
          {"SSumPovr", "20000"}, {"StrahPrem", "200"}, {"CDate", "2024-03-11"}, {"PrXML", "1"}},
         0, nullptr, "РЖД 00000403"},
        {Vzn, 13,
         {{"Vid", "8"}, {"Seriya", "К01"}, {"Num", "210777"}, {"DSTime", "10:00:00"}, {"VidDog", "3"},
          {"SerDS", "13/В"}, {"NumDS", "00000999"}, {"NumVzn", "4"}, {"StrahPrem", "1234.5"}, {"PrDubl", "0"},
          {"PredNum", "<NULL>"}, {"CDate", "2024-03-11"}, {"PrXML", "1"}},
         0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        office(c.filial);
        const int receiptsBefore = count(QStringLiteral("SELECT count(*) FROM Vznos"));
        const qlonglong kod = saveNew(c.tab);

        const QVariantMap row = rowOf(table(c.tab), kod);
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.value(QStringLiteral("Kontragent")).toLongLong(), holder);
        expectColumns(row, c.columns);

        EXPECT_EQ(personRows(c.tab, kod, false), c.persons);
        if (c.tab == KASKO) {
            const QVariant drivers = scalar(QStringLiteral("SELECT group_concat(Kontr || ':' || SP, ' ') FROM "
                                                           "(SELECT Kontr, SP FROM Lica WHERE VidDog = 1 AND DogStrah = :k ORDER BY Kod)"),
                                            {{QStringLiteral("k"), kod}});
            EXPECT_EQ(drivers.toString(), QStringLiteral("%1:0.0 %2:15000.0 %3:1000.5").arg(persons[0]).arg(persons[1]).arg(persons[2]));
        }
        if (c.tab == VZR) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(ifnull(SP, 'null') || '/' || KA2 || '/' || KA6, ' ') FROM "
                                            "(SELECT * FROM Lica WHERE VidDog = 4 AND DogStrah = :k ORDER BY Kod)"),
                             {{QStringLiteral("k"), kod}})
                          .toString(),
                      QStringLiteral("120.5/1.0/1.5 null/0.8/1.5"));
        }

        if (c.receipt) {
            const QVariant receipt = ownReceipt(c.tab, kod);
            ASSERT_TRUE(receipt.isValid()) << "the receipt of kind " << vlt::save::receiptKind(c.tab);
            const QVariantMap r = rowOf(QStringLiteral("Vznos"), receipt);
            expectColumns(r, {{"Vid", "8"}, {"Seriya", "К01"}, {"NumVzn", "0"}, {"StrahPrem", c.receipt},
                              {"Date", "2024-03-11"}, {"DSTime", "10:00:00"}, {"DSDate", "2024-03-11"},
                              {"CDate", "2024-03-11"}, {"PrXML", "1"}});
            EXPECT_EQ(str(r.value(QStringLiteral("SerDS"))), str(row.value(QStringLiteral("Seriya"))));
            EXPECT_EQ(str(r.value(QStringLiteral("NumDS"))), str(row.value(QStringLiteral("Num"))));
            EXPECT_EQ(str(r.value(QStringLiteral("Num"))), c.tab == KASKO ? QStringLiteral("210005") : QStringLiteral("<NULL>"));
            EXPECT_EQ(r.value(QStringLiteral("Kontragent")).toLongLong(), holder);
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Vznos")), receiptsBefore + 1);
        } else {
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Vznos")), receiptsBefore + (c.tab == Vzn ? 1 : 0));
        }
        if (c.blank) {
            const QStringList blank = QString::fromUtf8(c.blank).split(QLatin1Char(' '));
            EXPECT_TRUE(blankUsed(productCode(c.tab), blank[1]));
        }
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM BSOList WHERE Isp = 1")), 5 + (c.blank ? 1 : 0))
            << "the sample's five used blanks, and this one";

        // Shown read-only as saved; the frame offers the change.
        EXPECT_TRUE(PrSave[c.tab]);
        EXPECT_TRUE(PrOpen[c.tab]);
        EXPECT_EQ(live(c.tab)->state(), Dataset::State::Browse);
        EXPECT_TRUE(Form1->menu[QStringLiteral("M_Change")]->isEnabled());
        EXPECT_FALSE(Form1->menu[QStringLiteral("M_Save")]->isEnabled());

        // The next case starts with a database as the sample has it.
        db().execute(QStringLiteral("UPDATE BSOList SET Isp = 0 WHERE Kod > 0 AND Num IN ('00000503', '00000103', "
                                    "'00000203', '00000303', '00000403')"));
        PrSave.clearAll();
        PrOpen.clearAll();
        PrIns.clearAll();
    }
}

TEST_F(SaveWrite, ChangeMarksOldPersonsAddsNewOnesAndRewritesOnlyItsOwnReceipt)
{
    const struct {
        int tab;
        std::function<void(SaveWrite*)> change; // the new persons and premium
        const char* premium;                    // the own receipt's amount afterwards
        int oldPersons, newPersons;
    } cases[] = {
        {KASKO,
         [](SaveWrite* t) {
             TKaskoDataPage* d = Form1->kasko->data;
             t->ui.grid(d->StringGridKASKO, {t->driver(3, "0"), t->driver(4, "0"), t->driver(5, "500")});
             t->ui.text(d->Edit81, QStringLiteral("30000"));
         },
         "30000", 3, 3},
        {VZR, [](SaveWrite* t) { t->fillVzr(3, 2); t->ui.text(Form1->vzr->LabelSpV, QStringLiteral("7000")); }, "7000", 2, 3},
        {NS,
         [](SaveWrite* t) {
             t->fillNs(3, 3);
             t->ui.index(Form1->ns->ComboBoxNSProg, 3); // "ДЕТСКИЙ КАНИКУЛЫ": the days stay as stored
             t->ui.text(Form1->ns->EditNSDni, QStringLiteral("99"));
             t->ui.text(Form1->ns->LabelSpN, QStringLiteral("2000"));
         },
         "2000", 6, 3},
        {DAGO, [](SaveWrite* t) { t->ui.text(Form1->dago->LabelSpD, QStringLiteral("4000")); }, "4000", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        office(13);
        vlt::clk::fix(kDay1);
        const qlonglong kod = saveNew(c.tab);
        const QVariant own = ownReceipt(c.tab, kod);
        ASSERT_TRUE(own.isValid());
        // Receipts that only look alike: another kind pointing to the same key, and a later
        // instalment of this contract.
        const int otherKind = c.tab == KASKO ? 2 : 0;
        db().execute(QStringLiteral("INSERT INTO Vznos (Num, VidDog, NumVzn, DogStrah, StrahPrem) VALUES "
                                    "('1', :o, 0, :k, 1), ('2', :v, 1, :k, 2)"),
                     {{QStringLiteral("o"), otherKind}, {QStringLiteral("v"), vlt::save::receiptKind(c.tab)}, {QStringLiteral("k"), kod}});
        const QString othersBefore = scalar(QStringLiteral("SELECT group_concat(Kod || StrahPrem || ifnull(CDate, '')) FROM Vznos "
                                                           "WHERE DogStrah = :k AND Kod <> :own"),
                                            {{QStringLiteral("k"), kod}, {QStringLiteral("own"), own}})
                                         .toString();
        const int contracts = count(QStringLiteral("SELECT count(*) FROM %1").arg(table(c.tab)));
        const int receipts = count(QStringLiteral("SELECT count(*) FROM Vznos"));
        const int used = count(QStringLiteral("SELECT count(*) FROM BSOList WHERE Isp = 1"));

        vlt::clk::fix(kDay2);
        startChange(c.tab);
        c.change(this);
        // A change marks no blank, even when its number is a free one now.
        const auto number = liverow::of(Form1, c.tab).number;
        if (c.tab == VZR)
            ui.text(number, QStringLiteral("00000104"));
        vlttest::dialogs().expectMessage(vlt::save::successMessage(c.tab, true));
        vlt::save::writeCurrentTab(Form1);

        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1").arg(table(c.tab))), contracts) << "rewritten, not added";
        const QVariantMap row = rowOf(table(c.tab), kod);
        expectColumns(row, {{"CDate", "2024-03-12"}, {"PrXML", "1"}});
        if (c.tab == NS)
            expectColumns(row, {{"Dni", "30"}, {"PrStrah", "3"}});
        EXPECT_EQ(personRows(c.tab, kod, true), c.oldPersons);
        EXPECT_EQ(personRows(c.tab, kod, false), c.newPersons);
        if (c.newPersons > 0) {
            EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Lica WHERE VidDog = :v AND DogStrah = :k AND Del = 0 "
                                           "AND Kontr IN (:a, :b)"),
                            {{QStringLiteral("v"), productCode(c.tab)}, {QStringLiteral("k"), kod}, {QStringLiteral("a"), persons[3]}, {QStringLiteral("b"), persons[4]}}),
                      2);
        }

        EXPECT_EQ(ownReceipt(c.tab, kod), own) << "the same receipt row";
        expectColumns(rowOf(QStringLiteral("Vznos"), own),
                      {{"StrahPrem", c.premium}, {"CDate", "2024-03-12"}, {"Date", "2024-03-12"}, {"DSTime", "11:00:00"},
                       {"NumVzn", "0"}, {"PrXML", "1"}});
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Vznos")), receipts);
        EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(Kod || StrahPrem || ifnull(CDate, '')) FROM Vznos "
                                        "WHERE DogStrah = :k AND Kod <> :own"),
                         {{QStringLiteral("k"), kod}, {QStringLiteral("own"), own}})
                      .toString(),
                  othersBefore);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM BSOList WHERE Isp = 1")), used);

        EXPECT_FALSE(PrEdit[c.tab]);
        EXPECT_TRUE(PrOpen[c.tab]);

        PrSave.clearAll();
        PrOpen.clearAll();
        PrIns.clearAll();
    }
}

TEST_F(SaveWrite, NoReceiptWhenPaidByTransferNorEverForAviaAndRjd)
{
    const struct {
        int tab;
        bool ticked;
    } cases[] = {{KASKO, true}, {DAGO, true}, {VZR, true}, {NS, true}, {AVIA, false}, {RJD, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.ticked ? " ticked" : " clear"));
        office(c.tab == KASKO ? 8 : 13);
        const int receipts = count(QStringLiteral("SELECT count(*) FROM Vznos"));
        enter(c.tab);
        fill(c.tab);
        QCheckBox* box = c.tab == KASKO ? Form1->kasko->data->CB_KassaKASKO
            : c.tab == DAGO             ? Form1->dago->CB_KassaDAGO
            : c.tab == VZR              ? Form1->vzr->CB_KassaVZR
            : c.tab == NS               ? Form1->ns->CB_KassaNS
            : c.tab == AVIA             ? Form1->avia->CB_Kassa
                                        : Form1->rjd->CB_Kassa;
        ui.check(box, c.ticked);
        // The message says "и квитанция" also when none was written.
        vlttest::dialogs().expectMessage(vlt::save::successMessage(c.tab, false));
        vlt::save::writeCurrentTab(Form1);
        const qlonglong kod = live(c.tab)->asInt(QStringLiteral("Kod"));
        EXPECT_EQ(str(rowOf(table(c.tab), kod).value(QStringLiteral("Kassa"))), c.ticked ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Vznos")), receipts);

        // Nor does a change of it write one later.
        startChange(c.tab);
        vlttest::dialogs().expectMessage(vlt::save::successMessage(c.tab, true));
        vlt::save::writeCurrentTab(Form1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Vznos")), receipts);

        db().execute(QStringLiteral("UPDATE BSOList SET Isp = 0 WHERE Kod > 0 AND Num IN ('00000503', '00000103', "
                                    "'00000203', '00000303', '00000403')"));
        PrSave.clearAll();
        PrOpen.clearAll();
        PrIns.clearAll();
    }
}

TEST_F(SaveWrite, AFailureAfterTheContractRowLeavesTheDatabaseAsItWas)
{
    const struct {
        int tab;
        bool change;
        const char* trigger; // fails the statement after the contract row has been written
    } cases[] = {
        {KASKO, false, "BEFORE INSERT ON Lica"},   // the second table
        {DAGO, false, "BEFORE INSERT ON Vznos"},   // the receipt
        {VZR, true, "BEFORE UPDATE ON Vznos"},     // a change: old persons marked, new ones written, then
        {NS, true, "AFTER INSERT ON Lica"},        // the receipt or the persons fail
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        office(c.tab == KASKO ? 8 : 13);
        qlonglong kod = 0;
        if (c.change) {
            kod = saveNew(c.tab);
            startChange(c.tab);
            if (c.tab == VZR)
                fillVzr(3, 3);
        } else {
            enter(c.tab);
            fill(c.tab);
        }
        const QStringList before = image();
        const ProductFlags save = PrSave, open = PrOpen, edit = PrEdit;
        db().execute(QStringLiteral("CREATE TEMP TRIGGER vlt_test_failure %1 BEGIN SELECT RAISE(ABORT, 'сбой записи'); END")
                         .arg(QLatin1String(c.trigger)));
        try {
            vlt::save::writeCurrentTab(Form1);
            ADD_FAILURE() << "saved";
        } catch (const vlt::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("сбой записи"))) << e.message().toStdString();
        }
        db().execute(QStringLiteral("DROP TRIGGER temp.vlt_test_failure"));
        EXPECT_EQ(image(), before);
        EXPECT_TRUE(same(PrSave, save) && same(PrOpen, open) && same(PrEdit, edit)) << "the flags as they were";

        // The row is back as the user left it, and the same save goes through once corrected.
        Dataset* row = live(c.tab);
        EXPECT_EQ(row->state(), c.change ? Dataset::State::Edit : Dataset::State::Insert);
        EXPECT_EQ(row->value(QStringLiteral("Kontragent")).toLongLong(), holder);
        const int contracts = count(QStringLiteral("SELECT count(*) FROM %1").arg(table(c.tab)));
        vlttest::dialogs().expectMessage(vlt::save::successMessage(c.tab, c.change));
        vlt::save::writeCurrentTab(Form1);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1").arg(table(c.tab))), contracts + (c.change ? 0 : 1));
        if (c.change)
            EXPECT_EQ(row->asInt(QStringLiteral("Kod")), kod);

        PrSave.clearAll();
        PrOpen.clearAll();
        PrEdit.clearAll();
        PrIns.clearAll();
    }
}

TEST_F(SaveWrite, ANumberOrBlankTakenMeanwhileIsRefusedWithNothingWritten)
{
    const QString duplicate = QStringLiteral(
        "Договор с таким номером уже существует в БД! Для редактирования выберите пункт меню \"Договор - Изменить\" "
        "или воспользуйтесь кнопкой \"Изменить\".");
    const struct {
        int tab;
        const char* otherWorkstation; // what another workstation wrote after the checks
        QString message;
    } cases[] = {
        {DAGO, "INSERT INTO DogovorDAGO (Seriya, Num) VALUES ('о', '0012345')", duplicate}, // series without case
        {Vzn, "INSERT INTO Vznos (Seriya, Num) VALUES ('К01', '210777')",
         QStringLiteral("Квитанция с таким номером уже существует в БД! Для редактирования выберите пункт меню "
                        "\"Договор - Изменить\" или воспользуйтесь кнопкой \"Изменить\".")},
        {NS, "UPDATE BSOList SET Isp = 1 WHERE Kod = 13",
         QStringLiteral("Сохранение отменено! Бланк серии НС-00 № 00000203 уже использован другим договором. "
                        "Нажмите на кнопку \"Новый расчет\", чтобы получить следующий свободный бланк.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        office(13);
        enter(c.tab);
        fill(c.tab);
        db().execute(QString::fromUtf8(c.otherWorkstation));
        const QStringList before = image();
        try {
            vlt::save::writeCurrentTab(Form1);
            ADD_FAILURE() << "saved";
        } catch (const vlt::Error& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(image(), before);
        EXPECT_EQ(live(c.tab)->state(), Dataset::State::Insert);
        EXPECT_FALSE(PrSave[c.tab]);
        live(c.tab)->cancel();
        PrIns.clearAll();
    }
}

TEST_F(SaveWrite, AValueThatDoesNotConvertIsRefusedNamingItsField)
{
    const struct {
        int tab;
        std::function<void(SaveWrite*)> spoil;
        const char* message;
    } cases[] = {
        {DAGO, [](SaveWrite* t) { t->ui.text(Form1->dago->Edit78, QStringLiteral("1.5")); },
         "Сохранение отменено! Значение \"1.5\" поля Kbm (Edit78) не является числом."},
        // Text longer than its column, from a control that does not stop it: refused, never cut.
        {DAGO,
         [](SaveWrite* t) {
             t->ui.maxLength(Form1->dago->EditKvitDAGO, 32767);
             t->ui.text(Form1->dago->EditKvitDAGO, QStringLiteral("123456789012"));
         },
         "Сохранение отменено! Поле Kvit (EditKvitDAGO): текст длиннее 10 символов."},
        {VZR, [](SaveWrite* t) { t->ui.text(Form1->vzr->Edit131, QString()); },
         "Сохранение отменено! Не заполнено поле Dni (Edit131)."},
        {KASKO,
         [](SaveWrite* t) {
             t->ui.grid(Form1->kasko->data->StringGridKASKO, {t->driver(0, "0"), t->driver(1, "нет")});
         },
         "Сохранение отменено! Значение \"нет\" поля SP (StringGridKASKO[3,2]) не является числом."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        office(c.tab == KASKO ? 8 : 13);
        enter(c.tab);
        fill(c.tab);
        c.spoil(this);
        const QStringList before = image();
        try {
            vlt::save::writeCurrentTab(Form1);
            ADD_FAILURE() << "saved";
        } catch (const vlt::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(image(), before);
        EXPECT_EQ(live(c.tab)->state(), Dataset::State::Insert);
        live(c.tab)->cancel();
        PrIns.clearAll();
    }
}
