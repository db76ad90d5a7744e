#include "rules/saving/number_match.h"

namespace vlt::saving {

std::optional<NumberRange> candidateRange(const QString& number)
{
    int n = 0;
    // Only ASCII characters that are not letters are certain to fold to themselves alone.
    while (n < number.size() && number[n].unicode() < 0x80 && !number[n].isLetter())
        ++n;
    if (n == 0)
        return std::nullopt;
    const QString prefix = number.left(n);
    QString high = prefix;
    // The last character is ASCII below DEL, so its successor is still a plain character.
    high[n - 1] = QChar(high[n - 1].unicode() + 1);
    return NumberRange{prefix, high};
}

QString sameNumberCondition(bool ranged)
{
    // An empty edit matches a row whose column was left empty, whether stored as '' or NULL.
    QString sql = QStringLiteral("ifnull(Seriya, '') = :pDS_Ser COLLATE UNOCASE"
                                 " AND ifnull(Num, '') = :pDS_Num COLLATE UNOCASE AND Del = 0");
    if (ranged)
        sql.prepend(QStringLiteral("Num >= :pDS_Low AND Num < :pDS_High AND "));
    return sql;
}

} // namespace vlt::saving
