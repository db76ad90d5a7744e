#include "platform/data/statement.h"

#include "platform/errors.h"

#include <QSqlError>

namespace vlt::data {

namespace {

[[noreturn]] void fail(const QSqlQuery& q)
{
    const QSqlError e = q.lastError();
    throw Error(e.databaseText().isEmpty() ? e.text() : e.databaseText());
}

} // namespace

Statement::Statement(Connection& c, const QString& sql) : q_(c.database()), sql_(sql)
{
    c.open();
    q_ = QSqlQuery(c.database());
    q_.setForwardOnly(true);
    if (!q_.prepare(sql))
        fail(q_);
}

Statement& Statement::bind(const QString& name, const QVariant& value)
{
    q_.bindValue(QLatin1Char(':') + name, toDb(value));
    return *this;
}

Statement& Statement::bindAt(int position, const QVariant& value)
{
    q_.bindValue(position, toDb(value));
    return *this;
}

Statement& Statement::exec()
{
    if (!q_.exec())
        fail(q_);
    return *this;
}

QVariant Statement::value(int column) const
{
    const QVariant v = q_.value(column);
    return v.isNull() ? QVariant() : v;
}

QVariant Statement::value(const QString& name) const
{
    const QVariant v = q_.value(name);
    return v.isNull() ? QVariant() : v;
}

} // namespace vlt::data
