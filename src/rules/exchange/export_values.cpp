#include "rules/exchange/export_docs.h"

#include "platform/text.h"

namespace vlt::exchange {

namespace {

void digits(QString& out, int v, int width)
{
    char16_t buf[8];
    for (int i = width - 1; i >= 0; --i, v /= 10)
        buf[i] = char16_t(u'0' + v % 10);
    out.append(QStringView(buf, width));
}

} // namespace

// Formatted by hand: a document carries a dozen dates per contract, and QDate::toString goes
// through the calendar and the locale for each.
QString isoDate(const QDate& d)
{
    int y = 1899, m = 12, day = 30;
    if (d.isValid())
        d.getDate(&y, &m, &day);
    QString s;
    s.reserve(10);
    digits(s, y, 4);
    s += QLatin1Char('-');
    digits(s, m, 2);
    s += QLatin1Char('-');
    digits(s, day, 2);
    return s;
}

QString isoDateMinute(const QDate& d, const QTime& t)
{
    const QTime hm = t.isValid() ? t : QTime(0, 0);
    QString s = isoDate(d);
    s += QLatin1Char('T');
    digits(s, hm.hour(), 2);
    s += QLatin1Char(':');
    digits(s, hm.minute(), 2);
    s += QLatin1String(":00");
    return s;
}

QString amount(const Num& v)
{
    if (!v)
        return {};
    QString s = text::general(*v);
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

QString sum2(double v)
{
    const QString shown = text::general(v);
    if (shown.contains(QLatin1Char('E')))
        return shown.contains(QLatin1String("E-")) ? QStringLiteral("0") : shown;
    const bool negative = shown.startsWith(QLatin1Char('-'));
    const QString body = negative ? shown.mid(1) : shown;
    const qsizetype comma = body.indexOf(QLatin1Char(','));
    if (comma < 0 || body.size() - comma - 1 <= 2)
        return shown;
    const QString whole = body.left(comma);
    const QString frac = body.mid(comma + 1);
    qint64 cents = whole.toLongLong() * 100 + frac.left(2).toLongLong();
    const QChar next = frac.at(2);
    bool beyond = false;
    for (qsizetype i = 3; i < frac.size(); ++i)
        beyond = beyond || frac.at(i) != QLatin1Char('0');
    if (next > QLatin1Char('5') || (next == QLatin1Char('5') && (beyond || cents % 2 != 0)))
        ++cents;
    return text::general((negative ? -double(cents) : double(cents)) / 100.0);
}

QByteArray fileBytes(const QString& text)
{
    QByteArray bytes = text::toCp1251(text);
    bytes += text::kCrLf;
    return bytes;
}

} // namespace vlt::exchange
