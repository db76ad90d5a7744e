#pragma once
// A statement prepared once and run many times with new values, for bulk work (a merge of
// another database, the blanks of a range) where preparing each time would cost more than
// the work itself. It runs on SQLite directly: Qt Sql's per-call work (a record with field
// metadata per row, UTF-16 copies, name look-ups) cost more than SQLite did in such loops.
// Values go through toDb() as every other write does; copyAt() binds a column of another
// statement's current row exactly as stored, so a row copied between two databases keeps
// its values without a round trip through QVariant.
//   Statement find(c, "SELECT Kod FROM ZTS WHERE VIN=:pVIN");
//   find.bind("pVIN", vin).exec(); if (find.next()) kod = find.value(0);
// The statement is released when its connection closes; using it afterwards is an error.
#include "platform/data/connection.h"

#include <QMetaObject>

struct sqlite3;
struct sqlite3_stmt;

namespace vlt::data {

class Statement {
public:
    Statement(Connection& c, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A named parameter (":name" in the text, given without the colon); a name the text
    // does not hold is an error.
    Statement& bind(const QString& name, const QVariant& value);
    // By position, from 0, in the order the parameters appear (no name look-up, which
    // matters for a row of a hundred columns).
    Statement& bindAt(int position, const QVariant& value);
    // The value of `column` of the current row of `from` (another connection's statement
    // too), as stored; column -1 binds NULL.
    Statement& copyAt(int position, const Statement& from, int column);
    // Runs with the values bound; throws with the database's text on failure. A SELECT is
    // then positioned before its first row. Bound values stay for the next run.
    Statement& exec();
    bool next();
    // Releases the read of a SELECT not read to its end.
    void finish();

    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const; // case-insensitive, -1 when absent
    bool isNull(int column) const;
    QVariant value(int column) const; // NULL as an invalid QVariant; -1 gives NULL
    QVariant value(const QString& name) const;

    int rowsAffected() const { return changes_; }
    QVariant lastInsertId() const { return lastId_; }

private:
    enum class State { Ready, RowPending, OnRow, Done };
    void rewind();
    void step();
    void check(int rc) const;
    void release();
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    State state_ = State::Ready;
    int changes_ = 0;
    QVariant lastId_;
    QMetaObject::Connection closing_;
};

} // namespace vlt::data
