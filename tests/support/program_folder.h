#pragma once
// A temporary program folder: a fresh copy of the built database, db.ini naming it, and
// whatever files a test adds. The program's folder points at it while the object lives.
#include <QString>
#include <QTemporaryDir>

namespace vlttest {

class ProgramFolder {
public:
    // withDatabase: copy the fresh database and write db.ini; otherwise an empty folder.
    explicit ProgramFolder(bool withDatabase = true);
    ~ProgramFolder();
    QString path() const;            // with a trailing slash
    QString file(const QString& name) const { return path() + name; }
    QString dbPath() const { return file(QStringLiteral("base.db")); }
    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    // Runs statements on the folder's database through a connection of its own.
    void exec(const QString& sql) const;
    QVariant scalar(const QString& sql) const;

private:
    QTemporaryDir dir_;
};

} // namespace vlttest
