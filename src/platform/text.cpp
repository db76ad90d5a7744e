#include "platform/text.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vlt::text {

namespace {

// A decimal value as the program shows it: digits without trailing zeros, and the count of
// them before the decimal point (may be negative or beyond the digits). Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
    bool isZero() const { return digits.empty(); }
};

void stripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        d.point = 0;
    }
}

// The 15 significant digits of v, as the general format shows them.
Decimal decimalOf(double v)
{
    Decimal d;
    if (v == 0 || !std::isfinite(v))
        return d;
    d.negative = v < 0;
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr); // "d.dddddddddddddde±x"
    const auto e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.point = std::stoi(s.substr(e + 1)) + 1;
    stripTrailingZeros(d);
    return d;
}

// Halves away from zero at `decimals` places, on the decimal digits themselves.
void roundAt(Decimal& d, int decimals)
{
    const int kept = d.point + decimals;
    if (d.isZero() || kept >= int(d.digits.size()))
        return;
    if (kept < 0) {
        d = {};
        return;
    }
    const bool up = d.digits[size_t(kept)] >= '5';
    d.digits.resize(size_t(kept));
    if (up) {
        int i = kept - 1;
        for (; i >= 0 && d.digits[size_t(i)] == '9'; --i)
            d.digits[size_t(i)] = '0';
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    stripTrailingZeros(d);
}

double toDouble(const Decimal& d)
{
    if (d.isZero())
        return 0.0;
    const std::string s = (d.negative ? "-" : "") + d.digits + "e"
        + std::to_string(d.point - int(d.digits.size()));
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

QString groupedDigits(const QString& whole, QChar separator)
{
    if (separator.isNull())
        return whole;
    QString out;
    const int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += whole[i];
    }
    return out;
}

// Fixed notation with exactly `decimals` places; the value is already rounded to them.
QString fixedText(const Decimal& d, int decimals, QChar separator)
{
    std::string whole, frac;
    for (int i = 0; i < d.point; ++i)
        whole += i < int(d.digits.size()) ? d.digits[size_t(i)] : '0';
    if (whole.empty())
        whole = "0";
    for (int i = d.point; i < d.point + decimals; ++i)
        frac += (i >= 0 && i < int(d.digits.size())) ? d.digits[size_t(i)] : '0';
    QString s = groupedDigits(QString::fromLatin1(whole.data(), qsizetype(whole.size())), separator);
    if (decimals > 0)
        s += QLatin1Char(',') + QString::fromLatin1(frac.data(), qsizetype(frac.size()));
    return d.negative ? QLatin1Char('-') + s : s;
}

// A typed number: optional minus, digits, at most one comma, at least one digit.
bool isStrictNumber(const QString& t, bool allowComma)
{
    int digits = 0, commas = 0;
    for (int i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u',' && allowComma)
            ++commas;
        else if (!(c == u'-' && i == 0))
            return false;
    }
    return digits > 0 && commas <= 1;
}

std::int64_t clampToInt64(__int128 v)
{
    constexpr auto hi = std::numeric_limits<std::int64_t>::max();
    constexpr auto lo = std::numeric_limits<std::int64_t>::min();
    return v > hi ? hi : v < lo ? lo : std::int64_t(v);
}

__int128 pow10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// q = n / 10^k with halves away from zero.
__int128 divRound(__int128 n, int k)
{
    if (k <= 0) {
        static const __int128 big = pow10(36);
        for (; k < 0; ++k) {
            if (n > big || n < -big)
                return n > 0 ? big : -big; // far beyond 64 bits; the caller clamps
            n *= 10;
        }
        return n;
    }
    if (k > 36)
        return 0; // every product we form is below 10^35
    const __int128 p = pow10(k);
    __int128 q = n / p;
    const __int128 r = n % p;
    if ((r < 0 ? -r : r) * 2 >= p)
        q += n < 0 ? -1 : 1;
    return q;
}

QString moneyText(std::int64_t units, int decimals, bool dropZeros, QChar separator)
{
    const bool negative = units < 0;
    const unsigned long long a = negative ? 0ULL - static_cast<unsigned long long>(units)
                                          : static_cast<unsigned long long>(units);
    QString s = groupedDigits(QString::number(a / Money::kScale), separator);
    QString frac = QStringLiteral("%1").arg(a % Money::kScale, 4, 10, QLatin1Char('0')).left(decimals);
    if (dropZeros)
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
    if (!frac.isEmpty())
        s += QLatin1Char(',') + frac;
    return negative && a != 0 ? QLatin1Char('-') + s : s;
}

const std::array<QString, 12> kMonthsGenitive = {
    QStringLiteral("января"), QStringLiteral("февраля"), QStringLiteral("марта"),
    QStringLiteral("апреля"), QStringLiteral("мая"), QStringLiteral("июня"),
    QStringLiteral("июля"), QStringLiteral("августа"), QStringLiteral("сентября"),
    QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря")};

// Bytes 0x80..0xFF of Windows-1251. 0x98 is unassigned; it maps to U+0098 as Windows does,
// so every byte survives a round trip.
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

char cp1251Byte(char32_t c)
{
    if (c < 0x80)
        return char(c);
    if (c >= 0x0410 && c <= 0x044F)
        return char(0xC0 + (c - 0x0410));
    for (size_t i = 0; i < 64; ++i) // the rest of the table sits in its first half
        if (kCp1251High[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

// ---- Numbers ---------------------------------------------------------------------------

QString general(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const Decimal d = decimalOf(v);
    if (d.isZero())
        return QStringLiteral("0");
    if (d.point >= -4 && d.point <= 15)
        return fixedText(d, std::max(0, int(d.digits.size()) - d.point), QChar());
    QString s = d.negative ? QStringLiteral("-") : QString();
    s += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1)
        s += QLatin1Char(',') + QString::fromLatin1(d.digits.data() + 1, qsizetype(d.digits.size() - 1));
    return s + QLatin1Char('E') + QString::number(d.point - 1);
}

QString fixed(double v, int decimals)
{
    Decimal d = decimalOf(v);
    roundAt(d, decimals);
    return fixedText(d, decimals, QChar());
}

QString grouped(double v, int decimals, QChar separator)
{
    Decimal d = decimalOf(v);
    roundAt(d, decimals);
    return fixedText(d, decimals, separator);
}

double roundHalfAway(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    Decimal d = decimalOf(v);
    roundAt(d, decimals);
    return toDouble(d);
}

std::int64_t roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding direction: halves to even
    if (r >= 9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(r);
}

Parsed<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {Parse::Empty, 0.0};
    if (!isStrictNumber(t, true))
        return {Parse::Invalid, 0.0};
    std::string s = t.toStdString();
    for (char& c : s)
        if (c == ',')
            c = '.';
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return {Parse::Invalid, 0.0};
    return {Parse::Value, v == 0 ? 0.0 : v};
}

Parsed<std::int64_t> parseInteger(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {Parse::Empty, 0};
    if (!isStrictNumber(t, false))
        return {Parse::Invalid, 0};
    const std::string s = t.toStdString();
    std::int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return {Parse::Invalid, 0};
    return {Parse::Value, v};
}

// ---- Money -----------------------------------------------------------------------------

Money Money::fromDouble(double v)
{
    Decimal d = decimalOf(v);
    roundAt(d, 4);
    __int128 n = 0;
    for (char c : d.digits)
        n = n * 10 + (c - '0');
    n = divRound(n, int(d.digits.size()) - d.point - 4);
    return Money(clampToInt64(d.negative ? -n : n));
}

Money Money::times(double factor) const
{
    const Decimal d = decimalOf(factor);
    __int128 f = 0;
    for (char c : d.digits)
        f = f * 10 + (c - '0');
    const __int128 product = __int128(units_) * (d.negative ? -f : f);
    return Money(clampToInt64(divRound(product, int(d.digits.size()) - d.point)));
}

Money Money::roundedToKopecks() const
{
    return Money(clampToInt64(divRound(units_, 2) * 100));
}

QString Money::general() const { return moneyText(units_, 4, true, QChar()); }
QString Money::fixed2() const { return moneyText(roundedToKopecks().units_, 2, false, QChar()); }
QString Money::grouped(QChar separator) const
{
    return moneyText(roundedToKopecks().units_, 2, false, separator);
}

Parsed<Money> parseMoney(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {Parse::Empty, Money()};
    if (!isStrictNumber(t, true))
        return {Parse::Invalid, Money()};
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QString body = negative ? t.mid(1) : t;
    const qsizetype comma = body.indexOf(QLatin1Char(','));
    QString whole = comma < 0 ? body : body.left(comma);
    // A fifth decimal decides the rounding; further ones cannot change it.
    const QString frac = comma < 0 ? QString() : body.mid(comma + 1, 5);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() > 14) // beyond what ten-thousandths in 64 bits can count
        return {Parse::Invalid, Money()};
    __int128 n = 0;
    for (const QChar c : whole + frac)
        n = n * 10 + (c.unicode() - u'0');
    n = divRound(n, int(frac.size()) - 4);
    return {Parse::Value, Money::fromUnits(clampToInt64(negative ? -n : n))};
}

// ---- Dates -----------------------------------------------------------------------------

QString date(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QDate parseDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{2})\\.([0-9]{2})\\.([0-9]{4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() ? d : QDate();
}

QString monthGenitive(int month)
{
    return month >= 1 && month <= 12 ? kMonthsGenitive[size_t(month - 1)] : QString();
}

QString dateInWords(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1 %2 %3 г.").arg(d.day()).arg(monthGenitive(d.month())).arg(d.year());
}

// ---- Export files ----------------------------------------------------------------------

QByteArray toCp1251(const QString& s)
{
    // Written through a pointer: export files run to tens of megabytes.
    QByteArray out(s.size(), Qt::Uninitialized);
    char* o = out.data();
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (c < 0x80) {
            *o++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            c = QChar::surrogateToUcs4(char16_t(c), p[i + 1]);
            ++i;
        }
        *o++ = cp1251Byte(c);
    }
    out.truncate(o - out.constData());
    return out;
}

QString fromCp1251(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        out += QChar(u < 0x80 ? char16_t(u) : kCp1251High[u - 0x80]);
    }
    return out;
}

QString joinLines(const QStringList& lines) { return lines.join(QLatin1String(kCrLf)); }

void appendXml(QString& out, QStringView s, bool quote)
{
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    qsizetype plain = 0; // start of the run of characters copied as they are
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x20 && c != u'&' && c != u'<' && c != u'>' && (c != u'"' || !quote))
            continue;
        if (c < 0x20 && (c == u'\t' || c == u'\n' || c == u'\r'))
            continue;
        out.append(s.mid(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: break; // a control character XML 1.0 forbids is dropped
        }
    }
    out.append(s.mid(plain));
}

QString xmlText(const QString& s)
{
    QString out;
    out.reserve(s.size());
    appendXml(out, s, false);
    return out;
}

QString xmlAttribute(const QString& s)
{
    QString out;
    out.reserve(s.size());
    appendXml(out, s, true);
    return out;
}

} // namespace vlt::text
