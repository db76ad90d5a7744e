// The program as an agent meets it on a database of any size: the main window shown and
// exposed, events processed, the windows painted; each figure beside the bare SQL of the same
// work, run in the same process on a second connection to the same file.
//   build/bench/bench_scale                                    (the sample database)
//   VLT_BENCH_DB=/tmp/copy.db build/bench/bench_scale   (a copy made by tools/gen_db.py; it is
//   written to: new counterparties are posted)
// A database made before the search structures gets them when the program opens it (once per
// copy: a million contracts take about a minute, counted in that run's start-up figure).
// Start-up to the first activation is measured once, before the benchmarks, and printed with
// the peak memory after the counterparty list was opened and scrolled to its end.
#include "support/bench_support.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/busy.h"
#include "platform/data/dataset.h"
#include "registries/kontr_list.h"
#include "registries/obj_list.h"
#include "registries/registry_list.h"
#include "app/activation.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "shell/program.h"
#include "app/windows.h"
#include "calc/frame/frame_panels.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "calc/frame/new_calculation_resets.h"
#include "calc/frame/tab_control.h"
#include "registries/contract_link.h"
#include "support/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

QString g_db;
double g_startMs = 0, g_firstActivationMs = 0;

using vlttest::SilentDialogs;

double statusMB(const char* key)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    double kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0)
            kb = std::atof(line + n);
    std::fclose(f);
    return kb / 1024.0;
}

// Events until no work is pending (the search after typing, the activation's queued runs).
void settle()
{
    QCoreApplication::processEvents();
    while (vlt::busy::pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); // the work ends by an event
    QCoreApplication::processEvents();
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The paints a widget receives while it lives. The events processed after a change paint
// what changed, as they do for the user: a figure taken through them needs no repaint of its
// own (which would paint the same again), only the proof that the paint happened.
struct PaintsSeen : QObject {
    explicit PaintsSeen(QWidget* w) : widget(w) { w->installEventFilter(this); }
    ~PaintsSeen() override { widget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
    QWidget* widget;
    int n = 0;
};

// The bare SQL runs on a connection of its own, without the program's functions.
QSqlDatabase& bare()
{
    static QSqlDatabase db = [] {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        d.setDatabaseName(g_db);
        d.open();
        return d;
    }();
    return db;
}

void bareRun(const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(bare());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec())
        std::fprintf(stderr, "bare SQL failed: %s\n", qPrintable(sql));
    while (q.next())
        benchmark::DoNotOptimize(q.value(0));
}

void manual(benchmark::State& state, const std::function<void()>& before, const std::function<void()>& body)
{
    for (auto _ : state) {
        if (before)
            before();
        QElapsedTimer t;
        t.start();
        body();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

TDataModule20* dm() { return DataModule20; }

// The activation as at start-up: every dataset closed before, opened by the handler, the
// look-ups and grids following, the main window repainted.
void BM_Activation(benchmark::State& state)
{
    manual(
        state,
        [] {
            for (auto* t : dm()->tables())
                t->close();
            dm()->ADOQueryNastroyki->close();
            NeedPanels = true;
            settle();
        },
        [] {
            Form1->FormActivate();
            settle();
            Form1->repaint();
        });
    state.counters["contracts"] = double(dm()->ADOTableDogovorKASKO->recordCount());
}
BENCHMARK(BM_Activation)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The activation's tables read as bare SQL: the first rows of each, as the datasets read them.
void BM_ActivationBareSql(benchmark::State& state)
{
    QStringList tables;
    for (auto* t : dm()->tables())
        tables << t->tableName();
    manual(state, {}, [&] {
        for (const QString& t : tables)
            bareRun(QStringLiteral("SELECT rowid, * FROM \"%1\" LIMIT 32").arg(t));
    });
}
BENCHMARK(BM_ActivationBareSql)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new counterparty posted while the main window shows a contract in progress; arg 1: the
// counterparty list sorted by FIO.
void BM_RowChangePost(benchmark::State& state)
{
    auto* k = dm()->ADOTableKontragent;
    k->setSort(state.range(0) ? QStringList{QStringLiteral("FIO")} : QStringList{});
    int n = 0;
    manual(state, {}, [&] {
        k->append();
        k->setValue(QStringLiteral("FIO"), QStringLiteral("Бенчмарков Пост %1").arg(++n));
        k->post();
        settle();
        Form1->repaint();
    });
    k->setSort({});
    state.SetLabel(state.range(0) ? "sorted by FIO" : "natural order");
}
BENCHMARK(BM_RowChangePost)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A refresh of the counterparty rows (another window posted, the list read again).
void BM_RowChangeRefresh(benchmark::State& state)
{
    auto* k = dm()->ADOTableKontragent;
    k->setSort(state.range(0) ? QStringList{QStringLiteral("FIO")} : QStringList{});
    manual(state, {}, [&] {
        k->refresh();
        settle();
        Form1->repaint();
    });
    k->setSort({});
    state.SetLabel(state.range(0) ? "sorted by FIO" : "natural order");
}
BENCHMARK(BM_RowChangeRefresh)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RowChangeBareSql(benchmark::State& state)
{
    int n = 0;
    manual(state, {}, [&] {
        bareRun(QStringLiteral("INSERT INTO Kontragent (FIO) VALUES (?)"), {QStringLiteral("Бенчмарков Голый %1").arg(++n)});
    });
    bareRun(QStringLiteral("DELETE FROM Kontragent WHERE FIO LIKE 'Бенчмарков Голый %'"));
}
BENCHMARK(BM_RowChangeBareSql)->UseManualTime()->Unit(benchmark::kMillisecond);

const char* const kWords[] = {"Иванов", "Зюзюкин"};
// Parts of the generated vehicles' VIN and plates.
const char* const kVins[] = {"ZR3CVL8", "ZPW1RN"};
const char* const kPlates[] = {"Р127СВ", "А618"};
// Searches cleared: their first match stands early and late in the sorted order.
const char* const kClearedNames[] = {"Иванов", "Смирнов"};

QStringList steps(const QString& word)
{
    QStringList s;
    for (int i = 1; i <= word.size(); ++i)
        s << word.left(i);
    for (int i = word.size() - 1; i >= 0; --i)
        s << word.left(i);
    return s;
}

// A list window shown, its table sorted by a field or in its own order; hidden again and
// unsorted when done.
struct ListShown {
    TRegistryList* list;
    vlt::data::Dataset* table;
    ListShown(TRegistryList* w, vlt::data::Dataset* t, const QString& sortField) : list(w), table(t)
    {
        list->show();
        (void)QTest::qWaitForWindowExposed(list);
        table->setSort(sortField.isEmpty() ? QStringList{} : QStringList{sortField});
    }
    ~ListShown()
    {
        list->Edit1->clear();
        settle();
        list->reject();
        table->setSort({});
        settle();
    }
};

// The counterparty list, or the vehicle list searching the field of ComboBox3's item.
ListShown showList(int which, bool sorted)
{
    if (which == 0)
        return {FKontrList, dm()->ADOTableKontragent, sorted ? QStringLiteral("FIO") : QString()};
    FObjList->ComboBox3->setCurrentIndex(which - 1);
    return {FObjList, dm()->ADOTableZTS, sorted ? (which == 1 ? QStringLiteral("VIN") : QStringLiteral("RegZnak")) : QString()};
}

const char* const kListNames[] = {"counterparties by FIO", "vehicles by VIN", "vehicles by RegZnak"};

// One keystroke of a list's search with the list shown: the key typed, the search run, the
// grid painted. args: the list (counterparties, vehicles by VIN, by RegZnak), the word,
// sorted by the field searched.
void BM_SearchKeystroke(benchmark::State& state)
{
    const int which = int(state.range(0));
    const ListShown shown = showList(which, state.range(2) != 0);
    const char* const* words = which == 0 ? kWords : which == 1 ? kVins : kPlates;
    const QStringList s = steps(QString::fromUtf8(words[state.range(1)]));
    int step = 0;
    // The typing pause is idle time (the window answers meanwhile): the figure is the rest.
    const double pause = TRegistryList::kSearchPauseMs;
    // Parts of three characters or more go through the text index, shorter ones read the rows.
    double sum[2] = {0, 0};
    int n[2] = {0, 0};
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const PaintsSeen paints(shown.list->DBGrid1->viewport());
        shown.list->Edit1->setText(s[step]);
        settle();
        const double ms = std::max(0.0, msSince(t) - pause);
        if (paints.n == 0)
            state.SkipWithError("the grid was not painted");
        const int longer = s[step].size() >= 3 ? 1 : 0;
        longest = std::max(longest, ms);
        sum[longer] += ms;
        ++n[longer];
        step = (step + 1) % int(s.size());
        state.SetIterationTime(ms / 1000);
    }
    state.counters["pause_ms"] = pause;
    state.counters["under3_ms"] = n[0] ? sum[0] / n[0] : 0;
    state.counters["from3_ms"] = n[1] ? sum[1] / n[1] : 0;
    state.counters["max_ms"] = longest;
    state.SetLabel(QStringLiteral("%1, %2%3")
                       .arg(QString::fromUtf8(kListNames[which]), QString::fromUtf8(words[state.range(1)]),
                            state.range(2) ? QStringLiteral(", sorted") : QString())
                       .toStdString());
}
BENCHMARK(BM_SearchKeystroke)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Iterations(28)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Clearing a search: a word typed and its first match current (untimed), then the search
// cleared by ResetKey or by erasing the text; the list stands on the same row among all of
// them, shown and painted. args: the list, sorted, erased (1) or reset (0).
void BM_SearchClear(benchmark::State& state)
{
    const int which = int(state.range(0));
    const ListShown shown = showList(which, state.range(1) != 0);
    const char* const* words = which == 0 ? kClearedNames : which == 1 ? kVins : kPlates;
    const bool erase = state.range(2) != 0;
    // The typing pause is idle time, as for a keystroke: the figure is the rest.
    const double pause = erase ? TRegistryList::kSearchPauseMs : 0;
    int word = 0;
    double longest = 0;
    for (auto _ : state) {
        shown.list->Edit1->setText(QString::fromUtf8(words[word]));
        settle();
        shown.list->DBGrid1->viewport()->repaint();
        word = (word + 1) % 2;
        const PaintsSeen paints(shown.list->DBGrid1->viewport());
        QElapsedTimer t;
        t.start();
        if (erase)
            shown.list->Edit1->clear();
        else
            QTest::mouseClick(shown.list->ResetKey, Qt::LeftButton);
        settle();
        const double ms = std::max(0.0, msSince(t) - pause);
        if (paints.n == 0)
            state.SkipWithError("the grid was not painted");
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["pause_ms"] = pause;
    // The first clearing after a write reads more than the others (the marks of the order).
    state.counters["max_ms"] = longest;
    state.SetLabel(QStringLiteral("%1%2, %3")
                       .arg(QString::fromUtf8(kListNames[which]), state.range(1) ? QStringLiteral(", sorted") : QString(),
                            erase ? QStringLiteral("text erased") : QStringLiteral("ResetKey"))
                       .toStdString());
}
BENCHMARK(BM_SearchClear)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

bool bareHas(const QString& name)
{
    QSqlQuery q(bare());
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"));
    q.addBindValue(name);
    return q.exec() && q.next();
}

// The same search as bare SQL: the first keys and the count of the matches in one pass, the
// first rows by key; through the name's text and order indexes where the database has them,
// else LIKE (which folds ASCII only, so a lower bound of the scan).
void BM_SearchBareSql(benchmark::State& state)
{
    const QStringList s = steps(QString::fromUtf8(kWords[state.range(0)]));
    const bool text = bareHas(QStringLiteral("KontragentFIOGrams"));
    // Sorted, as the dataset sorts: all rows by the indexed key, the matches of a search by
    // the name itself (the dataset folds it with ulower, which this connection lacks).
    const QString all = !state.range(1) ? QStringLiteral(" ORDER BY rowid")
        : bareHas(QStringLiteral("Kontragent_FIOOrder")) ? QStringLiteral(" ORDER BY FIOOrder, rowid")
                                                          : QStringLiteral(" ORDER BY FIO, rowid");
    const QString order = state.range(1) ? QStringLiteral(" ORDER BY FIO, rowid") : QStringLiteral(" ORDER BY rowid");
    int step = 0;
    manual(state, {}, [&] {
        const QString& t = s[step];
        if (t.isEmpty()) {
            bareRun(QStringLiteral("SELECT count(*) FROM Kontragent"));
            bareRun(QStringLiteral("SELECT rowid, * FROM Kontragent") + all + QStringLiteral(" LIMIT 32"));
        } else {
            const bool indexed = text && t.size() >= 3;
            const QString where = indexed
                ? QStringLiteral(" WHERE rowid IN (SELECT rowid FROM KontragentFIOGrams WHERE KontragentFIOGrams MATCH ?)")
                : QStringLiteral(" WHERE FIO LIKE ?");
            const QVariant bind = indexed ? QStringLiteral("\"%1\"").arg(t) : QStringLiteral("%") + t + QStringLiteral("%");
            bareRun(QStringLiteral("SELECT rowid, count(*) OVER () FROM Kontragent") + where + order
                        + QStringLiteral(" LIMIT 32"),
                    {bind});
            bareRun(QStringLiteral("SELECT rowid, * FROM Kontragent WHERE rowid IN (SELECT rowid FROM Kontragent") + where
                        + order + QStringLiteral(" LIMIT 32)"),
                    {bind});
        }
        step = (step + 1) % int(s.size());
    });
    state.SetLabel(text ? "text index" : "scan");
}
BENCHMARK(BM_SearchBareSql)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(28)->UseManualTime()->Unit(benchmark::kMillisecond);

// The agent's policyholder and vehicle of the saved contracts, added before the program starts.
qlonglong g_holder = 0, g_vehicle = 0;

// One step of entering a KASKO contract, by the controls' names as an agent goes through them.
struct Step {
    const char* command;
    const char* name;
    QString arg;
};

void perform(const Step& s)
{
    QWidget* w = Form1->findChild<QWidget*>(QString::fromUtf8(s.name));
    if (!w) {
        std::fprintf(stderr, "no control %s\n", s.name);
        return;
    }
    QString why;
    const QString c = QString::fromUtf8(s.command);
    if (c == QLatin1String("index")) {
        if (auto* tw = qobject_cast<QTabWidget*>(w)) {
            // Clicked on its tab: the page handlers answer a user's change, not a program's.
            QTabBar* bar = tw->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(s.arg.toInt()).center());
            if (tw->currentIndex() != s.arg.toInt())
                why = QStringLiteral("the tab did not change");
        }
        else if (auto* rg = qobject_cast<vlt::widgets::RadioGroup*>(w))
            vlttest::user::click(rg->button(s.arg.toInt()));
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            why = vlttest::user::pick(cb, s.arg.toInt());
    } else if (c == QLatin1String("choose")) {
        auto* lk = qobject_cast<vlt::widgets::DBLookupCombo*>(w);
        why = lk ? vlttest::user::pick(lk, lk->rowOf(QVariant(s.arg.toLongLong()))) : QStringLiteral("not a look-up");
    } else if (c == QLatin1String("set")) {
        why = vlttest::user::cannotUse(w);
        if (why.isEmpty())
            vlttest::user::type(w, s.arg);
    } else if (c == QLatin1String("check")) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (b && b->isChecked() != (s.arg == QLatin1String("on")))
            vlttest::user::click(b);
    } else if (c == QLatin1String("click")) {
        why = vlttest::user::cannotUse(w);
        if (why.isEmpty())
            vlttest::user::click(w);
    }
    if (!why.isEmpty())
        std::fprintf(stderr, "%s %s: %s\n", s.command, s.name, qPrintable(why));
    settle();
}

// A new KASKO contract entered up to the save: the vehicle described, computed, the
// policyholder (driver 1 and beneficiary) and the vehicle picked, a free number typed.
void enterKasko(int n)
{
    Form1->PageControl1->setCurrentIndex(0);
    // New calculation as its command runs it once the question is answered Yes.
    vlt::calc::newcalc::NewStrah(Form1);
    Form1->TabControl();
    // The activation benchmark closes every dataset under the contract in progress, which
    // drops its pending row: begin it again as the frame does.
    vlt::calc::liverow::beginLiveRow(vlt::calc::liverow::of(Form1, 0), 0);
    settle();
    for (const Step& s : {Step{"index", "PageControl2", "0"}, Step{"index", "ComboBox14", "0"}, Step{"index", "ComboBox16", "0"},
                          Step{"choose", "DBL_Marka", "1"}, Step{"choose", "DBL_Model", "2"},
                          Step{"index", "ComboBox3", "2"}, Step{"choose", "DBL_Staz", "3"}, Step{"choose", "DBL_Age", "3"},
                          Step{"set", "Edit5", "600000"}, Step{"index", "DBL_KbmKASKO", "0"}, Step{"click", "Image7", {}}, Step{"index", "RadioGroupPUS", "0"},
                          Step{"index", "PageControl2", "1"}})
        perform(s);
    // Picked in the counterparty list: its row is the list's current one.
    dm()->ADOTableKontragent->open();
    dm()->ADOTableKontragent->locate(QStringLiteral("Kod"), g_holder);
    vlt::registries::counterpartyPicked({g_holder, 2, vlt::registries::Policyholder});
    settle();
    perform({"check", "CheckBox4", "on"});
    vlt::registries::vehiclePicked({g_vehicle, false});
    settle();
    perform({"set", "EditNumKASKO", QStringLiteral("%1").arg(70000000 + n)});
    perform({"set", "EditKvitKASKO", QStringLiteral("%1").arg(210000 + n % 999)});
    // Issued later today: a time already past refuses the save.
    Form1->findChild<QLineEdit*>(QStringLiteral("MaskEdit3"))->setText(QStringLiteral("23:59"));
    settle();
}

// Whether the window on the screen after the events is what a full repaint makes of it: one
// more save, settled, its pixels compared before and after Form1->repaint().
bool repaintShowsNothingNew(int n)
{
    enterKasko(n);
    vlttest::user::click(Form1->frame->Image2);
    settle();
    auto shown = [] { return Form1->screen()->grabWindow(Form1->winId()).toImage(); };
    const QImage before = shown();
    Form1->repaint();
    return !before.isNull() && shown() == before;
}

qlonglong scalarOf(const QString& sql)
{
    QSqlQuery q(bare());
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

// The last contract number given to a save through the tab (numbers not taken by an earlier
// run on the same copy follow it).
int g_kaskoNumber = -1;
// The save's figure of this run, beside which the bare one is given.
double g_saveMs = 0;

// A statement of the bare connection prepared once, as a program written straight on SQL
// would keep it.
struct BareStatement {
    explicit BareStatement(const QString& sql) : q(bare())
    {
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            std::fprintf(stderr, "bare SQL failed: %s\n", qPrintable(sql));
    }
    QSqlQuery& run(const QVariantList& binds)
    {
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i, binds[i]);
        if (!q.exec())
            std::fprintf(stderr, "bare SQL failed: %s\n", qPrintable(q.lastQuery()));
        return q;
    }
    // A read done: its statement reset, so that no lock of it outlives the transaction.
    QVariant first(const QVariantList& binds)
    {
        QSqlQuery& r = run(binds);
        const QVariant v = r.next() ? r.value(0) : QVariant();
        r.finish();
        return v;
    }
    QSqlQuery q;
};

// One stored row of a table: every column but the key, by name, and their values.
struct StoredRow {
    QStringList columns;
    QVariantList values;
    QVariant& operator[](const QString& column) { return values[int(columns.indexOf(column))]; }
    QString insertSql(const QString& table) const
    {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1String(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    }
};

StoredRow storedRow(const QString& table, const QString& where, const QVariantList& binds)
{
    StoredRow row;
    QSqlQuery info(bare());
    info.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE pk = 0 ORDER BY cid").arg(table));
    while (info.next())
        row.columns << info.value(0).toString();
    QSqlQuery q(bare());
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(row.columns.join(QLatin1String(", ")), table, where));
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (q.exec() && q.next())
        for (int i = 0; i < row.columns.size(); ++i)
            row.values << q.value(i);
    return row;
}

// A contract saved through the tab as the agent saves it, not timed; its key.
qlonglong saveThroughTab(int n)
{
    enterKasko(n);
    vlttest::user::click(Form1->frame->Image2);
    settle();
    QSqlQuery q(bare());
    q.prepare(QStringLiteral("SELECT Kod FROM DogovorKASKO WHERE Num = ? AND Del = 0"));
    q.addBindValue(QStringLiteral("%1").arg(70000000 + n));
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
}

// Saving a KASKO contract as the agent does: the save command clicked on a contract entered
// through the tab, its checks, the writes and the refresh of the windows after it.
// The figure is the click and the events after it: they include the paint Qt does on its own of
// what the save changed, so the window is on the screen as the agent sees it when settle()
// returns. A full repaint on top of that paints the same pixels again (checked after the runs),
// so it is timed apart, as what painting the whole main window costs.
void BM_SaveKasko(benchmark::State& state)
{
    // Numbers not taken by an earlier run on the same copy.
    int& n = g_kaskoNumber;
    // One contract first, not measured: the other benchmarks leave the tab in states of
    // their own (the start date of the contract in progress among them).
    saveThroughTab(++n);
    const qlonglong before = scalarOf(QStringLiteral("SELECT count(*) FROM DogovorKASKO"));
    int saved = 0;
    double savedMs = 0, paintMs = 0, clickMs = 0;
    for (auto _ : state) {
        enterKasko(++n);
        QElapsedTimer t;
        t.start();
        vlttest::user::click(Form1->frame->Image2);
        clickMs += msSince(t);
        settle();
        const double ms = msSince(t);
        savedMs += ms;
        state.SetIterationTime(ms / 1e3);
        t.restart();
        Form1->repaint();
        paintMs += msSince(t);
        ++saved;
    }
    g_saveMs = savedMs / std::max(1, saved);
    state.counters["save_ms"] = g_saveMs;
    // The click's handler alone (checks, writes, the frame laid out), before events and painting.
    state.counters["handler_ms"] = clickMs / std::max(1, saved);
    // The whole main window painted again after the save, not part of the figure.
    state.counters["repaint_ms"] = paintMs / std::max(1, saved);
    const qlonglong written = scalarOf(QStringLiteral("SELECT count(*) FROM DogovorKASKO")) - before;
    state.counters["saved"] = double(written);
    if (written != saved)
        state.SkipWithError("a save was refused: see the boxes above");
    else if (!repaintShowsNothingNew(++n))
        state.SkipWithError("a full repaint changed the window after the save: the figure misses paint");
}
BENCHMARK(BM_SaveKasko)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same work as bare SQL: what one save through the tab reads for its checks and writes,
// in one transaction on the bare connection, with statements prepared once. The rows are
// copies of a contract just saved through the tab (its contract row, its driver and its
// receipt), so they hold the save's columns and values; the copy lists every column, those
// the save leaves to their defaults among them, and stores the same row. The reads are the
// save's own checks: the duplicate number before the transaction (the refusal) and again in it
// (another workstation), through the Num index; the vehicle's plate (the prolongation check);
// the blank marked used and, when none was marked, whether another contract took it. What the
// save reads only for its windows (the rows read back for the read-only tab, the lists
// refreshed, the look-ups' texts) is not in it.
// The argument is a pause between transactions, events processed, not timed: the disk syncs a
// commit that follows another at once faster than one after a pause such as an agent's entry
// between two saves (the same pages and calls, each fdatasync slower), so /50 compares like
// with like and /0 gives the disk at its fastest.
void BM_SaveKaskoBareSql(benchmark::State& state)
{
    const int pauseMs = int(state.range(0));
    const qlonglong model = saveThroughTab(++g_kaskoNumber);
    StoredRow contract = storedRow(QStringLiteral("DogovorKASKO"), QStringLiteral("Kod = ?"), {model});
    StoredRow driver = storedRow(QStringLiteral("Lica"), QStringLiteral("VidDog = 1 AND DogStrah = ?"), {model});
    StoredRow receipt = storedRow(QStringLiteral("Vznos"), QStringLiteral("VidDog = 0 AND NumVzn = 0 AND DogStrah = ?"), {model});
    if (contract.values.isEmpty() || driver.values.isEmpty() || receipt.values.isEmpty()) {
        state.SkipWithError("the contract saved through the tab has not got its rows");
        return;
    }
    const QVariant series = contract[QStringLiteral("Seriya")];
    BareStatement duplicate(QStringLiteral("SELECT count(*) FROM DogovorKASKO WHERE Num = ? AND ifnull(Seriya, '') = ? COLLATE NOCASE AND Del = 0"));
    BareStatement plate(QStringLiteral("SELECT RegZnak FROM ZTS WHERE Kod = ?"));
    BareStatement begin(QStringLiteral("BEGIN IMMEDIATE")), commit(QStringLiteral("COMMIT"));
    BareStatement markBlank(QStringLiteral("UPDATE BSOList SET Isp = 1 WHERE Num = ? AND +VidDog = 1 AND ifnull(Seriya, '') = ? AND +Isp = 0"));
    BareStatement blankUsed(QStringLiteral("SELECT count(*) FROM BSOList WHERE Num = ? AND +VidDog = 1 AND ifnull(Seriya, '') = ? AND +Isp = 1 AND +Del = 0"));
    BareStatement insertContract(contract.insertSql(QStringLiteral("DogovorKASKO")));
    BareStatement insertDriver(driver.insertSql(QStringLiteral("Lica")));
    BareStatement insertReceipt(receipt.insertSql(QStringLiteral("Vznos")));
    static int n = 0;
    QVariantList written;
    double bareMs = 0;
    manual(
        state, [&] { if (pauseMs > 0) QTest::qWait(pauseMs); },
        [&] {
            QElapsedTimer t;
            t.start();
            const QString num = QStringLiteral("%1").arg(80000000 + ++n);
            benchmark::DoNotOptimize(duplicate.first({num, series}));
            benchmark::DoNotOptimize(plate.first({contract[QStringLiteral("Object")]}));
            begin.run({});
            benchmark::DoNotOptimize(duplicate.first({num, series}));
            if (markBlank.run({num, series}).numRowsAffected() == 0)
                benchmark::DoNotOptimize(blankUsed.first({num, series}));
            contract[QStringLiteral("Num")] = num;
            const QVariant kod = insertContract.run(contract.values).lastInsertId();
            driver[QStringLiteral("DogStrah")] = kod;
            insertDriver.run(driver.values);
            receipt[QStringLiteral("DogStrah")] = kod;
            receipt[QStringLiteral("NumDS")] = num;
            insertReceipt.run(receipt.values);
            commit.run({});
            bareMs += msSince(t);
            written << kod;
        });
    if (g_saveMs > 0 && bareMs > 0)
        state.counters["save_over_bare"] = g_saveMs / (bareMs / double(written.size()));
    for (const QVariant& kod : written) {
        bareRun(QStringLiteral("DELETE FROM Lica WHERE VidDog = 1 AND DogStrah = ?"), {kod});
        bareRun(QStringLiteral("DELETE FROM Vznos WHERE VidDog = 0 AND DogStrah = ?"), {kod});
        bareRun(QStringLiteral("DELETE FROM DogovorKASKO WHERE Kod = ?"), {kod});
    }
}
BENCHMARK(BM_SaveKaskoBareSql)->Arg(0)->Arg(50)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);


bool prepareDatabase(QTemporaryDir& dir)
{
    g_db = vlttest::benchDatabase(dir, 0);
    return !g_db.isEmpty();
}

// The program as it starts: created, the main window shown and exposed, the first
// activation run; then a contract in progress whose policyholder is a counterparty.
bool startProgram()
{
    QElapsedTimer t;
    t.start();
    PrPrivet = true; // the greeting is a modal window of its own, not measured here
    vlt::program::startUp(nullptr, false);
    Form1->show();
    Form1->activateWindow();
    (void)QTest::qWaitForWindowExposed(Form1);
    while (!vlt::activation::current() || vlt::activation::current()->runs() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    settle();
    g_startMs = msSince(t);
    auto* k = dm()->ADOTableKontragent;
    if (!k->isActive())
        return false;
    // The first activation again, timed alone: datasets closed, as a fresh start has them.
    for (auto* d : dm()->tables())
        d->close();
    dm()->ADOQueryNastroyki->close();
    NeedPanels = true;
    settle();
    t.restart();
    Form1->FormActivate();
    settle();
    Form1->repaint();
    g_firstActivationMs = msSince(t);
    // An agent's contract in progress: a policyholder and a vehicle picked in the middle.
    Form1->frame->DBLookupStrahovatel->setKeyValue(qlonglong(k->recordCount() / 2));
    Form1->frame->DBLookupObject->setKeyValue(qlonglong(dm()->ADOTableZTS->recordCount() / 2));
    settle();
    return true;
}

void peakWithListScrolled()
{
    FKontrList->show();
    (void)QTest::qWaitForWindowExposed(FKontrList);
    settle();
    QScrollBar* bar = FKontrList->DBGrid1->verticalScrollBar();
    bar->setValue(bar->maximum());
    settle();
    FKontrList->DBGrid1->viewport()->repaint();
    FKontrList->reject();
    settle();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vlt::Application app(argc, argv);
    SilentDialogs dialogs;
    vlt::dlg::setBackend(&dialogs);
    QTemporaryDir dir;
    if (!dir.isValid() || !prepareDatabase(dir)) {
        std::fprintf(stderr, "no benchmark database\n");
        return 1;
    }
    vlt::program::setProgramFolder(dir.path());
    vlt::ini::write(dir.filePath(QStringLiteral("db.ini")), QStringLiteral("base"), QStringLiteral("path"), g_db);
    {
        // The agent's branch (Nizhny Novgorod), a complete policyholder and a vehicle.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        d.setDatabaseName(g_db);
        d.open();
        QSqlQuery q(d);
        q.exec(QStringLiteral("UPDATE Nastroyki SET Filial = 8"));
        q.exec(QStringLiteral("INSERT INTO Kontragent (FIO, TipKontragenta, DataR, DomR, NomerP, VidanP, DataVP, SerVU, "
                              "VodUdostov, DataVU, DataStaz, Kbm) VALUES ('Бенчмарков Иван Иванович', 2, '1980-05-01', '1', "
                              "'4001 123456', 'ОВД', '2005-01-01', '52АВ', '123456', '2010-01-01', '2000-01-01', 15)"));
        g_holder = q.lastInsertId().toLongLong();
        q.exec(QStringLiteral("INSERT INTO ZTS (VIN, TS, GodV, RegZnak) VALUES ('XTA21000000000001', 'Ладога Гранта', 2024, 'А001АА66')"));
        g_vehicle = q.lastInsertId().toLongLong();
        q.finish();
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    if (!startProgram()) {
        std::fprintf(stderr, "the program did not start on %s\n", qPrintable(g_db));
        return 1;
    }
    std::fprintf(stderr, "%s: %d counterparties, %d KASKO contracts\n", qPrintable(g_db),
                 dm()->ADOTableKontragent->recordCount(), dm()->ADOTableDogovorKASKO->recordCount());
    std::fprintf(stderr, "start-up to the first activation done: %.1f ms; the activation alone: %.1f ms\n",
                 g_startMs, g_firstActivationMs);
    g_kaskoNumber = int(scalarOf(QStringLiteral("SELECT count(*) FROM DogovorKASKO")));
    peakWithListScrolled();
    std::fprintf(stderr, "peak memory with the counterparty list scrolled to its end: %.0f MB\n", statusMB("VmHWM:"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
