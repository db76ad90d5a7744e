// Building and writing the KASKO export document of 10 000 marked contracts (with their
// owners, vehicles and drivers), against sqlite3 itself reading the same rows from the same
// file. Run by hand:
//   build/bench/bench_export_kasko                       (generates the database)
//   VLT_BENCH_DB=/tmp/kasko.db build/bench/bench_export_kasko   (reuses a generated copy)
#include "support/bench_support.h"
#include "exchange/export_rows.h"
#include "platform/data/connection.h"
#include "rules/exchange/export_docs.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

QString g_db;
QString g_out;

void BM_KaskoExportFile(benchmark::State& state)
{
    vlt::data::Connection c;
    c.setPath(g_db);
    c.open();
    qint64 bytes = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto read = vlt::exchange::readKasko(c, {});
        const vlt::exchange::Document d = vlt::exchange::buildKasko(read.rows, QStringLiteral("Б"));
        QSaveFile f(g_out);
        f.open(QIODevice::WriteOnly);
        bytes = f.write(vlt::exchange::fileBytes(d.text));
        f.commit();
        rows = int(read.rows.size());
    }
    state.counters["contracts"] = rows;
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_KaskoExportFile)->Unit(benchmark::kMillisecond);
// The parts of the export file on their own: reading the rows, the text, its bytes.
void BM_KaskoReadRows(benchmark::State& state)
{
    vlt::data::Connection c;
    c.setPath(g_db);
    c.open();
    for (auto _ : state) benchmark::DoNotOptimize(vlt::exchange::readKasko(c, {}));
}
BENCHMARK(BM_KaskoReadRows)->Unit(benchmark::kMillisecond);
void BM_KaskoBuildText(benchmark::State& state)
{
    vlt::data::Connection c;
    c.setPath(g_db);
    c.open();
    const auto read = vlt::exchange::readKasko(c, {});
    for (auto _ : state) benchmark::DoNotOptimize(vlt::exchange::buildKasko(read.rows, QStringLiteral("Б")));
}
BENCHMARK(BM_KaskoBuildText)->Unit(benchmark::kMillisecond);
void BM_KaskoFileBytes(benchmark::State& state)
{
    vlt::data::Connection c;
    c.setPath(g_db);
    c.open();
    const auto read = vlt::exchange::readKasko(c, {});
    const auto d = vlt::exchange::buildKasko(read.rows, QStringLiteral("Б"));
    for (auto _ : state) benchmark::DoNotOptimize(vlt::exchange::fileBytes(d.text));
}
BENCHMARK(BM_KaskoFileBytes)->Unit(benchmark::kMillisecond);

// Every column of the same joined rows and of the drivers, read as text by sqlite3.
void BM_Sqlite3SameRows(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(g_db).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char* const sql[] = {
        "SELECT K.*, S.*, SD.NameVid, V.*, VD.NameVid, Z.*, B.BName, B.INN, T.CatTS FROM DogovorKASKO K"
        " LEFT JOIN Kontragent S ON S.Kod = K.Kontragent LEFT JOIN VidPodtvDocs SD ON SD.Kod = S.VidDoc"
        " LEFT JOIN Kontragent V ON V.Kod = K.Vigodopriobretatel LEFT JOIN VidPodtvDocs VD ON VD.Kod = V.VidDoc"
        " LEFT JOIN ZTS Z ON Z.Kod = K.Object LEFT JOIN Banks B ON B.Kod = K.Bank LEFT JOIN TS T ON T.Kod = K.Model"
        " WHERE K.Del = 0 AND K.PrXML = 1 ORDER BY K.Kod",
        "SELECT L.DogStrah, P.* FROM Lica L INNER JOIN Kontragent P ON P.Kod = L.Kontr WHERE L.VidDog = 1 AND L.Del = 0"
        " AND L.DogStrah IN (SELECT K.Kod FROM DogovorKASKO K WHERE K.Del = 0 AND K.PrXML = 1) ORDER BY L.DogStrah, L.Kod"};
    size_t seen = 0;
    for (auto _ : state) {
        for (const char* s : sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, s, -1, &st, nullptr);
            const int n = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int i = 0; i < n; ++i)
                    seen += size_t(sqlite3_column_bytes(st, i)) + (sqlite3_column_text(st, i) ? 1 : 0);
            sqlite3_finalize(st);
        }
    }
    benchmark::DoNotOptimize(seen);
    sqlite3_close(db);
}
BENCHMARK(BM_Sqlite3SameRows)->Unit(benchmark::kMillisecond);

bool prepareDatabase(QTemporaryDir& dir)
{
    g_db = vlttest::benchDatabase(dir, 10000);
    if (g_db.isEmpty())
        return false;
    // Every contract waits for the export.
    vlt::data::Connection c;
    c.setPath(g_db);
    c.open();
    c.execute(QStringLiteral("UPDATE DogovorKASKO SET PrXML = 1, Del = 0"));
    return true;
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
    g_out = dir.filePath(QStringLiteral("kasko.xml"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
