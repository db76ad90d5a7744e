// The blanks of a range: their count and their numbers as wide as the first one was typed.
#include "rules/registries/bso_rules.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace bso = vlt::rules::bso;

TEST(BsoRules, CountAndNumbers)
{
    const struct {
        const char *first, *last;
        std::optional<qint64> count;
        QStringList numbers;
    } cases[] = {
        {"000123", "000125", 3, {"000123", "000124", "000125"}},
        {"99", "101", 3, {"99", "100", "101"}},
        {"0999999999", "1000000001", 3, {"0999999999", "1000000000", "1000000001"}}, // past 32 bits
        {"5", "4", 0, {}},
        {"5", "", std::nullopt, {}},
        {"", "7", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const QString first = QString::fromLatin1(c.first);
        EXPECT_EQ(bso::count(first, QString::fromLatin1(c.last)), c.count) << c.first << ".." << c.last;
        QStringList got;
        for (qint64 i = 0; c.count && i < *c.count; ++i)
            got << bso::number(first, i);
        EXPECT_EQ(got, c.numbers) << c.first;
    }
}

TEST(BsoRules, KindsAndSeries)
{
    for (int kind : {1, 4, 5, 6, 7, 8})
        EXPECT_TRUE(bso::kindAllowed(kind)) << kind;
    EXPECT_FALSE(bso::kindAllowed(2));
    EXPECT_FALSE(bso::kindAllowed(3));
    EXPECT_EQ(bso::series(QStringLiteral("13"), QStringLiteral("В")), QStringLiteral("13/В"));
}
