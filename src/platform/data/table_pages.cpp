#include "platform/data/table_pages.h"

#include "platform/errors.h"

#include <QSqlError>

#include <algorithm>

namespace vlt::data {

namespace {

constexpr int kHeadRows = 32;     // read when a table is opened
constexpr int kPageBefore = 16;   // a page around a row that is asked for
constexpr int kPageAfter = 112;
constexpr int kCacheRows = 4096;  // rows kept in memory per table dataset
constexpr int kInChunk = 500;
constexpr int kWalkPerRow = 64;   // rows a search walks in the listed order per row it wants
constexpr int kMaxHead = 32768;   // past this, every key is read

QString placeholders(int n)
{
    QString s;
    s.reserve(n * 2);
    for (int i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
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
    reset();
}

void TablePages::reset()
{
    headLimit_ = kHeadRows;
    head_.clear();
    headValid_ = false;
    headComplete_ = false;
    keys_.reset();
    count_.reset();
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

QString TablePages::selectList() const
{
    QStringList cols{QStringLiteral("rowid")};
    for (const QString& c : columns_)
        cols << quoteName(c);
    return cols.join(QStringLiteral(", "));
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
        const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectList(), quoteName(table_)) + s.order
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
    if (s.orderIndexed && !s.rowidOrder && !s.filterColumns.isEmpty()) {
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
    if (s.textIndex.isEmpty() && !s.keyIndex.isEmpty() && (s.orderIndexed || s.rowidOrder)) {
        if (s.rowidOrder) {
            std::vector<qint64> keys = keysOf(
                QStringLiteral("SELECT k FROM (SELECT rowid AS k, %1 FROM %2 ORDER BY rowid LIMIT %3) AS %2")
                        .arg(s.filterColumns.join(QStringLiteral(", ")), quoteName(table_))
                        .arg(qint64(limit) * kWalkPerRow)
                    + s.plainWhere + tail,
                s.plainBinds);
            if (int(keys.size()) == limit)
                return keys;
        }
        return keysOf(QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2").arg(quoteName(table_), quoteName(s.keyIndex))
                          + s.keyWhere + s.order + tail,
                      s.keyBinds);
    }
    return keysOf(QStringLiteral("SELECT rowid FROM %1").arg(quoteName(table_)) + s.where + s.order + tail, s.binds);
}

void TablePages::loadKeys() const
{
    if (keys_)
        return;
    const Source s = source_();
    const bool fromIndex = !s.textIndex.isEmpty() && s.rowidOrder;
    const QString sql = fromIndex
        ? QStringLiteral("SELECT rowid FROM %1 WHERE %1 MATCH ? ORDER BY rowid").arg(quoteName(s.textIndex))
        : QStringLiteral("SELECT rowid FROM %1").arg(quoteName(table_)) + s.where + s.order;
    QSqlQuery& q = select(sql, fromIndex ? QVariantList{s.match} : s.binds);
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
    QSqlQuery& q = s.textIndex.isEmpty()
        ? select(QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(table_)) + s.where, s.binds)
        : select(QStringLiteral("SELECT count(*) FROM %1 WHERE %1 MATCH ?").arg(quoteName(s.textIndex)), {s.match});
    Finished done{q};
    count_ = q.next() ? q.value(0).toInt() : 0;
    return *count_;
}

int TablePages::rowsKnown() const
{
    if (keys_)
        return int(keys_->size());
    if (count_)
        return *count_;
    ensureHead();
    if (headComplete_ || source_().where.isEmpty())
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
    return headValid_ && headComplete_;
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
    loadKeys();
    return pos < int(keys_->size());
}

qint64 TablePages::keyAt(int pos) const
{
    if (!keys_) {
        ensureHead();
        if (pos >= 0 && pos < int(head_.size()))
            return head_[size_t(pos)];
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
                                .arg(selectList(), quoteName(table_), placeholders(int(end - start)));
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
    } else {
        const int from = std::max(0, pos - kPageBefore);
        const int to = std::min(int(head_.size()), pos + kPageAfter);
        for (int i = from; i < to; ++i)
            if (!cache_.contains(head_[size_t(i)]))
                page.push_back(head_[size_t(i)]);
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
