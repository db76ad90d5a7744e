#pragma once
// How the save finds a contract or receipt of the same series and number: both compared
// without regard to case (Cyrillic included), a marked row never matching.
#include <QString>

#include <optional>

namespace vlt::saving {

// Stored numbers equal to `number` without regard to case all start with the part of it that
// no case folding changes (digits, blanks, punctuation). Numbers of the range [low, high)
// hold every such candidate, so the `Num` index serves the search; none when the number
// starts with a letter or is empty, and the whole table must be read.
struct NumberRange {
    QString low;
    QString high;
};
std::optional<NumberRange> candidateRange(const QString& number);

// The condition on a table's Seriya, Num and Del for the parameters :pDS_Ser and :pDS_Num,
// and, when `ranged`, :pDS_Low and :pDS_High of candidateRange.
QString sameNumberCondition(bool ranged);

} // namespace vlt::saving
