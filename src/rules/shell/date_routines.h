#pragma once
// Calendar routines of the product tabs: the end of cover, instalment dates, whole years,
// month lengths.
#include <QDate>
#include <QString>
#include <QStringList>

// The term of insurance in months, set by the product tabs before they call: 1 to 12,
// 24, 36, 48, 60; 13 (and 0 or below) stands for the 15-day term.
extern int SrokMes;

// Month names in the genitive, January first; weekday names, Sunday first.
extern const QStringList MesRod;
extern const QStringList DenNed;

// 28 to 31; 0 for a month outside 1..12.
int DaysOfMonth(int month, int year);

// The last day of cover for a policy starting on `start`.
QDate CalcSrokPo(const QDate& start);
QDate CalcSrokPo(const QDate& start, int srokMes);

// The date `srokMes` (1 to 12) months later, on the target month's last day when it is
// shorter; any other term returns the date unchanged.
QDate IncMesDate(const QDate& date);
QDate IncMesDate(const QDate& date, int srokMes);

// Whole years from `earlier` to `later`; negative when `later` comes first.
int FullYears(const QDate& later, const QDate& earlier);

