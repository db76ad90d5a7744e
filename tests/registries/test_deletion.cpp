// Erasing marked counterparties and vehicles: a live row of any product, a live receipt or a
// live person row keeps the record; marked ones go with it; reruns erase nothing more.
#include "platform/data/connection.h"
#include "registries/deletion.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::registries::deletion::Report;

class Deletion : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn_.setPath(folder_.dbPath());
        conn_.open();
        folder_.exec(QStringLiteral("INSERT INTO Kontragent (Kod, FIO, Del) VALUES (1, 'Петров', 1), (2, 'Живой', 0)"));
    }
    Report run(bool kontr = true, bool obj = true)
    {
        Report r;
        vlt::registries::deletion::run(conn_, kontr, obj, r);
        return r;
    }
    int count(const QString& sql) { return folder_.scalar(sql).toInt(); }
    void sql(const QString& statements)
    {
        for (const QString& s : statements.split(QLatin1Char(';')))
            if (!s.trimmed().isEmpty())
                folder_.exec(s);
    }

    vlttest::ProgramFolder folder_;
    vlt::data::Connection conn_;
};

// One table, column and label per way a counterparty can be named.
struct Naming {
    const char* table;
    const char* column;
    int vid;
    const char* where;
};
const Naming kNamings[] = {
    {"DogovorKASKO", "Kontragent", 1, "ДС КАСКО"},  {"DogovorKASKO", "Vigodopriobretatel", 1, "ДС КАСКО"},
    {"DogovorDAGO", "Kontragent", 3, "ДС ДАГО"},    {"DogovorVZR", "Kontragent", 4, "ДС ВЗР"},
    {"DogovorNS", "Kontragent", 5, "ДС НС"},        {"DogovorNS", "Vigodopriobretatel", 5, "ДС НС"},
    {"DogovorAVIA", "Kontragent", 6, "ДС АВИА"},    {"DogovorAVIA", "Zastr", 6, "ДС АВИА"},
    {"DogovorRJD", "Kontragent", 7, "ДС РЖД"},      {"DogovorRJD", "Zastr", 7, "ДС РЖД"},
    {"Vznos", "Kontragent", 8, "квитанции"},
};

TEST_F(Deletion, ALiveRowOfAnyProductKeepsTheCounterpartyAndAMarkedOneGoesWithIt)
{
    for (const Naming& n : kNamings) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(n.table, n.column).toStdString());
        sql(QStringLiteral("DELETE FROM %1; INSERT OR REPLACE INTO Kontragent (Kod, FIO, Del) VALUES (1, 'Петров', 1)")
                         .arg(n.table));
        sql(QStringLiteral("INSERT INTO %1 (Kod, Vid, Seriya, Num, %2, Del) VALUES (10, %3, 'S', '77', 1, 0)")
                         .arg(n.table, n.column).arg(n.vid));
        Report r = run();
        EXPECT_EQ(r.refused, (QStringList{"*** Удаление не произведено ***", "Контрагент Петров",
                                          QStringLiteral("присутствует в %1 S № 77").arg(QString::fromUtf8(n.where)), ""}));
        EXPECT_EQ(count("SELECT count(*) FROM Kontragent WHERE Kod=1"), 1);

        sql(QStringLiteral("UPDATE %1 SET Del=1").arg(n.table));
        r = run();
        EXPECT_TRUE(r.refused.isEmpty());
        EXPECT_EQ(r.erased.last(), QStringLiteral("Удален контрагент Петров"));
        EXPECT_EQ(count("SELECT count(*) FROM Kontragent WHERE Kod=1"), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1").arg(n.table)), 0);
    }
}

TEST_F(Deletion, PersonRowsOfLiveContractsKeepTheCounterpartyAndOldVersionsDoNot)
{
    sql(QStringLiteral(
        "INSERT INTO DogovorKASKO (Kod, Vid, Seriya, Num, Kontragent, Del) VALUES (5, 1, 'K', '1', 2, 0);"
        "INSERT INTO Lica (Kod, DogStrah, VidDog, Kontr, Del) VALUES (1, 5, 1, 1, 0), (2, 5, 1, 1, 1)"));
    Report r = run();
    EXPECT_EQ(r.refused.value(2), QStringLiteral("присутствует в списке лиц ДС КАСКО K № 1"));
    EXPECT_EQ(count("SELECT count(*) FROM Lica"), 1) << "the row of the earlier version goes";

    // The contract marked: it goes with the driver, its persons and its marked receipt, not its live one.
    sql(QStringLiteral("UPDATE DogovorKASKO SET Del=1;"
                                "INSERT INTO Vznos (Kod, Seriya, Num, VidDog, DogStrah, Kontragent, Del) VALUES "
                                "(1, 'R', '1', 0, 5, 2, 1), (2, 'R', '2', 0, 5, 2, 0)"));
    r = run();
    EXPECT_TRUE(r.refused.isEmpty());
    EXPECT_EQ(r.erased, (QStringList{"Удален ДС КАСКО K № 1", "Удален контрагент Петров"}));
    EXPECT_EQ(count("SELECT count(*) FROM DogovorKASKO"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Lica"), 0);
    EXPECT_EQ(count("SELECT group_concat(Kod) FROM Vznos"), 2);
}

TEST_F(Deletion, VehiclesAfterCounterpartiesAndRerunsEraseNothingMore)
{
    sql(QStringLiteral(
        "INSERT INTO ZTS (Kod, TS, Del) VALUES (1, 'Лада', 1), (2, 'Волга', 1);"
        "INSERT INTO DogovorKASKO (Kod, Vid, Seriya, Num, Kontragent, Object, Del) VALUES (1, 1, 'K', '1', 1, 1, 1);"
        "INSERT INTO DogovorDAGO (Kod, Vid, Seriya, Num, Kontragent, Object, Del) VALUES (1, 3, 'D', '2', 2, 2, 0)"));
    EXPECT_EQ(run(false, false).erased, QStringList());
    EXPECT_EQ(count("SELECT count(*) FROM ZTS") + count("SELECT count(*) FROM Kontragent"), 4);

    Report r = run();
    EXPECT_EQ(r.erased, (QStringList{"Удален ДС КАСКО K № 1", "Удален контрагент Петров", "Удалено ТС Лада"}));
    const QStringList refusal = {"*** Удаление не произведено ***", "Транспортное средство Волга",
                                 "присутствует в ДС ДАГО D № 2", ""};
    EXPECT_EQ(r.refused, refusal);
    r = run();
    EXPECT_TRUE(r.erased.isEmpty());
    EXPECT_EQ(r.refused, refusal);
}

} // namespace
