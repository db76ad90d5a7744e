// Merging another calculator database: copied once however often it runs, receipts pointing at
// the merged contracts, matches that never rest on empty or unknown values, refusals that write
// nothing, and a kill in the middle that leaves only whole contracts behind.
#include "platform/data/connection.h"
#include "platform/errors.h"
#include "registries/merge.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

namespace merge = vlt::registries::merge;
using vlt::data::Connection;

void sql(Connection& c, const QString& statements)
{
    for (const QString& s : statements.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty())
            c.execute(s);
}

class Merge : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.exec(QStringLiteral("VACUUM INTO '%1'").arg(sourcePath()));
        target_.setPath(folder_.dbPath());
        target_.open();
        source_.setPath(sourcePath());
        source_.open();
    }
    QString sourcePath() const { return folder_.file(QStringLiteral("x.db")); }
    QVariant one(const QString& s) { return target_.scalar(s); }

    merge::Result run(QStringList* log = nullptr, merge::Options o = {})
    {
        auto src = merge::openSource(sourcePath());
        merge::Callbacks cb;
        cb.log = [log](const QString& l) { if (log) *log << l; };
        return merge::run(target_, *src, o, cb);
    }

    vlttest::ProgramFolder folder_;
    Connection target_, source_;
};

TEST_F(Merge, CopiesOnceRepointsEveryKeyAndLinksReceiptsToTheMergedContracts)
{
    sql(source_, QStringLiteral(
        "INSERT INTO Kontragent (Kod, FIO, TipKontragenta, SeriyaP, NomerP, INN, DataR) VALUES "
        " (1, 'Иванов', 2, '40', '1', NULL, '1980-02-03'), (2, 'ООО Ромашка', 1, NULL, NULL, '7801', NULL),"
        " (3, 'Сидоров', 1, '41', '2', '', NULL), (5, 'ООО Без ИНН', 1, NULL, NULL, '', NULL);"
        "INSERT INTO ZTS (Kod, VIN, TS, Kuzov, RegZnak) VALUES (1, 'VIN1', 'Лада', 'B0', 'P0'), (2, '', 'Волга', 'B1', 'P1');"
        "INSERT INTO DogovorKASKO (Kod, Vid, Seriya, Num, Date, Kontragent, Vigodopriobretatel, Object, StrahPrem, Del) VALUES "
        " (1, 1, 'K', '1', '2026-01-10', 1, 2, 1, 1000.5, 0), (2, 1, 'K', '2', '2026-01-11', 2, NULL, 99, 20, 0),"
        " (3, 1, 'K', '3', '2026-01-12', 1, NULL, 1, 30, 1);"
        "INSERT INTO Lica (DogStrah, VidDog, Kontr, SP, Del) VALUES (1, 1, 1, 5000, 0), (1, 1, 3, 0, 0), (1, 1, 2, 0, 1);"
        "INSERT INTO DogovorDAGO (Kod, Vid, Seriya, Num, Kontragent, Object, Del) VALUES (1, 3, 'D', '1', 5, 2, 0);"
        "INSERT INTO Vznos (Seriya, Num, VidDog, SerDS, NumDS, DogStrah, Kontragent, StrahPrem, Del) VALUES "
        " ('R', '1', 0, 'K', '1', 1, 1, 10, 0), ('R', '2', 2, 'D', '1', 1, 5, 20, 0), ('R', '9', 0, 'X', '404', 7, 1, 30, 0),"
        " ('R', '', 0, 'K', '1', 1, 1, 40, 0), ('R', '', 0, 'K', '1', 1, 1, 50, 0)"));
    // The target has rows of its own, so its keys differ from the source's.
    sql(target_, QStringLiteral(
        "INSERT INTO Kontragent (Kod, FIO, TipKontragenta, INN) VALUES (50, 'Ромашка (другое имя)', 1, '7801');"
        "INSERT INTO ZTS (Kod, VIN, TS, Kuzov, RegZnak) VALUES (60, '', 'Пустой VIN', 'B9', 'P9');"
        "INSERT INTO DogovorKASKO (Kod, Seriya, Num) VALUES (100, 'Z', 'old'); INSERT INTO DogovorDAGO (Kod, Seriya, Num) VALUES (200, 'Z', 'old')"));

    QStringList log;
    ASSERT_EQ(run(&log).outcome, merge::Outcome::Done) << log.join('\n').toStdString();
    const qlonglong k1 = one("SELECT Kod FROM DogovorKASKO WHERE Num='1'").toLongLong();
    const qlonglong d1 = one("SELECT Kod FROM DogovorDAGO WHERE Num='1'").toLongLong();
    EXPECT_GT(k1, 100);
    EXPECT_EQ(one("SELECT group_concat(Num) FROM (SELECT Num FROM DogovorKASKO WHERE Seriya='K' ORDER BY Num)").toString(), "1,2");
    EXPECT_EQ(one("SELECT StrahPrem FROM DogovorKASKO WHERE Num='1'").toDouble(), 1000.5);
    // The policyholder added once (the driver with the same passport is the same row); the
    // legal policyholder matched on the taxpayer number alone; the legal driver on his passport.
    EXPECT_EQ(one("SELECT count(*) FROM Kontragent WHERE FIO='Иванов'").toInt(), 1);
    EXPECT_EQ(one("SELECT DataR FROM Kontragent WHERE FIO='Иванов'").toString(), "1980-02-03");
    EXPECT_EQ(one("SELECT Kontragent FROM DogovorKASKO WHERE Num='2'").toInt(), 50);
    // A legal beneficiary needs name and number together: added anew.
    EXPECT_EQ(one("SELECT k.FIO FROM DogovorKASKO d JOIN Kontragent k ON k.Kod=d.Vigodopriobretatel WHERE d.Num='1'").toString(),
              "ООО Ромашка");
    EXPECT_EQ(one("SELECT group_concat(k.FIO || ':' || l.SP) FROM Lica l JOIN Kontragent k ON k.Kod=l.Kontr "
                  "WHERE l.VidDog=1 AND l.DogStrah=" + QString::number(k1)).toString(), "Иванов:5000.0,Сидоров:0.0");
    // An unknown vehicle key links nothing and makes no empty vehicle; an empty VIN matched nothing.
    EXPECT_TRUE(one("SELECT Object IS NULL FROM DogovorKASKO WHERE Num='2'").toBool());
    EXPECT_EQ(one("SELECT TS FROM ZTS z JOIN DogovorDAGO d ON d.Object=z.Kod WHERE d.Num='1'").toString(), "Волга");
    EXPECT_EQ(one("SELECT count(*) FROM ZTS").toInt(), 3);
    EXPECT_TRUE(log.contains("Объект страхования с кодом 99 в исходной БД не найден: договор каско K № 2 перенесен без него"));
    // Receipts point at the merged contracts; one whose contract is not there at none.
    EXPECT_EQ(one("SELECT DogStrah FROM Vznos WHERE Num='1'").toLongLong(), k1);
    EXPECT_EQ(one("SELECT DogStrah FROM Vznos WHERE Num='2'").toLongLong(), d1);
    EXPECT_TRUE(one("SELECT DogStrah IS NULL FROM Vznos WHERE Num='9'").toBool());
    EXPECT_TRUE(log.contains("Квитанция (взнос) R № 9: договор X № 404 в целевой БД не найден, квитанция не связана с договором"));
    EXPECT_EQ(one("SELECT count(*) FROM Vznos WHERE Num=''").toInt(), 2) << "two receipts without a number are two receipts";
    EXPECT_EQ(log.mid(0, 3), (QStringList{"Версия базы данных файла-источника:  208384", "Версия целевой базы данных: 208384",
                                          "Создана резервная копия целевой БД - " + QDir::toNativeSeparators(folder_.dbPath()) + ".bak"}));
    const QStringList firstContract = {"Контрагент Иванов добавлен в целевую БД", "Контрагент ООО Ромашка добавлен в целевую БД",
                                       "Объект страхования Лада VIN № VIN1 добавлен в целевую БД", "Договор КАСКО K № 1 добавлен в целевую БД",
                                       "Контрагент Иванов внесен в список лиц, допущенных к управлению ДС КАСКО K №1",
                                       "Контрагент Сидоров добавлен в целевую БД",
                                       "Контрагент Сидоров внесен в список лиц, допущенных к управлению ДС КАСКО K №1"};
    EXPECT_EQ(log.mid(3, firstContract.size()), firstContract);
    EXPECT_TRUE(log.contains("Успешно обработано 2 договоров КАСКО"));
    EXPECT_TRUE(log.contains("Успешно обработано 5 квитанций (взносов)"));

    const auto counts = [&] {
        QStringList c;
        for (const char* t : {"Kontragent", "ZTS", "Lica", "DogovorKASKO", "DogovorDAGO", "Vznos"})
            c << one(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))).toString();
        return c;
    };
    const QStringList afterFirst = counts();
    log.clear();
    ASSERT_EQ(run(&log).outcome, merge::Outcome::Done);
    EXPECT_EQ(counts(), afterFirst) << "a second run adds nothing";
    EXPECT_TRUE(log.contains("Договор КАСКО K № 1 уже присутствует в целевой БД"));
    EXPECT_TRUE(log.contains("Квитанция (взнос) R №  уже присутствует в целевой БД"));
    // The backup is the target as it was before the second run.
    Connection bak;
    bak.setPath(folder_.dbPath() + ".bak");
    bak.setReadOnly(true);
    bak.open();
    EXPECT_EQ(bak.scalar("SELECT count(*) FROM DogovorKASKO WHERE Seriya='K'").toInt(), 2);
}

TEST_F(Merge, RefusalsWriteNothing)
{
    sql(source_, QStringLiteral("INSERT INTO DogovorKASKO (Seriya, Num, Del) VALUES ('K', '1', 0)"));
    const QString bak = folder_.dbPath() + ".bak";

    // Another version: no backup and nothing copied.
    sql(source_, QStringLiteral("UPDATE Nastroyki SET Version=208383"));
    auto r = run();
    EXPECT_EQ(r.outcome, merge::Outcome::VersionsDiffer);
    EXPECT_FALSE(QFile::exists(bak));
    sql(source_, QStringLiteral("UPDATE Nastroyki SET Version=208384"));

    // A backup that cannot be made stops the merge before any write.
    ASSERT_TRUE(QDir().mkpath(bak + "/x"));
    r = run();
    EXPECT_EQ(r.outcome, merge::Outcome::BackupFailed);
    EXPECT_TRUE(r.message.startsWith("Не удалось создать резервную копию целевой БД"));
    EXPECT_EQ(one("SELECT count(*) FROM DogovorKASKO").toInt(), 0);

    // Not a calculator database: refused by name.
    folder_.write("notes.db", "not a database at all");
    for (const QString& name : {QStringLiteral("notes.db"), QStringLiteral("missing.db")}) {
        try {
            merge::openSource(folder_.file(name));
            ADD_FAILURE() << name.toStdString();
        } catch (const vlt::Error& e) {
            EXPECT_EQ(e.message(), "Файл " + QDir::toNativeSeparators(folder_.file(name)) + " не является базой данных калькулятора!");
        }
    }
}

// Matches are taken from the rows the target had as well as from those the merge added: the
// lowest key among equals, a deleted contract that still counts as present, a receipt linked
// to the undeleted one of two contracts with its number, and a legal driver (no passport)
// added again for every contract that names him.
TEST_F(Merge, MatchesTheTargetsOwnRowsAndTheRowsItAdded)
{
    sql(source_, QStringLiteral(
        "INSERT INTO Kontragent (Kod, FIO, TipKontragenta, SeriyaP, NomerP, INN) VALUES "
        " (1, 'Петров', 2, '40', '1', NULL), (2, 'ООО Вектор', 1, NULL, NULL, '500');"
        "INSERT INTO ZTS (Kod, VIN, TS, Kuzov, RegZnak) VALUES (1, 'V1', 'Лада', 'B1', 'P1'), (2, '', 'Нива', 'B2', 'P2');"
        "INSERT INTO DogovorKASKO (Kod, Vid, Seriya, Num, Kontragent, Object, Del) VALUES "
        " (1, 1, 'K', '1', 1, 1, 0), (2, 1, 'K', '2', 1, 2, 0), (3, 1, 'K', '7', 1, 1, 0), (4, 1, 'K', '3', 1, 2, 0);"
        "INSERT INTO Lica (DogStrah, VidDog, Kontr, Del) VALUES (1, 1, 2, 0), (2, 1, 2, 0), (2, 1, 1, 0);"
        "INSERT INTO Vznos (Seriya, Num, VidDog, SerDS, NumDS, Kontragent, Del) VALUES "
        " ('R', '1', 0, 'K', '8', 1, 0), ('R', '2', 0, 'K', '1', 1, 0)"));
    sql(target_, QStringLiteral(
        "INSERT INTO Kontragent (Kod, FIO, TipKontragenta, SeriyaP, NomerP) VALUES (30, 'Петров', 2, '40', '1'), (31, 'Петров', 2, '40', '1');"
        "INSERT INTO ZTS (Kod, VIN, TS, Kuzov, RegZnak) VALUES (70, 'V1', 'Лада (старая)', 'X', 'Y');"
        "INSERT INTO DogovorKASKO (Kod, Seriya, Num, Del) VALUES (100, 'K', '7', 1), (101, 'K', '8', 1), (102, 'K', '8', 0)"));

    QStringList log;
    ASSERT_EQ(run(&log).outcome, merge::Outcome::Done) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("Договор КАСКО K № 7 уже присутствует в целевой БД"));
    EXPECT_EQ(one("SELECT group_concat(Num) FROM (SELECT Num FROM DogovorKASKO WHERE Kod > 102 ORDER BY Num)").toString(), "1,2,3");
    EXPECT_EQ(one("SELECT group_concat(DISTINCT Kontragent) FROM DogovorKASKO WHERE Kod > 102").toString(), "30");
    EXPECT_EQ(one("SELECT Object FROM DogovorKASKO WHERE Num='1'").toInt(), 70);
    // The vehicle without a VIN, added for the second contract, is matched by body and plate
    // for the fourth.
    EXPECT_EQ(one("SELECT count(*) FROM ZTS WHERE TS='Нива'").toInt(), 1);
    EXPECT_EQ(one("SELECT count(DISTINCT Object) FROM DogovorKASKO WHERE Num IN ('2', '3')").toInt(), 1);
    EXPECT_EQ(one("SELECT count(*) FROM Kontragent WHERE FIO='ООО Вектор'").toInt(), 2);
    EXPECT_EQ(one("SELECT group_concat(k.FIO, ',') FROM (SELECT k.FIO FROM Lica l JOIN DogovorKASKO d ON d.Kod=l.DogStrah AND l.VidDog=1 "
                  "JOIN Kontragent k ON k.Kod=l.Kontr WHERE d.Num='2' ORDER BY l.Kod) k").toString(), "ООО Вектор,Петров");
    EXPECT_EQ(one("SELECT DogStrah FROM Vznos WHERE Num='1'").toInt(), 102);
    EXPECT_EQ(one("SELECT v.DogStrah = d.Kod FROM Vznos v, DogovorKASKO d WHERE v.Num='2' AND d.Num='1'").toInt(), 1);
}

// The merge is killed after its fifth contract; the target then holds the contracts of the
// groups committed before, each with all its drivers, and a new run completes the rest once.
TEST_F(Merge, AKillInTheMiddleLeavesOnlyWholeContracts)
{
    for (int i = 1; i <= 8; ++i)
        sql(source_, QStringLiteral("INSERT INTO Kontragent (Kod, FIO, TipKontragenta, SeriyaP, NomerP) VALUES (%1, 'Лицо %1', 2, 'S', '%1');"
                                    "INSERT INTO DogovorKASKO (Kod, Vid, Seriya, Num, Kontragent, Del) VALUES (%1, 1, 'K', '%1', %1, 0);"
                                    "INSERT INTO Lica (DogStrah, VidDog, Kontr, Del) VALUES (%1, 1, %1, 0), (%1, 1, %2, 0)")
                             .arg(i).arg(i % 8 + 1));
    source_.close();
    target_.close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Connection t;
        t.setPath(folder_.dbPath());
        t.open();
        auto src = merge::openSource(sourcePath());
        merge::Options o;
        o.rowsPerCommit = 3;
        merge::Callbacks cb;
        cb.rowDone = [](int n) { if (n == 5) std::raise(SIGKILL); };
        merge::run(t, *src, o, cb);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    target_.open();
    const auto whole = [&] {
        return one("SELECT count(*) FROM DogovorKASKO d WHERE (SELECT count(*) FROM Lica l WHERE l.VidDog=1 AND l.DogStrah=d.Kod) = 2 "
                   "AND EXISTS (SELECT 1 FROM Kontragent k WHERE k.Kod=d.Kontragent)").toInt();
    };
    EXPECT_EQ(one("SELECT count(*) FROM DogovorKASKO").toInt(), 3);
    EXPECT_EQ(whole(), 3);
    ASSERT_EQ(run().outcome, merge::Outcome::Done);
    EXPECT_EQ(one("SELECT count(*) FROM DogovorKASKO").toInt(), 8);
    EXPECT_EQ(whole(), 8);
    EXPECT_EQ(one("SELECT count(*) FROM Kontragent").toInt(), 8);
}

// Every stored value of the merged tables (with its type) and the keys SQLite keeps.
QStringList dump(Connection& c)
{
    QStringList out;
    for (const char* t : {"Kontragent", "ZTS", "Lica", "DogovorKASKO", "DogovorDAGO", "Vznos"}) {
        const QString table = QLatin1String(t);
        QStringList quoted;
        for (const QString& col : c.scalar(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('%1')").arg(table)).toString().split(','))
            quoted << QStringLiteral("quote(%1)").arg(col);
        QSqlQuery q = c.run(QStringLiteral("SELECT %1 FROM %2 ORDER BY Kod").arg(quoted.join("||','||"), table));
        while (q.next())
            out << table + ':' + q.value(0).toString();
    }
    QSqlQuery q = c.run(QStringLiteral("SELECT name || '=' || seq FROM sqlite_sequence ORDER BY name"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// A source of every kind of row the matching rules tell apart (legal and natural persons with
// equal, empty and NULL keys, vehicles with and without VIN, unknown keys, contracts deleted,
// duplicated and without series, receipts with and without number) over a target with rows
// of its own: writing new rows behind gives the same tables, keys and log as writing each at
// once, on a first run and on a second. Optionally one counterparty breaks a check of the
// target, so that both stop at the same contract.
class MergeBehind : public Merge, public ::testing::WithParamInterface<bool> {};

TEST_P(MergeBehind, GivesWhatRowByRowGives)
{
    sql(source_, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<800) "
        "INSERT INTO Kontragent (Kod, FIO, TipKontragenta, INN, SeriyaP, NomerP, DataR, TelMob) "
        " SELECT i, CASE WHEN i%3=0 THEN 'Фирма ' || (i%40) ELSE 'Лицо ' || (i%60) END, CASE WHEN i%3=0 THEN 1 WHEN i%31=0 THEN NULL ELSE 2 END,"
        "  CASE WHEN i%7=0 THEN '' WHEN i%3=0 THEN '77' || (i%50) END, CASE i%11 WHEN 0 THEN NULL ELSE '40' END, '' || (i%60),"
        "  CASE WHEN i%5=0 THEN NULL ELSE '1980-01-' || (10 + i%18) END, '+7' || i FROM n WHERE i<=300;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200) "
        "INSERT INTO ZTS (Kod, VIN, TS, Kuzov, RegZnak, GodV) SELECT i, CASE i%5 WHEN 0 THEN '' WHEN 1 THEN NULL ELSE 'VIN' || (i%80) END,"
        "  'ТС ' || i, 'B' || (i%30), CASE i%4 WHEN 0 THEN NULL ELSE 'P' || (i%30) END, 2000 + i%20 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400) "
        "INSERT INTO DogovorKASKO (Kod, Vid, Seriya, Num, Date, Kontragent, Vigodopriobretatel, Object, StrahPrem, Del) "
        " SELECT i, 1, CASE i%9 WHEN 0 THEN NULL ELSE 'K' || (i%3) END, '' || (i%350), '2026-02-01',"
        "  CASE i%23 WHEN 0 THEN 9999 WHEN 1 THEN NULL ELSE (i*7)%300+1 END, CASE i%4 WHEN 0 THEN (i*3)%300+1 END,"
        "  CASE i%19 WHEN 0 THEN 8888 ELSE (i*5)%200+1 END, i*1.5, CASE i%17 WHEN 0 THEN 1 ELSE 0 END FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<800) "
        "INSERT INTO Lica (DogStrah, VidDog, Kontr, SP, KA2, Del) SELECT (i%400)+1, 1, CASE i%29 WHEN 0 THEN 7777 ELSE (i*11)%300+1 END, i, i%2,"
        "  CASE i%13 WHEN 0 THEN 1 ELSE 0 END FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<150) "
        "INSERT INTO DogovorDAGO (Kod, Vid, Seriya, Num, Kontragent, Object, Del) SELECT i, 3, 'D', '' || (i%120), (i*13)%300+1, (i*3)%200+1, 0 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300) "
        "INSERT INTO Vznos (Seriya, Num, VidDog, SerDS, NumDS, DogStrah, Kontragent, StrahPrem, Del) "
        " SELECT 'R', CASE i%10 WHEN 0 THEN '' ELSE '' || (i%280) END, CASE i%3 WHEN 1 THEN 2 ELSE 0 END,"
        "  CASE i%3 WHEN 1 THEN 'D' ELSE 'K' || (i%3) END, '' || (i%350), i, (i*17)%300+1, i%7, 0 FROM n"));
    sql(target_, QStringLiteral(
        "INSERT INTO Kontragent (Kod, FIO, TipKontragenta, INN, SeriyaP, NomerP) VALUES (40, 'Лицо 5', 2, NULL, '40', '5'),"
        " (41, 'Другое имя', 1, '7710', NULL, NULL), (42, 'Фирма 3', 1, '773', NULL, NULL);"
        "INSERT INTO ZTS (Kod, VIN, TS, Kuzov, RegZnak) VALUES (50, 'VIN3', 'Своя', 'X', 'Y'), (51, '', 'Без VIN', 'B7', 'P7');"
        "INSERT INTO DogovorKASKO (Kod, Seriya, Num, Del) VALUES (60, 'K1', '10', 1), (61, NULL, '9', 0)"));
    if (GetParam()) {
        // The source takes a name the target refuses.
        source_.execute(QStringLiteral("PRAGMA ignore_check_constraints=ON"));
        source_.execute(QStringLiteral("UPDATE Kontragent SET FIO='%1' WHERE Kod=%2").arg(QString(300, QChar(u'Ж'))).arg((250 * 7) % 300 + 1));
    }
    source_.close();
    target_.close();
    const QString other = folder_.file(QStringLiteral("other.db"));
    ASSERT_TRUE(QFile::copy(folder_.dbPath(), other));

    const auto merged = [&](const QString& path, bool behind, QStringList& log) {
        Connection c;
        c.setPath(path);
        c.open();
        merge::Options o;
        o.rowsPerCommit = 37;
        o.writeBehind = behind;
        merge::Callbacks cb;
        cb.log = [&log](const QString& l) { log << l; };
        auto src = merge::openSource(sourcePath());
        for (int run = 0; run < 2; ++run)
            log << QString::number(int(merge::run(c, *src, o, cb).outcome));
        return dump(c);
    };
    QStringList rowLog, behindLog;
    const QStringList byRow = merged(other, false, rowLog);
    const QStringList behind = merged(folder_.dbPath(), true, behindLog);
    // The fixture reaches every kind of step the two forms could differ on (a stopped run
    // never reaches DAGO and the receipts).
    const QStringList steps = {"Контрагент Лицо", "Контрагент Фирма", "Объект страхования ТС", "внесен в список лиц", "уже присутствует",
                               "в исходной БД не найден", "не связана с договором", "Договор ДАГО D", "Квитанция (взнос) R №  добавлен"};
    for (const QString& step : GetParam() ? steps.mid(0, 6) : steps)
        EXPECT_FALSE(rowLog.filter(step).isEmpty()) << step.toStdString();
    EXPECT_EQ(behind, byRow);
    // The backup line names the file: the same apart from it.
    behindLog.replaceInStrings(QDir::toNativeSeparators(folder_.dbPath()), QDir::toNativeSeparators(other));
    EXPECT_EQ(behindLog, rowLog);
    const int stopped = int(rowLog.filter(QStringLiteral("Обработка остановлена")).size());
    EXPECT_EQ(stopped, GetParam() ? 2 : 0) << rowLog.join('\n').toStdString();
}
INSTANTIATE_TEST_SUITE_P(, MergeBehind, ::testing::Bool());

} // namespace
