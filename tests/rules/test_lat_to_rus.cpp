// Latin look-alike letters replaced in names and in registration plates.
#include "rules/registries/lat_to_rus.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The look-alike pairs, written with code points so that the table cannot itself hide a
// Latin letter in its Cyrillic column.
const struct { char16_t latin; char16_t cyrillic; } kTwins[] = {
    {u'A', 0x0410}, {u'B', 0x0412}, {u'C', 0x0421}, {u'E', 0x0415}, {u'H', 0x041D},
    {u'K', 0x041A}, {u'M', 0x041C}, {u'O', 0x041E}, {u'P', 0x0420}, {u'T', 0x0422},
    {u'X', 0x0425}, {u'a', 0x0430}, {u'c', 0x0441}, {u'e', 0x0435}, {u'o', 0x043E},
    {u'p', 0x0440}, {u'x', 0x0445}, {u'y', 0x0443},
};

bool hasTwin(char16_t c)
{
    for (const auto& t : kTwins)
        if (t.latin == c)
            return true;
    return false;
}

QString str(char16_t c) { return QString(QChar(c)); }

TEST(LatToRus, EachLookAlikeLetter)
{
    for (const auto& t : kTwins) {
        const bool capital = t.latin >= u'A' && t.latin <= u'Z';
        EXPECT_EQ(LatToRusFIO(str(t.latin)), str(t.cyrillic)) << char(t.latin);
        EXPECT_EQ(LatToRusZnak(str(t.latin)), capital ? str(t.cyrillic) : str(t.latin))
            << char(t.latin);
        EXPECT_TRUE(HasLatinLookAlikes(str(t.latin))) << char(t.latin);
    }
}

TEST(LatToRus, EveryOtherCharacterStays)
{
    QString others;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        if (!hasTwin(c))
            others += QChar(c); // Y, D, small b, digits, blanks, signs ...
    for (char16_t c = 0x0410; c <= 0x044F; ++c)
        others += QChar(c);
    others += QString::fromUtf8("Ёё№ ");
    EXPECT_EQ(LatToRusFIO(others), others);
    EXPECT_EQ(LatToRusZnak(others), others);
    EXPECT_FALSE(HasLatinLookAlikes(others));

    EXPECT_EQ(LatToRusFIO(QString()), QString());
    EXPECT_EQ(LatToRusZnak(QString()), QString());
    EXPECT_FALSE(HasLatinLookAlikes(QString()));
}

TEST(LatToRus, Names)
{
    const struct { const char* typed; const char* fio; bool offered; } cases[] = {
        {"Coрoкин", "Сорокин", true}, // Latin C and o
        {"Иванoв Пётр Cергеевич", "Иванов Пётр Сергеевич", true}, // Latin o and C
        {"Yyy", "Yуу", true}, // small y has a twin, capital Y has none
        {"Иванов Пётр", "Иванов Пётр", false},
        {"Smith John", "Smith Jоhn", true}, // only the look-alikes: small m, t, h have none
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(LatToRusFIO(typed), QString::fromUtf8(c.fio)) << c.typed;
        EXPECT_EQ(HasLatinLookAlikes(typed), c.offered) << c.typed;
    }
}

TEST(LatToRus, Plates)
{
    const struct { const char* typed; const char* plate; } cases[] = {
        // "А 123 ВС 78" typed on the Latin layout: letters change, blanks are the card's concern.
        {"A 123 BC 78", "А 123 ВС 78"},
        {"А 123 BС 78", "А 123 ВС 78"}, // mixed: only the Latin B changes
        {"a 123 bc 78", "a 123 bc 78"}, // small letters are not expected and stay
        {"KMOPTXHE", "КМОРТХНЕ"},
        {"DFGR", "DFGR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LatToRusZnak(QString::fromUtf8(c.typed)), QString::fromUtf8(c.plate)) << c.typed;
}

} // namespace
