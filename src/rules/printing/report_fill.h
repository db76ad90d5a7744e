#pragma once
// The fill of a report form as plain data: each named item's text and whether it prints.
// Rules return fills; a form applies one to its layout (printing/form_fill.h).
#include "platform/text.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vlt::printing {

struct ItemFill {
    QString name;
    QString text;
    bool printed = true;
    bool operator==(const ItemFill&) const = default;
};
using ItemFills = QList<ItemFill>;

// The fill of that item, or nullptr.
const ItemFill* fillOf(const ItemFills& fills, const QString& name);

// An amount as the policies print it: two decimals, thousands grouped, decimal comma. A text
// that is not a number throws std::invalid_argument naming it.
QString printedAmount(const QString& shown);
// The same amount as money, for the words.
text::Money amountValue(const QString& shown);

// A date's boxes: day and month with a leading zero, the four-digit year; empty for none.
struct DateCells {
    QString day, month, year;
};
DateCells dateCells(const QDate& d);

} // namespace vlt::printing
