// The counterparty list on a database of 100 000 counterparties (tools/gen_db.py), inside the
// whole program started offscreen, with the policyholder look-up of a contract in progress
// holding a counterparty (the look-ups list the same table). Figures per keystroke of the
// search (the grid refiltered and painted) and per opening of the window. Run by hand:
//   build/bench/bench_kontr_list                      (generates the database, about 15 s)
//   VLT_BENCH_DB=/tmp/big.db build/bench/bench_kontr_list   (reuses a generated copy)
#include "support/bench_support.h"
#include "calc/frame/frame_panels.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/widgets/db_lookup_combo.h"
#include "registries/kontr_list.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "shell/program.h"
#include "app/windows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

QString g_db;

using vlttest::SilentDialogs;

void paintGrid() { FKontrList->DBGrid1->viewport()->repaint(); }

const char* const kWords[] = {"Иванов", "Петровна", "Сергеевич", "Зюзюкин"};

// One keystroke at a time: the word typed letter by letter, then erased back to nothing.
void BM_SearchKeystroke(benchmark::State& state)
{
    auto* t = DataModule20->ADOTableKontragent;
    t->setSort(state.range(1) ? QStringList{QStringLiteral("FIO")} : QStringList{});
    FKontrList->show();
    QStringList steps;
    const QString word = QString::fromUtf8(kWords[state.range(0)]);
    for (int i = 1; i <= word.size(); ++i)
        steps << word.left(i);
    for (int i = word.size() - 1; i >= 0; --i)
        steps << word.left(i);
    int step = 0;
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        FKontrList->Edit1->setText(steps[step]);
        paintGrid();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
        step = (step + 1) % int(steps.size());
    }
    FKontrList->reject();
    t->setSort({});
    state.counters["worst_ms"] = worst;
    state.counters["rows"] = double(t->recordCount());
    state.SetLabel(QStringLiteral("%1%2").arg(word, state.range(1) ? QStringLiteral(", sorted by FIO") : QString())
                       .toStdString());
}
BENCHMARK(BM_SearchKeystroke)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening the window and painting its grid; cold: the table closed before (the first
// opening of a run), otherwise open as the main window's activation leaves it. The current
// counterparty stands in the middle of the table.
void BM_OpenWindow(benchmark::State& state)
{
    auto* t = DataModule20->ADOTableKontragent;
    const bool cold = state.range(0) != 0;
    t->setSort(state.range(1) ? QStringList{QStringLiteral("FIO")} : QStringList{});
    const int middle = t->recordCount() / 2;
    double worst = 0;
    for (auto _ : state) {
        if (cold)
            t->close();
        QElapsedTimer timer;
        timer.start();
        if (cold)
            t->open();
        t->locate(QStringLiteral("Kod"), middle);
        FKontrList->show();
        paintGrid();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
        FKontrList->reject();
    }
    t->setSort({});
    state.counters["worst_ms"] = worst;
    state.SetLabel(std::string(cold ? "table opened first" : "table already open")
                   + (state.range(1) ? ", sorted by FIO" : ""));
}
BENCHMARK(BM_OpenWindow)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);

bool prepareDatabase(QTemporaryDir& dir)
{
    g_db = vlttest::benchDatabase(dir, 100000);
    return !g_db.isEmpty();
}

// The program as an agent has it: the tables open, a contract in progress whose policyholder
// look-up holds a counterparty.
bool startProgram()
{
    vlt::program::startUp(nullptr, false);
    TDataModule20* dm = DataModule20;
    dm->ADOQueryNastroyki->open();
    dm->ADOTableKontragent->open();
    dm->ADOTableDogovorKASKO->open();
    dm->ADOTableDogovorKASKO->insert();
    Form1->frame->DBLookupStrahovatel->setDataSource(dm->ADOTableDogovorKASKO, QStringLiteral("Kontragent"));
    Form1->frame->DBLookupStrahovatel->setKeyValue(dm->ADOTableKontragent->recordCount() / 3);
    return dm->ADOTableKontragent->recordCount() > 0;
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
    if (!startProgram()) {
        std::fprintf(stderr, "the program did not start on %s\n", qPrintable(g_db));
        return 1;
    }
    std::fprintf(stderr, "%d counterparties\n", DataModule20->ADOTableKontragent->recordCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DataModule20->ADOTableDogovorKASKO->cancel();
    return 0;
}
