#pragma once
// The blanks directory's arithmetic: the count of a range, the text of each blank number
// (as wide as the first number was typed), the kinds a range may be entered for.
#include <QString>

#include <optional>

namespace vlt::rules::bso {

// last - first + 1 when both are filled with digits (0 or less for a range typed backwards);
// none when either is empty or is not a number of at most 18 digits.
std::optional<qint64> count(const QString& first, const QString& last);

// The i-th blank of a range whose first number was typed as firstTyped: F + i in decimal,
// padded with "0" to the typed width ("000123" -> "000124"; "99" -> "100").
QString number(const QString& firstTyped, qint64 i);

// Cargo (2) and DAGO (3) policies are not numbered from blanks.
bool kindAllowed(int kind);

// The series proposed for a kind: the subdivision's prefix, "/", the kind's prefix.
QString series(const QString& orgPrefix, const QString& kindPrefix);

// A range above this many blanks asks before it is written.
constexpr qint64 kConfirmAbove = 10000;

inline const QString kKindRefused =
    QStringLiteral("Ввод диапазона БСО возможен только для полисов КАСКО, ВЗР, НС, АВИА и РЖД!");
inline const QString kNoRange = QStringLiteral("Не введен диапазон БСО!");
inline const QString kNoSeries = QStringLiteral("Не введена серия БСО!");
inline const QString kDeleteQuestion = QStringLiteral("Вы действительно хотите удалить текущий диапазон БСО?");
QString largeRangeQuestion(qint64 count);

} // namespace vlt::rules::bso
