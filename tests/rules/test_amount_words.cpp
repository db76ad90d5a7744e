// Amounts in words as the printed forms show them; zero digits keep their blanks.
#include "rules/printing/amount_words.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vlt::text::Money;

namespace {

TEST(AmountToWords, Phrases)
{
    const struct { double amount; const char* words; } cases[] = {
        {0, "Рублей  00 коп."},
        {0.99, "Рублей  99 коп."},
        {1, "Один рубль  00 коп."},
        {2, "Два рубля  00 коп."},
        {5, "Пять рублей  00 коп."},
        {10, "Десять рублей  00 коп."},
        {21, "Двадцать один рубль  00 коп."},
        {101, "Сто  один рубль  00 коп."},
        {112, "Сто двенадцать рублей  00 коп."},
        {1000, "Одна тысяча     рублей  00 коп."},
        {1500.5, "Одна тысяча  пятьсот   рублей  50 коп."},
        {2000, "Две тысячи     рублей  00 коп."},
        {11000, "Одиннадцать тысяч     рублей  00 коп."},
        {21000, "Двадцать одна тысяча     рублей  00 коп."},
        {1000500, "Один миллион     тысяч  пятьсот   рублей  00 коп."},
        {2345678, "Два миллиона  триста сорок пять тысяч  шестьсот семьдесят восемь рублей  00 коп."},
        {999999999.99, "Девятьсот девяносто девять миллионов  девятьсот девяносто девять тысяч  девятьсот девяносто девять рублей  99 коп."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountToWords(Money::fromDouble(c.amount)), QString::fromUtf8(c.words)) << c.amount;
}

TEST(AmountToWords, RefusesWhatHasNoWords)
{
    // No billions' word and no sign word: refused with a message, never a wrong phrase.
    for (const Money m : {Money::fromDouble(1000000000), Money::fromDouble(-21), Money::fromUnits(-1)})
        EXPECT_THROW(AmountToWords(m), std::invalid_argument) << m.general().toStdString();
    try {
        AmountToWords(Money::fromDouble(-21));
    } catch (const std::invalid_argument& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("не может быть записана прописью")));
    }
}

TEST(AmountToWords, KopecksAreTheFirstTwoDecimalsUnrounded)
{
    const struct { double amount; const char* ending; } cases[] = {
        {1234.5, " 50 коп."}, {1234.05, " 05 коп."}, {1234.0567, " 05 коп."},
        {1234.0099, " 00 коп."}, {1234, " 00 коп."},
    };
    for (const auto& c : cases) {
        const QString words = AmountToWords(Money::fromDouble(c.amount));
        EXPECT_TRUE(words.endsWith(QString::fromUtf8(c.ending))) << c.amount << ": " << words.toStdString();
        EXPECT_TRUE(words.startsWith(QStringLiteral("Одна тысяча  двести тридцать четыре рубля  ")))
            << words.toStdString();
    }
}

TEST(AmountToWords, UnitWordAgreement)
{
    const struct { int index; const char* group; const char* word; } cases[] = {
        {0, "1", "рубль"}, {0, "21", "рубль"}, {0, "11", "рублей"}, {0, "111", "рублей"},
        {0, "3", "рубля"}, {0, "104", "рубля"}, {0, "14", "рублей"}, {0, "0", "рублей"},
        {0, "000", "рублей"}, {1, "1", "тысяча"}, {1, "2", "тысячи"}, {1, "12", "тысяч"},
        {1, "005", "тысяч"}, {2, "1", "миллион"}, {2, "3", "миллиона"}, {2, "19", "миллионов"},
        {3, "1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupUnitWord(c.index, QString::fromUtf8(c.group)), QString::fromUtf8(c.word))
            << c.index << " " << c.group;
    // Every letter is Cyrillic, so the printed words can be searched and copied.
    EXPECT_EQ(GroupUnitWord(2, QStringLiteral("4")).back(), QChar(0x0430));
}

TEST(AmountToWords, RefusesWhatTheWordsCannotSay)
{
    EXPECT_TRUE(amountInWordsRefusal(Money::fromDouble(0)).isEmpty());
    EXPECT_TRUE(amountInWordsRefusal(Money::fromDouble(999999999.99)).isEmpty());
    EXPECT_FALSE(amountInWordsRefusal(Money::fromDouble(1000000000)).isEmpty());
    EXPECT_FALSE(amountInWordsRefusal(Money::fromDouble(-0.01)).isEmpty());
}

TEST(AmountToWords, GroupsAndGenders)
{
    const struct { const char* group; int gender; const char* words; } cases[] = {
        {"1", 1, " один"}, {"1", 2, " одна"}, {"2", 2, " две"}, {"22", 2, " двадцать две"},
        {"012", 1, "  двенадцать"}, {"110", 1, " сто десять"}, {"0", 1, " "},
        {"000", 1, "   "}, {"305", 1, " триста  пять"}, {"940", 1, " девятьсот сорок "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupToWords(QString::fromUtf8(c.group), c.gender), QString::fromUtf8(c.words))
            << c.group << "/" << c.gender;
    EXPECT_EQ(DigitToWords(QLatin1Char('0'), 4, 1), QStringLiteral("десять"));
    EXPECT_EQ(DigitToWords(QLatin1Char('1'), 2, 1), QString());
}

} // namespace
