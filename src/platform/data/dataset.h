#pragma once
// Datasets: the named tables and queries every window works on.
//
// A dataset is bound either to a table (setTableName) or to a statement (setSql). It has a
// current row and a state: Inactive, Browse, Insert or Edit.
//
//   ds->open();                        // opening an open dataset changes nothing
//   ds->first(); while (!ds->eof()) { ds->asString("FIO"); ds->next(); }
//   ds->value("Kod"); ds->asInt("Filial"); ds->asDate("DataR"); ds->text("StrahPrem");
//   (asString is text(): the program's text of the value, "" for NULL)
//
// Editing (table datasets only; a query is read-only):
//   ds->insert();  ds->setValue("FIO", name);  ds->post();   // posted row stays current,
//   int kod = ds->asInt("Kod");                              // so its new Kod is readable
//   ds->edit();    ds->setValue(...);  ds->post() / ds->cancel();
//   ds->remove();                                            // deletes the current row
// insert() and append() open an empty buffer (columns not set get the database default);
// edit() copies the current row as the database has it now (edit() again is a no-op);
// cancel() drops the buffer and returns to the row before; remove() of a buffer being
// inserted cancels it. setValue outside insert/edit is an error.
// There is no implicit post: moving (first/next/prior/last/moveTo), locate, setFilter,
// setSort or insert while a buffer is pending throws vlt::Error, so a caller posts or
// cancels on purpose. refresh() is the one exception: it posts a pending buffer first,
// then reads the rows again and keeps the current row where it still exists.
// close() drops a pending buffer. Rows once read stay as read until refresh().
//
// Filters and sorting (see filter.h):
//   ds->setFilter(Filter::eq("Del", false) && Filter::contains("FIO", typed));
//   ds->setSort({"FIO", "DataR DESC"});     // text sorts without regard to case
//   (a table's generated column FIOOrder, when there, is the key FIO sorts by: see schema.sql)
//   ds->recordCount();                      // honours the filter
//   ds->locate("Kod", 17);  ds->locate({"Seriya", "Num"}, {ser, num});
//   ds->lookup("Kod", 17, "FIO");           // a value of another row; the cursor stays
// setFilter moves to the first row; setSort keeps the current row.
//
// Queries: setSql(text) or clearSql()/addSql(line); setParam(name, value) for every :name
// of the text (a parameter without a value is an error, never an empty string); open() to
// read rows, execSql() to run a statement that changes rows. Changing the text forgets the
// parameter values (and the paging below). A query reads all its rows when opened; filter
// and sort then work on those rows.
//
// A listing of many rows opts into paging instead (query_pages.h): after setSql,
//   ds->setPaging("Kod", "SELECT count(*) FROM DogovorKASKO WHERE ...");
// names a column unique per row (the stable order) and, optionally, a cheaper statement of
// the same count. The query then reads only the rows shown, by fresh statements; it sorts in
// the database by one field (without case, then by the key), keeps no filter (a filter is an
// error: put the condition into the statement), and locates by one field exactly.
//
// Look-up fields are computed from another dataset by key (Kontragent.Klass, LookFIO):
//   ds->addLookupField("LookFIO", "Kontragent", kontragent, "Kod", "FIO");
// They read like any field, cannot be written, and may be filtered and sorted on.
//
// Values: integers come back as qlonglong, reals as double, text as QString, NULL as an
// invalid QVariant. Write booleans, QDate and QDateTime as such: they are stored as 0/1,
// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss". Text longer than the column's declared limit is
// refused with a vlt::Error naming the field. text()/setText() give and take the program's
// own texts (decimal comma, dd.MM.yyyy) and are what data-aware controls use.
//
// Scale: a table dataset does not read the table when opened; it reads the first rows, and
// the others only when a caller moves to, locates, counts or shows them (keys in order,
// then rows in pages): table_pages.h. A query's rows are query_rows.h. Reads are const.
//
// Writes are committed one by one; writes that belong together go in a Transaction
// (connection.h), and a failure before commit() leaves none of them written:
//   { vlt::data::Transaction t(*DataModule20->ADOConnection1);
//     contract->post(); persons->post(); receipt->post(); t.commit(); }
// After a rollback every dataset that wrote inside it reads its rows again.
//
// Signals: currentChanged (another row became current, or the rows were read again),
// stateChanged, fieldChanged(name) (a value of the current record was set), rowsChanged
// (the set or order of rows changed: views reset).
#include "platform/data/connection.h"
#include "platform/data/filter.h"
#include "platform/data/query_pages.h"
#include "platform/data/query_rows.h"
#include "platform/data/table_pages.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vlt::data {

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    Q_ENUM(State)

    explicit Dataset(Connection* connection, QObject* parent = nullptr);
    ~Dataset() override;

    Connection* connection() const { return conn_; }

    // ---- what the dataset reads
    void setTableName(const QString& table);
    QString tableName() const { return table_; }
    void setSql(const QString& sql);
    void clearSql();
    void addSql(const QString& line);
    QString sql() const { return sql_; }
    bool isQuery() const { return table_.isEmpty(); }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    QStringList paramNames() const; // the :names of the statement
    // Pages the query (see above); the statement must not end in ORDER BY.
    void setPaging(const QString& keyField, const QString& countSql = {});
    bool isPaged() const { return paged_; }
    void addLookupField(const QString& name, const QString& keyField, Dataset* list,
                        const QString& listKeyField, const QString& listResultField);

    // ---- life
    void open();
    void close();
    void setActive(bool active) { active ? open() : close(); }
    bool isActive() const { return state_ != State::Inactive; }
    void refresh();
    // Runs the statement with its parameters; the number of rows it changed.
    int execSql();
    // Forgets the rows read so far (they are read again when needed); keeps state and buffer.
    void invalidate();

    // ---- state and cursor
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Insert || state_ == State::Edit; }
    bool canModify() const { return !isQuery(); }
    bool isEmpty() const;
    int recordCount() const;
    // What a view shows without counting a search: every row when the count is cheap or
    // known, else the rows read so far; readMore() reads a longer run when canReadMore().
    int rowsRead() const;
    bool canReadMore() const;
    void readMore();
    int position() const; // 0-based, -1 when there is no current row
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    bool moveTo(int position);

    // ---- fields
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    FieldKind fieldKind(const QString& name) const;
    int maxLength(const QString& name) const; // 0 when the schema gives none
    QVariant value(const QString& name) const;
    QVariant valueAt(int position, const QString& name) const; // the cursor stays
    void setValue(const QString& name, const QVariant& value);
    bool isNull(const QString& name) const;
    QString asString(const QString& name) const;
    qlonglong asInt(const QString& name) const;
    double asDouble(const QString& name) const;
    bool asBool(const QString& name) const;
    QDate asDate(const QString& name) const;
    QDateTime asDateTime(const QString& name) const;
    // The program's text of a value: "4,2", "05.03.2019"; "" for NULL.
    QString text(const QString& name) const;
    QString textAt(int position, const QString& name) const;
    // Reads such a text back; "" gives NULL; a bad number or date is a vlt::Error.
    void setText(const QString& name, const QString& text);

    // ---- editing
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();

    // ---- finding
    void setFilter(const Filter& f);
    void clearFilter() { setFilter(Filter()); }
    Filter filter() const { return filter_; }
    // "Field" or "Field DESC"; an empty list returns to the natural order.
    void setSort(const QStringList& fields);
    QStringList sort() const { return sort_; }
    enum LocateOption { Exact = 0, CaseInsensitive = 1, PartialKey = 2 };
    bool locate(const QString& field, const QVariant& value, int options = Exact);
    bool locate(const QStringList& fields, const QVariantList& values, int options = Exact);
    // Position of the first row with that value, -1 when none; the cursor stays.
    int find(const QString& field, const QVariant& value) const;
    // resultField of the first row whose keyField equals key (filter ignored); the cursor stays.
    QVariant lookup(const QString& keyField, const QVariant& key, const QString& resultField) const;
    // The text of resultField in the first row the filter shows whose keyField equals key;
    // nothing when no such row. One indexed read for a table: no positions are computed.
    std::optional<QString> shownText(const QString& keyField, const QVariant& key, const QString& resultField) const;
    // Every row is in memory or among the first read, so positions cost nothing (reads the
    // first rows of a table when they are not read yet).
    bool rowsAtHand() const { return isQuery() ? !paged_ : pages_.complete(); }

signals:
    void currentChanged();
    void stateChanged(vlt::data::Dataset::State state);
    void fieldChanged(const QString& field);
    void rowsChanged();

private:
    struct Lookup {
        QString name, keyField, listKey, listResult;
        QPointer<Dataset> list;
    };
    struct FieldRef {
        int column = -1; // index into columns_/row values
        int lookup = -1; // index into lookups_
    };

    QString label() const;
    void requireActive() const;
    void requireBrowse() const;
    void requireTable() const;
    FieldRef field(const QString& name) const;
    QString fieldSql(const QString& name) const;
    QString whereSql(QVariantList& binds) const;
    QString textIndexOf(const QString& field, const QString& text) const;
    QString textIndexSql(const QString& field, const QString& text, QVariantList& binds) const;
    QString orderSql(bool* indexed = nullptr, QStringList* keys = nullptr, QList<bool>* descending = nullptr) const;
    TablePages::Source pageSource() const;
    void readStructure() const;
    int count() const;
    bool exists(int pos) const;
    Row rowAt(int pos) const;
    Row currentValues() const;
    void resolvePosition() const;
    QVariant lookupValue(const Lookup& l, const QVariant& key) const;
    QVariant rawValue(const FieldRef& f, const Row& row) const;
    void setCurrent(int pos, bool emitSignal = true);
    void setState(State s);
    void checkLength(int column, const QVariant& v);
    void openQuery();
    void setQueryColumns(const QStringList& names);
    QueryPages::Source pagedSource() const;
    void applyQueryView();
    void dropBuffer();
    QString locateSql(const QStringList& fields, const QVariantList& values, int options, QVariantList& binds) const;
    std::function<bool(const Row&)> matcher(const QStringList& fields, const QVariantList& values, int options) const;

    QPointer<Connection> conn_;
    QString table_;
    QString sql_;
    Params params_;
    QList<Lookup> lookups_;
    State state_ = State::Inactive;
    Filter filter_;
    QStringList sort_;

    // columns (tables: rowid first, hidden), read when first needed
    mutable QStringList columns_;
    mutable QStringList quoted_; // a table's columns quoted for the statements that write them
    mutable QList<ColumnInfo> columnInfo_;
    mutable QHash<QString, int> columnIndex_; // lower-case name -> index; -2 when ambiguous
    mutable QHash<QString, QString> orderKeys_; // lower-case name -> its generated sorting key

    TablePages pages_; // the rows of a table
    QueryRows query_;  // the rows of a query
    QueryPages pagedRows_; // the rows of a paged query
    bool paged_ = false;
    QString pagedKey_, pagedCount_;

    // cursor: the current row is curKey_ (tables) at pos_, which a table may not know yet
    // (after a locate or a post) until someone asks for it
    mutable bool hasRow_ = false;
    mutable int pos_ = -1;
    mutable bool posKnown_ = true;
    mutable qint64 curKey_ = 0;
    bool bof_ = true;
    bool eof_ = true;

    // pending buffer
    Row buf_;
    QVector<bool> assigned_;
    int prevPos_ = -1;
    qint64 prevKey_ = 0;
    bool prevKnown_ = true;
    bool prevHasRow_ = false;
};

// A data source is the dataset itself: controls bind to it by pointer.
using DataSource = Dataset;

} // namespace vlt::data
