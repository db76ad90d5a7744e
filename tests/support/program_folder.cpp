#include "support/program_folder.h"

#include "app/program.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace vlttest {

ProgramFolder::ProgramFolder(bool withDatabase)
{
    if (withDatabase) {
        QFile::copy(QStringLiteral(VLT_SEED_DB), dbPath());
        QFile(dbPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        write(QStringLiteral("db.ini"), "[base]\npath=" + dbPath().toUtf8() + "\n");
        // The greeting is modal; tests that want it switch it on.
        exec(QStringLiteral("UPDATE Nastroyki SET Fz=0"));
        // So is the reminder of contracts not yet exported at start-up.
        exec(QStringLiteral("UPDATE VidDS SET DV=date('now') WHERE Kod IN (1, 4, 8)"));
    }
    vlt::program::setProgramFolder(path());
}

ProgramFolder::~ProgramFolder() { vlt::program::setProgramFolder(QString()); }

QString ProgramFolder::path() const { return QDir(dir_.path()).absolutePath() + QLatin1Char('/'); }

void ProgramFolder::write(const QString& name, const QByteArray& content) const
{
    const QString full = file(name);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + full.toStdString());
    f.write(content);
}

QByteArray ProgramFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
template <class F>
void withDb(const QString& path, F f)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        f(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

void ProgramFolder::exec(const QString& sql) const
{
    withDb(dbPath(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    });
}

QVariant ProgramFolder::scalar(const QString& sql) const
{
    QVariant v;
    withDb(dbPath(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
        if (q.next())
            v = q.value(0);
    });
    return v;
}

} // namespace vlttest
