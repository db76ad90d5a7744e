#pragma once
// The contracts journal's listings: one statement per kind of contract (VidDS.Kod), the
// columns that depend on the kind, the search condition and the marker of the contract sign.
// Statements take the period as ISO dates (:pDateNach, :pDateKon) and the search text as a
// bound prefix pattern (:pSearch); nothing typed by the user ever becomes statement text.
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace vlt::rules::journal {

// Kinds of contract as VidDS keys.
enum Kind { KASKO = 1, Cargo = 2, DAGO = 3, VZR = 4, NS = 5, AVIA = 6, RJD = 7, Receipts = 8 };

// The search field of ComboBox3.
enum class SearchField { Number = 0, Holder = 1 };

struct Listing {
    QString table;        // the kind's contract table
    QString holderField;  // the policyholder's name column of the listing
    QString col7Field, col7Title;
    QString col8Field, col8Title;
};

// The kind's listing; none for the cargo kind, which has no table, and for unknown kinds.
std::optional<Listing> listing(int kind);

// The whole statement of a kind's listing, ordered by Kod; with search, the rows whose field
// starts with :pSearch. A kind without search (NS, AVIA, RJD) ignores the request.
QString statement(int kind, std::optional<SearchField> search = std::nullopt);
// What the journal's grid reads: the listing without its order (the grid reads it in pages on
// Kod, or on a column and Kod), the statement that counts the same rows, and the values of
// the search's parameters (the period's :pDateNach and :pDateKon are the caller's). A prefix
// search takes the range of an indexed key instead of the prefix match where the range gives
// the same rows: the number when the text has no letters with case, the policyholder's
// FIOOrder (holderKeyed: the database has it) when the text holds no letters but ASCII and
// Russian; the prefix match otherwise. None for the cargo kind.
// The number's index serves a prefix that few numbers start with; one that most do ("0") is
// read quicker in the order of Kod. probeSql counts the numbers in the range up to
// kIndexedAtMost; at that many, list again with indexed false. (The policyholder's range
// always pays: the contracts are then found through their counterparty's index.)
struct ListingQuery {
    QString sql;
    QString countSql;
    QVariantMap params;
    QString probeSql; // empty: no index range in the statement
};
constexpr int kIndexedAtMost = 2000;
std::optional<ListingQuery> listingQuery(int kind, std::optional<SearchField> search, const QString& typed,
                                         bool holderKeyed, bool indexed = true);
// Whether the kind can be searched at all.
bool searchable(int kind);

// The bound value of :pSearch for a typed text: lower case (the statement folds the column
// the same way, so Cyrillic case is ignored), with \, % and _ escaped so that they match
// themselves, followed by the "%" of a prefix match.
QString prefixPattern(const QString& typed);

// The letter of the "Пр" column for PriznakDog (0 new, 1 prolongation, other change of
// terms); shown only while the kind is below VZR.
enum class MarkerColor { Green, Desktop, Red };
struct Marker {
    QString letter;
    MarkerColor color = MarkerColor::Red;
};
std::optional<Marker> marker(int kind, const QVariant& priznakDog);

// The period put back when a date of the journal is missing.
// Asked before a saved contract is changed, by the tab's change command and the journal's.
inline const QString kChangeQuestion = QStringLiteral(
    "Внимание! При изменении договора, будет изменена дата выдачи полиса (квитанции) на текущую дату.\nПродолжить?");
inline const QString kDefaultPeriodStart = QStringLiteral("2013-01-01");
inline const QString kDefaultPeriodEnd = QStringLiteral("2016-12-31");

// The contract table of a kind, empty for the cargo kind.
QString tableOf(int kind);

} // namespace vlt::rules::journal
