// Opening every dataset the main window opens at its first activation, on a database of
// 100 000 KASKO contracts with proportionate registries (tools/gen_db.py), and what a few
// reads that follow cost. Run by hand:
//   build/bench/bench_datasets                     (generates the database, about 15 s)
//   VLT_BENCH_DB=/tmp/big.db build/bench/bench_datasets   (reuses a generated copy)
//   VLT_BENCH_CONTRACTS=20000 ...                  (another size)
#include "support/bench_support.h"
#include "platform/data/dataset.h"
#include "platform/ini.h"
#include "app/data_module.h"
#include "shell/program.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QString g_db;

// The tables of the activation's step 5, in its order (after ADOQueryNastroyki).
const char* const kActivationTables[] = {
    "Kontragent", "VidPodtvDocs", "Pol", "TipKontragenta", "TSMarka", "Lica", "ZTS", "OSAGOKbm", "Staz",
    "Age", "VidDS", "DogovorKASKO", "DogovorDAGO", "DogovorVZR", "DogovorNS", "DogovorAVIA", "DogovorRJD",
    "Vznos", "Kategory", "VZRPrA", "VZRTer", "VZRSS", "Val", "NSStrSum", "NSSport", "DMSTar", "Agents",
    "BSO", "BSOList", "Banks", "Rass", "PUS", "VarStrah", "SrokStrah", "RegSobst", "KbmKASKO", "CelIsp",
    "NFran", "Scammers", "ScamTS", "KASKONS"};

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

TDataModule20::Dataset* byTable(TDataModule20& dm, const QString& table)
{
    for (auto* t : dm.tables())
        if (t->tableName() == table)
            return t;
    return nullptr;
}

// The main window's creation (the first connect) and its first activation.
void openAtActivation(TDataModule20& dm)
{
    dm.ADOTableNastroyki->open();
    dm.ADOTableNastroyki->refresh();
    dm.ADOTableOrganization->open();
    dm.ADOQueryNastroyki->open();
    for (const char* t : kActivationTables)
        byTable(dm, QString::fromLatin1(t))->open();
}

void BM_OpenAtActivation(benchmark::State& state)
{
    const double before = statusMB("VmRSS:");
    for (auto _ : state) {
        state.PauseTiming();
        auto dm = std::make_unique<TDataModule20>();
        state.ResumeTiming();
        openAtActivation(*dm);
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
    // Memory held while every one of them stays open, against the process before the first.
    auto dm = std::make_unique<TDataModule20>();
    openAtActivation(*dm);
    state.counters["rss_before_MB"] = before;
    state.counters["rss_open_MB"] = statusMB("VmRSS:");
    state.counters["peak_rss_MB"] = statusMB("VmHWM:");
    state.counters["contracts"] = double(dm->ADOTableDogovorKASKO->recordCount());
}
BENCHMARK(BM_OpenAtActivation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A journal reopening a contract: locate by key in the big table and read its fields.
void BM_LocateContract(benchmark::State& state)
{
    TDataModule20 dm;
    openAtActivation(dm);
    auto* k = dm.ADOTableDogovorKASKO;
    const int n = k->recordCount();
    qlonglong kod = 1;
    for (auto _ : state) {
        kod = (kod * 7919) % n + 1;
        k->locate(QStringLiteral("Kod"), kod);
        benchmark::DoNotOptimize(k->asString(QStringLiteral("Num")));
        benchmark::DoNotOptimize(k->asDouble(QStringLiteral("StrahPrem")));
    }
}
BENCHMARK(BM_LocateContract)->Unit(benchmark::kMicrosecond);

// The counterparty list's search as you type: a filter over every counterparty and its count.
void BM_SearchCounterparties(benchmark::State& state)
{
    TDataModule20 dm;
    openAtActivation(dm);
    auto* k = dm.ADOTableKontragent;
    for (auto _ : state) {
        k->setFilter(vlt::data::Filter::contains(QStringLiteral("FIO"), QStringLiteral("иван")));
        benchmark::DoNotOptimize(k->recordCount());
        k->clearFilter();
    }
}
BENCHMARK(BM_SearchCounterparties)->Unit(benchmark::kMillisecond);

bool prepareDatabase(QTemporaryDir& dir)
{
    g_db = vlttest::benchDatabase(dir, 100000);
    return !g_db.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !prepareDatabase(dir)) {
        std::fprintf(stderr, "no benchmark database\n");
        return 1;
    }
    vlt::program::setProgramFolder(dir.path());
    vlt::ini::write(dir.filePath(QStringLiteral("db.ini")), QStringLiteral("base"), QStringLiteral("path"), g_db);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
