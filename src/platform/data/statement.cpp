#include "platform/data/statement.h"

#include "platform/errors.h"

#include <sqlite3.h>

namespace vlt::data {

Statement::Statement(Connection& c, const QString& sql)
{
    c.open();
    db_ = c.handle();
    if (!db_)
        throw Error(QStringLiteral("нет доступа к драйверу SQLite"));
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st_, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(st_);
        st_ = nullptr;
        throw Error(why);
    }
    if (!st_)
        throw Error(QStringLiteral("Пустой текст запроса"));
    closing_ = QObject::connect(&c, &Connection::aboutToClose, [this] { release(); });
}

Statement::~Statement()
{
    QObject::disconnect(closing_);
    release();
}

void Statement::release()
{
    sqlite3_finalize(st_);
    st_ = nullptr;
}

void Statement::fail() const
{
    throw Error(st_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("Нет соединения с базой данных"));
}

void Statement::check(int rc) const
{
    if (rc != SQLITE_OK)
        fail();
}

void Statement::rewind()
{
    if (!st_)
        fail();
    if (state_ != State::Ready) {
        sqlite3_reset(st_);
        state_ = State::Ready;
    }
}

Statement& Statement::bind(const QString& name, const QVariant& value)
{
    rewind();
    const QByteArray key = ':' + name.toUtf8();
    const int i = sqlite3_bind_parameter_index(st_, key.constData());
    if (i == 0)
        throw Error(QStringLiteral("В запросе нет параметра %1").arg(name));
    return bindAt(i - 1, value);
}

Statement& Statement::bindAt(int position, const QVariant& raw)
{
    rewind();
    const QVariant v = toDb(raw);
    const int i = position + 1;
    if (!v.isValid() || v.isNull()) {
        check(sqlite3_bind_null(st_, i));
        return *this;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        check(sqlite3_bind_int64(st_, i, v.toLongLong()));
        break;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        check(sqlite3_bind_int64(st_, i, sqlite3_int64(v.toULongLong())));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        check(sqlite3_bind_double(st_, i, v.toDouble()));
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        check(sqlite3_bind_blob64(st_, i, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT));
        break;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        check(sqlite3_bind_text64(st_, i, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8));
        break;
    }
    }
    return *this;
}

Statement& Statement::copyAt(int position, const Statement& from, int column)
{
    rewind();
    if (column < 0 || from.state_ != State::OnRow || !from.st_)
        check(sqlite3_bind_null(st_, position + 1));
    else
        check(sqlite3_bind_value(st_, position + 1, sqlite3_column_value(from.st_, column)));
    return *this;
}

void Statement::step()
{
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) {
        state_ = State::OnRow;
        return;
    }
    if (rc == SQLITE_DONE) {
        if (!sqlite3_stmt_readonly(st_)) {
            changes_ = sqlite3_changes(db_);
            lastId_ = qlonglong(sqlite3_last_insert_rowid(db_));
        }
        sqlite3_reset(st_);
        state_ = State::Done;
        return;
    }
    const QString why = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(st_);
    state_ = State::Ready;
    throw Error(why);
}

Statement& Statement::exec()
{
    rewind();
    changes_ = 0;
    step();
    if (state_ == State::OnRow)
        state_ = State::RowPending;
    return *this;
}

bool Statement::next()
{
    switch (state_) {
    case State::RowPending:
        state_ = State::OnRow;
        return true;
    case State::OnRow:
        step();
        return state_ == State::OnRow;
    case State::Ready:
    case State::Done:
        break;
    }
    return false;
}

void Statement::finish()
{
    if (st_ && state_ != State::Ready) {
        sqlite3_reset(st_);
        state_ = State::Ready;
    }
}

int Statement::columnCount() const { return st_ ? sqlite3_column_count(st_) : 0; }

QString Statement::columnName(int column) const
{
    return st_ ? QString::fromUtf8(sqlite3_column_name(st_, column)) : QString();
}

int Statement::columnIndex(const QString& name) const
{
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Statement::isNull(int column) const
{
    return column < 0 || state_ != State::OnRow || sqlite3_column_type(st_, column) == SQLITE_NULL;
}

QVariant Statement::value(int column) const
{
    if (column < 0 || state_ != State::OnRow || column >= sqlite3_column_count(st_))
        return {};
    switch (sqlite3_column_type(st_, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(st_, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st_, column);
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, column));
        return QByteArray(p, sqlite3_column_bytes(st_, column));
    }
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
        return QString::fromUtf8(p, sqlite3_column_bytes(st_, column));
    }
    default:
        return {};
    }
}

QVariant Statement::value(const QString& name) const { return value(columnIndex(name)); }

} // namespace vlt::data
