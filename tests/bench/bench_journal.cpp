// The contracts journal on a database of 100 000 KASKO contracts (tools/gen_db.py) inside the
// whole program started offscreen: one listing of the whole period (rows read, grid painted),
// one keystroke of the number and of the policyholder search, scrolling to the end, a sort by
// a column title, and the sqlite3 shell running the statements of the same rows on the same
// file for comparison (the whole listing, and the grid's page with the count). Run by hand:
//   build/bench/bench_journal                           (generates the database, about 15 s)
//   VLT_BENCH_DB=/tmp/big.db build/bench/bench_journal  (reuses a generated copy)
#include "support/bench_support.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "registries/journal.h"
#include "rules/registries/journal_rules.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "shell/program.h"
#include "app/windows.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString g_db;

using vlttest::SilentDialogs;

void timed(benchmark::State& state, const std::function<void()>& body)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        body();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

void BM_Listing(benchmark::State& state)
{
    timed(state, [] {
        FDSList->GridDS();
        FDSList->DBGrid1->viewport()->repaint();
    });
    state.counters["rows"] = double(DataModule20->ADOQueryGridDS->recordCount());
}
BENCHMARK(BM_Listing)->UseManualTime()->Unit(benchmark::kMillisecond);

// Typing "Иванов" letter by letter and erasing it: every keystroke lists again.
void BM_SearchKeystroke(benchmark::State& state)
{
    FDSList->ComboBox3->setCurrentIndex(state.range(0));
    const QString word = state.range(0) ? QStringLiteral("Иванов") : QStringLiteral("00012");
    QStringList steps;
    for (int i = 1; i <= word.size(); ++i)
        steps << word.left(i);
    for (int i = word.size() - 1; i >= 0; --i)
        steps << word.left(i);
    int step = 0;
    timed(state, [&] {
        // The search itself, without the typing pause that coalesces a burst of keystrokes.
        FDSList->Edit1->setText(steps[step]);
        FDSList->GridDS();
        FDSList->DBGrid1->viewport()->repaint();
        step = (step + 1) % int(steps.size());
    });
    FDSList->Edit1->clear();
    state.SetLabel(state.range(0) ? "policyholder" : "number");
}
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A fresh listing scrolled to its last row and painted there.
void BM_ScrollToEnd(benchmark::State& state)
{
    timed(state, [] {
        FDSList->GridDS();
        FDSList->DBGrid1->scrollToBottom();
        FDSList->DBGrid1->viewport()->repaint();
    });
}
BENCHMARK(BM_ScrollToEnd)->UseManualTime()->Unit(benchmark::kMillisecond);

// A click on the policyholder's title of a fresh listing.
void BM_SortByHolder(benchmark::State& state)
{
    timed(state, [] {
        FDSList->GridDS();
        DataModule20->ADOQueryGridDS->setSort({QStringLiteral("t1_FIO")});
        FDSList->DBGrid1->viewport()->repaint();
    });
}
BENCHMARK(BM_SortByHolder)->UseManualTime()->Unit(benchmark::kMillisecond);

QString withPeriod(QString sql)
{
    sql.replace(QStringLiteral(":pDateNach"), QStringLiteral("'2018-01-01'"));
    sql.replace(QStringLiteral(":pDateKon"), QStringLiteral("'2021-12-31'"));
    return sql;
}

// The statements in the sqlite3 shell (its start included), output discarded: the whole
// listing (0), or the grid's first page and the count (1).
void BM_Sqlite3Shell(benchmark::State& state)
{
    namespace j = vlt::rules::journal;
    QString sql = withPeriod(j::statement(j::KASKO));
    if (state.range(0)) {
        const auto q = j::listingQuery(j::KASKO, std::nullopt, {}, true);
        sql = withPeriod(q->sql + QStringLiteral(" ORDER BY T.Kod LIMIT 64; ") + q->countSql);
    }
    state.SetLabel(state.range(0) ? "page and count" : "whole listing");
    timed(state, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("sqlite3"), {g_db, sql});
        p.waitForFinished(-1);
    });
}
BENCHMARK(BM_Sqlite3Shell)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

bool prepareDatabase(QTemporaryDir& dir)
{
    g_db = vlttest::benchDatabase(dir, 100000);
    return !g_db.isEmpty();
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
    vlt::program::startUp(nullptr, false);
    DataModule20->ADOTableNastroyki->open();
    // The journal of KASKO over the generator's whole span of dates.
    FDSList->show();
    FDSList->DateTimeDSs->setValue(QDate(2018, 1, 1));
    FDSList->DateTimeDSpo->setValue(QDate(2021, 12, 31));
    FDSList->DBLVidDS->setKeyValue(qlonglong(1));
    FDSList->GridDS();
    std::fprintf(stderr, "%d contracts listed\n", DataModule20->ADOQueryGridDS->recordCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
