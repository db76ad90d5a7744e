// A paged query dataset against the same query read whole: every place holds the same row
// however the places are reached (from the start, from the end, by a jump to the middle,
// backward from a page read), in the key order and sorted by a column with NULLs, repeats and
// Cyrillic in both cases; the current row across a sort, locate, refresh and lookups.
#include "platform/data/dataset.h"
#include "data_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
