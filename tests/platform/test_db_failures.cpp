// The database under bad conditions: another workstation holding the file locked, a file or
// folder that may not be written, a full disk. Each is a message of its own that names the
// cause and what to do, nothing is written, and the user sees the program wait.
#include "data_fixture.h"
#include "platform/data/dataset.h"
#include "support/file_rights.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

using vlt::data::DbError;

using vlttest::WithoutFileOverride;

struct Db {
    QTemporaryDir dir;
    std::unique_ptr<vlt::data::Connection> c = vlttest::makeDatabase(
        dir, {QStringLiteral("CREATE TABLE Vznos (Kod INTEGER PRIMARY KEY AUTOINCREMENT, StrahPrem TEXT)")});
    QString path() const { return dir.filePath(QStringLiteral("base.db")); }
    int rows() { return c->scalar(QStringLiteral("SELECT COUNT(*) FROM Vznos")).toInt(); }
    // A post through the dataset layer, as a window saves.
    void save(const QString& amount)
    {
        vlt::data::Dataset ds(c.get());
        ds.setTableName(QStringLiteral("Vznos"));
        ds.open();
        ds.append();
        ds.setValue(QStringLiteral("StrahPrem"), amount);
        try {
            ds.post();
        } catch (...) {
            ds.cancel();
            throw;
        }
    }
};

DbError::Cause causeOf(const std::function<void()>& f, QString* message = nullptr)
{
    try {
        f();
    } catch (const DbError& e) {
        if (message)
            *message = e.message();
        return e.cause();
    }
    ADD_FAILURE() << "no database error";
    return DbError::Cause::Other;
}

TEST(DatabaseFailures, LockedByAnotherWorkstationIsSaidAndShownWhileWaiting)
{
    Db db;
    ASSERT_TRUE(db.c);
    db.c->setBusyTimeout(400);
    QList<bool> notices;
    bool cursorWhileWaiting = false;
    db.c->setWaitingHandler([&](bool waiting) {
        notices << waiting;
        if (waiting)
            cursorWhileWaiting = QGuiApplication::overrideCursor() != nullptr;
    });
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(db.path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        // A lone post, and a contract's writes in one transaction (whose start already waits).
        const std::pair<const char*, std::function<void()>> saves[] = {
            {"post", [&] { db.save(QStringLiteral("100")); }},
            {"transaction", [&] {
                 vlt::data::Transaction t(*db.c);
                 db.save(QStringLiteral("100"));
                 t.commit();
             }},
        };
        for (const auto& [how, save] : saves) {
            SCOPED_TRACE(how);
            notices.clear();
            cursorWhileWaiting = false;
            QString message;
            EXPECT_EQ(causeOf(save, &message), DbError::Cause::Busy);
            EXPECT_TRUE(message.contains(QStringLiteral("другое рабочее место"))) << message.toStdString();
            EXPECT_FALSE(message.contains(QStringLiteral("locked"))) << "no driver text";
            EXPECT_EQ(notices, QList<bool>{true});
            EXPECT_TRUE(cursorWhileWaiting);
            QCoreApplication::processEvents();
            EXPECT_EQ(notices, (QList<bool>{true, false})) << "the wait ends with the action";
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }

        hold.exec(QStringLiteral("ROLLBACK"));
        hold.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    EXPECT_EQ(db.rows(), 0);
    db.save(QStringLiteral("100"));
    EXPECT_EQ(db.rows(), 1);
}

TEST(DatabaseFailures, ReadOnlyFileOrFolderIsSaidWhenOpenedAndAtTheSave)
{
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        Db db;
        ASSERT_TRUE(db.c);
        db.c->close();
        const QString target = folder ? db.dir.path() : db.path();
        const QFile::Permissions before = QFile::permissions(target);
        QFile::setPermissions(target, folder ? (QFile::ReadOwner | QFile::ExeOwner) : QFile::ReadOwner);
        {
            WithoutFileOverride user;
            ASSERT_TRUE(user.ok());
            db.c->open();
            const QString why = db.c->whyReadOnly();
            EXPECT_TRUE(why.contains(QStringLiteral("только для чтения"))) << why.toStdString();
            QString message;
            EXPECT_EQ(causeOf([&] { db.save(QStringLiteral("100")); }, &message), DbError::Cause::ReadOnly)
                << message.toStdString();
            EXPECT_FALSE(message.contains(QStringLiteral("readonly"))) << message.toStdString();
            db.c->close();
        }
        QFile::setPermissions(target, before);
        db.c->open();
        EXPECT_TRUE(db.c->whyReadOnly().isEmpty());
        EXPECT_EQ(db.rows(), 0);
    }
}

TEST(DatabaseFailures, FullDiskIsSaidAndNothingIsWritten)
{
    Db db;
    ASSERT_TRUE(db.c);
    // SQLite's own page limit stands in for a full disk: the same error, on any machine.
    const int pages = db.c->scalar(QStringLiteral("PRAGMA page_count")).toInt();
    db.c->scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    QString message;
    EXPECT_EQ(causeOf([&] { db.save(QString(200000, QLatin1Char('9'))); }, &message), DbError::Cause::Full);
    EXPECT_TRUE(message.contains(QStringLiteral("заполнен"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Освободите место")));
    EXPECT_EQ(db.rows(), 0);
}

} // namespace
