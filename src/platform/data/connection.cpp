#include "platform/data/connection.h"

#include "platform/data/dataset.h"
#include "platform/errors.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <sqlite3.h>

#include <iterator>
#include <string>
#include <string_view>

namespace vlt::data {

namespace {

int nextConnectionNumber = 0;

void foldCase(sqlite3_context* ctx, sqlite3_value* v, bool upper)
{
    if (sqlite3_value_type(v) != SQLITE_TEXT) {
        sqlite3_result_value(ctx, v);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const int n = sqlite3_value_bytes(v);
    const QString s = QString::fromUtf8(bytes, n);
    const QByteArray out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Searches and sorts fold every row's text: ASCII, U+0080 to U+00BF and the basic Cyrillic
// letters (U+0400 to U+045F, the names of this program) are folded straight in UTF-8, with
// the results of QString::toLower; any other text takes the general road.
bool lowerFast(const unsigned char* s, int n, std::string& out)
{
    out.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out[size_t(i)] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
            continue;
        }
        if (i + 1 >= n || (s[i + 1] & 0xC0) != 0x80)
            return false;
        const unsigned char d = s[i + 1];
        unsigned char lead = c, next = d;
        if (c == 0xD0) {
            if (d < 0x90) { // Ѐ..Џ -> ѐ..џ
                lead = 0xD1;
                next = d + 0x10;
            } else if (d < 0xA0) { // А..П
                next = d + 0x20;
            } else if (d < 0xB0) { // Р..Я
                lead = 0xD1;
                next = d - 0x20;
            }
        } else if (!(c == 0xD1 && d < 0xA0) && c != 0xC2) { // U+0080..U+00BF hold no capitals
            return false;
        }
        out[size_t(i)] = char(lead);
        out[size_t(i) + 1] = char(next);
        ++i;
    }
    return true;
}

void ulowerFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        thread_local std::string out;
        const auto* bytes = sqlite3_value_text(v);
        const int n = sqlite3_value_bytes(v);
        if (lowerFast(bytes, n, out)) {
            sqlite3_result_text(ctx, out.data(), n, SQLITE_TRANSIENT);
            return;
        }
    }
    foldCase(ctx, v, false);
}
void uupperFn(sqlite3_context* ctx, int, sqlite3_value** argv) { foldCase(ctx, argv[0], true); }

// The text folded into out, as ulower gives it.
void lowerInto(sqlite3_value* v, std::string& out)
{
    const auto* bytes = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    if (!bytes || lowerFast(bytes, n, out))
        return;
    const QByteArray folded = QString::fromUtf8(reinterpret_cast<const char*>(bytes), n).toLower().toUtf8();
    out.assign(folded.constData(), size_t(folded.size()));
}

void freeText(void* p) { delete static_cast<std::string*>(p); }

// The text holds nothing that folding changes: ASCII but A-Z, and the lower-case basic
// Cyrillic letters (a folded sorting key, as a rule).
bool foldsToItself(const unsigned char* s, int n)
{
    for (int i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                return false;
            continue;
        }
        if (i + 1 >= n)
            return false;
        const unsigned char d = s[i + 1];
        if (!((c == 0xD0 && d >= 0xB0 && d <= 0xBF) || (c == 0xD1 && d >= 0x80 && d <= 0x9F)))
            return false;
        ++i;
    }
    return true;
}

// ucontains(text, part): instr(ulower(text), ulower(part)) > 0 in one pass per row, the part
// folded once per statement. NULL when either is NULL, like instr.
void ucontainsFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto* part = static_cast<std::string*>(sqlite3_get_auxdata(ctx, 1));
    if (!part) {
        auto* folded = new std::string;
        lowerInto(argv[1], *folded);
        sqlite3_set_auxdata(ctx, 1, folded, freeText);
        // SQLite may drop it at once (a part that changes per row): then use it for this row.
        part = static_cast<std::string*>(sqlite3_get_auxdata(ctx, 1));
        if (!part) {
            thread_local std::string once;
            lowerInto(argv[1], once);
            part = &once;
        }
    }
    // The folded part found in the text as it stands is found in the folded text too (folding
    // keeps lower-case letters); a text folding does not change needs no folded copy.
    const auto* bytes = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    const std::string_view raw(reinterpret_cast<const char*>(bytes), size_t(n));
    if (raw.find(*part) != std::string_view::npos) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    if (foldsToItself(bytes, n)) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    thread_local std::string text;
    lowerInto(argv[0], text);
    sqlite3_result_int(ctx, std::string_view(text).find(*part) != std::string_view::npos);
}

int unocase(void*, int n1, const void* s1, int n2, const void* s2)
{
    const QString a = QString::fromUtf8(static_cast<const char*>(s1), n1);
    const QString b = QString::fromUtf8(static_cast<const char*>(s2), n2);
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

FieldKind kindOf(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.isEmpty())
        return FieldKind::Any;
    if (t.contains(QLatin1String("DATETIME")) || t.contains(QLatin1String("TIMESTAMP")))
        return FieldKind::DateTime;
    if (t.contains(QLatin1String("DATE")))
        return FieldKind::Date;
    if (t.contains(QLatin1String("TIME")))
        return FieldKind::Time;
    if (t.contains(QLatin1String("INT")) || t.contains(QLatin1String("BOOL")))
        return FieldKind::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return FieldKind::Text;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB"))
        || t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("DEC")))
        return FieldKind::Real;
    return FieldKind::Any;
}

QVariant findParam(const Params& params, const QString& name, bool* found)
{
    auto it = params.constFind(name);
    if (it != params.constEnd()) {
        *found = true;
        return *it;
    }
    for (auto i = params.constBegin(); i != params.constEnd(); ++i) {
        if (i.key().compare(name, Qt::CaseInsensitive) == 0) {
            *found = true;
            return i.value();
        }
    }
    *found = false;
    return {};
}

} // namespace

int TableInfo::indexOf(const QString& column) const
{
    if (!positions.isEmpty())
        return positions.value(column.toLower(), -1);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant toDb(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant();
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
    }
    default:
        return v;
    }
}

QStringList parameterNames(const QString& sql)
{
    QStringList names;
    const int n = int(sql.size());
    auto isNameStart = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // A doubled quote inside stays inside the literal.
            for (++i; i < n; ++i) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == QLatin1Char('[')) {
            while (i < n && sql[i] != QLatin1Char(']'))
                ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < n && !(sql[i] == QLatin1Char('*') && sql[i + 1] == QLatin1Char('/')))
                ++i;
            ++i;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            if (!names.contains(name))
                names << name;
            i = j - 1;
        }
    }
    return names;
}

QString quoteName(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

Connection::Connection(QObject* parent) : QObject(parent)
{
    connectionName_ = QStringLiteral("vlt_db_%1").arg(++nextConnectionNumber);
}

Connection::~Connection()
{
    close();
    QSqlDatabase::removeDatabase(connectionName_);
}

void Connection::setBeforeConnect(std::function<QString()> handler) { beforeConnect_ = std::move(handler); }
void Connection::setPath(const QString& path) { path_ = path; }

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(connectionName_, false); }

sqlite3* Connection::handle() const
{
    const QVariant v = database().driver() ? database().driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

void Connection::open()
{
    if (isOpen())
        return;
    if (beforeConnect_)
        path_ = beforeConnect_();
    if (path_.isEmpty())
        throw Error(QStringLiteral("Не задан путь к файлу базы данных"));
    const QString shown = QDir::toNativeSeparators(path_);
    const QFileInfo fi(path_);
    if (!fi.exists() || !fi.isFile())
        throw Error(QStringLiteral("Файл базы данных не найден: %1").arg(shown));

    QSqlDatabase db = QSqlDatabase::contains(connectionName_)
        ? QSqlDatabase::database(connectionName_, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    // mode=rw: SQLite must not create the file when it vanished since the check above.
    db.setDatabaseName(QUrl::fromLocalFile(fi.absoluteFilePath()).toString(QUrl::FullyEncoded)
                       + (readOnly_ ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_));
    if (!db.open())
        throw Error(QStringLiteral("Не удалось открыть базу данных %1: %2").arg(shown, db.lastError().text()));
    try {
        if (sqlite3* h = handle())
            sqlite3_busy_handler(h, &Connection::onBusy, this);
        registerFunctions();
        applyOptions();
    } catch (const Error& e) {
        db.close();
        throw Error(QStringLiteral("Не удалось открыть базу данных %1: %2").arg(shown, e.message()));
    }
    emit opened();
}

void Connection::registerFunctions()
{
    sqlite3* h = handle();
    if (!h)
        throw Error(QStringLiteral("нет доступа к драйверу SQLite"));
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (sqlite3_create_function_v2(h, "ulower", 1, flags, nullptr, ulowerFn, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(h, "uupper", 1, flags, nullptr, uupperFn, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(h, "ucontains", 2, flags, nullptr, ucontainsFn, nullptr, nullptr, nullptr)
            != SQLITE_OK
        || sqlite3_create_collation_v2(h, "UNOCASE", SQLITE_UTF8, nullptr, unocase, nullptr) != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(h)));
}

void Connection::applyOptions()
{
    // The rollback journal, not WAL: WAL needs shared memory, which a network folder lacks.
    // The first statement also proves the file is a database.
    if (readOnly_)
        run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    else
        run(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

void Connection::close()
{
    writes_.clear();
    if (!isOpen())
        return;
    emit aboutToClose();
    if (depth_ > 0) {
        QSqlQuery q(database());
        q.exec(QStringLiteral("ROLLBACK"));
        depth_ = 0;
        writers_.clear();
    }
    tables_.clear();
    for (sqlite3_stmt* st : std::as_const(commands_))
        sqlite3_finalize(st);
    commands_.clear();
    QSqlDatabase db = database();
    db.close();
}

QSqlQuery& Connection::runWrite(const QString& sql, const QVariantList& binds)
{
    if (!isOpen())
        throw Error(QStringLiteral("Нет соединения с базой данных"));
    // Shapes of rows are few (one per table and set of assigned columns); a bound keeps
    // a long session from collecting them.
    constexpr int kKeptWrites = 64;
    auto it = writes_.find(sql);
    if (it == writes_.end()) {
        if (writes_.size() >= kKeptWrites)
            writes_.clear();
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            fail(q, sql);
        it = writes_.emplace(sql, std::move(q));
    }
    QSqlQuery& q = *it;
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds[i]);
    if (!q.exec()) {
        const QSqlError why = q.lastError();
        writes_.erase(it);
        throw databaseError(why, path_);
    }
    return q;
}

QSqlQuery Connection::prepare(const QString& sql, const Params& params)
{
    if (!isOpen())
        throw Error(QStringLiteral("Нет соединения с базой данных"));
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q, sql);
    for (const QString& name : parameterNames(sql)) {
        bool found = false;
        const QVariant v = findParam(params, name, &found);
        if (!found)
            throw Error(QStringLiteral("Не задано значение параметра %1").arg(name));
        q.bindValue(QLatin1Char(':') + name, toDb(v));
    }
    return q;
}

void Connection::fail(const QSqlQuery& q, const QString&) const
{
    throw databaseError(q.lastError(), path_);
}

namespace {

QString readOnlyMessage(const QString& path)
{
    return QStringLiteral("Файл базы данных %1 или его папка доступны только для чтения: сохранение "
                          "невозможно, ничего не записано. Попросите администратора разрешить запись "
                          "в файл и в папку базы данных.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

DbError databaseError(const QSqlError& e, const QString& path)
{
    using C = DbError::Cause;
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    const QString shown = QDir::toNativeSeparators(path);
    switch (ok ? (code & 0xff) : -1) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError(C::Busy, QStringLiteral("База данных занята: другое рабочее место сейчас сохраняет в неё "
                                               "данные, ничего не записано. Подождите немного и повторите действие."));
    case SQLITE_READONLY:
        return DbError(C::ReadOnly, readOnlyMessage(path));
    case SQLITE_FULL:
        return DbError(C::Full, QStringLiteral("Диск с базой данных %1 заполнен, ничего не записано. Освободите "
                                               "место на диске и повторите действие.")
                                    .arg(shown));
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return DbError(C::Io, QStringLiteral("Не удалось прочитать или записать файл базы данных %1: диск или "
                                             "сетевая папка недоступны, ничего не записано. Проверьте доступ к "
                                             "папке базы данных и повторите действие.")
                                  .arg(shown));
    default:
        return DbError(C::Other, e.databaseText().isEmpty() ? e.text() : e.databaseText());
    }
}

int Connection::onBusy(void* self, int count)
{
    // The steps of SQLite's own busy time-out, with the wait made visible at its start.
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    auto* c = static_cast<Connection*>(self);
    if (count == 0) {
        c->waitedMs_ = 0;
        c->waitStarted();
    }
    const int left = c->busyTimeoutMs_ - c->waitedMs_;
    if (left <= 0)
        return 0;
    const int step = qMin(left, count < int(std::size(kSteps)) ? kSteps[count] : 100);
    sqlite3_sleep(step);
    c->waitedMs_ += step;
    return 1;
}

void Connection::waitStarted()
{
    if (waitShown_)
        return;
    waitShown_ = true;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (waiting_)
        waiting_(true);
    // The statement ends before the event loop runs again: that is when the wait is over.
    QTimer::singleShot(0, this, [this] {
        waitShown_ = false;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
        if (waiting_)
            waiting_(false);
    });
}

QString Connection::whyReadOnly() const
{
    sqlite3* h = handle();
    if (!h)
        return {};
    if (sqlite3_db_readonly(h, "main") == 1)
        return readOnlyMessage(path_);
    // Every write needs a journal file beside the database.
    QTemporaryFile probe(QFileInfo(path_).absolutePath() + QStringLiteral("/.vlt-write-check-XXXXXX"));
    if (!probe.open())
        return readOnlyMessage(path_);
    return {};
}

QSqlQuery Connection::run(const QString& sql, const Params& params)
{
    QSqlQuery q = prepare(sql, params);
    if (!q.exec())
        fail(q, sql);
    return q;
}

int Connection::execute(const QString& sql, const Params& params)
{
    QSqlQuery q = run(sql, params);
    return q.numRowsAffected();
}

QVariant Connection::scalar(const QString& sql, const Params& params)
{
    QSqlQuery q = run(sql, params);
    if (!q.next() || q.isNull(0))
        return {};
    return q.value(0);
}

// Transactions run once per row of bulk work: straight on SQLite, prepared once, without a
// Qt query each.
void Connection::command(const QByteArray& sql)
{
    if (!isOpen())
        throw Error(QStringLiteral("Нет соединения с базой данных"));
    sqlite3* h = handle();
    if (!h)
        throw Error(QStringLiteral("нет доступа к драйверу SQLite"));
    sqlite3_stmt*& st = commands_[sql];
    if (!st && sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
        commands_.remove(sql);
        throw Error(why);
    }
    const int rc = sqlite3_step(st);
    const QString why = rc == SQLITE_DONE || rc == SQLITE_ROW ? QString() : QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_reset(st);
    // Told as a statement's failure is: a lock held past the busy time-out is the busy text.
    if (!why.isNull())
        throw databaseError(QSqlError(QString(), why, QSqlError::TransactionError, QString::number(rc)), path_);
}

std::optional<Connection::ChangeStamp> Connection::changeStamp()
{
    sqlite3* h = isOpen() ? handle() : nullptr;
    if (!h)
        return std::nullopt;
    // data_version moves with the commits of other connections only; this one's own writes
    // are its total of changed rows, which a rollback does not undo.
    const std::optional<qint64> version = pragmaValue("PRAGMA data_version");
    if (!version)
        return std::nullopt;
    return ChangeStamp{*version, qint64(sqlite3_total_changes64(h)), rollbacks_};
}

std::optional<qint64> Connection::pragmaValue(const QByteArray& sql)
{
    sqlite3* h = isOpen() ? handle() : nullptr;
    if (!h)
        return std::nullopt;
    sqlite3_stmt*& st = commands_[sql];
    if (!st && sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        commands_.remove(sql);
        return std::nullopt;
    }
    const bool read = sqlite3_step(st) == SQLITE_ROW;
    const qint64 value = read ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_reset(st);
    if (!read)
        return std::nullopt;
    return value;
}

void Connection::begin()
{
    open();
    if (depth_ == 0)
        command("BEGIN IMMEDIATE");
    else
        command("SAVEPOINT vlt_sp" + QByteArray::number(depth_));
    ++depth_;
}

void Connection::commit()
{
    if (depth_ == 0)
        throw Error(QStringLiteral("Транзакция не начата"));
    // A failed COMMIT leaves the transaction open for the guard to roll back.
    if (depth_ == 1)
        command("COMMIT");
    else
        command("RELEASE vlt_sp" + QByteArray::number(depth_ - 1));
    if (--depth_ == 0)
        writers_.clear();
}

void Connection::rollback()
{
    if (depth_ == 0 || !isOpen())
        return;
    --depth_;
    ++rollbacks_;
    if (depth_ == 0) {
        command("ROLLBACK");
    } else {
        command("ROLLBACK TO vlt_sp" + QByteArray::number(depth_));
        command("RELEASE vlt_sp" + QByteArray::number(depth_));
    }
    // Rows the datasets read or wrote inside may be gone: let them read again.
    const auto writers = writers_;
    if (depth_ == 0)
        writers_.clear();
    for (const auto& ds : writers) {
        if (!ds)
            continue;
        try {
            ds->invalidate();
        } catch (...) {
        }
    }
    emit rolledBack();
}

void Connection::noteWrite(Dataset* ds)
{
    if (depth_ > 0 && !writers_.contains(ds))
        writers_.append(ds);
}

bool Connection::hasTable(const QString& table)
{
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                                 "AND name = :n COLLATE NOCASE"),
                  {{QStringLiteral("n"), table}})
               .toInt()
        > 0;
}

const TableInfo& Connection::tableInfo(const QString& table)
{
    // Asked for at every read of a table's rows: the statement is prepared once.
    const std::optional<qint64> prepared = pragmaValue("PRAGMA schema_version");
    const int version = prepared ? int(*prepared) : scalar(QStringLiteral("PRAGMA schema_version")).toInt();
    const QString key = table.toLower();
    auto it = tables_.find(key);
    if (it != tables_.end() && it->schemaVersion == version)
        return *it;

    TableInfo info;
    info.schemaVersion = version;
    QSqlQuery q = run(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)));
    while (q.next()) {
        ColumnInfo c;
        c.name = q.value(1).toString();
        c.declaredType = q.value(2).toString();
        c.kind = kindOf(c.declaredType);
        c.notNull = q.value(3).toInt() != 0;
        c.primaryKey = q.value(5).toInt() != 0;
        info.positions.insert(c.name.toLower(), int(info.columns.size()));
        info.columns << c;
    }
    if (info.columns.isEmpty())
        throw Error(QStringLiteral("Таблица %1 не найдена в базе данных").arg(table));
    QSqlQuery x = run(QStringLiteral("PRAGMA table_xinfo(%1)").arg(quoteName(table)));
    while (x.next())
        if (x.value(6).toInt() == 2 || x.value(6).toInt() == 3) // virtual or stored generated
            info.generated << x.value(1).toString();

    QSqlQuery il = run(QStringLiteral("SELECT il.name, ii.name FROM pragma_index_list(:t) AS il, "
                                      "pragma_index_info(il.name) AS ii WHERE ii.seqno = 0"),
                       {{QStringLiteral("t"), table}});
    while (il.next())
        if (!il.value(1).isNull())
            info.leadingIndexes.insert(il.value(1).toString().toLower(), il.value(0).toString());

    // Tables named <Table><Column><suffix>, by the column's lower-case name.
    const auto byColumn = [&](const QString& where, const QString& suffix) {
        QHash<QString, QString> found;
        QSqlQuery q = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND %1 AND name LIKE :t || :s")
                              .arg(where),
                          {{QStringLiteral("t"), table}, {QStringLiteral("s"), QLatin1Char('%') + suffix}});
        while (q.next()) {
            const QString name = q.value(0).toString();
            const int i = info.indexOf(name.mid(table.size(), name.size() - table.size() - suffix.size()));
            if (i >= 0)
                found.insert(info.columns[i].name.toLower(), name);
        }
        return found;
    };
    info.textIndexes = byColumn(QStringLiteral("sql LIKE '%fts5%trigram%'"), QStringLiteral("Grams"));
    // Each index's terms, read for a part too short to match: a table of this connection
    // alone, so a database another version opens is left as it was.
    for (auto it = info.textIndexes.cbegin(); it != info.textIndexes.cend(); ++it) {
        const QString terms = it.value() + QStringLiteral("Terms");
        try {
            run(QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.%1 USING fts5vocab(main, %2, instance)")
                    .arg(quoteName(terms), quoteName(it.value())));
            info.textTerms.insert(it.key(), terms);
        } catch (const Error&) {
            // Without it a short part is looked for by reading the rows.
        }
    }

    info.zoneTables = byColumn(QStringLiteral("1"), QStringLiteral("Zones"));
    if (!info.zoneTables.isEmpty()) {
        try {
            QSqlQuery l = run(QStringLiteral("SELECT Letter, Bit FROM ZoneLetters"));
            while (l.next())
                info.zoneLetters.append({l.value(0).toString(), l.value(1).toLongLong()});
        } catch (const Error&) {
            // Without the letters' bits the zones say nothing: the walks read the whole key index.
            info.zoneTables.clear();
        }
    }

    QSqlQuery s = run(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type IN ('table','view') "
                                     "AND name = :n COLLATE NOCASE"),
                      {{QStringLiteral("n"), table}});
    info.name = table;
    if (s.next()) {
        info.name = s.value(0).toString();
        // The schema states text sizes as CHECK(length(col) <= N).
        static const QRegularExpression re(
            QStringLiteral(R"(length\s*\(\s*["`\[]?(\w+)["`\]]?\s*\)\s*<=\s*(\d+))"),
            QRegularExpression::CaseInsensitiveOption);
        auto m = re.globalMatch(s.value(1).toString());
        while (m.hasNext()) {
            const auto hit = m.next();
            const int i = info.indexOf(hit.captured(1));
            if (i >= 0)
                info.columns[i].maxLength = hit.captured(2).toInt();
        }
    }
    return *tables_.insert(key, info);
}

Transaction::Transaction(Connection& c) : c_(c) { c_.begin(); }

Transaction::~Transaction()
{
    if (done_)
        return;
    try {
        c_.rollback();
    } catch (...) {
    }
}

void Transaction::commit()
{
    if (done_)
        throw Error(QStringLiteral("Транзакция уже завершена"));
    c_.commit();
    done_ = true;
}

void Transaction::rollback()
{
    if (done_)
        return;
    done_ = true;
    c_.rollback();
}

BulkWork::BulkWork(Connection& c, int cacheMiB) : c_(c)
{
    cacheSize_ = c_.scalar(QStringLiteral("PRAGMA cache_size"));
    tempStore_ = c_.scalar(QStringLiteral("PRAGMA temp_store"));
    c_.run(QStringLiteral("PRAGMA cache_size=%1").arg(-qint64(cacheMiB) * 1024));
    c_.run(QStringLiteral("PRAGMA temp_store=MEMORY"));
}

BulkWork::~BulkWork()
{
    if (!c_.isOpen())
        return;
    try {
        c_.run(QStringLiteral("PRAGMA cache_size=%1").arg(cacheSize_.toLongLong()));
        c_.run(QStringLiteral("PRAGMA temp_store=%1").arg(tempStore_.toInt()));
    } catch (...) {
    }
}

} // namespace vlt::data
