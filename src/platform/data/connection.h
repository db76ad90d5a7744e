#pragma once
// The database connection: one SQLite file opened read-write without ever creating it, with
// a busy time-out (the file may be shared by several workstations), the rollback journal,
// and Unicode-aware case folding that SQLite lacks (its own folds ASCII only):
//   ulower(x), uupper(x)   Unicode lower/upper case of a text; other values pass unchanged
//   COLLATE UNOCASE        case-insensitive comparison of Cyrillic (and any) text
// Statements take named parameters (":name") and every one of them must have a value.
#include "platform/errors.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vlt::data {

class Dataset;

// Named parameter values; names are matched without regard to case.
using Params = QVariantMap;

// What the declared type of a column says about its values.
enum class FieldKind { Text, Integer, Real, Date, DateTime, Time, Any };

struct ColumnInfo {
    QString name;
    QString declaredType;
    FieldKind kind = FieldKind::Any;
    int maxLength = 0; // from CHECK(length(col) <= N); 0 = no limit known
    bool notNull = false;
    bool primaryKey = false;
};

struct TableInfo {
    QString name;                 // as the database spells it
    QList<ColumnInfo> columns;
    // Generated columns (not among the columns: nothing writes or lists them), such as the
    // sorting keys <Field>Order that an index serves.
    QStringList generated;
    // Trigram text indexes (FTS5 tables named <Table><Column>Grams over the table's rows, each
    // text followed by two U+0001): the lower-case column name and the index table.
    QHash<QString, QString> textIndexes;
    // The same columns and the table of their index's terms (fts5vocab, instance).
    QHash<QString, QString> textTerms;
    // Zones of a sorting key's order (tables named <Table><Column>Zones: the key's first three
    // characters, with the bits of the letters its keys hold): the lower-case column name and
    // the table; the letters and their bits from ZoneLetters.
    QHash<QString, QString> zoneTables;
    QList<QPair<QString, qint64>> zoneLetters;
    int schemaVersion = -1;
    // Indexes by their first column (lower-case column name -> index name).
    QHash<QString, QString> leadingIndexes;
    // Lower-case column name -> index in columns, filled by the connection: a save looks up
    // every column of a wide contract row by name.
    QHash<QString, int> positions;
    int indexOf(const QString& column) const; // case-insensitive, -1 when absent
};

// A value as the database stores it: booleans 0/1, dates "yyyy-MM-dd", date-times
// "yyyy-MM-dd HH:mm:ss", times "HH:mm:ss"; a null or invalid value is NULL.
QVariant toDb(const QVariant& v);
// The names of the named parameters of a statement, in order of first use (string
// literals, quoted names and comments are skipped).
QStringList parameterNames(const QString& sql);
// "name" with inner quotes doubled.
QString quoteName(const QString& name);

// A failure of the database, told in the program's language by its cause.
class DbError : public Error {
public:
    enum class Cause {
        Busy,     // another workstation holds the file locked longer than the busy time-out
        ReadOnly, // the file or its folder may not be written
        Full,     // the disk (or the database's own size limit) is full
        Io,       // the file could not be read or written (a network folder that went away)
        Other,    // anything else: the driver's own text
    };
    DbError(Cause cause, const QString& message) : Error(message), cause_(cause) {}
    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

// The failure of a statement as a DbError that names its cause and what to do; path is the
// database file, named in the message where it helps.
DbError databaseError(const QSqlError& e, const QString& path);

class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    // Runs before every connect and gives the path to open (the data module reads db.ini
    // there). Without it, the path set by setPath is used.
    void setBeforeConnect(std::function<QString()> handler);
    void setPath(const QString& path);
    QString path() const { return path_; }
    void setBusyTimeout(int ms) { busyTimeoutMs_ = ms; }
    // Told true when a statement starts waiting for another workstation's lock, and false
    // once the program is back in its event loop. Within the call the user sees a wait
    // cursor; the handler may show more (a status line), but must not touch the database.
    void setWaitingHandler(std::function<void(bool waiting)> handler) { waiting_ = std::move(handler); }

    // Empty when the open database can be written; otherwise why not (a DbError message):
    // the file is read-only, or its folder takes no journal file.
    QString whyReadOnly() const;
    // Opens the file for reading only (another database that must not change); before open().
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Opens when closed (running the before-connect handler); a missing or unreadable
    // file is a vlt::Error that names the path. No file is ever created.
    void open();
    void close();
    bool isOpen() const;

    QSqlDatabase database() const;
    sqlite3* handle() const;

    // A statement with its named parameters bound; throws on a missing parameter or a
    // database error. The query is positioned before its first row.
    QSqlQuery run(const QString& sql, const Params& params = {});
    // A statement that changes rows: the number of rows changed.
    int execute(const QString& sql, const Params& params = {});
    // The first column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});

    // Nested transactions: the outermost is BEGIN IMMEDIATE ... COMMIT, inner ones are
    // savepoints. Prefer the Transaction guard below.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

    // Columns of a table (cached until the schema changes); throws when the table is absent.
    const TableInfo& tableInfo(const QString& table);
    bool hasTable(const QString& table);

    // Datasets report their writes, so that a rollback can make them re-read their rows.
    void noteWrite(Dataset* ds);

    // Differs after every write or rollback of this connection and every commit of another
    // one to the file: a figure read under the same stamp still holds. Nothing when it
    // cannot be told.
    struct ChangeStamp {
        qint64 version = 0, changes = 0, rollbacks = 0;
        bool operator==(const ChangeStamp&) const = default;
    };
    std::optional<ChangeStamp> changeStamp();

    // Runs a write of a dataset's row with its positional values, through a statement
    // prepared once per text and kept until the connection closes: a contract row of a
    // hundred checked columns costs more to prepare than to write.
    QSqlQuery& runWrite(const QString& sql, const QVariantList& binds);

signals:
    void opened();
    void aboutToClose();
    void rolledBack();

private:
    void applyOptions();
    void registerFunctions();
    QSqlQuery prepare(const QString& sql, const Params& params);
    void command(const QByteArray& sql);
    // The one value of a pragma, by a statement prepared once; nothing when it cannot run.
    std::optional<qint64> pragmaValue(const QByteArray& sql);
    [[noreturn]] void fail(const QSqlQuery& q, const QString& sql) const;
    static int onBusy(void* self, int count);
    void waitStarted();

    QString connectionName_;
    QString path_;
    std::function<QString()> beforeConnect_;
    int busyTimeoutMs_ = 10000;
    std::function<void(bool)> waiting_;
    bool waitShown_ = false;
    int waitedMs_ = 0;
    bool readOnly_ = false;
    int depth_ = 0;
    qint64 rollbacks_ = 0;
    QHash<QString, TableInfo> tables_; // key: lower-case table name
    QHash<QByteArray, sqlite3_stmt*> commands_; // transaction statements and pragmas, prepared once
    QHash<QString, QSqlQuery> writes_;          // row writes of the datasets, prepared once
    QList<QPointer<Dataset>> writers_;
};

// Writes that belong together: commit() makes them durable; leaving the scope without
// commit() (an exception, an early return) rolls every one of them back. Nested guards are
// safe: an inner one is a savepoint inside the outer transaction.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    Connection& c_;
    bool done_ = false;
};

// Bulk work over many rows (a merge of another database): for its length the page cache
// holds a large part of the file, so that scattered index updates and key look-ups do not go
// to the disk each time, and the sub-journals of savepoints stay in memory. The settings
// the connection had come back at the end.
class BulkWork {
public:
    explicit BulkWork(Connection& c, int cacheMiB = 64);
    ~BulkWork();
    BulkWork(const BulkWork&) = delete;
    BulkWork& operator=(const BulkWork&) = delete;

private:
    Connection& c_;
    QVariant cacheSize_, tempStore_;
};

} // namespace vlt::data
