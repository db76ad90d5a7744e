#include "rules/shell/date_routines.h"

int SrokMes = 0; // every caller sets the term first

const QStringList MesRod = {
    QStringLiteral("января"), QStringLiteral("февраля"), QStringLiteral("марта"),
    QStringLiteral("апреля"), QStringLiteral("мая"), QStringLiteral("июня"),
    QStringLiteral("июля"), QStringLiteral("августа"), QStringLiteral("сентября"),
    QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря")};

const QStringList DenNed = {
    QStringLiteral("воскресенье"), QStringLiteral("понедельник"), QStringLiteral("вторник"),
    QStringLiteral("среда"), QStringLiteral("четверг"), QStringLiteral("пятница"),
    QStringLiteral("суббота")};

int DaysOfMonth(int month, int year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return QDate::isLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

QDate CalcSrokPo(const QDate& start) { return CalcSrokPo(start, SrokMes); }

QDate CalcSrokPo(const QDate& start, int srokMes)
{
    if (!start.isValid())
        return {};
    if (srokMes <= 0 || srokMes == 13)
        return start.addDays(14); // the start day is the first of the 15
    // Counting whole months covers both the terms within a year and the multi-year ones
    // (24 months from March ends in March two years on).
    const int months = start.month() - 1 + srokMes;
    const int endMonth = months % 12 + 1;
    const int endYear = start.year() + months / 12;
    if (start.day() == 1)
        return QDate(endYear, endMonth, 1).addDays(-1);
    return QDate(endYear, endMonth, qMin(start.day() - 1, DaysOfMonth(endMonth, endYear)));
}

QDate IncMesDate(const QDate& date) { return IncMesDate(date, SrokMes); }

QDate IncMesDate(const QDate& date, int srokMes)
{
    if (!date.isValid() || srokMes < 1 || srokMes > 12)
        return date;
    const int months = date.month() - 1 + srokMes;
    const int month = months % 12 + 1;
    const int year = date.year() + months / 12;
    return QDate(year, month, qMin(date.day(), DaysOfMonth(month, year)));
}

int FullYears(const QDate& later, const QDate& earlier)
{
    if (!later.isValid() || !earlier.isValid())
        return 0;
    int years = later.year() - earlier.year();
    if (later.month() < earlier.month()
        || (later.month() == earlier.month() && later.day() < earlier.day()))
        --years;
    return years;
}
