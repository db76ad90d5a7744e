#include "rules/registries/journal_rules.h"

#include <QStringList>

namespace vlt::rules::journal {

namespace {

struct KindListing {
    int kind;
    const char* table;
    // the columns after Kind's own Kod, Seriya, Num, Date, NameDS, Kontragent
    const char* columns;
    const char* joins;
    const char* holder;
    const char* searchHolder; // the column searched for "Страхователь"; null: no search
    const char *c7, *t7, *c8, *t8;
};

// Every column is named apart, so a table taken twice (t1, t2) never gives two fields of
// one name, and every contract column is taken from the kind's own table.
const KindListing kListings[] = {
    {KASKO, "DogovorKASKO", "t1.FIO AS t1_FIO, t2.FIO AS t2_FIO, ZTS.TS AS TS, T.StrahPrem AS StrahPrem, T.PriznakDog AS PriznakDog",
     "LEFT JOIN Kontragent AS t1 ON T.Kontragent=t1.Kod LEFT JOIN Kontragent AS t2 ON T.Vigodopriobretatel=t2.Kod "
     "LEFT JOIN ZTS ON T.Object=ZTS.Kod",
     "t1_FIO", "t1.FIO", "t2_FIO", "Выгодоприобретатель", "TS", "Объект страхования"},
    {DAGO, "DogovorDAGO", "Kontragent.FIO AS FIO, T.StrahSum AS StrahSum, ZTS.TS AS TS, T.StrahPrem AS StrahPrem, T.PriznakDog AS PriznakDog",
     "LEFT JOIN Kontragent ON T.Kontragent=Kontragent.Kod LEFT JOIN ZTS ON T.Object=ZTS.Kod",
     "FIO", "Kontragent.FIO", "StrahSum", "Страховая суииа", "TS", "Объект страхования"},
    {VZR, "DogovorVZR", "Kontragent.FIO AS FIO, VZRTer.Ter AS Ter, T.Dni AS Dni, T.StrahPrem AS StrahPrem",
     "LEFT JOIN Kontragent ON T.Kontragent=Kontragent.Kod LEFT JOIN VZRTer ON T.Territoriya=VZRTer.Kod",
     "FIO", "Kontragent.FIO", "Ter", "Территория", "Dni", "Количество дней"},
    {NS, "DogovorNS", "t1.FIO AS t1_FIO, t2.FIO AS t2_FIO, T.StrahSum AS StrahSum, T.StrahPrem AS StrahPrem",
     "LEFT JOIN Kontragent AS t1 ON T.Kontragent=t1.Kod LEFT JOIN Kontragent AS t2 ON T.Vigodopriobretatel=t2.Kod",
     "t1_FIO", nullptr, "t2_FIO", "Выгодоприобретатель", "StrahSum", "Страховая суииа"},
    {AVIA, "DogovorAVIA", "t1.FIO AS t1_FIO, t2.FIO AS t2_FIO, T.SSumDeath AS SSumDeath, T.StrahPrem AS StrahPrem",
     "LEFT JOIN Kontragent AS t1 ON T.Kontragent=t1.Kod LEFT JOIN Kontragent AS t2 ON T.Zastr=t2.Kod",
     "t1_FIO", nullptr, "t2_FIO", "Застрахованное лицо", "SSumDeath", "Страховая суииа"},
    {RJD, "DogovorRJD", "t1.FIO AS t1_FIO, t2.FIO AS t2_FIO, T.SSumDeath AS SSumDeath, T.StrahPrem AS StrahPrem",
     "LEFT JOIN Kontragent AS t1 ON T.Kontragent=t1.Kod LEFT JOIN Kontragent AS t2 ON T.Zastr=t2.Kod",
     "t1_FIO", nullptr, "t2_FIO", "Застрахованное лицо", "SSumDeath", "Страховая суииа"},
    {Receipts, "Vznos", "Kontragent.FIO AS FIO, T.SerDS AS SerDS, T.NumDS AS NumDS, T.StrahPrem AS StrahPrem",
     "LEFT JOIN Kontragent ON T.Kontragent=Kontragent.Kod",
     "FIO", "Kontragent.FIO", "SerDS", "Серия полиса", "NumDS", "Номер полиса"},
};

const KindListing* listingOf(int kind)
{
    for (const KindListing& s : kListings)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

} // namespace

std::optional<Listing> listing(int kind)
{
    const KindListing* s = listingOf(kind);
    if (!s)
        return std::nullopt;
    return Listing{QString::fromLatin1(s->table), QString::fromLatin1(s->holder), QString::fromLatin1(s->c7),
                   QString::fromUtf8(s->t7), QString::fromLatin1(s->c8), QString::fromUtf8(s->t8)};
}

QString tableOf(int kind)
{
    const KindListing* s = listingOf(kind);
    return s ? QString::fromLatin1(s->table) : QString();
}

bool searchable(int kind)
{
    const KindListing* s = listingOf(kind);
    return s && s->searchHolder;
}

namespace {

// What a prefix condition can use beside the exact LIKE: the range of an index, when the text
// folds the way the indexed key does (FIOOrder: ASCII and Russian letters; a number's own
// text: no letters with case at all).
bool foldsLikeKey(const QString& typed, bool caseless)
{
    for (const QChar c : typed) {
        const bool uncased = c.toLower() == c && c.toUpper() == c;
        if (uncased)
            continue;
        if (caseless)
            return false;
        const char16_t u = c.unicode();
        const bool russian = (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
        if (u >= 0x80 && !russian)
            return false;
    }
    return true;
}

QString selectBody(const KindListing& s)
{
    return QStringLiteral("SELECT T.Kod AS Kod, T.Seriya AS Seriya, T.Num AS Num, T.Date AS Date, "
                          "VidDS.NameDS AS NameDS, T.Kontragent AS Kontragent, %1\n"
                          "FROM %2 AS T LEFT JOIN VidDS ON T.Vid=VidDS.Kod %3\n")
        .arg(QLatin1String(s.columns), QLatin1String(s.table), QLatin1String(s.joins));
}

const QString kPeriod = QStringLiteral("WHERE T.Del=0 AND T.Date>=:pDateNach AND T.Date<=:pDateKon");

QString searchColumn(const KindListing& s, SearchField field)
{
    return field == SearchField::Number ? QStringLiteral("T.Num") : QLatin1String(s.searchHolder);
}

QString likeCondition(const KindListing& s, SearchField field)
{
    return QStringLiteral(" AND ulower(%1) LIKE :pSearch ESCAPE '\\'").arg(searchColumn(s, field));
}

} // namespace

QString statement(int kind, std::optional<SearchField> search)
{
    const KindListing* s = listingOf(kind);
    if (!s)
        return {};
    QString sql = selectBody(*s) + kPeriod;
    if (search && s->searchHolder)
        sql += likeCondition(*s, *search);
    sql += QStringLiteral("\nORDER BY T.Kod");
    return sql;
}

std::optional<ListingQuery> listingQuery(int kind, std::optional<SearchField> search, const QString& typed,
                                         bool holderKeyed, bool indexed)
{
    const KindListing* s = listingOf(kind);
    if (!s)
        return std::nullopt;
    ListingQuery q;
    QString where = kPeriod;
    QString countFrom = QStringLiteral("FROM %1 AS T ").arg(QLatin1String(s->table));
    if (search && s->searchHolder && !typed.isEmpty()) {
        const bool byNumber = *search == SearchField::Number;
        if (foldsLikeKey(typed, byNumber) && (byNumber || holderKeyed)) {
            // The range holds exactly the texts the prefix match would take: no LIKE per row.
            // Unindexed ("+"), the comparison still beats folding every row's text.
            const QString key = byNumber ? searchColumn(*s, *search) : searchColumn(*s, *search) + QStringLiteral("Order");
            where += QStringLiteral(" AND %1%2 >= :pFrom AND %1%2 < :pTo").arg(indexed ? QString() : QStringLiteral("+"), key);
            if (byNumber && indexed)
                q.probeSql = QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE Num >= :pFrom AND Num < :pTo LIMIT %2)")
                                 .arg(QLatin1String(s->table))
                                 .arg(kIndexedAtMost);
            const QString from = byNumber ? typed : typed.toLower();
            q.params.insert(QStringLiteral("pFrom"), from);
            // Past every text that starts with from: the last code point sorts above all.
            q.params.insert(QStringLiteral("pTo"), from + QString::fromUcs4(U"\U0010FFFF"));
        } else {
            where += likeCondition(*s, *search);
            q.params.insert(QStringLiteral("pSearch"), prefixPattern(typed));
        }
        if (!byNumber) {
            const QString alias = QString(QLatin1String(s->searchHolder)).section(QLatin1Char('.'), 0, 0);
            countFrom += QStringLiteral("LEFT JOIN Kontragent%1 ON T.Kontragent=%2.Kod ")
                             .arg(alias == QLatin1String("Kontragent") ? QString() : QStringLiteral(" AS ") + alias, alias);
        }
    }
    q.sql = selectBody(*s) + where;
    q.countSql = QStringLiteral("SELECT count(*) ") + countFrom + where;
    return q;
}

QString prefixPattern(const QString& typed)
{
    QString out;
    out.reserve(typed.size() + 4);
    for (const QChar c : typed.toLower()) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}

std::optional<Marker> marker(int kind, const QVariant& priznakDog)
{
    if (kind >= VZR)
        return std::nullopt;
    const int p = priznakDog.isValid() && !priznakDog.isNull() ? priznakDog.toInt() : -1;
    if (p == 0)
        return Marker{QStringLiteral("Н"), MarkerColor::Green};
    if (p == 1)
        return Marker{QStringLiteral("П"), MarkerColor::Desktop};
    return Marker{QStringLiteral("И"), MarkerColor::Red};
}

} // namespace vlt::rules::journal
