#include "rules/exchange/export_rules.h"

namespace vlt::exchange {

namespace {

bool safePart(const QString& s)
{
    if (s.contains(QLatin1Char('/')) || s.contains(QLatin1Char('\\')) || s.contains(QLatin1String("..")))
        return false;
    for (QChar c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

} // namespace

QString kindWord(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("KASKO");
    case 4: return QStringLiteral("VZR");
    case 8: return QStringLiteral("VZNOS");
    default: return {};
    }
}

FileName exportFileName(const NameParts& p)
{
    const QString word = kindWord(p.kind);
    if (word.isEmpty())
        return {{}, QStringLiteral("неизвестный вид выгрузки")};
    const QString tail = QLatin1Char('_') + p.computer + QLatin1Char('_') + QString::number(p.version)
        + QLatin1String(".xml");
    for (const QString* part : {&p.agentCode, &p.num, &p.computer})
        if (!safePart(*part))
            return {{}, QStringLiteral("недопустимые символы в имени файла выгрузки: ") + *part};
    if (!p.num.isEmpty())
        return {p.agentCode + word + QLatin1Char('_') + p.num + tail, {}};
    return {p.agentCode + word + p.at.toString(QStringLiteral("yyyyMMdd_HHmm")) + tail, {}};
}

FileName freeExportFileName(NameParts parts, const std::function<bool(const QString&)>& exists)
{
    FileName f = exportFileName(parts);
    if (!parts.num.isEmpty() || !f.error.isEmpty())
        return f;
    // A day of minutes is more than any workstation exports.
    for (int i = 0; i < 24 * 60 && exists(f.name); ++i) {
        parts.at = parts.at.addSecs(60);
        f = exportFileName(parts);
    }
    return f;
}

bool reminderDue(bool sendEveryContract, int markedRows, const QDate& lastPeriodEnd, const QDateTime& now)
{
    if (sendEveryContract)
        return markedRows > 0;
    return !lastPeriodEnd.isValid() || lastPeriodEnd.daysTo(now.date()) > 4;
}

} // namespace vlt::exchange
