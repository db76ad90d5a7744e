// The search as you type on the counterparty table of the real schema: whichever road the
// dataset takes (the trigram index, a walk in the listed order, the sorting key's index, a
// scan), it shows the rows a plain substring match finds, in the listed order, with the
// same count.
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/widgets/dataset_model.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vlt::data::Connection;
using vlt::data::Dataset;
using vlt::data::Filter;

namespace {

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
            "Зюзюкин Зиновий", "ЗЮЗЮКИНА", "Їжак Ївга", "їжак", "Ѐлка", "ДЖ", "Яблоков Ян"};
        conn->execute(QStringLiteral("BEGIN"));
        auto add = [](const QVariant& fio) {
            QSqlQuery q(conn->database());
            q.prepare(QStringLiteral("INSERT INTO Kontragent (FIO) VALUES (?)"));
            q.addBindValue(fio);
            ASSERT_TRUE(q.exec());
        };
        for (int i = 0; i < 2600; ++i)
            add(QStringLiteral("Алексеев Александр Александрович"));
        for (const QString& t : tricky)
            add(t);
        add(QVariant());
        for (int i = 0; i < 300; ++i)
            add(QStringLiteral("%1 Иван %2").arg(i % 2 ? QStringLiteral("ИВАНОВ") : QStringLiteral("Иванова")).arg(i));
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
        QSqlQuery q(conn->database());
        EXPECT_TRUE(q.exec(sorted ? QStringLiteral("SELECT Kod, FIO FROM Kontragent ORDER BY FIOOrder, Kod")
                                  : QStringLiteral("SELECT Kod, FIO FROM Kontragent ORDER BY Kod")));
        std::vector<qint64> keys;
        while (q.next())
            if (!q.value(1).isNull() && q.value(1).toString().toLower().contains(text.toLower()))
                keys.push_back(q.value(0).toLongLong());
        return keys;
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
                                 "ян", "Александр", "нет такого", "ДЖ", "0 %"};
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
    // 2600 matches: the grid starts on a page of them and grows by reading more.
    const int first = model.rowCount();
    EXPECT_LT(first, 2600);
    EXPECT_GT(first, 0);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_GT(model.rowCount(), first);
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 2600);
}

} // namespace
