// The search as you type on the counterparty table of the real schema: whichever road the
// dataset takes (the trigram index, a walk in the listed order, the sorting key's index, a
// scan), it shows the rows a plain substring match finds, in the listed order, with the
// same count. A search cleared again stands on the row it stood on, at its place among all
// rows however that place is found (counted through the order's index, from the keys), with
// the rows around it and the count as a full read gives them.
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/widgets/dataset_model.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using vlt::data::Connection;
using vlt::data::Dataset;
using vlt::data::Filter;

namespace {

constexpr int kCommon = 20000; // rows of one common name, listed before the others
constexpr int kCommonLate = 3300; // rows of a name far down the name order

class SearchFixture : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        const QString path = dir->filePath(QStringLiteral("base.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SEED_DB), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        conn = new Connection;
        conn->setPath(path);
        conn->open();
        // Tricky names among many alike (a walk in the listed order meets none of them at
        // first) and a run of common ones, so that pages fill by every road.
        const QStringList tricky = {
            "Ёжиков Пётр Семёнович", "ЁЖИКОВА ЕЛЕНА", "ежиков", "50% скидки", "5 0 %", "a_b Иванов", "ab",
            "O'Брайен Иван", "\"Ромашка\" ООО", "Élodie Иванова", "élodie", "ÉЛ", "Ил", "ИВ", "ив", "И", "",
            "Зюзюкин Зиновий", "ЗЮЗЮКИНА", "Їжак Ївга", "їжак", "Ѐлка", "ДЖ", "Яблоков Ян", "Ъ", "Щукин Щ",
            "Цой Ю", "QЪ", "Ъq"};
        conn->execute(QStringLiteral("BEGIN"));
        auto add = [](const QVariant& fio) {
            QSqlQuery q(conn->database());
            q.prepare(QStringLiteral("INSERT INTO Kontragent (FIO) VALUES (?)"));
            q.addBindValue(fio);
            ASSERT_TRUE(q.exec());
        };
        // More of them than a bounded walk of the sorting key's index reads.
        for (int i = 0; i < kCommon; ++i)
            add(QStringLiteral("Алексеев Александр Александрович"));
        for (const QString& t : tricky)
            add(t);
        add(QVariant());
        for (int i = 0; i < 300; ++i)
            add(QStringLiteral("%1 Иван %2").arg(i % 2 ? QStringLiteral("ИВАНОВ") : QStringLiteral("Иванова")).arg(i));
        // A letter too common for its terms to be read, held by no name of the common run
        // that comes first in the name order: the order's zones without it are skipped.
        for (int i = 0; i < kCommonLate; ++i)
            add(QStringLiteral("Юю-Юю Юю-Юю Юю %1").arg(i));
        // A table of two sorting keys with their indexed keys, many rows alike, NULLs in both,
        // and keys with gaps: more rows than one mark of an order spans.
        conn->execute(QStringLiteral(
            "CREATE TABLE Pairs (Kod INTEGER PRIMARY KEY AUTOINCREMENT, A TEXT, B INTEGER, "
            "AOrder TEXT GENERATED ALWAYS AS (lower(A)) VIRTUAL, BOrder INTEGER GENERATED ALWAYS AS (B) VIRTUAL)"));
        conn->execute(QStringLiteral("CREATE INDEX Pairs_AB ON Pairs (AOrder, BOrder)"));
        conn->execute(QStringLiteral("CREATE INDEX Pairs_B ON Pairs (BOrder)"));
        conn->execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
            "INSERT INTO Pairs (A, B) SELECT CASE i % 7 WHEN 0 THEN NULL WHEN 1 THEN 'a' WHEN 2 THEN 'B' "
            "WHEN 3 THEN 'b' WHEN 4 THEN 'Щ' WHEN 5 THEN '' ELSE 'x' || (i % 13) END, "
            "CASE WHEN i % 11 = 0 THEN NULL ELSE (i * 7919) % 23 END FROM n"));
        conn->execute(QStringLiteral("DELETE FROM Pairs WHERE Kod % 97 = 0"));
        conn->execute(QStringLiteral("COMMIT"));
    }
    static void TearDownTestSuite()
    {
        delete conn;
        delete dir;
    }

    // The plain search: every row whose name holds the text in any case (QString folding, no
    // SQL function and no index), in the listed order.
    static std::vector<qint64> plain(const QString& text, bool sorted)
    {
        return plain(text, sorted ? QStringLiteral("FIOOrder, Kod") : QStringLiteral("Kod"));
    }
    static std::vector<qint64> plain(const QString& text, const QString& order)
    {
        QSqlQuery q(conn->database());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Kod, FIO FROM Kontragent ORDER BY ") + order));
        std::vector<qint64> keys;
        while (q.next())
            if (!q.value(1).isNull() && q.value(1).toString().toLower().contains(text.toLower()))
                keys.push_back(q.value(0).toLongLong());
        return keys;
    }

    // Every key of a table in an order, as SQLite's ORDER BY gives it.
    static std::vector<qint64> ordered(const QString& table, const QString& order)
    {
        QSqlQuery q(conn->database());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Kod FROM %1 ORDER BY %2Kod").arg(table, order)));
        std::vector<qint64> keys;
        while (q.next())
            keys.push_back(q.value(0).toLongLong());
        return keys;
    }

    // The list's way of clearing a search: the row current under the search is located among
    // all rows again. Its place and the rows either side, near and far, are those of a full
    // read in the listed order, and the count is that of every row.
    static void expectClearedOn(Dataset& ds, const QString& searched, qint64 key, const std::vector<qint64>& all)
    {
        SCOPED_TRACE("key " + std::to_string(key));
        ds.setFilter(Filter::contains(searched, QStringLiteral("b")));
        ds.clearFilter();
        ASSERT_TRUE(ds.locate(QStringLiteral("Kod"), key));
        const int at = int(std::find(all.begin(), all.end(), key) - all.begin());
        ASSERT_EQ(ds.position(), at);
        EXPECT_EQ(ds.recordCount(), int(all.size()));
        for (int d : {-3000, -70, -1, 0, 1, 140, 3000}) {
            const int p = at + d;
            if (p >= 0 && p < int(all.size()))
                EXPECT_EQ(ds.valueAt(p, QStringLiteral("Kod")).toLongLong(), all[size_t(p)]) << "at " << p;
        }
        EXPECT_FALSE(ds.valueAt(int(all.size()), QStringLiteral("Kod")).isValid());
    }

    // A statement run by another workstation: a connection of its own, closed at once.
    static void writeElsewhere(const char* sql)
    {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            other.setDatabaseName(conn->path());
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql)));
            q.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    }

    static QTemporaryDir* dir;
    static Connection* conn;
};

QTemporaryDir* SearchFixture::dir = nullptr;
Connection* SearchFixture::conn = nullptr;

TEST_F(SearchFixture, EveryRoadGivesThePlainSearchsRowsOrderAndCount)
{
    const char* const texts[] = {"и", "И", "ив", "Ив", "иванов", "ИВАНОВА", "ё", "Ё", "ёж", "ЁЖИК", "е", "%", "_", "'",
                                 "\"", "% с", "a_b", "é", "É", "ÉЛ", "ї", "Їжак", "ѐ", "Зю", "зюзюкин", "ов",
                                 "ян", "Александр", "нет такого", "ДЖ", "0 %", "ъ", "Ъ", "щ", "Щ", "ю", "й", "ий", "ин", "q",
                                 "qъ", "ъq", "ц", "ж", "а", "ал", "н", " ", "и ", " щ", "ю", "Юю", "ю-", "-", "5"};
    for (bool sorted : {false, true}) {
        for (const char* typed : texts) {
            const QString text = QString::fromUtf8(typed);
            SCOPED_TRACE(text.toStdString() + (sorted ? " sorted" : ""));
            const std::vector<qint64> expected = plain(text, sorted);
            // The window's way: a fresh dataset, sorted, then filtered; the grid shows the
            // rows read so far and reads more as it scrolls.
            Dataset ds(conn);
            ds.setTableName(QStringLiteral("Kontragent"));
            ds.open();
            ds.setSort(sorted ? QStringList{QStringLiteral("FIO")} : QStringList{});
            ds.setFilter(Filter::contains(QStringLiteral("FIO"), text));
            vlt::widgets::DatasetModel model(&ds);
            model.setRowsAsRead(true);
            while (model.canFetchMore({}))
                model.fetchMore({});
            std::vector<qint64> shown;
            for (int i = 0; i < model.rowCount(); ++i)
                shown.push_back(model.data(model.index(i, 0), Qt::UserRole).toLongLong());
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(ds.recordCount(), int(expected.size()));
            // The cursor walks the same rows, and the count alone agrees on a fresh read.
            Dataset again(conn);
            again.setTableName(QStringLiteral("Kontragent"));
            again.open();
            again.setSort(sorted ? QStringList{QStringLiteral("FIO")} : QStringList{});
            again.setFilter(Filter::contains(QStringLiteral("FIO"), text));
            EXPECT_EQ(again.recordCount(), int(expected.size()));
            std::vector<qint64> walked;
            for (again.first(); !again.eof(); again.next())
                walked.push_back(again.asInt(QStringLiteral("Kod")));
            EXPECT_EQ(walked, expected);
        }
    }
}

TEST_F(SearchFixture, ASearchShowsItsFirstPageWithoutCountingAndTheRestAsTheGridScrolls)
{
    Dataset ds(conn);
    ds.setTableName(QStringLiteral("Kontragent"));
    ds.open();
    ds.setFilter(Filter::contains(QStringLiteral("FIO"), QStringLiteral("Александр")));
    vlt::widgets::DatasetModel model(&ds);
    model.setRowsAsRead(true);
    // Many matches: the grid starts on a page of them and grows by reading more.
    const int first = model.rowCount();
    EXPECT_LT(first, kCommon);
    EXPECT_GT(first, 0);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_GT(model.rowCount(), first);
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), kCommon);
}

TEST_F(SearchFixture, AClearedSearchStandsOnItsRowAtItsPlaceInEveryOrder)
{
    struct Case {
        const char* table;
        QStringList sort;
        const char* order; // the same order in SQL
        const char* searched;
    };
    const Case cases[] = {
        {"Kontragent", {}, "", "FIO"},
        {"Kontragent", {"FIO"}, "FIOOrder, ", "FIO"},
        {"Kontragent", {"FIO DESC"}, "FIOOrder DESC, ", "FIO"},
        {"Pairs", {}, "", "A"},
        {"Pairs", {"A"}, "AOrder, ", "A"},
        {"Pairs", {"A DESC"}, "AOrder DESC, ", "A"},
        {"Pairs", {"A", "B DESC"}, "AOrder, BOrder DESC, ", "A"},
        {"Pairs", {"A DESC", "B"}, "AOrder DESC, BOrder, ", "A"},
        {"Pairs", {"B", "A"}, "BOrder, AOrder, ", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.sort.join(QLatin1Char(',')).toStdString());
        const std::vector<qint64> all = ordered(QString::fromUtf8(c.table), QString::fromUtf8(c.order));
        Dataset ds(conn);
        ds.setTableName(QString::fromUtf8(c.table));
        ds.open();
        ds.setSort(c.sort);
        // The first and last rows, the NULLs, runs of equal keys, rows a mark apart and
        // between marks, far apart and near each other, in no order.
        std::vector<size_t> places = {0, all.size() - 1, all.size() / 2, 1, 40, 16383, 16384, 16385, 32770, 20000};
        for (size_t i = 7; i < all.size(); i += all.size() / 23 + 1)
            places.push_back(i);
        for (size_t p : places)
            if (p < all.size())
                expectClearedOn(ds, QString::fromUtf8(c.searched), all[p], all);
        // The rows as the grid shows them, counted as they are read.
        vlt::widgets::DatasetModel model(&ds);
        model.setRowsAsRead(true);
        EXPECT_EQ(model.rowCount(), int(all.size()));
    }
}

TEST_F(SearchFixture, AClearedSearchCountsAndPlacesRowsWrittenMeanwhile)
{
    Dataset ds(conn);
    ds.setTableName(QStringLiteral("Pairs"));
    ds.open();
    ds.setSort({QStringLiteral("A")});
    const std::vector<qint64> before = ordered(QStringLiteral("Pairs"), QStringLiteral("AOrder, "));
    const qint64 late = before[before.size() - 5];
    expectClearedOn(ds, QStringLiteral("A"), late, before);
    // Rows that sort first, written by another workstation, by a plain statement of this
    // connection, and by a transaction rolled back: the count and the places follow.
    writeElsewhere("INSERT INTO Pairs (A, B) VALUES (NULL, NULL)");
    expectClearedOn(ds, QStringLiteral("A"), late, ordered(QStringLiteral("Pairs"), QStringLiteral("AOrder, ")));
    conn->execute(QStringLiteral("INSERT INTO Pairs (A, B) VALUES (NULL, 1)"));
    const std::vector<qint64> written = ordered(QStringLiteral("Pairs"), QStringLiteral("AOrder, "));
    ASSERT_EQ(written.size(), before.size() + 2);
    expectClearedOn(ds, QStringLiteral("A"), late, written);
    {
        vlt::data::Transaction t(*conn);
        conn->execute(QStringLiteral("INSERT INTO Pairs (A, B) VALUES (NULL, 2)"));
        expectClearedOn(ds, QStringLiteral("A"), late, ordered(QStringLiteral("Pairs"), QStringLiteral("AOrder, ")));
    }
    expectClearedOn(ds, QStringLiteral("A"), late, written);
}

TEST_F(SearchFixture, ARowDeletedAtAPlaceFoundByCountingLeavesTheRowsAroundInOrder)
{
    Dataset ds(conn);
    ds.setTableName(QStringLiteral("Pairs"));
    ds.open();
    ds.setSort({QStringLiteral("A DESC"), QStringLiteral("B")});
    std::vector<qint64> all = ordered(QStringLiteral("Pairs"), QStringLiteral("AOrder DESC, BOrder, "));
    const size_t at = all.size() / 3;
    expectClearedOn(ds, QStringLiteral("A"), all[at], all);
    ds.remove();
    all.erase(all.begin() + std::ptrdiff_t(at));
    EXPECT_EQ(ds.position(), int(at));
    EXPECT_EQ(ds.asInt(QStringLiteral("Kod")), all[at]);
    for (size_t p = at - 60; p < at + 120; ++p)
        EXPECT_EQ(ds.valueAt(int(p), QStringLiteral("Kod")).toLongLong(), all[p]) << "at " << p;
    EXPECT_EQ(ds.recordCount(), int(all.size()));
    expectClearedOn(ds, QStringLiteral("A"), all[at + 500], all);
    // A row deleted before the rows read around a place moves them up by one.
    ds.first();
    ds.remove();
    all.erase(all.begin());
    for (size_t p = at + 440; p < at + 620; ++p)
        EXPECT_EQ(ds.valueAt(int(p), QStringLiteral("Kod")).toLongLong(), all[p]) << "at " << p;
    EXPECT_EQ(ds.recordCount(), int(all.size()));
}

TEST_F(SearchFixture, AShortPartFollowsEveryWriteOfTheRows)
{
    // A part of one letter found in no row, then in a row written by another workstation,
    // changed, and deleted: the index's terms follow each write.
    const auto shown = [](const QString& text) {
        Dataset ds(conn);
        ds.setTableName(QStringLiteral("Kontragent"));
        ds.open();
        ds.setFilter(Filter::contains(QStringLiteral("FIO"), text));
        QStringList names;
        for (ds.first(); !ds.eof(); ds.next())
            names << ds.asString(QStringLiteral("FIO"));
        return names;
    };
    const QString letter = QStringLiteral("ў");
    EXPECT_EQ(shown(letter), QStringList{});
    writeElsewhere("INSERT INTO Kontragent (FIO) VALUES ('Ў')");
    EXPECT_EQ(shown(letter), QStringList{QStringLiteral("Ў")});
    conn->execute(QStringLiteral("UPDATE Kontragent SET FIO = 'Кўр' WHERE FIO = 'Ў'"));
    EXPECT_EQ(shown(letter), QStringList{QStringLiteral("Кўр")});
    EXPECT_EQ(shown(QStringLiteral("ўр")), QStringList{QStringLiteral("Кўр")});
    EXPECT_EQ(shown(QStringLiteral("кў")), QStringList{QStringLiteral("Кўр")});
    conn->execute(QStringLiteral("DELETE FROM Kontragent WHERE FIO = 'Кўр'"));
    EXPECT_EQ(shown(letter), QStringList{});
    // The connection's table of terms gone (made inside a transaction rolled back): the rows
    // are read instead, with the same result.
    conn->execute(QStringLiteral("DROP TABLE temp.KontragentFIOGramsTerms"));
    EXPECT_EQ(shown(QStringLiteral("ёж")),
              (QStringList{QStringLiteral("Ёжиков Пётр Семёнович"), QStringLiteral("ЁЖИКОВА ЕЛЕНА")}));
    conn->execute(QStringLiteral("CREATE VIRTUAL TABLE temp.KontragentFIOGramsTerms USING fts5vocab(main, KontragentFIOGrams, instance)"));
}

TEST_F(SearchFixture, ACommonLetterSortedByNameFindsEveryRowWrittenInAnyZone)
{
    // The name order's zones record the letters their names hold: a name written by another
    // workstation into a zone that held none of the letter, moved to another zone and deleted
    // is found, first in the order, where it is, and gone; the zone it left keeps its bit.
    const auto check = [](const char* step) {
        SCOPED_TRACE(step);
        for (const bool down : {false, true}) {
            for (const QString& text : {QStringLiteral("ю"), QStringLiteral("ЮЙ")}) {
                Dataset ds(conn);
                ds.setTableName(QStringLiteral("Kontragent"));
                ds.open();
                ds.setSort({down ? QStringLiteral("FIO DESC") : QStringLiteral("FIO")});
                ds.setFilter(Filter::contains(QStringLiteral("FIO"), text));
                std::vector<qint64> walked;
                for (ds.first(); !ds.eof(); ds.next())
                    walked.push_back(ds.asInt(QStringLiteral("Kod")));
                EXPECT_EQ(walked, plain(text, down ? QStringLiteral("FIOOrder DESC, Kod") : QStringLiteral("FIOOrder, Kod")))
                    << text.toStdString() << (down ? " downwards" : "");
                EXPECT_EQ(ds.recordCount(), int(walked.size()));
            }
        }
    };
    check("before");
    writeElsewhere("INSERT INTO Kontragent (FIO) VALUES ('Алексеюйк Алексей')");
    check("written into the zone of the common run");
    conn->execute(QStringLiteral("UPDATE Kontragent SET FIO = 'Ию' WHERE FIO = 'Алексеюйк Алексей'"));
    check("moved to a zone of two letters");
    writeElsewhere("UPDATE Kontragent SET FIO = 'Ию-Юй' WHERE FIO = 'Ию'");
    check("moved again");
    conn->execute(QStringLiteral("DELETE FROM Kontragent WHERE FIO = 'Ию-Юй'"));
    check("deleted");
}

TEST(NameZones, EveryCharacterFoldedIntoALetterSetsThatLettersBit)
{
    // A name of each character: whatever the search folds into a letter, its zone holds.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SEED_DB), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Connection c;
    c.setPath(path);
    c.open();
    c.execute(QStringLiteral("BEGIN"));
    {
        QSqlQuery q(c.database());
        q.prepare(QStringLiteral("INSERT INTO Kontragent (FIO) VALUES (?)"));
        for (char32_t u = 1; u < 0x10000; ++u) {
            if (u >= 0xD800 && u < 0xE000)
                continue;
            q.addBindValue(QStringLiteral("%1").arg(QString::fromUcs4(&u, 1)));
            ASSERT_TRUE(q.exec());
        }
    }
    c.execute(QStringLiteral("COMMIT"));
    QList<QPair<QString, qint64>> letters;
    for (QSqlQuery q = c.run(QStringLiteral("SELECT Letter, Bit FROM ZoneLetters")); q.next();)
        letters.append({q.value(0).toString(), q.value(1).toLongLong()});
    ASSERT_GT(letters.size(), 60);
    QSqlQuery q = c.run(QStringLiteral("SELECT k.FIO, z.Letters FROM Kontragent AS k JOIN KontragentFIOZones AS z "
                                       "ON z.Zone = substr(k.FIOOrder, 1, 3) WHERE length(k.FIO) = 1"));
    int rows = 0;
    while (q.next()) {
        ++rows;
        const QString folded = q.value(0).toString().toLower();
        qint64 wanted = 0;
        for (const auto& [letter, bit] : letters)
            if (folded.contains(letter))
                wanted |= bit;
        EXPECT_EQ(q.value(1).toLongLong() & wanted, wanted) << "U+" << std::hex << q.value(0).toString().toUcs4().value(0);
    }
    EXPECT_GT(rows, 60000);
}

} // namespace
