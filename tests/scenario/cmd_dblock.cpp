// db-lock hold|release: another connection takes (or gives up) the write lock on the program's
// database, as another workstation in the middle of its save would hold it. db-lock write
// STATEMENT: another workstation's whole write, refused at once by any lock the program keeps.
#include "scenario/runner.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kConnection = QStringLiteral("scenario-db-lock");

void run(vltscn::Runner& r, const vltscn::Line& l, const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(kConnection));
    if (!q.exec(sql))
        r.fail(l, q.lastError().text());
}

const vltscn::Command dbLock("db-lock", [](vltscn::Runner& r, const vltscn::Line& l) {
    const bool held = QSqlDatabase::contains(kConnection);
    if (l.name == QLatin1String("hold")) {
        if (held)
            r.fail(l, QStringLiteral("the lock is held already"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(r.folder() + QStringLiteral("base.db"));
        if (!db.open())
            r.fail(l, db.lastError().text());
        // RESERVED: readers go on, every other writer waits.
        run(r, l, QStringLiteral("BEGIN IMMEDIATE"));
    } else if (l.name == QLatin1String("release")) {
        if (!held)
            r.fail(l, QStringLiteral("no lock is held"));
        run(r, l, QStringLiteral("ROLLBACK"));
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
    } else if (l.name == QLatin1String("write")) {
        // A whole write of another workstation that waits for no one: it fails at once when
        // the program keeps any lock on the file, a reading statement left open included.
        if (held)
            r.fail(l, QStringLiteral("the lock is held already"));
        QString why;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
            db.setDatabaseName(r.folder() + QStringLiteral("base.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            if (!db.open())
                why = db.lastError().text();
            for (const QString& sql : {QStringLiteral("BEGIN IMMEDIATE"), r.expand(l.tail), QStringLiteral("COMMIT")}) {
                QSqlQuery q(db);
                if (why.isEmpty() && !q.exec(sql))
                    why = q.lastError().text();
            }
            if (!why.isEmpty())
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
        if (!why.isEmpty())
            r.fail(l, why);
    } else {
        r.fail(l, QStringLiteral("db-lock takes hold, release or write"));
    }
});

} // namespace
