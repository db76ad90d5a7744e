#pragma once
// The rows of a paged query dataset, read as the view asks for them: a page of the grid at a
// time by a fresh statement on the stable order (a sort field, then a unique key), so no
// statement, and no read lock, stays open while the user scrolls. A page next to one already
// read continues from its edge row (keyset paging, forward or backward, near an end too);
// otherwise the first and the last page are read from the ends (the count gives the last
// places); a place far from every page read spools the keys in order once and reads rows by
// key. Rows read before that no longer line up with a fresh read (changed elsewhere) are
// dropped and read again, so no row shows twice. The count comes from the
// caller's count statement when given (it can leave out joins that change no count).
#include "platform/data/connection.h"
#include "platform/data/table_pages.h"

#include <map>
#include <optional>
#include <vector>

namespace vlt::data {

class QueryPages {
public:
    struct Source {
        QString sql;      // the SELECT, without ORDER BY
        Params params;
        QString key;      // a result column unique per row
        QString countSql; // SELECT count(*) of the same rows; empty: counted over sql
        QString order;    // a result column sorted before the key (without case); empty: none
        bool desc = false;
    };

    explicit QueryPages(const QPointer<Connection>& connection) : conn_(connection) {}

    // Reads the first page (and the columns); the source holds until the next open.
    void open(const Source& source);
    // A new order: forgets the rows.
    void setOrder(const QString& column, bool desc);
    // Forgets the rows; they are read again when asked for.
    void reset();
    void clear();

    const QStringList& columns() const { return columns_; }
    int keyColumn() const { return keyColumn_; }
    int count() const;
    bool exists(int pos) const { return pos >= 0 && pos < count(); }
    Row rowAt(int pos) const;
    // The place of the first row (in order) whose column equals value, -1 when none.
    int find(const QString& column, const QVariant& value) const;
    // A column of the row whose column keyColumnName equals key, in any order.
    QVariant lookup(const QString& keyColumnName, const QVariant& key, const QString& resultColumn) const;

private:
    struct Entry {
        Row row;
        QVariant sortValue;
    };
    QString from() const;
    QString sortExpr() const;
    QString orderBy(bool reversed) const;
    QString after(const Entry& e, bool reversed, Params& p) const;
    void readRun(int startPos, const Entry* edge, bool backward, int offset = 0) const;
    void spoolKeys() const;
    void readByKeys(int from, int to) const;
    void store(int pos, Entry e) const;

    QPointer<Connection> conn_;
    Source src_;
    mutable QStringList columns_; // taken from the first statement read
    mutable int keyColumn_ = -1;
    mutable std::optional<int> count_;
    mutable std::map<int, Entry> rows_;
    mutable std::optional<std::vector<QVariant>> keys_;
};

} // namespace vlt::data
