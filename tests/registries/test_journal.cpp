// The journal's listing statements on a database made from the schema: the period's first
// and last day, marked rows, a contract without a policyholder, and search texts that hold
// quotes, wildcards and Cyrillic in another case.
#include "platform/data/connection.h"
#include "calc/reopen.h"
#include "rules/registries/journal_rules.h"
#include "support/program_folder.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

namespace j = vlt::rules::journal;

class JournalListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.exec(QStringLiteral(
            "INSERT INTO Kontragent (Kod, FIO, TipKontragenta) VALUES (1, 'Иванов Иван', 2), (2, 'O''Брайен 50%_x', 2)"));
        for (const QString& t : {QStringLiteral("DogovorKASKO"), QStringLiteral("DogovorDAGO"), QStringLiteral("DogovorVZR"),
                                 QStringLiteral("DogovorNS"), QStringLiteral("DogovorAVIA"), QStringLiteral("DogovorRJD"),
                                 QStringLiteral("Vznos")})
            folder_.exec(QStringLiteral("INSERT INTO %1 (Seriya, Num, Date, Kontragent, Del) VALUES "
                                        "('S', 'A1', '2026-01-01', 1, 0), ('S', 'A2', '2026-12-31', 2, 0), "
                                        "('S', 'A3', '2025-12-31', 1, 0), ('S', 'A4', '2027-01-01', 1, 0), "
                                        "('S', 'A5', '2026-06-01', 1, 1), ('S', 'B6', '2026-06-02', NULL, 0)")
                             .arg(t));
        conn_.setPath(folder_.dbPath());
        conn_.open();
    }

    QStringList numbers(int kind, std::optional<j::SearchField> field = std::nullopt, const QString& typed = {})
    {
        vlt::data::Params p{{QStringLiteral("pDateNach"), QStringLiteral("2026-01-01")},
                            {QStringLiteral("pDateKon"), QStringLiteral("2026-12-31")}};
        if (field && j::searchable(kind))
            p.insert(QStringLiteral("pSearch"), j::prefixPattern(typed));
        QSqlQuery q = conn_.run(j::statement(kind, field), p);
        QStringList out;
        while (q.next())
            out << q.value(QStringLiteral("Num")).toString();
        return out;
    }

    vlttest::ProgramFolder folder_;
    vlt::data::Connection conn_;
};

TEST_F(JournalListing, EveryKindListsThePeriodInclusiveWithoutMarkedRows)
{
    for (int kind : {j::KASKO, j::DAGO, j::VZR, j::NS, j::AVIA, j::RJD, j::Receipts})
        EXPECT_EQ(numbers(kind), (QStringList{"A1", "A2", "B6"})) << kind;
}

TEST_F(JournalListing, SearchMatchesThePrefixLiterally)
{
    const struct {
        j::SearchField field;
        const char* typed;
        QStringList found;
    } cases[] = {
        {j::SearchField::Holder, "иВАН", {"A1"}},
        {j::SearchField::Holder, "O'Бр", {"A2"}},
        {j::SearchField::Holder, "O'Брайен 50%_", {"A2"}},
        {j::SearchField::Holder, "O'Брайен 5_", {}},  // "_" is no wildcard
        {j::SearchField::Holder, "%", {}},            // nor is "%"
        {j::SearchField::Holder, "Брайен", {}},       // a prefix, not a part
        {j::SearchField::Number, "a", {"A1", "A2"}},
        {j::SearchField::Number, "b6", {"B6"}},
    };
    for (int kind : {j::KASKO, j::DAGO, j::VZR, j::Receipts})
        for (const auto& c : cases)
            EXPECT_EQ(numbers(kind, c.field, QString::fromUtf8(c.typed)), c.found) << kind << " " << c.typed;
}

// The grid's statements (an index range in place of the prefix match where it gives the same
// rows, with or without the index, with or without the counterparties' sorting key) list and
// count exactly what the plain statement lists.
TEST_F(JournalListing, PagedListingAndCountAgreeWithThePrefixMatch)
{
    const struct {
        j::SearchField field;
        const char* typed;
    } cases[] = {
        {j::SearchField::Holder, "иВАН"}, {j::SearchField::Holder, "O'Бр"}, {j::SearchField::Holder, "O'Брайен 50%_"},
        {j::SearchField::Holder, "O'Брайен 5_"}, {j::SearchField::Holder, "%"}, {j::SearchField::Holder, "Брайен"},
        {j::SearchField::Holder, "ИВАНОВ ИВАН"}, {j::SearchField::Number, "a"}, {j::SearchField::Number, "A"},
        {j::SearchField::Number, "b6"}, {j::SearchField::Number, "A1"}, {j::SearchField::Number, "_"},
        {j::SearchField::Number, "\\"},
    };
    vlt::data::Params period{{QStringLiteral("pDateNach"), QStringLiteral("2026-01-01")},
                             {QStringLiteral("pDateKon"), QStringLiteral("2026-12-31")}};
    for (int kind : {j::KASKO, j::DAGO, j::VZR, j::Receipts})
        for (const auto& c : cases)
            for (bool keyed : {true, false})
                for (bool indexed : {true, false}) {
                    const QString typed = QString::fromUtf8(c.typed);
                    const auto q = j::listingQuery(kind, c.field, typed, keyed, indexed);
                    ASSERT_TRUE(q);
                    vlt::data::Params p = period;
                    for (auto it = q->params.constBegin(); it != q->params.constEnd(); ++it)
                        p.insert(it.key(), it.value());
                    QSqlQuery rows = conn_.run(q->sql + QStringLiteral(" ORDER BY T.Kod"), p);
                    QStringList got;
                    while (rows.next())
                        got << rows.value(QStringLiteral("Num")).toString();
                    const QStringList want = numbers(kind, c.field, typed);
                    EXPECT_EQ(got, want) << kind << " " << c.typed << " keyed " << keyed << " indexed " << indexed;
                    EXPECT_EQ(conn_.scalar(q->countSql, p).toInt(), want.size()) << kind << " " << c.typed;
                }
    EXPECT_FALSE(j::listingQuery(j::Cargo, std::nullopt, {}, true));
}

TEST_F(JournalListing, KindsWithoutSearchListEverything)
{
    for (int kind : {j::NS, j::AVIA, j::RJD})
        EXPECT_EQ(numbers(kind, j::SearchField::Number, QStringLiteral("zzz")), (QStringList{"A1", "A2", "B6"})) << kind;
}

TEST(JournalReopen, YearOfManufactureFollowsTheYearsPassed)
{
    EXPECT_EQ(vlt::calc::reopen::yearIndex(3, 2026, 2026), 3);
    EXPECT_EQ(vlt::calc::reopen::yearIndex(3, 2025, 2026), 4);
    EXPECT_EQ(vlt::calc::reopen::yearIndex(0, 2023, 2026), 3);
}

} // namespace
