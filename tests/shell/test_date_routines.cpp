// End of cover, instalment dates, whole years, month lengths and the user name.
#include "rules/shell/date_routines.h"
#include "shell/user_name.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <ostream>

// Dates in failure messages as dates.
void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

namespace {

TEST(DateRoutines, DaysOfMonth)
{
    const struct { int month, year, days; } cases[] = {
        {1, 2019, 31}, {4, 2019, 30}, {12, 2019, 31}, {2, 2019, 28}, {2, 2020, 29},
        {2, 1900, 28}, {2, 2000, 29}, {0, 2019, 0}, {13, 2019, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysOfMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(DateRoutines, CalcSrokPo)
{
    const struct { QDate start; int term; QDate end; } cases[] = {
        {{2019, 3, 15}, 12, {2020, 3, 14}},
        {{2019, 3, 1}, 12, {2020, 2, 29}},
        {{2019, 1, 1}, 12, {2019, 12, 31}},
        {{2020, 2, 29}, 12, {2021, 2, 28}},
        {{2019, 1, 31}, 1, {2019, 2, 28}},
        {{2019, 12, 1}, 1, {2019, 12, 31}},
        {{2019, 2, 1}, 11, {2019, 12, 31}},
        {{2019, 12, 15}, 1, {2020, 1, 14}},
        {{2019, 5, 31}, 3, {2019, 8, 30}},
        {{2019, 2, 20}, 13, {2019, 3, 6}},
        {{2019, 12, 25}, 13, {2020, 1, 8}},
        {{2019, 12, 25}, 0, {2020, 1, 8}},
        {{2019, 12, 25}, -1, {2020, 1, 8}},
        {{2019, 1, 1}, 24, {2020, 12, 31}},
        {{2019, 3, 15}, 36, {2022, 3, 14}},
        {{2020, 3, 1}, 48, {2024, 2, 29}},
        {{2019, 7, 10}, 60, {2024, 7, 9}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcSrokPo(c.start, c.term), c.end)
            << c.start.toString(Qt::ISODate).toStdString() << " + " << c.term;
    EXPECT_FALSE(CalcSrokPo(QDate(), 12).isValid());
}

TEST(DateRoutines, IncMesDate)
{
    const struct { QDate date; int term; QDate result; } cases[] = {
        {{2019, 1, 31}, 1, {2019, 2, 28}},
        {{2020, 1, 31}, 1, {2020, 2, 29}},
        {{2019, 11, 30}, 3, {2020, 2, 29}},
        {{2018, 11, 30}, 3, {2019, 2, 28}},
        {{2019, 6, 15}, 12, {2020, 6, 15}},
        {{2019, 1, 31}, 13, {2019, 1, 31}},
        {{2019, 1, 31}, 24, {2019, 1, 31}},
        {{2019, 1, 31}, 0, {2019, 1, 31}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncMesDate(c.date, c.term), c.result)
            << c.date.toString(Qt::ISODate).toStdString() << " + " << c.term;
}

TEST(DateRoutines, OneArgumentFormsReadTheSharedTerm)
{
    const int saved = SrokMes;
    SrokMes = 1;
    EXPECT_EQ(CalcSrokPo(QDate(2019, 1, 31)), QDate(2019, 2, 28));
    EXPECT_EQ(IncMesDate(QDate(2019, 1, 31)), QDate(2019, 2, 28));
    SrokMes = 13;
    EXPECT_EQ(CalcSrokPo(QDate(2019, 2, 20)), QDate(2019, 3, 6));
    EXPECT_EQ(IncMesDate(QDate(2019, 2, 20)), QDate(2019, 2, 20));
    SrokMes = saved;
}

TEST(DateRoutines, FullYears)
{
    const struct { QDate later, earlier; int years; } cases[] = {
        {{2001, 2, 28}, {2000, 2, 29}, 0},
        {{2001, 3, 1}, {2000, 2, 29}, 1},
        {{2004, 2, 29}, {2000, 2, 29}, 4},
        {{2019, 3, 14}, {1980, 3, 15}, 38},
        {{2019, 3, 15}, {1980, 3, 15}, 39},
        {{2019, 2, 20}, {1980, 3, 15}, 38},
        {{2019, 3, 15}, {2019, 3, 15}, 0},
        {{2018, 3, 15}, {2019, 3, 16}, -2},
        {{2018, 3, 16}, {2019, 3, 16}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullYears(c.later, c.earlier), c.years)
            << c.later.toString(Qt::ISODate).toStdString() << " - "
            << c.earlier.toString(Qt::ISODate).toStdString();
}

TEST(DateRoutines, GetWinUserName)
{
    vlt::shell::RecordingShell& desk = vlttest::shellCalls();
    const QString saved = desk.user;
    desk.user = QStringLiteral("ivanova");
    EXPECT_EQ(GetWinUserName(), QStringLiteral("ivanova"));
    desk.user.clear();
    EXPECT_EQ(GetWinUserName(), QStringLiteral("Unknown"));
    desk.user = QString(300, QLatin1Char('u')); // does not fit the system's name buffer
    EXPECT_EQ(GetWinUserName(), QStringLiteral("Unknown"));
    desk.user = saved;
}

} // namespace
