// The journal's listing rules by themselves: the search pattern, the marker letters, which
// kinds list and search.
#include "rules/registries/journal_rules.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

namespace j = vlt::rules::journal;

TEST(JournalRules, SearchPatternEscapesWildcardsAndFoldsCase)
{
    const struct {
        const char* typed;
        const char* pattern;
    } cases[] = {
        {"ИВАНОВ", "иванов%"}, {"O'Брайен", "o'брайен%"}, {"50%", "50\\%%"},
        {"A_1", "a\\_1%"},     {"C:\\x", "c:\\\\x%"},   {"", "%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(j::prefixPattern(QString::fromUtf8(c.typed)), QString::fromUtf8(c.pattern)) << c.typed;
}

TEST(JournalRules, MarkerByContractSignBelowTheTravelKind)
{
    EXPECT_EQ(j::marker(j::KASKO, 0)->letter, QStringLiteral("Н"));
    EXPECT_EQ(j::marker(j::KASKO, 0)->color, j::MarkerColor::Green);
    EXPECT_EQ(j::marker(j::DAGO, 1)->letter, QStringLiteral("П"));
    EXPECT_EQ(j::marker(j::DAGO, 1)->color, j::MarkerColor::Desktop);
    EXPECT_EQ(j::marker(j::KASKO, 2)->letter, QStringLiteral("И"));
    EXPECT_EQ(j::marker(j::KASKO, QVariant())->letter, QStringLiteral("И"));
    EXPECT_FALSE(j::marker(j::VZR, 0));
    EXPECT_FALSE(j::marker(j::Receipts, 1));
}

TEST(JournalRules, KindsThatListAndSearch)
{
    EXPECT_FALSE(j::listing(j::Cargo));
    EXPECT_FALSE(j::listing(0));
    EXPECT_FALSE(j::listing(9));
    for (int kind : {j::KASKO, j::DAGO, j::VZR, j::Receipts})
        EXPECT_TRUE(j::searchable(kind)) << kind;
    for (int kind : {j::NS, j::AVIA, j::RJD, j::Cargo})
        EXPECT_FALSE(j::searchable(kind)) << kind;
    // A kind without search never gets the condition, whatever is asked.
    EXPECT_FALSE(j::statement(j::NS, j::SearchField::Number).contains(QStringLiteral(":pSearch")));
    EXPECT_TRUE(j::statement(j::KASKO, j::SearchField::Holder).contains(QStringLiteral("ulower(t1.FIO)")));
}

} // namespace
