// The main window frame's rules: creation dates, date line, version age, KASKO series,
// DAGO sums and the status line.
#include "rules/shell/main_window_rules.h"

#include "rules/shell/date_routines.h"

#include <gtest/gtest.h>

#include <ostream>

// Dates and texts in failure messages as themselves.
static void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::mainwin;

QString u8(const char* s) { return QString::fromUtf8(s); }
std::string iso(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

TEST(MainWindowRules, DagoEndDate)
{
    const struct { QDate today, end; } cases[] = {
        {{2019, 1, 1}, {2019, 12, 31}},
        {{2019, 3, 1}, {2020, 2, 29}}, // the year before a leap year
        {{2020, 3, 1}, {2021, 2, 28}},
        {{2019, 6, 15}, {2020, 6, 14}},
        {{2019, 3, 31}, {2020, 3, 30}},
        {{2019, 5, 1}, {2020, 4, 30}},
        {{2019, 8, 1}, {2020, 7, 31}},
        {{2020, 2, 29}, {2021, 2, 28}},
        {{2019, 12, 31}, {2020, 12, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dagoEndDate(c.today), c.end) << iso(c.today);
    EXPECT_FALSE(dagoEndDate(QDate()).isValid());
}

TEST(MainWindowRules, DagoEndDateIsTheEndOfAYearsCover)
{
    // Every day of a leap cycle agrees with a 12-month policy's end.
    for (QDate d(2019, 1, 1); d <= QDate(2024, 12, 31); d = d.addDays(1))
        ASSERT_EQ(dagoEndDate(d), CalcSrokPo(d, 12)) << iso(d);
}

TEST(MainWindowRules, DateLine)
{
    EXPECT_EQ(dateLine(QDate(2019, 3, 5)), u8(" Сегодня 5 марта 2019 года, вторник"));
    EXPECT_EQ(label6Text(QDate(2019, 3, 5)), u8("5 марта 2019"));
    EXPECT_EQ(label6Text(QDate(2020, 12, 31)), u8("31 декабря 2020"));

    // One week, Sunday first, so that every weekday name sits on its day.
    const char* const week[] = {"воскресенье", "понедельник", "вторник", "среда",
                                "четверг", "пятница", "суббота"};
    for (int i = 0; i < 7; ++i) {
        const QDate d(2019, 3, 3 + i);
        EXPECT_EQ(dateLine(d), u8(" Сегодня ") + label6Text(d) + u8(" года, ") + u8(week[i]))
            << iso(d);
    }
    EXPECT_EQ(dateLine(QDate()), QString());
}

TEST(MainWindowRules, VersionAge)
{
    const QDateTime now(QDate(2019, 3, 5), QTime(10, 0));
    const struct { QDateTime dateRnw; bool exceeded; } cases[] = {
        {now.addDays(-31), true},                                    // 31 days to the second
        {now.addDays(-31).addSecs(1), false},                        // a second short of 31 days
        {QDateTime(QDate(2019, 2, 3), QTime(0, 0)), false},          // a bare date: 30 days and 10 hours
        {QDateTime(QDate(2019, 2, 2), QTime(23, 0)), false},
        {QDateTime(QDate(2019, 2, 2), QTime(9, 59, 59)), true},
        {now, false},
        {now.addDays(10), false}, // a clock set back is not an old version
        {QDateTime(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionAgeExceeded(c.dateRnw, now), c.exceeded) << c.dateRnw.toString(Qt::ISODate).toStdString();
}

TEST(MainWindowRules, KaskoSeries)
{
    const struct { bool kred; const char* mfil; const char* series; } cases[] = {
        {true, "Ekb", "\u04225"}, // Cyrillic Т
        {false, "Ekb", "77/КС"},
        {true, "Spb", "77/КС"},
        {true, "ekb", "77/КС"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kaskoSeries(c.kred, u8(c.mfil), u8("77"), u8("КС")), u8(c.series))
            << c.kred << " " << c.mfil;
    EXPECT_EQ(kaskoSeries(false, u8("Msk"), QString(), QString()), u8("/"));
}

TEST(MainWindowRules, DagoSums)
{
    EXPECT_EQ(dagoSums(true), QStringList({"600000", "700000", "800000", "900000", "1000000"}));
    EXPECT_EQ(dagoSums(false),
              QStringList({"500000", "600000", "700000", "800000", "900000", "1000000"}));
}

TEST(MainWindowRules, StatusHint)
{
    const QString order = u8(" Данные необходимо вводить в порядке очередности, сверху вниз!");
    const QString recalc = u8(" При изменении данных произведите пересчет страховой премии!");
    const QDate issued(2019, 3, 5);
    const struct { int tab; bool open, edit, stoimTS; QString text; } cases[] = {
        {TabKASKO, true, false, true, u8(" Просмотр ДС КАСКО № 0012345 от 05.03.2019")},
        {TabKASKO, true, true, true, u8(" Просмотр ДС КАСКО № 0012345 от 05.03.2019")},
        {TabKASKO, false, true, true, u8(" Редактирование ДС КАСКО № 0012345 от 05.03.2019")},
        {TabKASKO, false, false, true, recalc},
        {TabKASKO, true, false, false, order}, // the vehicle value is not entered yet
        {TabKASKO, false, false, false, order},
        {TabCargo, true, false, false, u8(" Просмотр ДС ГРУЗОВ № 0012345 от 05.03.2019")},
        {TabDAGO, false, true, false, u8(" Редактирование ДС ДАГО № 0012345 от 05.03.2019")},
        {TabVZR, true, true, false, u8(" Просмотр ДС ВЗР № 0012345 от 05.03.2019")},
        {TabNS, false, true, true, u8(" Редактирование ДС НС № 0012345 от 05.03.2019")},
        {TabAVIA, true, false, false, u8(" Просмотр ДС АВИА № 0012345 от 05.03.2019")},
        {TabRJD, false, true, false, u8(" Редактирование ДС РЖД № 0012345 от 05.03.2019")},
        {TabVzn, true, false, false, u8(" Просмотр ВЗНОСА № 0012345 от 05.03.2019")},
        {TabVzn, false, true, false, u8(" Редактирование ВЗНОСА № 0012345 от 05.03.2019")},
        {TabDAGO, false, false, true, order}, // only KASKO asks for a recalculation
        {TabVzn, false, false, false, order},
        {-1, true, false, true, order},
        {8, true, false, true, order},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusHint(c.tab, c.open, c.edit, c.stoimTS, u8("0012345"), issued), c.text)
            << c.tab << " open " << c.open << " edit " << c.edit << " stoim " << c.stoimTS;
    EXPECT_EQ(orderHint(), order);
}

TEST(MainWindowRules, KeyboardPanel)
{
    const struct { const char* layout; bool english; } cases[] = {
        {"0x04090409", true}, {"04090409", true}, {"0X04090409", true}, {"en_US", true},
        {"en-US", true}, {"us", true},
        {"0x08090809", false}, {"en_GB", false}, {"gb", false}, // UK English
        {"en", false}, {"0x04190419", false}, {"ru", false}, {"ru_RU", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUsEnglishLayout(u8(c.layout)), c.english) << c.layout;
        EXPECT_EQ(keyboardPanel(u8(c.layout)), u8(c.english ? "  АНГ" : "  РУС")) << c.layout;
    }
}

} // namespace
