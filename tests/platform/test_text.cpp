// Numbers, money and dates as the program's texts, and the bytes of export files.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace vlt::text {
// Money in failure messages as its text.
void PrintTo(const Money& m, std::ostream* os) { *os << m.general().toStdString(); }
} // namespace vlt::text

using namespace vlt::text;

namespace {

TEST(Text, GeneralFormatShowsFifteenSignificantDigitsWithoutTrailingZeros)
{
    const struct { double v; const char* text; } cases[] = {
        {4.2, "4,2"},
        {4.20000000000001, "4,20000000000001"},
        {0.1 + 0.2, "0,3"},                 // binary noise beyond 15 digits is not shown
        {1234.0, "1234"},
        {-0.5, "-0,5"},
        {0.0, "0"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {0.00001, "0,00001"},
        {0.0000015, "1,5E-6"},
        {2.0 / 3.0, "0,666666666666667"},
        {1.005, "1,005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(general(c.v), QString::fromUtf8(c.text)) << c.v;
}

TEST(Text, FixedAndGroupedRoundTheShownValueHalfAwayFromZero)
{
    const struct { double v; const char* fixed2; const char* grouped2; } cases[] = {
        {1234.5, "1234,50", "1 234,50"},
        {1234567.891, "1234567,89", "1 234 567,89"},
        {1.005, "1,01", "1,01"},
        {-1.005, "-1,01", "-1,01"},
        {999.995, "1000,00", "1 000,00"},
        {-0.001, "0,00", "0,00"},      // no minus on a shown zero
        {123.0, "123,00", "123,00"},
        {-1234567.0, "-1234567,00", "-1 234 567,00"},
        {0.5, "0,50", "0,50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixed(c.v), QString::fromUtf8(c.fixed2)) << c.v;
        EXPECT_EQ(grouped(c.v), QString::fromUtf8(c.grouped2)) << c.v;
    }
    EXPECT_EQ(fixed(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(fixed(1.23456, 4), QStringLiteral("1,2346"));
    EXPECT_EQ(grouped(1234.5, 2, QChar(0x00A0)), QStringLiteral("1\u00A0234,50"));
}

TEST(Text, RoundHalfAwayWorksOnTheDecimalValue)
{
    const struct { double v; int decimals; double expected; } cases[] = {
        {1.005, 2, 1.01},
        {4.3451, 2, 4.35},
        {4.3449, 2, 4.34},
        {2.675, 2, 2.68},
        {-2.675, 2, -2.68},
        {0.125, 2, 0.13},
        {0.005, 2, 0.01},
        {0.004999, 2, 0.0},
        {9.995, 2, 10.0},
        {1.15 * 3, 2, 3.45},   // 3.4499999999999997 in binary, 3,45 as shown
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {1234.5678, 3, 1234.568},
        {7.0, 2, 7.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfAway(c.v, c.decimals), c.expected) << c.v << " at " << c.decimals;
}

TEST(Text, RoundHalfEvenGoesToTheEvenNeighbour)
{
    const struct { double v; std::int64_t expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {1e12 + 0.5, 1000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.v), c.expected) << c.v;
}

TEST(Text, ParseNumberIsStrictAndTellsEmptyFromWrong)
{
    const struct { const char* text; double value; } good[] = {
        {"12", 12}, {"12,5", 12.5}, {"-0,25", -0.25}, {",5", 0.5}, {"7,", 7},
        {" 3,5 ", 3.5}, {"0001,10", 1.1}, {"-0", 0},
    };
    for (const auto& c : good) {
        const auto p = parseNumber(QString::fromUtf8(c.text));
        EXPECT_TRUE(p.ok()) << c.text;
        EXPECT_EQ(p.value, c.value) << c.text;
    }
    for (const char* bad : {"1,2,3", "1 000", "abc", "1.5", "1e5", "+1", "--1", "1-", "-", ",",
                            "12р", "0x10", "١٢"}) {
        const auto p = parseNumber(QString::fromUtf8(bad));
        EXPECT_TRUE(p.isInvalid()) << bad;
    }
    EXPECT_TRUE(parseNumber(QString()).isEmpty());
    EXPECT_TRUE(parseNumber(QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(parseNumber(QStringLiteral("x")).valueOr(-1), -1);
    // What is shown reads back as the same number.
    for (double v : {4.2, 1234.5, -0.001, 0.1 + 0.2, 2.0 / 3.0})
        EXPECT_EQ(general(parseNumber(general(v)).value), general(v)) << v;
}

TEST(Text, ParseIntegerTakesDigitsOnly)
{
    EXPECT_EQ(parseInteger(QStringLiteral("-42")).value, -42);
    EXPECT_EQ(parseInteger(QStringLiteral(" 7 ")).value, 7);
    EXPECT_TRUE(parseInteger(QStringLiteral("")).isEmpty());
    for (const char* bad : {"4,0", "1 000", "abc", "99999999999999999999"})
        EXPECT_TRUE(parseInteger(QString::fromUtf8(bad)).isInvalid()) << bad;
}

TEST(Money, ArithmeticIsExactInTenThousandths)
{
    // A hundred thousand additions of 0,1 drift in binary, not in money.
    Money sum;
    for (int i = 0; i < 100000; ++i)
        sum += Money::fromDouble(0.1);
    EXPECT_EQ(sum.units(), 100000000);
    EXPECT_EQ(sum.general(), QStringLiteral("10000"));

    const struct { double amount; double factor; const char* product; } cases[] = {
        {1000, 0.425, "425"},
        {333.33, 1.15, "383,3295"},
        {0.0001, 0.5, "0,0001"},       // half a ten-thousandth goes away from zero
        {-0.0001, 0.5, "-0,0001"},
        {0.0001, 0.4999, "0"},
        {1500000, 5.8, "8700000"},
        {100, 1.0 / 3.0, "33,3333"},
        {12.34, -2, "-24,68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Money::fromDouble(c.amount).times(c.factor).general(),
                  QString::fromUtf8(c.product)) << c.amount << " x " << c.factor;
    EXPECT_EQ(Money::fromUnits(12345).times(std::int64_t(3)).units(), 37035);
    EXPECT_EQ((Money::fromDouble(10) - Money::fromDouble(10.5)).general(), QStringLiteral("-0,5"));
    EXPECT_LT(Money::fromDouble(1.5), Money::fromDouble(1.50005));
    EXPECT_EQ(Money::fromDouble(1.5), Money::fromDouble(1.50004));
}

TEST(Money, ConversionRoundingAndFormats)
{
    const struct { double v; std::int64_t units; const char* general; const char* fixed2; const char* grouped; } cases[] = {
        {1500.5, 15005000, "1500,5", "1500,50", "1 500,50"},
        {1234.0567, 12340567, "1234,0567", "1234,06", "1 234,06"},
        {1.005, 10050, "1,005", "1,01", "1,01"},
        {-1.005, -10050, "-1,005", "-1,01", "-1,01"},
        {0.00005, 1, "0,0001", "0,00", "0,00"},
        {21, 210000, "21", "21,00", "21,00"},
        {-0.004, -40, "-0,004", "0,00", "0,00"},
        {2345678.9, 23456789000, "2345678,9", "2345678,90", "2 345 678,90"},
    };
    for (const auto& c : cases) {
        const Money m = Money::fromDouble(c.v);
        EXPECT_EQ(m.units(), c.units) << c.v;
        EXPECT_EQ(m.general(), QString::fromUtf8(c.general)) << c.v;
        EXPECT_EQ(m.fixed2(), QString::fromUtf8(c.fixed2)) << c.v;
        EXPECT_EQ(m.grouped(), QString::fromUtf8(c.grouped)) << c.v;
    }
    EXPECT_EQ(Money::fromUnits(43451).roundedToKopecks().units(), 43500);
    EXPECT_EQ(Money::fromUnits(43449).roundedToKopecks().units(), 43400);
    EXPECT_EQ(Money::fromUnits(-43450).roundedToKopecks().units(), -43500);
}

TEST(Money, ParseMoneyReadsTheDecimalTextExactly)
{
    const struct { const char* text; std::int64_t units; } good[] = {
        {"1234,56", 12345600}, {"-0,5", -5000}, {"1,00005", 10001}, {"1,00004999", 10000},
        {"0,99999", 10000}, {"00012", 120000}, {"99999999999999", 999999999999990000},
    };
    for (const auto& c : good) {
        const auto p = parseMoney(QString::fromUtf8(c.text));
        ASSERT_TRUE(p.ok()) << c.text;
        EXPECT_EQ(p.value.units(), c.units) << c.text;
    }
    for (const char* bad : {"1,2,3", "1 000", "abc", "1.5", "999999999999999"})
        EXPECT_TRUE(parseMoney(QString::fromUtf8(bad)).isInvalid()) << bad;
    EXPECT_TRUE(parseMoney(QString()).isEmpty());
}

TEST(Text, DatesInFiguresAndWords)
{
    EXPECT_EQ(date(QDate(2019, 3, 5)), QStringLiteral("05.03.2019"));
    EXPECT_EQ(date(QDate()), QString());
    EXPECT_EQ(dateInWords(QDate(2019, 3, 5)), QStringLiteral("5 марта 2019 г."));
    EXPECT_EQ(dateInWords(QDate(2020, 12, 31)), QStringLiteral("31 декабря 2020 г."));
    EXPECT_EQ(dateInWords(QDate(2021, 5, 1)), QStringLiteral("1 мая 2021 г."));
    EXPECT_EQ(monthGenitive(1), QStringLiteral("января"));
    EXPECT_EQ(monthGenitive(13), QString());

    EXPECT_EQ(parseDate(QStringLiteral("29.02.2020")), QDate(2020, 2, 29));
    for (const char* bad : {"29.02.2019", "5.03.2019", "05.03.19", "05/03/2019", "", "32.01.2020"})
        EXPECT_FALSE(parseDate(QString::fromUtf8(bad)).isValid()) << bad;
}

TEST(Text, Cp1251IsOurOwnTable)
{
    const struct { const char* text; QByteArray bytes; } cases[] = {
        {"АБВ абв", QByteArray("\xC0\xC1\xC2 \xE0\xE1\xE2")},
        {"Ёж ёлка", QByteArray("\xA8\xE6 \xB8\xEB\xEA\xE0")},
        {"№ 5 «Я»", QByteArray("\xB9 5 \xAB\xDF\xBB")},
        {"€—…", QByteArray("\x88\x97\x85")},
        {"ÄЮ✓z", QByteArray("?\xDE?z")},
        {"😀", QByteArray("?")}, // one question mark for a character beyond 16 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(toCp1251(QString::fromUtf8(c.text)), c.bytes) << c.text;

    const QString cyrillic = QStringLiteral("Съешь ещё этих мягких французских булок, да выпей же чаю. "
                                            "СЪЕШЬ ЕЩЁ ЭТИХ МЯГКИХ ФРАНЦУЗСКИХ БУЛОК № 1");
    EXPECT_EQ(fromCp1251(toCp1251(cyrillic)), cyrillic);

    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every += char(b);
    const QString decoded = fromCp1251(every);
    EXPECT_EQ(decoded.size(), 256);
    EXPECT_EQ(toCp1251(decoded), every);
    EXPECT_EQ(decoded[0xC0], QChar(0x0410));
    EXPECT_EQ(decoded[0xFF], QChar(0x044F));
    EXPECT_EQ(decoded[0xA0], QChar(0x00A0));
}

TEST(Text, LinesAndXmlEscapes)
{
    EXPECT_EQ(joinLines({QStringLiteral("<a>"), QStringLiteral("</a>")}), QStringLiteral("<a>\r\n</a>"));
    EXPECT_EQ(toCp1251(joinLines({QStringLiteral("x"), QStringLiteral("y"), QString()})),
              QByteArray("x\r\ny\r\n"));

    const QString name = QStringLiteral("ООО \"Рога & Копыта\" <ЛТД> O'Neil\x01\tA");
    EXPECT_EQ(xmlText(name), QStringLiteral("ООО \"Рога &amp; Копыта\" &lt;ЛТД&gt; O'Neil\tA"));
    EXPECT_EQ(xmlAttribute(name),
              QStringLiteral("ООО &quot;Рога &amp; Копыта&quot; &lt;ЛТД&gt; O'Neil\tA"));
    EXPECT_EQ(xmlText(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
}

} // namespace
