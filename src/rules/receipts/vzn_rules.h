#pragma once
// Rules of the receipts tab: what a kind of insurance fixes for the policy paid, the amount
// as the receipt shows it, and the controls of the receipt replaced.
#include <QDate>
#include <QString>

#include <optional>

namespace vlt::calc::vzn {

// The policy series a kind writes into Edit43 (the user may still change it) and the number
// of characters its policy number must have (PolisNumLen).
struct Kind {
    QString series;
    int length = 0;
    bool operator==(const Kind&) const = default;
};
// By position in CB_VidStrah; prefixOrg is the subdivision's series prefix. None outside
// the list (no kind chosen).
std::optional<Kind> kindOf(int position, const QString& prefixOrg);

// LabelVzn for the typed amount: two decimals, thousands grouped, " руб.". An empty or
// unreadable amount ("1,2,3", ",") shows nothing, so that no stale amount is saved.
QString shownAmount(const QString& amount);

// The number and date of the receipt replaced, after the duplicate box changed.
struct Duplicate {
    bool enabled = false;            // Label76, Edit17, Label81, DBDateTimeVznPred
    bool clearNumber = false;        // Edit17 emptied
    std::optional<QDate> date;       // DBDateTimeVznPred reset
    bool operator==(const Duplicate&) const = default;
};
Duplicate duplicate(bool ticked);

} // namespace vlt::calc::vzn
