#include "rules/printing/report_fill.h"

#include <stdexcept>

namespace vlt::printing {

const ItemFill* fillOf(const ItemFills& fills, const QString& name)
{
    for (const ItemFill& f : fills)
        if (f.name == name)
            return &f;
    return nullptr;
}

text::Money amountValue(const QString& shown)
{
    const text::Parsed<text::Money> m = text::parseMoney(shown);
    if (!m.ok())
        throw std::invalid_argument(QStringLiteral("\"%1\" не является числом").arg(shown).toStdString());
    return m.value;
}

QString printedAmount(const QString& shown)
{
    return amountValue(shown).grouped();
}

DateCells dateCells(const QDate& d)
{
    if (!d.isValid())
        return {};
    return {QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')), QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')),
            QString::number(d.year())};
}

} // namespace vlt::printing
