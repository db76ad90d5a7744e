#include "platform/data/table_pages.h"

#include "platform/errors.h"

#include <QSqlError>

#include <algorithm>
#include <cstring>

namespace vlt::data {

namespace {

constexpr int kHeadRows = 32;     // read when a table is opened
constexpr int kPageBefore = 16;   // a page around a row that is asked for
constexpr int kPageAfter = 112;
constexpr int kCacheRows = 4096;  // rows kept in memory per table dataset
constexpr int kInChunk = 500;
constexpr int kWalkPerRow = 64;   // rows a search walks in the listed order per row it wants
constexpr int kMaxHead = 32768;   // past this, every key is read
constexpr int kWindowBefore = 64; // keys read before a place found by counting (a view
constexpr int kWindowAfter = 128; // scrolled to it shows the row near its bottom or top)
constexpr int kWindowReach = 4096; // a view scrolling this far from the run extends it
constexpr int kMarkStep = 16384;  // rows between two marks of an indexed order
// Places of a short part's terms read at most: past this the part is common, and a walk in
// the listed order fills a page at once (a part in one row of 32 or more).
constexpr int kRarePlaces = 32768;
// Rows of a search sorted by their keys at most (each computes its key, about 10 us for a
// generated one): past this a walk or a read of the key's index in order is quicker.
constexpr int kRareSorted = 1024;
constexpr int kFewMatches = 256; // matches of a text index sorted without a walk first

QString placeholders(int n)
{
    QString s;
    s.reserve(n * 2);
    for (int i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

// SQLite's order of two values of a column without a collation: NULL, numbers, text (its
// UTF-8 bytes), blobs.
int sqlCompare(const QVariant& a, const QVariant& b)
{
    const auto kind = [](const QVariant& v) {
        if (!v.isValid() || v.isNull())
            return 0;
        switch (v.typeId()) {
        case QMetaType::QString:
            return 2;
        case QMetaType::QByteArray:
            return 3;
        default:
            return 1;
        }
    };
    const int ka = kind(a), kb = kind(b);
    if (ka != kb)
        return ka < kb ? -1 : 1;
    switch (ka) {
    case 0:
        return 0;
    case 1:
        if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : x > y ? 1 : 0;
        } else {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : x > y ? 1 : 0;
        }
    case 2: {
        const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
        const int c = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
        return c != 0 ? (c < 0 ? -1 : 1) : x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
    }
    default: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        const int c = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
        return c != 0 ? (c < 0 ? -1 : 1) : x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
    }
    }
}

} // namespace

QVariant readValue(const QSqlQuery& q, int i) { return q.isNull(i) ? QVariant() : q.value(i); }

TablePages::TablePages(const QPointer<Connection>& connection, std::function<Source()> source)
    : conn_(connection), source_(std::move(source))
{
}

void TablePages::setTable(const QString& table, const QStringList& columns)
{
    table_ = table;
    columns_ = columns;
    // Every row read names the columns: a contract row has more than a hundred of them.
    QStringList quoted{QStringLiteral("rowid")};
    for (const QString& c : columns_)
        quoted << quoteName(c);
    selectList_ = quoted.join(QStringLiteral(", "));
    tableCount_.reset();
    reset();
}

void TablePages::reset()
{
    headLimit_ = kHeadRows;
    head_.clear();
    headValid_ = false;
    headComplete_ = false;
    keys_.reset();
    window_.reset();
    count_.reset();
    rare_.reset();
    cache_.clear();
}

QSqlQuery& TablePages::select(const QString& sql, const QVariantList& binds) const
{
    if (!conn_ || !conn_->isOpen())
        throw Error(QStringLiteral("Нет соединения с базой данных"));
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        if (statements_.size() >= 32)
            statements_.clear();
        auto q = std::make_unique<QSqlQuery>(conn_->database());
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            throw databaseError(q->lastError(), conn_->path());
        it = statements_.emplace(sql, std::move(q)).first;
    }
    QSqlQuery& q = *it->second;
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
    if (!q.exec()) {
        const auto e = q.lastError();
        q.finish();
        throw databaseError(e, conn_->path());
    }
    return q;
}

std::optional<qint64> TablePages::firstKey(const QString& sql, const QVariantList& binds) const
{
    QSqlQuery& q = select(sql, binds);
    Finished done{q};
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

void TablePages::ensureHead() const
{
    if (!headValid_)
        readHead();
}

void TablePages::readHead() const
{
    const Source s = source_();
    const int limit = std::max(headLimit_, kHeadRows);
    std::vector<qint64> keys;
    if (s.where.isEmpty()) {
        const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectList_, quoteName(table_)) + s.order
            + QStringLiteral(" LIMIT %1").arg(limit);
        QSqlQuery& q = select(sql, s.binds);
        Finished done{q};
        if (cache_.size() > kCacheRows)
            cache_.clear();
        const int n = int(columns_.size());
        while (q.next()) {
            const qint64 key = q.value(0).toLongLong();
            if (int(keys.size()) < kHeadRows) {
                Row r(n);
                for (int i = 0; i < n; ++i)
                    r[i] = readValue(q, i + 1);
                cache_.insert(key, r);
            }
            keys.push_back(key);
        }
    } else {
        // A search as you type reads the keys of its first page only: counting every match
        // is left to whoever asks for the count.
        keys = filteredKeys(s, limit);
        std::vector<qint64> missing;
        for (size_t i = 0; i < keys.size() && i < size_t(kHeadRows); ++i)
            if (!cache_.contains(keys[i]))
                missing.push_back(keys[i]);
        fetchRows(missing);
    }
    head_ = std::move(keys);
    headFiltered_ = !s.where.isEmpty();
    headValid_ = true;
    headComplete_ = int(head_.size()) < limit;
    if (headComplete_)
        count_ = int(head_.size());
}

std::vector<qint64> TablePages::keysOf(const QString& sql, const QVariantList& binds) const
{
    QSqlQuery& q = select(sql, binds);
    Finished done{q};
    std::vector<qint64> keys;
    while (q.next())
        keys.push_back(q.value(0).toLongLong());
    return keys;
}

std::vector<qint64> TablePages::filteredKeys(const Source& s, int limit) const
{
    const QString tail = QStringLiteral(" LIMIT %1").arg(limit);
    // In the table's own order the text index gives the keys straight away.
    if (!s.textIndex.isEmpty() && s.rowidOrder)
        return keysOf(QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ? ORDER BY rowid").arg(quoteName(s.textIndex))
                          + tail,
                      {s.match});
    // In an indexed order, walk the rows as listed and stop at the page: quick while matches
    // are common. When a bounded walk does not fill the page the matches are few, and the
    // statement below finds and sorts them all.
    // A text index tells first whether its matches are few: then they are sorted at once and
    // the walk, which would read its rows for nothing, is left out.
    bool fewMatches = false;
    if (!s.textIndex.isEmpty() && !s.rowidOrder) {
        QSqlQuery& q = select(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %1 MATCH ? LIMIT %2)")
                                  .arg(quoteName(s.textIndex))
                                  .arg(kFewMatches),
                              {s.match});
        Finished done{q};
        fewMatches = q.next() && q.value(0).toInt() < kFewMatches;
    }
    // Sorted by the sorting key searched, the key's index is read in its order below: an
    // entry of it costs a fraction of a row.
    const bool keyRead = s.textIndex.isEmpty() && !s.keyIndex.isEmpty() && (s.orderIndexed || s.rowidOrder);
    if (s.orderIndexed && !s.rowidOrder && !s.filterColumns.isEmpty() && !fewMatches && !(keyRead && s.keyOrdered)) {
        QStringList cols{QStringLiteral("rowid AS k")};
        for (const QString& c : s.filterColumns)
            cols << quoteName(c);
        cols.removeDuplicates();
        const QString sql = QStringLiteral("SELECT k FROM (SELECT %1 FROM %2%3 LIMIT %4) AS %2")
                                .arg(cols.join(QStringLiteral(", ")), quoteName(table_), s.order)
                                .arg(qint64(limit) * kWalkPerRow)
            + s.plainWhere + tail;
        std::vector<qint64> keys = keysOf(sql, s.plainBinds);
        if (int(keys.size()) == limit)
            return keys;
    }
    // Without a text index (a part too short for it), the sorting key's index holds the
    // folded text of every row in a fraction of the table's pages: read in its order, it
    // stops at the page; in the table's order a walk of the first rows goes first, as
    // common parts fill the page there at once.
    if (keyRead) {
        if (s.rowidOrder) {
            std::vector<qint64> keys = keysOf(
                QStringLiteral("SELECT k FROM (SELECT rowid AS k, %1 FROM %2 ORDER BY rowid LIMIT %3) AS %2")
                        .arg(s.filterColumns.join(QStringLiteral(", ")), quoteName(table_))
                        .arg(qint64(limit) * kWalkPerRow)
                    + s.plainWhere + tail,
                s.plainBinds);
            if (int(keys.size()) == limit)
                return keys;
        } else if (s.keyOrdered) {
            // The same bounded walk on the key's index alone, in its order.
            const KeyOrder o = keyOrder(s);
            std::vector<qint64> keys = keysOf(
                QStringLiteral("SELECT k FROM (SELECT %1.rowid AS k, %2 FROM %3%4%5 LIMIT %6) AS %1")
                        .arg(quoteName(table_), s.sortKeys.value(0), o.from, o.where, o.order)
                        .arg(qint64(limit) * kWalkPerRow * 8)
                    + s.keyWhere + tail,
                o.binds + s.keyBinds);
            if (int(keys.size()) == limit)
                return keys;
        }
        // A walk that did not fill the page: a rare part, whose terms name its rows. Sorted,
        // each row named costs its sorting key, so many of them are left to the key's index.
        if (const Rare* r = rareRows(s); r && (s.rowidOrder || r->candidates <= kRareSorted))
            return rareKeys(s, *r, limit);
        const KeyOrder o = keyOrder(s);
        return keysOf(o.matches(s, table_) + tail, o.binds + s.keyBinds);
    }
    if (const Rare* r = rareRows(s))
        return rareKeys(s, *r, limit);
    return keysOf(QStringLiteral("SELECT rowid FROM %1").arg(quoteName(table_)) + s.where + s.order + tail, s.binds);
}

const TablePages::Rare* TablePages::rareRows(const Source& s) const
{
    if (s.termsTable.isEmpty() || s.plainWhere.isEmpty())
        return nullptr;
    if (!rare_) {
        Rare r;
        std::vector<qint64> docs;
        // The terms that begin with the part, as the index orders them (by their bytes):
        // their places are counted first, so a common part reads none of them out.
        const QString terms = QStringLiteral(" FROM temp.%1 WHERE term >= ? AND term < ? LIMIT ?").arg(quoteName(s.termsTable));
        const QVariantList binds{s.termsPart, s.termsPart + QStringLiteral("\U0010FFFF"), kRarePlaces};
        try {
            {
                QSqlQuery& q = select(QStringLiteral("SELECT count(*) FROM (SELECT 1") + terms + QLatin1Char(')'), binds);
                Finished done{q};
                r.rare = q.next() && q.value(0).toInt() < kRarePlaces;
            }
            if (r.rare) {
                QSqlQuery& q = select(QStringLiteral("SELECT doc") + terms, binds);
                Finished done{q};
                while (q.next())
                    docs.push_back(q.value(0).toLongLong());
            }
        } catch (const Error&) {
            // The terms' table went with a transaction rolled back: the rows are read instead.
            r.rare = false;
            docs.clear();
        }
        std::sort(docs.begin(), docs.end());
        docs.erase(std::unique(docs.begin(), docs.end()), docs.end());
        r.candidates = int(docs.size());
        QByteArray list = "[";
        for (size_t i = 0; i < docs.size(); ++i) {
            if (i)
                list += ',';
            list += QByteArray::number(docs[i]);
        }
        r.list = QString::fromLatin1(list + ']');
        rare_ = std::move(r);
    }
    return rare_->rare ? &*rare_ : nullptr;
}

TablePages::KeyOrder TablePages::keyOrder(const Source& s) const
{
    KeyOrder o;
    const QString index = quoteName(table_) + QStringLiteral(" INDEXED BY ") + quoteName(s.keyIndex);
    if (s.zonesTable.isEmpty()) {
        o.from = index;
        o.order = s.order;
        return o;
    }
    // Zones in order and each zone's keys in order are the keys in order: a zone is a key's
    // first three characters, and one of fewer is that key alone.
    const QString& key = s.sortKeys.value(0);
    o.from = QStringLiteral("%1 AS z CROSS JOIN ").arg(quoteName(s.zonesTable)) + index;
    o.where = QStringLiteral(" WHERE z.Letters & ? = ? AND %1 >= z.Zone AND %1 < CASE WHEN length(z.Zone) < 3 "
                             "THEN z.Zone || char(1) ELSE z.Zone || char(1114111) END")
                  .arg(key);
    o.order = QStringLiteral(" ORDER BY z.Zone%1, ").arg(s.sortDesc.value(0) ? QStringLiteral(" DESC") : QString())
        + s.order.mid(int(std::strlen(" ORDER BY ")));
    o.binds = QVariantList{s.zonesLetters, s.zonesLetters};
    return o;
}

QString TablePages::KeyOrder::matching(const Source& s) const
{
    return where.isEmpty() ? s.keyWhere : where + QStringLiteral(" AND ") + s.keyWhere.mid(int(std::strlen(" WHERE ")));
}

QString TablePages::KeyOrder::matches(const Source& s, const QString& table) const
{
    return QStringLiteral("SELECT %1.rowid FROM %2").arg(quoteName(table), from) + matching(s) + order;
}

QString TablePages::rareWhere(const Source& s, const Rare& r, QVariantList& binds)
{
    // The rows named are checked by the filter itself: the index folds some letters the
    // filter keeps apart.
    binds = QVariantList{r.list} + s.plainBinds;
    return QStringLiteral(" WHERE rowid IN (SELECT value FROM json_each(?)) AND (%1)").arg(s.plainWhere.mid(7));
}

std::vector<qint64> TablePages::rareKeys(const Source& s, const Rare& r, std::optional<int> limit) const
{
    if (!limit && r.keys)
        return *r.keys;
    QVariantList binds;
    std::vector<qint64> keys = keysOf(QStringLiteral("SELECT rowid FROM %1").arg(quoteName(table_)) + rareWhere(s, r, binds)
                                          + s.order + (limit ? QStringLiteral(" LIMIT %1").arg(*limit) : QString()),
                                      binds);
    if (!limit || int(keys.size()) < *limit)
        r.keys = keys;
    return keys;
}

int TablePages::countOf(const QString& where, const QVariantList& binds) const
{
    QSqlQuery& q = select(QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(table_)) + where, binds);
    Finished done{q};
    return q.next() ? q.value(0).toInt() : 0;
}

bool TablePages::countable(const Source& s)
{
    return s.where.isEmpty() && (s.rowidOrder || s.orderIndexed) && s.sortKeys.size() == s.sortDesc.size();
}

std::optional<QVariantList> TablePages::sortValues(const Source& s, qint64 key) const
{
    const QString cols = s.sortKeys.isEmpty() ? QStringLiteral("1") : s.sortKeys.join(QStringLiteral(", "));
    QSqlQuery& q = select(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols, quoteName(table_)), {key});
    Finished done{q};
    if (!q.next())
        return std::nullopt;
    QVariantList values;
    for (int i = 0; i < s.sortKeys.size(); ++i)
        values << readValue(q, i);
    return values;
}

// The rows on one side of a row in the listed order, as runs each of which an index serves
// as one range (an OR of them would not be), nearest first: rows equal on every key, by
// rowid; then those equal on all but the last key, beyond it on the last; and so on. NULL
// sorts below every value, as in ORDER BY.
std::vector<TablePages::Side> TablePages::sides(const Source& s, qint64 key, const QVariantList& values, bool before)
{
    std::vector<Side> out;
    const int n = int(s.sortKeys.size());
    for (int level = n; level >= 0; --level) {
        QStringList prefix;
        QVariantList binds;
        for (int i = 0; i < level; ++i) {
            if (values[i].isNull())
                prefix << s.sortKeys[i] + QStringLiteral(" IS NULL");
            else
                prefix << s.sortKeys[i] + QStringLiteral(" = ?"), binds << values[i];
        }
        const auto add = [&](const QString& cond, const QVariant& v) {
            Side side{QStringLiteral(" WHERE ") + (prefix + QStringList{cond}).join(QStringLiteral(" AND ")), binds};
            if (v.isValid())
                side.binds << v;
            out.push_back(side);
        };
        if (level == n) {
            add(before ? QStringLiteral("rowid < ?") : QStringLiteral("rowid > ?"), key);
            continue;
        }
        const QString& k = s.sortKeys[level];
        const QVariant& v = values[level];
        // Rows on this side hold lower values of the key.
        if (before != s.sortDesc[level]) {
            if (!v.isNull()) {
                add(k + QStringLiteral(" < ?"), v);
                add(k + QStringLiteral(" IS NULL"), {});
            }
        } else if (v.isNull()) {
            add(k + QStringLiteral(" IS NOT NULL"), {});
        } else {
            add(k + QStringLiteral(" > ?"), v);
        }
    }
    return out;
}

QString TablePages::sideOrder(const Source& s, bool before)
{
    QStringList order;
    for (int i = 0; i < s.sortKeys.size(); ++i)
        order << s.sortKeys[i] + (s.sortDesc[i] != before ? QStringLiteral(" DESC") : QString());
    order << (before ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
    return QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
}

std::vector<qint64> TablePages::keysBeside(const Source& s, qint64 key, const QVariantList& values, bool before,
                                           int n) const
{
    const QString tail = sideOrder(s, before) + QStringLiteral(" LIMIT ?");
    std::vector<qint64> keys;
    for (const Side& side : sides(s, key, values, before)) {
        if (int(keys.size()) >= n)
            break;
        QVariantList binds = side.binds;
        binds << n - int(keys.size());
        const std::vector<qint64> run =
            keysOf(QStringLiteral("SELECT rowid FROM %1").arg(quoteName(table_)) + side.where + tail, binds);
        keys.insert(keys.end(), run.begin(), run.end());
    }
    return keys;
}

bool TablePages::countedPlace(qint64 key, std::optional<int>& place) const
{
    const Source s = source_();
    if (!countable(s))
        return false;
    const std::optional<QVariantList> values = sortValues(s, key);
    if (!values) {
        place.reset();
        return true;
    }
    const int before = s.sortKeys.isEmpty() ? rowidRank(key) : rankOf(s, key, *values);
    std::vector<qint64> prior = keysBeside(s, key, *values, true, kWindowBefore);
    const std::vector<qint64> after = keysBeside(s, key, *values, false, kWindowAfter);
    Window w;
    w.start = before - int(prior.size());
    w.keys.assign(prior.rbegin(), prior.rend());
    w.keys.push_back(key);
    w.keys.insert(w.keys.end(), after.begin(), after.end());
    window_ = std::move(w);
    place = before;
    return true;
}

int TablePages::rowidRank(qint64 key) const
{
    // Keys without gaps (no row deleted) give places outright; otherwise the rows on the
    // nearer side of the key are counted.
    // Each end alone is one step down the table's tree; both in one statement scan it.
    const auto end = [this](const char* which) {
        QSqlQuery& q = select(QStringLiteral("SELECT %1(rowid) FROM %2").arg(QLatin1String(which), quoteName(table_)), {});
        Finished done{q};
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 low = end("min"), high = end("max");
    const int total = count();
    if (high - low + 1 == total)
        return int(key - low);
    if (key - low <= high - key)
        return countOf(QStringLiteral(" WHERE rowid < ?"), {key});
    return total - 1 - countOf(QStringLiteral(" WHERE rowid > ?"), {key});
}

QString TablePages::markColumns(const Source& s)
{
    QString cols = QStringLiteral("rowid");
    for (const QString& k : s.sortKeys)
        cols += QStringLiteral(", ") + k;
    return cols;
}

TablePages::Mark TablePages::markOf(const Source& s, const QSqlQuery& q, int pos)
{
    Mark mark{pos, q.value(0).toLongLong(), {}};
    for (int i = 0; i < s.sortKeys.size(); ++i)
        mark.values << readValue(q, i + 1);
    return mark;
}

TablePages::Marks* TablePages::marksFor(const Source& s) const
{
    const std::optional<Connection::ChangeStamp> stamp = conn_ ? conn_->changeStamp() : std::nullopt;
    if (!stamp)
        return nullptr;
    if (marks_ && marks_->stamp == *stamp && marks_->order == s.order)
        return &*marks_;
    marks_.reset();
    Marks m{*stamp, s.order, {}, false};
    {
        QSqlQuery& q = select(QStringLiteral("SELECT %1 FROM %2").arg(markColumns(s), quoteName(table_))
                                  + sideOrder(s, false) + QStringLiteral(" LIMIT 1"),
                              {});
        Finished done{q};
        if (q.next())
            m.marks.push_back(markOf(s, q, 0));
    }
    m.complete = m.marks.empty();
    marks_ = std::move(m);
    return &*marks_;
}

void TablePages::extendMarks(const Source& s, Marks& m) const
{
    // The next mark is the row a step after the last: the runs after it are walked by the
    // index, skipping rows, never reading them out.
    const Mark last = m.marks.back();
    int need = kMarkStep;
    for (const Side& side : sides(s, last.key, last.values, false)) {
        QVariantList binds = side.binds;
        binds << need - 1;
        {
            QSqlQuery& q = select(QStringLiteral("SELECT %1 FROM %2").arg(markColumns(s), quoteName(table_)) + side.where
                                      + sideOrder(s, false) + QStringLiteral(" LIMIT 1 OFFSET ?"),
                                  binds);
            Finished done{q};
            if (q.next()) {
                m.marks.push_back(markOf(s, q, last.pos + kMarkStep));
                return;
            }
        }
        QVariantList counted = side.binds;
        counted << need;
        QSqlQuery& c = select(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1").arg(quoteName(table_)) + side.where
                                  + QStringLiteral(" LIMIT ?)"),
                              counted);
        Finished counting{c};
        need -= c.next() ? c.value(0).toInt() : 0;
    }
    m.complete = true;
}

int TablePages::rankOf(const Source& s, qint64 key, const QVariantList& values) const
{
    const auto before = [&](const Mark& m) {
        // The mark comes before the row (or is it) in the listed order.
        for (int i = 0; i < s.sortKeys.size(); ++i) {
            const int c = sqlCompare(m.values[i], values[i]);
            if (c != 0)
                return s.sortDesc[i] ? c > 0 : c < 0;
        }
        return m.key <= key;
    };
    Marks* marks = marksFor(s);
    if (!marks) {
        int n = 0;
        for (const Side& side : sides(s, key, values, true))
            n += countOf(side.where, side.binds);
        return n;
    }
    while (!marks->complete && before(marks->marks.back()))
        extendMarks(s, *marks);
    const auto after = std::partition_point(marks->marks.begin(), marks->marks.end(), before);
    if (after == marks->marks.begin())
        return 0; // before the first row: only a row written since, which changed the stamp
    const Mark& m = *(after - 1);
    if (m.key == key)
        return m.pos;
    // The rows between the mark and the row: each run after the one with each run before
    // the other, one index range each.
    int n = m.pos + 1;
    const std::vector<Side> below = sides(s, key, values, true);
    for (const Side& a : sides(s, m.key, m.values, false))
        for (const Side& b : below) {
            QVariantList binds = a.binds;
            binds << b.binds;
            n += countOf(a.where + QStringLiteral(" AND ") + b.where.mid(7), binds);
        }
    return n;
}

bool TablePages::inWindow(int pos) const
{
    return window_ && pos >= window_->start && pos < window_->start + int(window_->keys.size());
}

bool TablePages::reachWindow(int pos) const
{
    if (!window_ || keys_)
        return false;
    if (inWindow(pos))
        return true;
    Window& w = *window_;
    const bool before = pos < w.start;
    const int distance = before ? w.start - pos : pos - (w.start + int(w.keys.size()) - 1);
    if (distance > kWindowReach)
        return false;
    const Source s = source_();
    const qint64 edge = before ? w.keys.front() : w.keys.back();
    const std::optional<QVariantList> values = countable(s) ? sortValues(s, edge) : std::nullopt;
    if (!values)
        return false;
    const std::vector<qint64> more = keysBeside(s, edge, *values, before, distance + (before ? kWindowBefore : kWindowAfter));
    if (before) {
        w.keys.insert(w.keys.begin(), more.rbegin(), more.rend());
        w.start -= int(more.size());
    } else {
        w.keys.insert(w.keys.end(), more.begin(), more.end());
    }
    return inWindow(pos);
}

void TablePages::loadKeys() const
{
    if (keys_)
        return;
    const Source s = source_();
    if (const Rare* r = rareRows(s)) {
        keys_ = rareKeys(s, *r, std::nullopt);
        count_ = int(keys_->size());
        return;
    }
    const bool fromIndex = !s.textIndex.isEmpty() && s.rowidOrder;
    QString sql;
    QVariantList binds;
    if (fromIndex) {
        sql = QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ? ORDER BY rowid").arg(quoteName(s.textIndex));
        binds = {s.match};
    } else if (!s.zonesTable.isEmpty()) {
        const KeyOrder o = keyOrder(s);
        sql = o.matches(s, table_);
        binds = o.binds + s.keyBinds;
    } else {
        sql = QStringLiteral("SELECT rowid FROM %1").arg(quoteName(table_)) + s.where + s.order;
        binds = s.binds;
    }
    QSqlQuery& q = select(sql, binds);
    Finished done{q};
    std::vector<qint64> keys;
    keys.reserve(count_ ? size_t(*count_) : 1024);
    while (q.next())
        keys.push_back(q.value(0).toLongLong());
    keys_ = std::move(keys);
    count_ = int(keys_->size());
}

int TablePages::count() const
{
    if (keys_)
        return int(keys_->size());
    // A count kept across a change of rows (a row posted) needs no read at all.
    if (count_)
        return *count_;
    ensureHead();
    if (count_)
        return *count_;
    const Source s = source_();
    // Every row of a table counts the whole of its smallest index: a search cleared again
    // takes the count from before it, when nothing was written since (the stamp is read
    // before the count, so a commit in between only costs a recount).
    std::optional<Connection::ChangeStamp> stamp;
    if (s.where.isEmpty() && conn_) {
        stamp = conn_->changeStamp();
        if (stamp && tableCount_ && tableCount_->first == *stamp)
            return *(count_ = tableCount_->second);
    }
    if (const Rare* r = rareRows(s)) {
        if (r->keys) {
            count_ = int(r->keys->size());
        } else {
            QVariantList binds;
            const QString where = rareWhere(s, *r, binds);
            count_ = countOf(where, binds);
        }
    } else if (!s.zonesTable.isEmpty()) {
        // Only the zones that can hold the part are read.
        const KeyOrder o = keyOrder(s);
        QSqlQuery& q = select(QStringLiteral("SELECT count(*) FROM %1").arg(o.from) + o.matching(s), o.binds + s.keyBinds);
        Finished done{q};
        count_ = q.next() ? q.value(0).toInt() : 0;
    } else if (s.textIndex.isEmpty()) {
        count_ = countOf(s.where, s.binds);
    } else {
        QSqlQuery& q = select(QStringLiteral("SELECT count(*) FROM %1 WHERE %1 MATCH ?").arg(quoteName(s.textIndex)), {s.match});
        Finished done{q};
        count_ = q.next() ? q.value(0).toInt() : 0;
    }
    if (stamp)
        tableCount_ = std::make_pair(*stamp, *count_);
    return *count_;
}

int TablePages::rowsKnown() const
{
    if (keys_)
        return int(keys_->size());
    if (count_)
        return *count_;
    ensureHead();
    // A view asks at every cell it lays out: the filter is the one the head was read with.
    if (headComplete_ || !headFiltered_)
        return count();
    return int(head_.size());
}

bool TablePages::moreToRead() const { return !keys_ && !count_ && headValid_ && !headComplete_; }

void TablePages::readMore()
{
    if (!moreToRead())
        return;
    if (headLimit_ >= kMaxHead) {
        loadKeys();
        return;
    }
    headLimit_ *= 8;
    readHead();
}

bool TablePages::complete() const
{
    ensureHead();
    return headComplete_;
}

bool TablePages::exists(int pos) const
{
    if (pos < 0)
        return false;
    if (keys_)
        return pos < int(keys_->size());
    ensureHead();
    if (pos < int(head_.size()))
        return true;
    if (headComplete_)
        return false;
    if (inWindow(pos))
        return true;
    if (count_)
        return pos < *count_;
    loadKeys();
    return pos < int(keys_->size());
}

qint64 TablePages::keyAt(int pos) const
{
    if (!keys_) {
        ensureHead();
        if (pos >= 0 && pos < int(head_.size()))
            return head_[size_t(pos)];
        if (pos >= 0 && reachWindow(pos))
            return window_->keys[size_t(pos - window_->start)];
        loadKeys();
    }
    if (pos < 0 || pos >= int(keys_->size()))
        throw Error(QStringLiteral("Набор данных %1: нет строки %2").arg(table_).arg(pos + 1));
    return (*keys_)[size_t(pos)];
}

void TablePages::fetchRows(const std::vector<qint64>& keys) const
{
    if (cache_.size() + int(keys.size()) > kCacheRows)
        cache_.clear();
    const int n = int(columns_.size());
    for (size_t start = 0; start < keys.size(); start += kInChunk) {
        const size_t end = std::min(keys.size(), start + kInChunk);
        QVariantList binds;
        for (size_t i = start; i < end; ++i)
            binds << keys[i];
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                                .arg(selectList_, quoteName(table_), placeholders(int(end - start)));
        QSqlQuery& q = select(sql, binds);
        Finished done{q};
        while (q.next()) {
            Row r(n);
            for (int i = 0; i < n; ++i)
                r[i] = readValue(q, i + 1);
            cache_.insert(q.value(0).toLongLong(), r);
        }
        // A row another workstation deleted reads as empty until the next refresh.
        for (size_t i = start; i < end; ++i)
            if (!cache_.contains(keys[i]))
                cache_.insert(keys[i], Row(n));
    }
}

Row TablePages::readRow(qint64 key) const
{
    cache_.remove(key);
    fetchRows({key});
    return cache_.value(key);
}

std::optional<Row> TablePages::cached(qint64 key) const
{
    const auto it = cache_.constFind(key);
    if (it == cache_.constEnd())
        return std::nullopt;
    return *it;
}

Row TablePages::row(qint64 key) const
{
    const auto it = cache_.constFind(key);
    if (it != cache_.constEnd())
        return *it;
    return readRow(key);
}

Row TablePages::rowAt(int pos) const
{
    const qint64 key = keyAt(pos);
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd())
        return *it;
    std::vector<qint64> page;
    if (keys_) {
        const int from = std::max(0, pos - kPageBefore);
        const int to = std::min(int(keys_->size()), pos + kPageAfter);
        for (int i = from; i < to; ++i)
            if (!cache_.contains((*keys_)[size_t(i)]))
                page.push_back((*keys_)[size_t(i)]);
    } else if (pos < int(head_.size())) {
        const int from = std::max(0, pos - kPageBefore);
        const int to = std::min(int(head_.size()), pos + kPageAfter);
        for (int i = from; i < to; ++i)
            if (!cache_.contains(head_[size_t(i)]))
                page.push_back(head_[size_t(i)]);
    } else {
        const Window& w = *window_;
        const int from = std::max(w.start, pos - kPageBefore);
        const int to = std::min(w.start + int(w.keys.size()), pos + kPageAfter);
        for (int i = from; i < to; ++i)
            if (!cache_.contains(w.keys[size_t(i - w.start)]))
                page.push_back(w.keys[size_t(i - w.start)]);
    }
    fetchRows(page);
    return cache_.value(key);
}

bool TablePages::rowExists(qint64 key, bool honourFilter) const
{
    Source s;
    if (honourFilter)
        s = source_();
    // One row is checked by the predicate itself: a text index would be read whole.
    QString where = s.plainWhere;
    where += where.isEmpty() ? QStringLiteral(" WHERE rowid = ?") : QStringLiteral(" AND rowid = ?");
    s.plainBinds << key;
    QSqlQuery& q = select(QStringLiteral("SELECT 1 FROM %1").arg(quoteName(table_)) + where, s.plainBinds);
    Finished done{q};
    return q.next();
}

std::optional<int> TablePages::placeInHead(qint64 key) const
{
    if (!headValid_ || keys_)
        return std::nullopt;
    const auto h = std::find(head_.begin(), head_.end(), key);
    if (h == head_.end())
        return std::nullopt;
    return int(h - head_.begin());
}

std::optional<int> TablePages::placeOf(qint64 key, bool orPosted) const
{
    ensureHead();
    if (const auto p = placeInHead(key))
        return p;
    if (!keys_) {
        if (window_) {
            const auto w = std::find(window_->keys.begin(), window_->keys.end(), key);
            if (w != window_->keys.end())
                return window_->start + int(w - window_->keys.begin());
        }
        std::optional<int> place;
        if (countedPlace(key, place))
            return place;
    }
    loadKeys();
    const auto k = std::find(keys_->begin(), keys_->end(), key);
    if (k != keys_->end())
        return int(k - keys_->begin());
    if (orPosted && rowExists(key, false)) {
        keys_->push_back(key);
        count_ = int(keys_->size());
        return int(keys_->size()) - 1;
    }
    return std::nullopt;
}

void TablePages::removed(int pos, qint64 key)
{
    cache_.remove(key);
    if (window_) {
        if (pos < window_->start)
            --window_->start;
        else if (inWindow(pos))
            window_->keys.erase(window_->keys.begin() + (pos - window_->start));
    }
    if (keys_) {
        keys_->erase(keys_->begin() + pos);
        count_ = int(keys_->size());
        headValid_ = false;
    } else {
        if (pos < int(head_.size()))
            head_.erase(head_.begin() + pos);
        if (count_)
            count_ = *count_ - 1;
        if (!headComplete_)
            headValid_ = false, head_.clear();
    }
}

} // namespace vlt::data
