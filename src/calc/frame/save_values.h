#pragma once
// Everything a save writes, read from the tab's controls and converted before the first
// write: the contract row's columns, the persons of its grid, its premium receipt and the
// blank it uses. A value that does not convert is a vlt::Error naming the column and its
// control, so that nothing is written at all.
//
//   const vlt::save::Plan plan = vlt::save::planSave(Form1, vlt::calc::DAGO);  // may throw
//   for (const auto& v : plan.contract.values) row->setValue(v.column, v.value);
#include "platform/data/connection.h"
#include "platform/errors.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TForm1;

namespace vlt::save {

// How a control's value becomes a column's value.
enum class From {
    Text,    // a control's text: as it is for a text column; for a numeric column a number
             // with a decimal comma (an integer for an integer column), empty as NULL
    Number,  // a number with a decimal comma that must be there
    Amount,  // a money amount that must be there, stored as shown: rounded to kopecks
    Integer, // a whole number that must be there
    Index,   // a list's or radio group's item index
    Check,   // a check box or radio button
    Key,     // a look-up's key; none is NULL
    Date,    // a date edit's date; empty is NULL
    Time,    // "hh:mm" as a time of day
    Value,   // a value the save itself gives (a code, today, a mark)
};

struct Source {
    QString column;
    From from = From::Value;
    QVariant input;
    QString control; // object name of the control it came from; empty for a given value
};

// A value that does not convert, or text too long for its column.
class ValueError : public vlt::Error {
public:
    ValueError(const QString& message, const QString& column, const QString& control)
        : vlt::Error(message), column_(column), control_(control) {}
    const QString& column() const { return column_; }
    const QString& control() const { return control_; }

private:
    QString column_;
    QString control_;
};

struct Value {
    QString column;
    QVariant value; // NULL as an invalid QVariant
};

// The converted values of one row, in the order written.
struct Row {
    QList<Value> values;
    bool has(const QString& column) const;
    QVariant value(const QString& column) const; // invalid when absent or NULL
};

// One source for a column of the table. Throws ValueError; an unknown column is a vlt::Error.
QVariant convert(const Source& source, const vlt::data::TableInfo& table);
// Every source in order; the first that does not convert throws.
Row convertRow(const QList<Source>& sources, const vlt::data::TableInfo& table);

// ---- the rules of what is written, per tab (0 KASKO ... 7 receipts)

// The kind a contract's own receipt records (its position in the receipts tab's list):
// KASKO 0, DAGO 2, VZR 3, NS 4; -1 for a tab whose contracts get no receipt.
int receiptKind(int tab);
// Whether the save writes (or, for a change, rewrites) the contract's receipt.
bool writesReceipt(int tab, bool cashDeskBoxTicked);
// The persons grid's data rows, its hidden key column and its person columns.
struct PersonsGrid {
    int firstRow = 1;
    int lastRow = 0;     // 0: the tab has no persons grid
    int nameColumn = 0;
    int kontrColumn = -1;
};
PersonsGrid personsGrid(int tab);
// The Lica sources of the grid's rows (cells[row][column], row 0 the header): one per row
// whose name is filled, in row order; DogStrah and VidDog are the writer's.
QList<QList<Source>> personSources(int tab, const QList<QStringList>& rows);
// The closing message of a save.
QString successMessage(int tab, bool change);

// ---- the whole save of a tab

struct Plan {
    int tab = 0;
    bool change = false;          // PrEdit of the tab: the row is rewritten
    QString table;                // the contract table (Vznos for the receipts tab)
    int code = 0;                 // product code, Vid of the row (8 receipts)
    QString series, number;       // of the policy (of the receipt, on the receipts tab)
    Row contract;                 // the row's columns as the tab gives them
    QList<Row> persons;           // Lica rows without DogStrah and VidDog
    bool receipt = false;         // a receipt is written or rewritten
    int receiptKind = -1;
    Row receiptRow;               // Vznos columns without DogStrah
    int blankKind = 0;            // BSOList.VidDog of the blank to mark used, 0 none
};

// Reads the controls of the tab and converts every value; the settings decide the blank.
// KASKO first turns to its data page and DAGO sets its issue time to the minute, as the
// save shows them. Throws ValueError (or vlt::Error) with nothing written.
Plan planSave(TForm1* form, int tab);

// ---- the controls of each tab as its save reads them (its unit's save plan)
QList<Source> kaskoSources(TForm1* form);
QList<Source> dagoSources(TForm1* form);
QList<Source> vzrSources(TForm1* form);
QList<Source> nsSources(TForm1* form);
// AVIA and RJD: one tab twice.
QList<Source> passengerSources(TForm1* form, int tab);
QList<Source> vznSources(TForm1* form);

} // namespace vlt::save
