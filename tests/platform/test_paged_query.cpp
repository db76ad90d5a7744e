// A paged query dataset against the same query read whole: every place holds the same row
// however the places are reached (from the start, from the end, by a jump to the middle,
// backward from a page read), in the key order and sorted by a column with NULLs, repeats and
// Cyrillic in both cases; the current row across a sort, locate, refresh and lookups.
#include "platform/data/dataset.h"
#include "data_fixture.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using vlt::data::Dataset;

constexpr int kRows = 700; // several pages of the grid, and rows past the first read by key

class PagedQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStringList sql{QStringLiteral("CREATE TABLE T (Kod INTEGER PRIMARY KEY, Name TEXT, Part INTEGER, Del INTEGER)")};
        const QStringList names{QStringLiteral("Борисов"), QStringLiteral("борисов"), QStringLiteral("Алексеев"),
                                QStringLiteral("Яковлев"), QStringLiteral("adams")};
        QStringList values;
        for (int i = 1; i <= kRows; ++i) {
            // Every seventh name is missing; keys leave gaps, so places are not keys.
            const QString name = i % 7 == 0 ? QStringLiteral("NULL") : QLatin1Char('\'') + names[i % names.size()] + QLatin1Char('\'');
            values << QStringLiteral("(%1, %2, %3, %4)").arg(i * 3).arg(name).arg(i % 4).arg(i % 11 == 0);
        }
        sql << QStringLiteral("INSERT INTO T VALUES ") + values.join(QLatin1Char(','));
        conn_ = vlttest::makeDatabase(dir_, sql);
        paged_ = make(true);
        whole_ = make(false);
    }

    std::unique_ptr<Dataset> make(bool paged)
    {
        auto ds = std::make_unique<Dataset>(conn_.get());
        ds->setSql(QStringLiteral("SELECT Kod, Name, Part FROM T WHERE Del = 0 AND Part <> :skip"));
        if (paged)
            ds->setPaging(QStringLiteral("Kod"), QStringLiteral("SELECT count(*) FROM T WHERE Del = 0 AND Part <> :skip"));
        ds->setParam(QStringLiteral("skip"), 3);
        if (!paged)
            ds->setSort({QStringLiteral("Kod")});
        ds->open();
        return ds;
    }

    // The places in the order a user might reach them: each answer must match the whole read.
    void expectSameRows(const std::vector<int>& places, const char* how)
    {
        ASSERT_EQ(paged_->recordCount(), whole_->recordCount()) << how;
        for (int p : places)
            ASSERT_EQ(paged_->valueAt(p, QStringLiteral("Kod")), whole_->valueAt(p, QStringLiteral("Kod")))
                << how << " at " << p;
    }

    std::vector<int> walks(int n)
    {
        std::vector<int> out;
        for (int p = n - 1; p >= n - 150; --p) // from the end, up across pages
            out.push_back(p);
        for (int p : {n / 2, n / 2 + 1, n / 2 - 1, 70, 0, n - 1})
            out.push_back(p);
        for (int p = 0; p < n; ++p) // then everything, in order
            out.push_back(p);
        return out;
    }

    QTemporaryDir dir_;
    std::unique_ptr<vlt::data::Connection> conn_;
    std::unique_ptr<Dataset> paged_, whole_;
};

TEST_F(PagedQuery, EveryPlaceHoldsTheRowOfTheWholeRead)
{
    const int n = whole_->recordCount();
    ASSERT_GT(n, 300);
    expectSameRows(walks(n), "by key");

    const struct {
        const char* sort;
    } sorts[] = {{"Name"}, {"Name DESC"}, {"Part"}, {"Part DESC"}};
    for (const auto& s : sorts) {
        // A fresh read of each, so that the places are reached first from the ends and jumps.
        paged_ = make(true);
        paged_->setSort({QString::fromLatin1(s.sort)});
        whole_->setSort({QString::fromLatin1(s.sort), QStringLiteral("Kod") + (QByteArray(s.sort).endsWith("DESC") ? QStringLiteral(" DESC") : QString())});
        expectSameRows(walks(n), s.sort);
    }
}

TEST_F(PagedQuery, CursorAndFindingWorkOnThePages)
{
    // The current row stays the same row across a sort.
    ASSERT_TRUE(paged_->moveTo(200));
    const QVariant kod = paged_->value(QStringLiteral("Kod"));
    paged_->setSort({QStringLiteral("Name")});
    EXPECT_EQ(paged_->value(QStringLiteral("Kod")), kod);
    EXPECT_EQ(paged_->valueAt(paged_->position(), QStringLiteral("Kod")), kod);

    // locate and find by any field, the first in the order shown.
    EXPECT_TRUE(paged_->locate(QStringLiteral("Kod"), 1500));
    EXPECT_EQ(paged_->asInt(QStringLiteral("Kod")), 1500);
    EXPECT_FALSE(paged_->locate(QStringLiteral("Kod"), 1501));
    EXPECT_TRUE(paged_->locate(QStringLiteral("Name"), QStringLiteral("adams")));
    EXPECT_EQ(paged_->position(), paged_->find(QStringLiteral("Name"), QStringLiteral("adams")));
    EXPECT_EQ(paged_->lookup(QStringLiteral("Kod"), 1500, QStringLiteral("Name")).toString(), QStringLiteral("Борисов"));
    EXPECT_EQ(paged_->shownText(QStringLiteral("Kod"), 1501, QStringLiteral("Name")), std::nullopt);

    // Rows changed elsewhere show after a refresh; the place is kept.
    ASSERT_TRUE(paged_->moveTo(5));
    const int before = paged_->recordCount();
    conn_->execute(QStringLiteral("UPDATE T SET Del = 1 WHERE Kod IN (SELECT Kod FROM T WHERE Del = 0 AND Part <> 3 LIMIT 2)"));
    paged_->refresh();
    EXPECT_EQ(paged_->recordCount(), before - 2);
    EXPECT_EQ(paged_->position(), 5);

    // Conditions belong in the statement: a filter is refused, and the rows stay as they were.
    EXPECT_THROW(paged_->setFilter(vlt::data::Filter::eq(QStringLiteral("Part"), 1)), vlt::Error);
    EXPECT_EQ(paged_->recordCount(), before - 2);
}

TEST_F(PagedQuery, AnEmptyListingHasNoRows)
{
    paged_->close();
    paged_->setParam(QStringLiteral("skip"), 3);
    conn_->execute(QStringLiteral("UPDATE T SET Del = 1"));
    paged_->open();
    EXPECT_TRUE(paged_->isEmpty());
    EXPECT_EQ(paged_->recordCount(), 0);
    EXPECT_FALSE(paged_->moveTo(0));
}

// Another workstation changes the listing while it is shown and the user scrolls on without a
// refresh: wherever the pages read before and after the change meet (scrolling up from the
// end, down onto the end page, a jump to the middle), no row shows twice or out of order, and
// none that is still there is left out. Only an inserted row may push one off the stale count.
TEST(PagedQueryChangedElsewhere, NoRowShowsTwiceAndNoneStillThereIsLeftOut)
{
    enum class Walk { UpFromEnd, DownOntoEnd, MiddleThenUp };
    const struct {
        const char* what;
        int rows;
        const char* change;
        int inserted;
        Walk walk;
    } cases[] = {
        {"delete, up from the end", 300, "DELETE FROM T WHERE Kod = 450", 0, Walk::UpFromEnd},
        {"mark, up from the end", 256, "UPDATE T SET Del = 1 WHERE Kod IN (30, 600)", 0, Walk::UpFromEnd},
        {"insert, up from the end", 300, "INSERT INTO T VALUES (451, 'x', 1, 0)", 1, Walk::UpFromEnd},
        {"delete, down onto the end", 256, "DELETE FROM T WHERE Kod = 300", 0, Walk::DownOntoEnd},
        {"delete, down onto the end", 300, "DELETE FROM T WHERE Kod = 300", 0, Walk::DownOntoEnd},
        {"insert, down onto the end", 256, "INSERT INTO T VALUES (301, 'x', 1, 0)", 1, Walk::DownOntoEnd},
        {"delete, middle then up", 300, "DELETE FROM T WHERE Kod = 30", 0, Walk::MiddleThenUp},
        {"insert, middle then up", 300, "INSERT INTO T VALUES (31, 'x', 1, 0)", 1, Walk::MiddleThenUp},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        auto conn = vlttest::makeDatabase(
            dir, {QStringLiteral("CREATE TABLE T (Kod INTEGER PRIMARY KEY, Name TEXT, Part INTEGER, Del INTEGER)"),
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                                 "INSERT INTO T SELECT i*3, 'n' || i, i % 3, 0 FROM n")
                      .arg(c.rows)});
        Dataset ds(conn.get());
        ds.setSql(QStringLiteral("SELECT Kod, Name FROM T WHERE Del = 0"));
        ds.setPaging(QStringLiteral("Kod"));
        ds.open();
        const int n = ds.recordCount();
        const auto kod = [&](int p) { return ds.valueAt(p, QStringLiteral("Kod")); };
        std::map<int, QVariant> seen; // what each place showed when it was read
        const auto walk = [&](int from, int to) {
            for (int p = from; from <= to ? p <= to : p >= to; p += from <= to ? 1 : -1)
                seen[p] = kod(p);
        };
        if (c.walk == Walk::DownOntoEnd)
            kod(n - 1);
        else
            kod(c.walk == Walk::UpFromEnd ? n - 1 : 0);
        conn->execute(QString::fromLatin1(c.change));
        if (c.walk == Walk::UpFromEnd) {
            walk(n - 1, 0);
        } else if (c.walk == Walk::DownOntoEnd) {
            walk(0, n - 1);
        } else {
            walk(n / 2, n - 1);
            walk(n / 2, 0);
        }
        QList<qlonglong> shown;
        for (const auto& [p, v] : seen)
            if (v.isValid())
                shown << v.toLongLong();
        int twiceOrBack = -1;
        for (int i = 1; i < shown.size() && twiceOrBack < 0; ++i)
            if (shown[i - 1] >= shown[i])
                twiceOrBack = i;
        EXPECT_EQ(twiceOrBack, -1) << c.what << " " << c.rows;
        // Rows read before the change may still show as they were read; every row there now shows.
        int leftOut = 0;
        QSqlQuery now = conn->run(QStringLiteral("SELECT Kod FROM T WHERE Del = 0"));
        while (now.next())
            leftOut += !shown.contains(now.value(0).toLongLong());
        EXPECT_LE(leftOut, c.inserted) << c.what << " " << c.rows;
    }
}

} // namespace
