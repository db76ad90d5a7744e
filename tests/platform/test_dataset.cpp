// The dataset layer on a small database of its own: editing without implicit posts,
// filters that take typed text literally, look-up fields, transactions, and reading a table
// in pages without losing the order.
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "data_fixture.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using vlt::data::Connection;
using vlt::data::Dataset;
using vlt::data::Filter;
using vlt::data::Transaction;
using State = Dataset::State;

namespace {

class DataFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("base.db"));
        QStringList statements;
        for (const char* sql : {
                 "CREATE TABLE OSAGOKbm (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Klass TEXT, Kbm REAL)",
                 "CREATE TABLE Kontragent (Kod INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " FIO TEXT CHECK(length(FIO) <= 20), Kbm INTEGER, DataR TEXT, Summa REAL, Flag INTEGER,"
                 " Del INTEGER NOT NULL DEFAULT 0)",
                 "INSERT INTO OSAGOKbm (Klass, Kbm) VALUES ('М', 2.45), ('0', 2.3), ('1', 1.55), ('3', 1)",
                 "INSERT INTO Kontragent (FIO, Kbm, DataR, Summa, Flag) VALUES"
                 " ('Иванов Иван', 1, '1980-05-01', 100.5, 1),"
                 " ('О''Брайен', 2, NULL, 200, NULL),"
                 " ('100% Процент', NULL, '1990-01-02', 50, 0),"
                 " ('Петров_Пётр', 2, NULL, NULL, 1),"
                 " ('ИВАНОВА Анна', 3, NULL, 300, NULL),"
                 " ('Звезда*', 4, NULL, 10, 0),"
                 " (NULL, 1, NULL, 0, 0)"})
            statements << QString::fromUtf8(sql);
        conn = vlttest::makeDatabase(dir, statements);
        ASSERT_TRUE(conn);
        kontr = table(QStringLiteral("Kontragent"));
    }

    std::unique_ptr<Dataset> table(const QString& name)
    {
        auto ds = std::make_unique<Dataset>(conn.get());
        ds->setObjectName(QStringLiteral("ADOTable") + name);
        ds->setTableName(name);
        ds->open();
        return ds;
    }

    std::unique_ptr<Dataset> query(const QString& sql)
    {
        auto ds = std::make_unique<Dataset>(conn.get());
        ds->setObjectName(QStringLiteral("ADOQuery"));
        ds->setSql(sql);
        return ds;
    }

    int rows(const QString& where = QStringLiteral("1"))
    {
        return conn->scalar(QStringLiteral("SELECT count(*) FROM Kontragent WHERE ") + where).toInt();
    }

    QStringList names(Dataset& ds)
    {
        QStringList out;
        ds.first();
        while (!ds.eof()) {
            out << ds.asString(QStringLiteral("FIO"));
            ds.next();
        }
        return out;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Connection> conn;
    std::unique_ptr<Dataset> kontr;
};

// ---- editing -------------------------------------------------------------------------------

struct EditCase {
    const char* name;
    std::function<void(DataFixture&, Dataset&)> run;
};

class DatasetEditing : public DataFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(DatasetEditing, Behaves) { GetParam().run(*this, *kontr); }

const EditCase kEditCases[] = {
    {"PostedInsertIsCurrentWithItsNewKod",
     [](DataFixture& f, Dataset& ds) {
         ASSERT_TRUE(ds.moveTo(2));
         ds.insert();
         ds.setValue(QStringLiteral("FIO"), QStringLiteral("Сидоров"));
         ds.post();
         const qlonglong kod = f.conn->scalar(QStringLiteral("SELECT max(Kod) FROM Kontragent")).toLongLong();
         EXPECT_EQ(ds.state(), State::Browse);
         EXPECT_EQ(ds.asInt(QStringLiteral("Kod")), kod);
         EXPECT_EQ(ds.asString(QStringLiteral("FIO")), QStringLiteral("Сидоров"));
         EXPECT_EQ(ds.asInt(QStringLiteral("Del")), 0) << "a column not set takes the database default";
         EXPECT_EQ(ds.recordCount(), 8);
         EXPECT_EQ(ds.position(), 7) << "the new row is the last in key order";
         ds.prior();
         EXPECT_EQ(ds.asInt(QStringLiteral("Kod")), 7);
     }},
    {"CancelledInsertReturnsToTheRowBefore",
     [](DataFixture& f, Dataset& ds) {
         ASSERT_TRUE(ds.moveTo(3));
         const qlonglong before = ds.asInt(QStringLiteral("Kod"));
         ds.insert();
         ds.setValue(QStringLiteral("FIO"), QStringLiteral("Никто"));
         EXPECT_TRUE(ds.isNull(QStringLiteral("Kod")));
         ds.cancel();
         EXPECT_EQ(ds.state(), State::Browse);
         EXPECT_EQ(ds.asInt(QStringLiteral("Kod")), before);
         EXPECT_EQ(ds.position(), 3);
         EXPECT_EQ(f.rows(), 7);
     }},
    {"CancelledEditKeepsTheStoredValues",
     [](DataFixture& f, Dataset& ds) {
         ds.edit();
         ds.setValue(QStringLiteral("FIO"), QStringLiteral("Другое"));
         EXPECT_EQ(ds.asString(QStringLiteral("FIO")), QStringLiteral("Другое"));
         ds.cancel();
         EXPECT_EQ(ds.asString(QStringLiteral("FIO")), QStringLiteral("Иванов Иван"));
         EXPECT_EQ(f.rows(QStringLiteral("FIO = 'Другое'")), 0);
     }},
    {"RefreshPostsAPendingEditFirst",
     [](DataFixture& f, Dataset& ds) {
         ASSERT_TRUE(ds.moveTo(1));
         ds.edit();
         ds.setValue(QStringLiteral("Summa"), 12.5);
         ds.refresh();
         EXPECT_EQ(ds.state(), State::Browse);
         EXPECT_EQ(ds.position(), 1) << "the current row stays";
         EXPECT_EQ(f.rows(QStringLiteral("Kod = 2 AND Summa = 12.5")), 1);
     }},
    {"DeleteRemovesTheRowAndMovesToTheNext",
     [](DataFixture& f, Dataset& ds) {
         ASSERT_TRUE(ds.moveTo(1));
         ds.remove();
         EXPECT_EQ(f.rows(QStringLiteral("Kod = 2")), 0);
         EXPECT_EQ(ds.recordCount(), 6);
         EXPECT_EQ(ds.asInt(QStringLiteral("Kod")), 3);
         ds.last();
         ds.remove();
         EXPECT_EQ(ds.asInt(QStringLiteral("Kod")), 6) << "deleting the last row makes the one before current";
     }},
    {"TextLongerThanTheColumnIsRefusedNamingTheField",
     [](DataFixture&, Dataset& ds) {
         ds.edit();
         try {
             ds.setValue(QStringLiteral("FIO"), QString(21, QChar(0x0416)));
             ADD_FAILURE() << "21 characters were taken into a column of 20";
         } catch (const vlt::Error& e) {
             EXPECT_TRUE(e.message().contains(QStringLiteral("FIO"))) << e.message().toStdString();
         }
         ds.setValue(QStringLiteral("FIO"), QString(20, QChar(0x0416)));
         ds.post();
         EXPECT_EQ(ds.asString(QStringLiteral("FIO")).size(), 20);
     }},
    {"TextsOfTheProgramGoBothWays",
     [](DataFixture& f, Dataset& ds) {
         ds.edit();
         ds.setText(QStringLiteral("Summa"), QStringLiteral("1234,5"));
         ds.setText(QStringLiteral("Kbm"), QString());
         ds.setValue(QStringLiteral("DataR"), QDate(2019, 3, 5));
         EXPECT_THROW(ds.setText(QStringLiteral("Summa"), QStringLiteral("12.5")), vlt::Error);
         ds.post();
         EXPECT_EQ(ds.text(QStringLiteral("Summa")), QStringLiteral("1234,5"));
         EXPECT_TRUE(ds.isNull(QStringLiteral("Kbm")));
         EXPECT_EQ(ds.asDate(QStringLiteral("DataR")), QDate(2019, 3, 5));
         EXPECT_EQ(f.rows(QStringLiteral("Kod = 1 AND DataR = '2019-03-05' AND Summa = 1234.5")), 1);
     }},
    {"RowsOfOneShapeKeepTheirOwnValuesThroughAFailedWriteAndAReconnect",
     [](DataFixture& f, Dataset& ds) {
         auto add = [&ds](const QString& fio, const QVariant& del) {
             ds.insert();
             ds.setValue(QStringLiteral("FIO"), fio);
             ds.setValue(QStringLiteral("Del"), del);
             ds.post();
         };
         add(QStringLiteral("Первый"), 0);
         EXPECT_THROW(add(QStringLiteral("Без отметки"), QVariant()), vlt::data::DbError) << "Del is NOT NULL";
         ds.cancel();
         add(QStringLiteral("Второй"), 1);
         f.conn->close();
         ds.open();
         add(QStringLiteral("Третий"), 0);
         ds.edit();
         ds.setValue(QStringLiteral("FIO"), QStringLiteral("Третий исправлен"));
         ds.setValue(QStringLiteral("Del"), 1);
         ds.post();
         ASSERT_TRUE(ds.locate(QStringLiteral("FIO"), QStringLiteral("Первый")));
         ds.edit();
         ds.setValue(QStringLiteral("FIO"), QStringLiteral("Первый исправлен"));
         ds.setValue(QStringLiteral("Del"), 0);
         ds.post();
         EXPECT_EQ(f.rows(QStringLiteral("FIO = 'Первый исправлен' AND Del = 0")), 1);
         EXPECT_EQ(f.rows(QStringLiteral("FIO = 'Второй' AND Del = 1")), 1);
         EXPECT_EQ(f.rows(QStringLiteral("FIO = 'Третий исправлен' AND Del = 1")), 1);
         EXPECT_EQ(f.rows(QStringLiteral("FIO = 'Без отметки'")), 0);
         EXPECT_EQ(f.rows(), 10);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DatasetEditing, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way of leaving a pending buffer by accident is refused, and the buffer survives it.
TEST_F(DataFixture, PendingBufferIsNeverPostedImplicitly)
{
    const std::pair<const char*, std::function<void(Dataset&)>> moves[] = {
        {"next", [](Dataset& d) { d.next(); }},
        {"prior", [](Dataset& d) { d.prior(); }},
        {"first", [](Dataset& d) { d.first(); }},
        {"last", [](Dataset& d) { d.last(); }},
        {"moveTo", [](Dataset& d) { d.moveTo(2); }},
        {"locate", [](Dataset& d) { d.locate(QStringLiteral("Kod"), 3); }},
        {"setFilter", [](Dataset& d) { d.setFilter(Filter::eq(QStringLiteral("Kbm"), 2)); }},
        {"setSort", [](Dataset& d) { d.setSort({QStringLiteral("FIO")}); }},
        {"insert", [](Dataset& d) { d.insert(); }},
    };
    for (State pending : {State::Insert, State::Edit}) {
        for (const auto& [name, move] : moves) {
            SCOPED_TRACE(std::string(name) + (pending == State::Insert ? " while inserting" : " while editing"));
            kontr->first();
            pending == State::Insert ? kontr->insert() : kontr->edit();
            kontr->setValue(QStringLiteral("FIO"), QStringLiteral("Несохранённый"));
            EXPECT_THROW(move(*kontr), vlt::Error);
            EXPECT_EQ(kontr->state(), pending);
            EXPECT_EQ(kontr->asString(QStringLiteral("FIO")), QStringLiteral("Несохранённый"));
            kontr->cancel();
            EXPECT_EQ(rows(QStringLiteral("FIO = 'Несохранённый'")), 0);
        }
    }
}

// ---- filters -------------------------------------------------------------------------------

struct SearchCase {
    const char* typed;
    QStringList expected;
};

// Typed text is matched as plain text, ignoring the case of Cyrillic letters; the table and
// the query (filtered in memory) agree.
TEST_F(DataFixture, ContainsFilterTakesTypedTextLiterally)
{
    const SearchCase cases[] = {
        {"'", {QStringLiteral("О'Брайен")}},
        {"%", {QStringLiteral("100% Процент")}},
        {"_", {QStringLiteral("Петров_Пётр")}},
        {"*", {QStringLiteral("Звезда*")}},
        {"' OR 1=1 --", {}},
        {"иван", {QStringLiteral("Иванов Иван"), QStringLiteral("ИВАНОВА Анна")}},
        {"ПЁТР", {QStringLiteral("Петров_Пётр")}},
        {"брайен", {QStringLiteral("О'Брайен")}},
    };
    auto q = query(QStringLiteral("SELECT * FROM Kontragent"));
    q->open();
    for (Dataset* ds : {kontr.get(), q.get()}) {
        for (const SearchCase& c : cases) {
            SCOPED_TRACE(std::string(ds->isQuery() ? "query, " : "table, ") + c.typed);
            ds->setFilter(Filter::contains(QStringLiteral("FIO"), QString::fromUtf8(c.typed)));
            EXPECT_EQ(names(*ds), c.expected);
            EXPECT_EQ(ds->recordCount(), c.expected.size());
        }
    }
}

struct PredicateCase {
    const char* name;
    Filter filter;
    QList<int> kods;
};

TEST_F(DataFixture, StructuredFiltersAgreeOnTablesAndQueries)
{
    using F = Filter;
    const PredicateCase cases[] = {
        {"eq", F::eq(QStringLiteral("Kbm"), 2), {2, 4}},
        {"eq text", F::eq(QStringLiteral("FIO"), QStringLiteral("О'Брайен")), {2}},
        {"ne skips NULL", F::ne(QStringLiteral("Kbm"), 2), {1, 5, 6, 7}},
        {"eq null", F::eq(QStringLiteral("Kbm"), QVariant()), {3}},
        {"false counts NULL", F::eq(QStringLiteral("Flag"), false), {2, 3, 5, 6, 7}},
        {"true", F::eq(QStringLiteral("Flag"), true), {1, 4}},
        {"range", F::gt(QStringLiteral("Summa"), 50) && F::le(QStringLiteral("Summa"), 200), {1, 2}},
        {"or", F::eq(QStringLiteral("Kbm"), 3) || F::isNull(QStringLiteral("Kbm")), {3, 5}},
        {"not contains keeps NULL", !F::contains(QStringLiteral("FIO"), QStringLiteral("и")), {2, 3, 4, 6, 7}},
        {"not ge keeps NULL", !F::ge(QStringLiteral("Summa"), 100), {3, 4, 6, 7}},
        {"prefix ignores case", F::startsWith(QStringLiteral("FIO"), QStringLiteral("иван")), {1, 5}},
        {"prefix, not inside", F::startsWith(QStringLiteral("FIO"), QStringLiteral("анна")), {}},
        {"prefix literal quote", F::startsWith(QStringLiteral("FIO"), QStringLiteral("О'")), {2}},
        {"date", F::lt(QStringLiteral("DataR"), QDate(1985, 1, 1)), {1}},
    };
    auto q = query(QStringLiteral("SELECT * FROM Kontragent"));
    q->open();
    for (Dataset* ds : {kontr.get(), q.get()}) {
        for (const PredicateCase& c : cases) {
            SCOPED_TRACE(std::string(ds->isQuery() ? "query, " : "table, ") + c.name);
            ds->setFilter(c.filter);
            QList<int> kods;
            for (ds->first(); !ds->eof(); ds->next())
                kods << int(ds->asInt(QStringLiteral("Kod")));
            EXPECT_EQ(kods, c.kods);
            EXPECT_EQ(ds->recordCount(), c.kods.size());
        }
    }
    EXPECT_THROW(kontr->setFilter(Filter::eq(QStringLiteral("NoSuchField"), 1)), vlt::Error);
}

TEST_F(DataFixture, LocateMovesTheCursorLookupDoesNot)
{
    EXPECT_TRUE(kontr->locate(QStringLiteral("FIO"), QStringLiteral("иванова анна"), Dataset::CaseInsensitive));
    EXPECT_EQ(kontr->asInt(QStringLiteral("Kod")), 5);
    EXPECT_EQ(kontr->position(), 4);
    EXPECT_TRUE(kontr->locate({QStringLiteral("Kbm"), QStringLiteral("Flag")}, {2, 1}));
    EXPECT_EQ(kontr->asInt(QStringLiteral("Kod")), 4);
    EXPECT_FALSE(kontr->locate(QStringLiteral("FIO"), QStringLiteral("иванова анна")));
    EXPECT_EQ(kontr->asInt(QStringLiteral("Kod")), 4) << "a failed locate leaves the cursor";
    EXPECT_TRUE(kontr->locate(QStringLiteral("FIO"), QStringLiteral("Пет"), Dataset::PartialKey));
    EXPECT_EQ(kontr->asInt(QStringLiteral("Kod")), 4);
    EXPECT_EQ(kontr->lookup(QStringLiteral("Kod"), 2, QStringLiteral("FIO")).toString(), QStringLiteral("О'Брайен"));
    EXPECT_EQ(kontr->asInt(QStringLiteral("Kod")), 4) << "lookup leaves the cursor";
}

// ---- look-up fields ------------------------------------------------------------------------

TEST_F(DataFixture, LookupFieldFollowsItsKey)
{
    auto kbm = table(QStringLiteral("OSAGOKbm"));
    kontr->close();
    kontr->addLookupField(QStringLiteral("Klass"), QStringLiteral("Kbm"), kbm.get(), QStringLiteral("Kod"),
                          QStringLiteral("Klass"));
    kontr->open();
    EXPECT_EQ(kontr->asString(QStringLiteral("Klass")), QStringLiteral("М"));
    kontr->edit();
    kontr->setValue(QStringLiteral("Kbm"), 3);
    EXPECT_EQ(kontr->asString(QStringLiteral("Klass")), QStringLiteral("1")) << "read from the buffer's key";
    EXPECT_THROW(kontr->setValue(QStringLiteral("Klass"), QStringLiteral("2")), vlt::Error);
    kontr->cancel();
    kontr->setFilter(Filter::eq(QStringLiteral("Klass"), QStringLiteral("0")));
    EXPECT_EQ(kontr->recordCount(), 2);
    kontr->clearFilter();
    kontr->setSort({QStringLiteral("Klass DESC")});
    kontr->first();
    EXPECT_EQ(kontr->asString(QStringLiteral("Klass")), QStringLiteral("М"));
    EXPECT_EQ(kontr->textAt(2, QStringLiteral("Klass")), QStringLiteral("3")) << "Kbm 4, by rank";
}

// ---- transactions --------------------------------------------------------------------------

struct TxCase {
    const char* name;
    bool commitInner;
    bool commitOuter;
    int rowsAdded;
};

class DatasetTransaction : public DataFixture, public ::testing::WithParamInterface<TxCase> {};

TEST_P(DatasetTransaction, WritesThatBelongTogether)
{
    const TxCase& c = GetParam();
    auto kbm = table(QStringLiteral("OSAGOKbm"));
    kontr->last();
    const qlonglong before = kontr->asInt(QStringLiteral("Kod"));
    try {
        Transaction outer(*conn);
        kontr->insert();
        kontr->setValue(QStringLiteral("FIO"), QStringLiteral("Внешняя"));
        kontr->post();
        {
            Transaction inner(*conn);
            kbm->insert();
            kbm->setValue(QStringLiteral("Klass"), QStringLiteral("13"));
            kbm->post();
            if (c.commitInner)
                inner.commit();
        }
        if (!c.commitOuter)
            throw vlt::Error(QStringLiteral("сбой записи"));
        outer.commit();
    } catch (const vlt::Error&) {
    }
    const int kontrAdded = rows() - 7;
    const int kbmAdded = conn->scalar(QStringLiteral("SELECT count(*) FROM OSAGOKbm")).toInt() - 4;
    EXPECT_EQ(kontrAdded + kbmAdded, c.rowsAdded);
    // Datasets that wrote inside a rolled-back transaction read their rows again.
    EXPECT_EQ(kontr->recordCount(), rows());
    EXPECT_EQ(kbm->recordCount(), 4 + kbmAdded);
    if (kontrAdded == 0)
        EXPECT_LE(kontr->asInt(QStringLiteral("Kod")), before) << "the rolled-back row is not current";
    EXPECT_EQ(conn->transactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DatasetTransaction,
                         ::testing::Values(TxCase{"AllCommitted", true, true, 2},
                                           TxCase{"InnerRolledBack", false, true, 1},
                                           TxCase{"OuterFailsNothingLeft", true, false, 0},
                                           TxCase{"BothRolledBack", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFixture, SinglePostCommitsAlone)
{
    kontr->insert();
    kontr->setValue(QStringLiteral("FIO"), QStringLiteral("Сам по себе"));
    kontr->post();
    // A second connection sees the row: nothing is left in an open transaction.
    Connection other;
    other.setPath(path);
    other.open();
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Kontragent WHERE FIO = 'Сам по себе'")).toInt(), 1);
}

// ---- reading in pages ----------------------------------------------------------------------

// Many more rows than one page: scanning, jumping and locating under a sort give exactly the
// order the database gives.
TEST_F(DataFixture, LargeTableReadsInOrderAcrossPages)
{
    conn->execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
        " INSERT INTO Kontragent (FIO, Kbm) SELECT 'Лицо ' || ((i * 7919) % 3001), i % 5 FROM n"));
    kontr->refresh();
    kontr->setFilter(Filter::ne(QStringLiteral("Kbm"), 0));
    kontr->setSort({QStringLiteral("FIO DESC")});
    QList<qlonglong> expected;
    {
        QSqlQuery q = conn->run(QStringLiteral(
            "SELECT Kod FROM Kontragent WHERE Kbm <> 0 ORDER BY ulower(FIO) DESC, rowid"));
        while (q.next())
            expected << q.value(0).toLongLong();
    }
    ASSERT_GT(expected.size(), 2000);
    EXPECT_EQ(kontr->recordCount(), expected.size());
    QList<qlonglong> scanned;
    for (kontr->first(); !kontr->eof(); kontr->next())
        scanned << kontr->asInt(QStringLiteral("Kod"));
    EXPECT_EQ(scanned, expected);
    for (int pos : {1500, 37, int(expected.size()) - 1}) {
        ASSERT_TRUE(kontr->moveTo(pos));
        EXPECT_EQ(kontr->asInt(QStringLiteral("Kod")), expected[pos]);
    }
    ASSERT_TRUE(kontr->locate(QStringLiteral("Kod"), expected[1234]));
    EXPECT_EQ(kontr->position(), 1234);
    kontr->next();
    EXPECT_EQ(kontr->asInt(QStringLiteral("Kod")), expected[1235]);
    EXPECT_FALSE(kontr->moveTo(int(expected.size())));
}

// ---- queries and the connection ------------------------------------------------------------

TEST_F(DataFixture, QueryParametersAreAlwaysBound)
{
    auto q = query(QStringLiteral("SELECT FIO FROM Kontragent WHERE Kbm = :pKbm AND Flag = :pFlag"));
    q->setParam(QStringLiteral("pKbm"), 2);
    try {
        q->open();
        ADD_FAILURE() << "opened with pFlag unbound";
    } catch (const vlt::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("pFlag"))) << e.message().toStdString();
    }
    q->setParam(QStringLiteral("PFLAG"), true);
    q->open();
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->asString(QStringLiteral("FIO")), QStringLiteral("Петров_Пётр"));
    EXPECT_THROW(q->edit(), vlt::Error) << "a query is read-only";

    q->clearSql();
    q->addSql(QStringLiteral("SELECT FIO FROM Kontragent"));
    q->addSql(QStringLiteral("WHERE Kbm = :pKbm"));
    EXPECT_THROW(q->open(), vlt::Error) << "a new text forgets the old values";

    q->setSql(QStringLiteral("UPDATE Kontragent SET Flag = 1 WHERE FIO = :pFIO"));
    q->setParam(QStringLiteral("pFIO"), QStringLiteral("О'Брайен"));
    EXPECT_EQ(q->execSql(), 1);

    q->setSql(QStringLiteral("SELECT a.FIO, b.FIO FROM Kontragent a JOIN Kontragent b ON a.Kod = b.Kod"));
    q->open();
    EXPECT_THROW(q->value(QStringLiteral("FIO")), vlt::Error) << "a name returned twice is ambiguous";
}

TEST_F(DataFixture, CyrillicCaseFoldingInSql)
{
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT ulower('ЁЛКА Ünd')")).toString(), QStringLiteral("ёлка ünd"));
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT uupper('пётр')")).toString(), QStringLiteral("ПЁТР"));
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT ulower(12)")).toInt(), 12);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT 'Иванов' = 'иВАНОВ' COLLATE UNOCASE")).toInt(), 1);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM Kontragent WHERE FIO = 'иванов иван' COLLATE UNOCASE")).toInt(), 1);
}

TEST(Connection, MissingFileIsAnErrorNamingItAndNothingIsCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("нет/base.db"));
    Connection c;
    c.setPath(path);
    try {
        c.open();
        ADD_FAILURE() << "opened a file that does not exist";
    } catch (const vlt::Error& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(c.isOpen());

    const QString notDb = dir.filePath(QStringLiteral("text.db"));
    QFile f(notDb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a database at all, just some text to fill a page of it .....");
    f.close();
    c.setPath(notDb);
    EXPECT_THROW(c.open(), vlt::Error);
    EXPECT_FALSE(c.isOpen());
}

TEST_F(DataFixture, ClosingTheConnectionClosesItsDatasets)
{
    ASSERT_TRUE(kontr->isActive());
    conn->close();
    EXPECT_FALSE(kontr->isActive());
    kontr->open(); // reconnects
    EXPECT_TRUE(conn->isOpen());
    EXPECT_EQ(kontr->recordCount(), 7);
}

} // namespace
