#include "rules/saving/number_match.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using vlt::saving::candidateRange;

// Every number that equals the typed one without regard to case lies in the range, and the
// range is narrow enough that an index finds only numbers sharing the unchanging part.
TEST(NumberMatch, RangeHoldsEveryCaseVariantOfTheTypedNumber)
{
    const struct {
        const char* typed;
        const char* low;     // nullptr: no range serves
        const char* high;
        const char* variants[3];
    } cases[] = {
        {"700001", "700001", "700002", {"700001", nullptr, nullptr}},
        {"0012ж4", "0012", "0013", {"0012Ж4", "0012ж4", nullptr}},
        {"12-34/b", "12-34/", "12-340", {"12-34/B", "12-34/b", nullptr}},
        {"Ж70005", nullptr, nullptr, {nullptr, nullptr, nullptr}},
        {"", nullptr, nullptr, {nullptr, nullptr, nullptr}},
        {"999", "999", "99:", {"999", "9990", nullptr}},
    };
    for (const auto& c : cases) {
        const auto r = candidateRange(QString::fromUtf8(c.typed));
        if (!c.low) {
            EXPECT_FALSE(r.has_value()) << c.typed;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.typed;
        EXPECT_EQ(r->low, QString::fromUtf8(c.low)) << c.typed;
        EXPECT_EQ(r->high, QString::fromUtf8(c.high)) << c.typed;
        for (const char* v : c.variants) {
            if (!v)
                continue;
            const QString s = QString::fromUtf8(v);
            // SQLite compares text of the index by its UTF-8 bytes.
            EXPECT_TRUE(s.toUtf8() >= r->low.toUtf8() && s.toUtf8() < r->high.toUtf8()) << c.typed << " " << v;
        }
    }
}

} // namespace
