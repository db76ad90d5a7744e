#pragma once
// The main window frame's rules as plain functions: the dates set at creation, the date line,
// the version-age rule, the KASKO series, the DAGO sums and the status line texts. The window
// reads its state, calls these and shows the result.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vlt::mainwin {

// One year after `today` less one day: the DAGO end date, which the NS end date copies.
// 1 January gives 31 December of the same year; 1 March gives the last day of February of
// the next year.
QDate dagoEndDate(const QDate& today);

// " Сегодня 5 марта 2019 года, вторник" (Panel7) and "5 марта 2019" (Label6); the weekday and
// the month come from DenNed and MesRod, never from the locale. A null date gives "".
QString dateLine(const QDate& d);
QString label6Text(const QDate& d);

// More than 30 whole days (of 24 hours) from the instant of DateRnw to now. An empty or
// unreadable DateRnw counts as long past; an instant after now (a clock set back) is not old.
bool versionAgeExceeded(const QDateTime& dateRnw, const QDateTime& now);

// EditSerKASKO: "Т5" (Cyrillic Т) for a credit term in Ekaterinburg, else
// PrefixOrg + "/" + PrefixKASKO.
QString kaskoSeries(bool kredTerm, const QString& mfil, const QString& prefixOrg,
                    const QString& prefixKASKO);

// The DAGO sums offered in ComboBox8, by the setting Nastroyki.DAGO.
QStringList dagoSums(bool nastroykiDAGO);

// ---- Status line --------------------------------------------------------------------------

// Tabs of PageControl1.
enum Tab { TabKASKO = 0, TabCargo, TabDAGO, TabVZR, TabNS, TabAVIA, TabRJD, TabVzn };

// Panel 0 at start and whenever the tab asks for input in order.
QString orderHint();

// Panel 0 for the tab shown: the number (as typed) and issue date (dd.MM.yyyy) of a saved
// contract being viewed (prOpen, tested first) or changed (prEdit), else a hint. On the KASKO
// tab the choice waits until the vehicle value is entered (prStoimTS). A tab outside 0..7
// gets the order hint.
QString statusHint(int tab, bool prOpen, bool prEdit, bool prStoimTS, const QString& number,
                   const QDate& issueDate);

// Whether the keyboard layout is US English, the only one the panel calls "АНГ". Accepted
// spellings of it: the Windows layout id "0x04090409" (or without "0x", any case), the locale
// names "en_US" / "en-US" and the X keyboard layout "us". A bare language code such as "en"
// does not tell US from UK English and so does not count; neither does any other layout.
bool isUsEnglishLayout(const QString& layout);
// Panel 4: "  АНГ" for US English, else "  РУС".
QString keyboardPanel(const QString& layout);

} // namespace vlt::mainwin
