#include "platform/data/query_pages.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>

namespace vlt::data {

namespace {

constexpr int kPage = 64;        // rows per statement: a grid's screen and more
constexpr int kPageBefore = 16;  // rows read by key around a place far from the others
constexpr int kPageAfter = 112;
constexpr int kCacheRows = 4096; // rows kept in memory
constexpr int kInChunk = 500;

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

} // namespace

void QueryPages::open(const Source& source)
{
    src_ = source;
    columns_.clear();
    keyColumn_ = -1;
    reset();
    readRun(0, nullptr, false);
}

void QueryPages::setOrder(const QString& column, bool desc)
{
    src_.order = column;
    src_.desc = desc;
    const std::optional<int> n = count_;
    reset();
    count_ = n; // the same rows in another order
}

void QueryPages::reset()
{
    count_.reset();
    rows_.clear();
    keys_.reset();
}

void QueryPages::clear()
{
    reset();
    src_ = {};
    columns_.clear();
    keyColumn_ = -1;
}

QString QueryPages::from() const { return QStringLiteral(" FROM (\n") + src_.sql + QStringLiteral("\n) AS qp"); }

QString QueryPages::sortExpr() const { return QStringLiteral("ulower(qp.%1)").arg(quoteName(src_.order)); }

QString QueryPages::orderBy(bool reversed) const
{
    const QString dir = src_.desc != reversed ? QStringLiteral(" DESC") : QString();
    const QString key = QStringLiteral("qp.") + quoteName(src_.key) + dir;
    return QStringLiteral(" ORDER BY ") + (src_.order.isEmpty() ? key : sortExpr() + dir + QStringLiteral(", ") + key);
}

// The rows past e in the direction read, in SQL's own order (NULL before any value).
QString QueryPages::after(const Entry& e, bool reversed, Params& p) const
{
    const bool up = src_.desc == reversed;
    const QString k = QStringLiteral("qp.") + quoteName(src_.key);
    const QString keyCmp = k + (up ? QStringLiteral(" > :qpKey") : QStringLiteral(" < :qpKey"));
    p.insert(QStringLiteral("qpKey"), e.row.value(keyColumn_));
    if (src_.order.isEmpty())
        return keyCmp;
    const QString s = sortExpr();
    if (isNull(e.sortValue))
        return up ? QStringLiteral("((%1 IS NULL AND %2) OR %1 IS NOT NULL)").arg(s, keyCmp)
                  : QStringLiteral("(%1 IS NULL AND %2)").arg(s, keyCmp);
    p.insert(QStringLiteral("qpSort"), e.sortValue);
    return up ? QStringLiteral("(%1 > :qpSort OR (%1 = :qpSort AND %2))").arg(s, keyCmp)
              : QStringLiteral("(%1 IS NULL OR %1 < :qpSort OR (%1 = :qpSort AND %2))").arg(s, keyCmp);
}

void QueryPages::store(int pos, Entry e) const { rows_[pos] = std::move(e); }

// One statement: a page of rows from startPos on (backward: down from it), past edge when given.
void QueryPages::readRun(int startPos, const Entry* edge, bool backward, int offset) const
{
    Params p = src_.params;
    QString sql = QStringLiteral("SELECT qp.*") + (src_.order.isEmpty() ? QString() : QStringLiteral(", ") + sortExpr())
        + from();
    if (edge)
        sql += QStringLiteral(" WHERE ") + after(*edge, backward, p);
    // One row more than the page: where the run meets rows read before, it shows whether they
    // still line up.
    sql += orderBy(backward) + QStringLiteral(" LIMIT %1").arg(kPage + 1);
    if (offset > 0)
        sql += QStringLiteral(" OFFSET %1").arg(offset);
    QSqlQuery q = conn_->run(sql, p);
    if (columns_.isEmpty()) {
        const QSqlRecord rec = q.record();
        const int n = rec.count() - (src_.order.isEmpty() ? 0 : 1);
        for (int i = 0; i < n; ++i) {
            columns_ << rec.fieldName(i);
            if (rec.fieldName(i).compare(src_.key, Qt::CaseInsensitive) == 0)
                keyColumn_ = i;
        }
        if (keyColumn_ < 0)
            throw Error(QStringLiteral("В запросе нет ключевого поля %1").arg(src_.key));
    }
    const int n = int(columns_.size());
    std::vector<std::pair<int, Entry>> run;
    int pos = startPos;
    bool shifted = false;
    while (q.next()) {
        Entry e;
        e.row = Row(n);
        for (int i = 0; i < n; ++i)
            e.row[i] = readValue(q, i);
        if (!src_.order.isEmpty())
            e.sortValue = readValue(q, n);
        if (const auto it = rows_.find(pos); it != rows_.end() && it->second.row.value(keyColumn_) != e.row.value(keyColumn_))
            shifted = true;
        run.emplace_back(pos, std::move(e));
        pos += backward ? -1 : 1;
    }
    // Another workstation added or removed rows since the rows around were read: kept, they
    // would show a row twice or leave one out where they meet this run. They are read again
    // from this run's edges when asked for.
    if (shifted)
        rows_.clear();
    for (auto& [at, e] : run)
        store(at, std::move(e));
    if (!edge && !backward && offset == 0 && int(run.size()) <= kPage)
        count_ = int(run.size());
}

int QueryPages::count() const
{
    if (count_)
        return *count_;
    if (keys_)
        return *(count_ = int(keys_->size()));
    const QString sql = src_.countSql.isEmpty() ? QStringLiteral("SELECT count(*)") + from() : src_.countSql;
    count_ = conn_->scalar(sql, src_.params).toInt();
    return *count_;
}

void QueryPages::spoolKeys() const
{
    if (keys_)
        return;
    QSqlQuery q = conn_->run(QStringLiteral("SELECT qp.") + quoteName(src_.key) + from() + orderBy(false), src_.params);
    std::vector<QVariant> keys;
    keys.reserve(count_ ? size_t(*count_) : 1024);
    while (q.next())
        keys.push_back(q.value(0));
    // Rows read before that no longer stand where the keys put them (rows added or removed
    // elsewhere meanwhile) are read again by key.
    for (auto it = rows_.begin(); it != rows_.end();) {
        const size_t at = size_t(it->first);
        if (at >= keys.size() || keys[at] != it->second.row.value(keyColumn_))
            it = rows_.erase(it);
        else
            ++it;
    }
    keys_ = std::move(keys);
    count_ = int(keys_->size());
}

void QueryPages::readByKeys(int first, int last) const
{
    first = std::max(0, first);
    last = std::min(last, int(keys_->size()));
    QHash<QString, int> wanted; // the key's text -> its place
    for (int i = first; i < last; ++i)
        if (!rows_.count(i))
            wanted.insert((*keys_)[size_t(i)].toString(), i);
    const QList<QString> all = wanted.keys();
    const int n = int(columns_.size());
    for (qsizetype start = 0; start < all.size(); start += kInChunk) {
        Params p = src_.params;
        QStringList marks;
        for (qsizetype i = start; i < std::min(all.size(), start + kInChunk); ++i) {
            const QString name = QStringLiteral("qpK%1").arg(i - start);
            marks << QLatin1Char(':') + name;
            p.insert(name, (*keys_)[size_t(wanted.value(all[i]))]);
        }
        QString sql = QStringLiteral("SELECT qp.*") + (src_.order.isEmpty() ? QString() : QStringLiteral(", ") + sortExpr())
            + from() + QStringLiteral(" WHERE qp.%1 IN (%2)").arg(quoteName(src_.key), marks.join(QLatin1Char(',')));
        QSqlQuery q = conn_->run(sql, p);
        while (q.next()) {
            Entry e;
            e.row = Row(n);
            for (int i = 0; i < n; ++i)
                e.row[i] = readValue(q, i);
            if (!src_.order.isEmpty())
                e.sortValue = readValue(q, n);
            const auto at = wanted.constFind(e.row[keyColumn_].toString());
            if (at != wanted.constEnd())
                store(*at, std::move(e));
        }
    }
}

Row QueryPages::rowAt(int pos) const
{
    if (const auto it = rows_.find(pos); it != rows_.end())
        return it->second.row;
    if (!exists(pos))
        return Row(columns_.size());
    if (rows_.size() > size_t(kCacheRows))
        rows_.clear();
    const auto cached = [this](int p) { return rows_.count(p) ? &rows_.at(p) : nullptr; };
    // A page next to rows read goes on from them, even near an end: were rows added or
    // removed elsewhere meanwhile, a page read from the end would meet them out of line.
    if (keys_)
        readByKeys(pos - kPageBefore, pos + kPageAfter);
    else if (const Entry* before = cached(pos - 1))
        readRun(pos, before, false);
    else if (const Entry* next = cached(pos + 1))
        readRun(pos, next, true);
    else if (pos < kPage)
        readRun(0, nullptr, false);
    else if (pos >= count() - kPage)
        readRun(count() - 1, nullptr, true);
    else {
        spoolKeys();
        readByKeys(pos - kPageBefore, pos + kPageAfter);
    }
    // A row another workstation deleted meanwhile reads as empty until the next refresh.
    const auto it = rows_.find(pos);
    return it == rows_.end() ? Row(columns_.size()) : it->second.row;
}

int QueryPages::find(const QString& column, const QVariant& value) const
{
    QVariant key = value;
    if (column.compare(src_.key, Qt::CaseInsensitive) != 0) {
        Params p = src_.params;
        const QString c = QStringLiteral("qp.") + quoteName(column);
        QString cond = c + QStringLiteral(" IS NULL");
        if (!isNull(value)) {
            cond = c + QStringLiteral(" = :qpFind");
            p.insert(QStringLiteral("qpFind"), value);
        }
        key = conn_->scalar(QStringLiteral("SELECT qp.") + quoteName(src_.key) + from() + QStringLiteral(" WHERE ")
                                + cond + orderBy(false) + QStringLiteral(" LIMIT 1"),
                            p);
        if (isNull(key))
            return -1;
    }
    for (const auto& [pos, e] : rows_)
        if (e.row.value(keyColumn_) == key)
            return pos;
    spoolKeys();
    const QString wanted = toDb(key).toString();
    for (size_t i = 0; i < keys_->size(); ++i)
        if ((*keys_)[i].toString() == wanted)
            return int(i);
    return -1;
}

QVariant QueryPages::lookup(const QString& keyColumnName, const QVariant& key, const QString& resultColumn) const
{
    Params p = src_.params;
    p.insert(QStringLiteral("qpFind"), key);
    return conn_->scalar(QStringLiteral("SELECT qp.%1").arg(quoteName(resultColumn)) + from()
                             + QStringLiteral(" WHERE qp.%1 = :qpFind LIMIT 1").arg(quoteName(keyColumnName)),
                         p);
}

} // namespace vlt::data
