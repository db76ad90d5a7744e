#include "platform/file_swap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vlt::files {

namespace {

namespace fs = std::filesystem;

fs::path native(const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); }

bool exists(const QString& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(native(p), ec));
}

// A rename within one file system replaces a file in one step, even a running program's.
// Empty on success, else the reason.
QString renameOver(const QString& from, const QString& to)
{
    std::error_code ec;
    fs::rename(native(from), native(to), ec);
    return ec ? QString::fromLocal8Bit(ec.message().c_str()) : QString();
}

void removeTree(const QString& p)
{
    std::error_code ec;
    fs::remove_all(native(p), ec);
}

// Lines reach the disk before the move they announce is made.
class Journal {
public:
    explicit Journal(const QString& path) : file_(path) {}
    bool open() { return file_.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    bool write(const QString& line)
    {
        const QByteArray bytes = line.toUtf8() + '\n';
        return file_.write(bytes) == bytes.size() && file_.flush() && ::fsync(file_.handle()) == 0;
    }
    void remove()
    {
        file_.close();
        QFile::remove(file_.fileName());
    }

private:
    QFile file_;
};

struct Entry {
    bool replaced = false; // a file of the same name was there and went to the backup
    QString name;
};

// Puts back what entries moved, last first. Safe to run again over its own result.
int rollBack(const QString& root, const QString& staging, const QString& backup, const QList<Entry>& entries)
{
    int restored = 0;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QString target = root + QLatin1Char('/') + it->name;
        if (it->replaced) {
            const QString saved = backup + QLatin1Char('/') + it->name;
            if (exists(saved) && renameOver(saved, target).isEmpty())
                ++restored;
        } else if (!exists(staging + QLatin1Char('/') + it->name) && exists(target)) {
            QFile::remove(target); // the new file that had been put in place
            ++restored;
        }
    }
    return restored;
}

} // namespace

QString replaceAll(const QString& rootPath, const QString& staging, const QStringList& names)
{
    const QString root = QDir::cleanPath(QDir(rootPath).absolutePath());
    const QString backup = root + QLatin1Char('/') + kBackupPrefix
        + QUuid::createUuid().toString(QUuid::Id128).left(12);
    if (!QDir().mkpath(backup))
        return QStringLiteral("не создана временная папка в %1").arg(root);
    Journal journal(root + QLatin1Char('/') + kJournal);
    if (!journal.open() || !journal.write(QStringLiteral("staging ") + QDir(root).relativeFilePath(staging))
        || !journal.write(QStringLiteral("backup ") + QDir(root).relativeFilePath(backup))) {
        journal.remove();
        removeTree(backup);
        return QStringLiteral("не записан журнал установки в %1").arg(root);
    }

    QList<Entry> done;
    QString failure;
    for (const QString& name : names) {
        const QString target = root + QLatin1Char('/') + name;
        const Entry e{exists(target), name};
        if (!journal.write((e.replaced ? QStringLiteral("replace ") : QStringLiteral("new ")) + name)) {
            failure = QStringLiteral("не записан журнал установки в %1").arg(root);
            break;
        }
        done << e;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QString why;
        if (e.replaced) {
            const QString saved = backup + QLatin1Char('/') + name;
            QDir().mkpath(QFileInfo(saved).absolutePath());
            why = renameOver(target, saved);
        }
        if (why.isEmpty())
            why = renameOver(staging + QLatin1Char('/') + name, target);
        if (!why.isEmpty()) {
            failure = QStringLiteral("файл %1 не заменён: %2; прежняя версия сохранена").arg(target, why);
            break;
        }
    }
    if (failure.isEmpty() && !journal.write(QStringLiteral("commit")))
        failure = QStringLiteral("не записан журнал установки в %1").arg(root);
    if (!failure.isEmpty())
        rollBack(root, staging, backup, done);
    removeTree(backup);
    journal.remove();
    return failure;
}

QString recover(const QString& rootPath)
{
    const QString root = QDir::cleanPath(QDir(rootPath).absolutePath());
    QString report;
    QFile f(root + QLatin1Char('/') + kJournal);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray all = f.readAll();
        f.close();
        // A line cut short by the kill announced a move that was never made.
        const QList<QByteArray> lines = all.left(all.lastIndexOf('\n') + 1).split('\n');
        QString staging, backup;
        QList<Entry> entries;
        bool committed = false;
        for (const QByteArray& raw : lines) {
            const QString line = QString::fromUtf8(raw);
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            const QString word = blank < 0 ? line : line.left(blank);
            const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
            // Only names that stay inside the folder are acted on, whoever wrote the file.
            const bool inside = !rest.isEmpty() && !QDir::isAbsolutePath(rest)
                && !QDir::cleanPath(rest).startsWith(QLatin1String(".."));
            if (word == QLatin1String("commit"))
                committed = true;
            else if (!inside)
                continue;
            else if (word == QLatin1String("staging"))
                staging = root + QLatin1Char('/') + rest;
            else if (word == QLatin1String("backup"))
                backup = root + QLatin1Char('/') + rest;
            else if (word == QLatin1String("replace") || word == QLatin1String("new"))
                entries << Entry{word == QLatin1String("replace"), rest};
        }
        if (committed) {
            report = QStringLiteral("установка завершена, временные файлы удалены");
        } else if (!staging.isEmpty() && !backup.isEmpty()) {
            const int n = rollBack(root, staging, backup, entries);
            report = QStringLiteral("прерванная установка отменена, восстановлено файлов: %1").arg(n);
        }
    }
    const QStringList leftovers = QDir(root).entryList(
        {kStagingPrefix + QLatin1Char('*'), kBackupPrefix + QLatin1Char('*')},
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : leftovers)
        removeTree(root + QLatin1Char('/') + name);
    if (report.isEmpty() && !leftovers.isEmpty())
        report = QStringLiteral("удалены временные папки прерванной установки");
    QFile::remove(root + QLatin1Char('/') + kJournal);
    return report;
}

} // namespace vlt::files
