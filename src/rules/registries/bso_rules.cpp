#include "rules/registries/bso_rules.h"

namespace vlt::rules::bso {

namespace {

std::optional<qint64> value(const QString& digits)
{
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return digits.toLongLong();
}

} // namespace

std::optional<qint64> count(const QString& first, const QString& last)
{
    const auto f = value(first), l = value(last);
    if (!f || !l)
        return std::nullopt;
    return *l - *f + 1;
}

QString number(const QString& firstTyped, qint64 i)
{
    const QString n = QString::number(firstTyped.toLongLong() + i);
    return n.size() >= firstTyped.size() ? n : QString(firstTyped.size() - n.size(), QLatin1Char('0')) + n;
}

bool kindAllowed(int kind) { return kind != 2 && kind != 3; }

QString series(const QString& orgPrefix, const QString& kindPrefix)
{
    return orgPrefix + QLatin1Char('/') + kindPrefix;
}

QString largeRangeQuestion(qint64 count)
{
    return QStringLiteral("Диапазон содержит %1 бланков. Вы действительно хотите его сохранить?").arg(count);
}

} // namespace vlt::rules::bso
