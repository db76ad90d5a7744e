#include "rules/exchange/export_docs.h"

#include "platform/text.h"

namespace vlt::exchange {

QString isoDate(const QDate& d)
{
    static const QDate dayZero(1899, 12, 30);
    return (d.isValid() ? d : dayZero).toString(QStringLiteral("yyyy-MM-dd"));
}

QString isoDateMinute(const QDate& d, const QTime& t)
{
    const QTime hm = t.isValid() ? t : QTime(0, 0);
    return isoDate(d) + QLatin1Char('T') + hm.toString(QStringLiteral("HH:mm")) + QLatin1String(":00");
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
