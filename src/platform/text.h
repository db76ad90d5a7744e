#pragma once
// Numbers, money and dates as the program's own texts (decimal comma, Russian month names),
// and the bytes of export files. Nothing here reads the machine's locale, so the same value
// gives the same text on every workstation.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <compare>
#include <cstdint>

namespace vlt::text {

// ---- Numbers ---------------------------------------------------------------------------

// Shortest general form at 15 significant digits: "4,2", "1234", "-0,5"; scientific
// ("1,5E-6", "1E15") below 0,00001 and from 10^15 on, as the data layer shows such values.
QString general(double v);
// Two decimals (or `decimals`), no grouping: "1234,50". Rounded like roundHalfAway.
QString fixed(double v, int decimals = 2);
// Two decimals (or `decimals`) with thousands grouped: "1 234 567,89".
QString grouped(double v, int decimals = 2, QChar separator = QLatin1Char(' '));

// Halves away from zero at `decimals` places, decided on the value as shown at 15
// significant digits: 1,005 gives 1,01 although the double holds 1,00499...
double roundHalfAway(double v, int decimals);
// The plain whole-number rounding: nearest integer, halves to the even neighbour.
std::int64_t roundHalfEven(double v);

// Strict reading of a typed number: optional leading minus, digits, at most one comma
// ("12", "12,5", ",5", "12,"); blanks around are ignored. No dot, no grouping, no exponent.
enum class Parse { Value, Empty, Invalid };
template <class T>
struct Parsed {
    Parse status = Parse::Empty;
    T value{};
    bool ok() const { return status == Parse::Value; }
    bool isEmpty() const { return status == Parse::Empty; }
    bool isInvalid() const { return status == Parse::Invalid; }
    T valueOr(T fallback) const { return ok() ? value : fallback; }
};
Parsed<double> parseNumber(const QString& text);
// Digits with an optional leading minus; no comma.
Parsed<std::int64_t> parseInteger(const QString& text);

// ---- Money -----------------------------------------------------------------------------

// A currency amount: a signed count of ten-thousandths, so sums and products are exact.
class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    // The value as shown at 15 significant digits, halves away from zero at the 4th decimal.
    static Money fromDouble(double v);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return double(units_) / kScale; }

    Money operator+(Money o) const { return Money(units_ + o.units_); }
    Money operator-(Money o) const { return Money(units_ - o.units_); }
    Money operator-() const { return Money(-units_); }
    Money& operator+=(Money o) { units_ += o.units_; return *this; }
    Money& operator-=(Money o) { units_ -= o.units_; return *this; }
    Money times(std::int64_t n) const { return Money(units_ * n); }
    // Exact decimal product with the factor as shown at 15 significant digits, halves away
    // from zero at the 4th decimal.
    Money times(double factor) const;
    // Halves away from zero at the 2nd decimal.
    Money roundedToKopecks() const;

    auto operator<=>(const Money&) const = default;

    // Up to four decimals, trailing zeros dropped: "1500,5", "21", "1234,0567".
    QString general() const;
    // Kopecks rounded: "1500,50".
    QString fixed2() const;
    QString grouped(QChar separator = QLatin1Char(' ')) const;

private:
    constexpr explicit Money(std::int64_t u) : units_(u) {}
    std::int64_t units_ = 0;
};

// Strict like parseNumber; more than four decimals round half away from zero.
Parsed<Money> parseMoney(const QString& text);

// ---- Dates -----------------------------------------------------------------------------

// "05.03.2019"; a null date gives "".
QString date(const QDate& d);
// Reads exactly dd.MM.yyyy; anything else (or no such day) gives a null date.
QDate parseDate(const QString& text);
// Month 1..12 in the genitive, "марта"; "" outside.
QString monthGenitive(int month);
// "5 марта 2019 г."; a null date gives "".
QString dateInWords(const QDate& d);

// ---- Export files ----------------------------------------------------------------------

// Windows-1251 from a table of our own; a character the code page lacks becomes '?'
// (one per character, also for those outside the Basic Multilingual Plane).
QByteArray toCp1251(const QString& s);
QString fromCp1251(const QByteArray& bytes);

inline constexpr char kCrLf[] = "\r\n";
// Lines joined with CR LF, no line end after the last.
QString joinLines(const QStringList& lines);

// Escapes for element text: & < >. For a value inside double quotes also ".
// Control characters that XML 1.0 forbids (all below 0x20 but tab, LF, CR) are dropped,
// so a stray one pasted into a name cannot make the document ill-formed.
QString xmlText(const QString& s);
QString xmlAttribute(const QString& s);
// The same escapes appended to out (quote: also the double quote), without a copy of their own.
void appendXml(QString& out, QStringView s, bool quote = false);

} // namespace vlt::text
