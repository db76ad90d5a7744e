#pragma once
// The rows of a table dataset, read as they are asked for: the first rows when the dataset
// opens (a filtered read takes its count in the same pass), the keys in order only when a
// place past them is needed, rows in pages around the one asked for, a bounded cache.
// Unfiltered, in the table's order or one an index serves, a row's place is counted instead
// and the keys around it read from it, so no place needs every key.
// The dataset gives the statement's pieces (its filter and sort as SQL) and resets the pages
// whenever they change; the reads are const, the cache is not part of what the rows are.
#include "platform/data/connection.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vlt::data {

using Row = QVector<QVariant>;

class TablePages {
public:
    // What the rows are: FROM table, WHERE (with " WHERE " or empty), ORDER BY (whole clause).
    struct Source {
        QString where;
        QVariantList binds;
        QString order;
        // The same predicate without text indexes, for rows checked one by one.
        QString plainWhere;
        QVariantList plainBinds;
        // The filter is one search of a text index: its table and MATCH value. The index
        // holds every row of the table (triggers keep it), so it gives keys and count alone.
        QString textIndex;
        QString match;
        // A part of one or two characters on a field with a text index: the table of the
        // index's terms and the part in lower case. Each text is indexed with two U+0001 after
        // it, so every row that holds the part holds a term that begins with it.
        QString termsTable;
        QString termsPart;
        // The columns the predicate reads, when all are the table's own; empty otherwise.
        QStringList filterColumns;
        // The filter is one contains() on a field whose folded sorting key has an index: the
        // same match on the key (ucontains folds it to the same text) read from that index
        // alone, a narrow read of every row in the key's order.
        QString keyIndex;
        QString keyWhere;
        QVariantList keyBinds;
        bool keyOrdered = false; // sorted by that field alone
        // Sorted so, the key's zones (a table of the key's first three characters with the
        // bits of the letters its keys hold) and the bits of the part's letters: only zones
        // holding all of them can hold a match.
        QString zonesTable;
        qint64 zonesLetters = 0;
        bool orderIndexed = false; // every sort key is served by an index
        bool rowidOrder = false;   // no sort: the table's own order
        // The sort keys as SQL and which run downwards; rowid, ascending, always follows.
        QStringList sortKeys;
        QList<bool> sortDesc;
    };

    TablePages(const QPointer<Connection>& connection, std::function<Source()> source);

    // The table and its columns (rowid first, hidden); forgets the rows.
    void setTable(const QString& table, const QStringList& columns);
    // Forgets the rows read so far; they are read again when asked for.
    void reset();
    // Forgets the prepared statements too (the connection closes).
    void clearStatements() { statements_.clear(); }

    int count() const;
    bool exists(int pos) const;
    qint64 keyAt(int pos) const;
    Row rowAt(int pos) const;
    // The row of a key, from the cache when there.
    Row row(qint64 key) const;
    // The row of a key when it is in the cache.
    std::optional<Row> cached(qint64 key) const;
    // The row of a key as the database has it now.
    Row readRow(qint64 key) const;
    // The place of a key among the rows. With orPosted, a key the filter does not show is
    // added at the end when it still exists (a row posted here stays visible until the next
    // refresh).
    std::optional<int> placeOf(qint64 key, bool orPosted = false) const;
    // The place of a key when it is among the first rows and no keys are read yet.
    std::optional<int> placeInHead(qint64 key) const;
    bool rowExists(qint64 key, bool honourFilter) const;
    // Every row is among the first read (the first rows are read when they are not yet).
    bool complete() const;
    std::optional<int> knownCount() const { return count_; }
    // Rows a view may show without counting a search: all of them when no filter is set
    // (the count is cheap) or the count is known, else the rows read so far.
    int rowsKnown() const;
    // Rows past rowsKnown() may exist; readMore() reads a longer run of them.
    bool moreToRead() const;
    void readMore();
    void setKnownCount(std::optional<int> n) { count_ = n; }
    // A row deleted here: the places after it move up.
    void removed(int pos, qint64 key);

    // A reading statement prepared once and run with these values; the caller reads it at
    // once (a Finished guard releases it, so no read lock stays on the file).
    QSqlQuery& select(const QString& sql, const QVariantList& binds) const;
    std::optional<qint64> firstKey(const QString& sql, const QVariantList& binds) const;

private:
    void ensureHead() const;
    void readHead() const;
    std::vector<qint64> filteredKeys(const Source& s, int limit) const;
    std::vector<qint64> keysOf(const QString& sql, const QVariantList& binds) const;
    int countOf(const QString& where, const QVariantList& binds) const;
    // The rows that may hold a rare short part (every row that holds it is among them, from
    // the terms that begin with it); nothing when the part is common (its terms hold many
    // places) or no terms serve it.
    struct Rare {
        bool rare = false;
        int candidates = 0;
        QString list; // their keys as a JSON array
        mutable std::optional<std::vector<qint64>> keys; // every one that matches, once read
    };
    const Rare* rareRows(const Source& s) const;
    static QString rareWhere(const Source& s, const Rare& r, QVariantList& binds);
    // The sorting key's index in its order, through the zones that can hold the part when the
    // key has them: FROM, the zones' condition (" WHERE ..." or empty), ORDER BY and binds.
    struct KeyOrder {
        QString from;
        QString where;
        QString order;
        QVariantList binds;
        // The condition with the part's match on the key after it.
        QString matching(const Source& s) const;
        // The keys of the matches in order.
        QString matches(const Source& s, const QString& table) const;
    };
    KeyOrder keyOrder(const Source& s) const;
    // Those that match, in the listed order; the first limit of them when given.
    std::vector<qint64> rareKeys(const Source& s, const Rare& r, std::optional<int> limit) const;
    void loadKeys() const;
    // Places found without every key: in an order an index serves, a row's place is the
    // count of the rows before it, and the rows around it are read from it both ways.
    struct Side {
        QString where;
        QVariantList binds;
    };
    static bool countable(const Source& s);
    std::optional<QVariantList> sortValues(const Source& s, qint64 key) const;
    static std::vector<Side> sides(const Source& s, qint64 key, const QVariantList& values, bool before);
    static QString sideOrder(const Source& s, bool before);
    std::vector<qint64> keysBeside(const Source& s, qint64 key, const QVariantList& values, bool before, int n) const;
    bool countedPlace(qint64 key, std::optional<int>& place) const;
    int rankOf(const Source& s, qint64 key, const QVariantList& values) const;
    int rowidRank(qint64 key) const;
    // Every kMarkStep-th row of an indexed order with its place, read as far as a row asked
    // for and kept while nothing is written: a row's place is counted from the mark before it.
    struct Mark {
        int pos = 0;
        qint64 key = 0;
        QVariantList values;
    };
    struct Marks {
        Connection::ChangeStamp stamp;
        QString order;
        std::vector<Mark> marks;
        bool complete = false; // marked to the last row
    };
    Marks* marksFor(const Source& s) const;
    static QString markColumns(const Source& s);
    static Mark markOf(const Source& s, const QSqlQuery& q, int pos);
    void extendMarks(const Source& s, Marks& m) const;
    bool inWindow(int pos) const;
    bool reachWindow(int pos) const;
    void fetchRows(const std::vector<qint64>& keys) const;

    QPointer<Connection> conn_;
    std::function<Source()> source_;
    QString table_;
    QStringList columns_;
    QString selectList_; // rowid and the columns, quoted
    mutable std::map<QString, std::unique_ptr<QSqlQuery>> statements_;
    mutable std::vector<qint64> head_; // keys of the first rows in order
    mutable bool headValid_ = false;
    mutable bool headComplete_ = false;
    mutable bool headFiltered_ = false; // the head was read under a filter
    int headLimit_ = 0; // rows the head reads; grows by readMore()
    mutable std::optional<std::vector<qint64>> keys_;
    // A run of keys in order from a place found by counting (no keys_ read).
    struct Window {
        int start = 0;
        std::vector<qint64> keys;
    };
    mutable std::optional<Window> window_;
    mutable std::optional<int> count_;
    // The count of every row of the table, true while the connection's stamp stays.
    mutable std::optional<std::pair<Connection::ChangeStamp, int>> tableCount_;
    mutable std::optional<Marks> marks_;
    mutable std::optional<Rare> rare_; // tried for the current source
    mutable QHash<qint64, Row> cache_;
};

// Ends a cached statement once it has been read.
struct Finished {
    QSqlQuery& q;
    ~Finished() { q.finish(); }
};

QVariant readValue(const QSqlQuery& q, int i);

} // namespace vlt::data
