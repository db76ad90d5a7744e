// Merging a database of 50 000 KASKO contracts (tools/gen_db.py, with its DAGO contracts, persons
// and receipts) into an empty calculator database, against the sqlite3 shell copying the same
// rows (INSERT ... SELECT from the attached source in one transaction, its start included).
// Run by hand:
//   build/bench/bench_merge                                (generates the source, about 10 s)
//   VLT_BENCH_MERGE_DB=/tmp/src50k.db build/bench/bench_merge   (reuses a generated copy)
#include "platform/data/connection.h"
#include "registries/merge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>

namespace {

QString g_source;
QTemporaryDir* g_dir = nullptr;

QString freshTarget()
{
    const QString path = g_dir->filePath(QStringLiteral("target.db"));
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bak"));
    QFile::copy(QStringLiteral(VLT_SEED_DB), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void BM_Merge(benchmark::State& state)
{
    int contracts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = freshTarget();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        {
            vlt::data::Connection c;
            c.setPath(target);
            c.open();
            auto src = vlt::registries::merge::openSource(g_source);
            vlt::registries::merge::run(c, *src, {}, {});
            contracts = c.scalar(QStringLiteral("SELECT count(*) FROM DogovorKASKO")).toInt();
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    state.counters["kasko"] = contracts;
}
BENCHMARK(BM_Merge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The stored columns of a table: a generated column takes no value in an INSERT.
QString storedColumns(vlt::data::Connection& c, const char* table)
{
    return c.scalar(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('%1')").arg(QLatin1String(table))).toString();
}

void BM_Sqlite3Copy(benchmark::State& state)
{
    vlt::data::Connection seed;
    seed.setPath(QStringLiteral(VLT_SEED_DB));
    seed.setReadOnly(true);
    seed.open();
    QString script = QStringLiteral("ATTACH '%1' AS s; BEGIN;").arg(g_source);
    for (const auto& [table, where] : {std::pair{"Kontragent", ""}, std::pair{"ZTS", ""}, std::pair{"DogovorKASKO", " WHERE Del=0"},
                                       std::pair{"DogovorDAGO", " WHERE Del=0"}, std::pair{"Lica", " WHERE VidDog=1 AND Del=0"},
                                       std::pair{"Vznos", " WHERE Del=0"}}) {
        const QString cols = storedColumns(seed, table);
        script += QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM s.%1%3;").arg(QLatin1String(table), cols, QLatin1String(where));
    }
    script += QStringLiteral("COMMIT;");
    seed.close();
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = freshTarget();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {target, script});
        p.waitForFinished(-1);
        if (p.exitCode() != 0 || !p.readAllStandardError().isEmpty()) {
            state.SkipWithError("sqlite3 failed");
            break;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_Sqlite3Copy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

bool prepareSource(QTemporaryDir& dir)
{
    g_source = qEnvironmentVariable("VLT_BENCH_MERGE_DB");
    if (!g_source.isEmpty() && QFile::exists(g_source))
        return true;
    g_source = dir.filePath(QStringLiteral("source.db"));
    if (!QFile::copy(QStringLiteral(VLT_SEED_DB), g_source))
        return false;
    QFile::setPermissions(g_source, QFile::ReadOwner | QFile::WriteOwner);
    std::fprintf(stderr, "generating 50000 contracts ...\n");
    return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral(VLT_SOURCE_DIR "/tools/gen_db.py"), QStringLiteral("--db"), g_source,
                              QStringLiteral("--contracts"), QStringLiteral("50000")})
        == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    if (!dir.isValid() || !prepareSource(dir)) {
        std::fprintf(stderr, "no benchmark database\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
