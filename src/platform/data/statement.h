#pragma once
// A statement prepared once and run many times with new values, for bulk work (a merge of
// another database, the blanks of a range) where preparing each time would cost more than
// the work itself. Values go through toDb() as every other write does.
//   Statement find(c, "SELECT Kod FROM ZTS WHERE VIN=:pVIN");
//   find.bind("pVIN", vin).exec(); if (find.next()) kod = find.value(0);
#include "platform/data/connection.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vlt::data {

class Statement {
public:
    Statement(Connection& c, const QString& sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(const QString& name, const QVariant& value);
    // For statements written with "?" placeholders: by position, from 0 (no name look-up,
    // which matters for a row of a hundred columns).
    Statement& bindAt(int position, const QVariant& value);
    // Runs with the values bound; throws with the driver's text on failure.
    Statement& exec();
    bool next() { return q_.next(); }
    QVariant value(int column) const;      // NULL as an invalid QVariant
    QVariant value(const QString& name) const;
    QSqlRecord record() const { return q_.record(); }
    int rowsAffected() const { return q_.numRowsAffected(); }
    QVariant lastInsertId() const { return q_.lastInsertId(); }
    // Releases the read of a SELECT not read to its end.
    void finish() { q_.finish(); }

private:
    QSqlQuery q_;
    QString sql_;
};

} // namespace vlt::data
