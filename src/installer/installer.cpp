#include "installer/installer.h"

#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/shell.h"
#include "platform/signature.h"
#include "platform/web_paths.h"
#include "platform/zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace vlt::rnw {

ProxySettings readProxy(const QString& progPath)
{
    const QString ini = progPath + kDbIni;
    ProxySettings p;
    if (!QFileInfo::exists(ini))
        return p;
    const QString path = vlt::ini::read(ini, QStringLiteral("base"), QStringLiteral("path"));
    const QString failure = QStringLiteral("Не удалось открыть базу данных %1: %2");
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw Error(failure.arg(path, QStringLiteral("файл не найден")));

    const QString name = QStringLiteral("rnw-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read-only: the installer must never change the calculator's database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral(
                    "SELECT ProxyName, ProxyPort, ProxyAut, ProxyUser FROM Nastroyki LIMIT 1"))) {
                error = q.lastError().text();
            } else if (q.next()) {
                p.name = q.value(0).toString().trimmed();
                p.port = q.value(1).toInt();
                p.aut = q.value(2).toInt() != 0;
                p.user = q.value(3).toString();
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw Error(failure.arg(path, error));
    return p;
}

net::HttpOptions httpOptions(const ProxySettings& proxy, const QString& proxyPassword)
{
    net::HttpOptions o;
    o.connectTimeoutMs = 0;
    o.readTimeoutMs = 0;
    if (!proxy.name.isEmpty()) {
        o.proxy.host = proxy.name;
        o.proxy.port = quint16(proxy.port > 0 && proxy.port <= 65535 ? proxy.port : 0);
        o.proxy.basicAuth = proxy.aut;
        o.proxy.user = proxy.user;
        o.proxy.password = proxyPassword;
    }
    return o;
}

DownloadPlan plan(const QString& progPath, const settings::Settings& s, const ProxySettings& proxy)
{
    DownloadPlan d;
    d.archiveUrl = s.calcUrl(web::kArchive);
    d.signatureUrl = s.calcUrl(web::kArchiveSignature);
    d.archiveFile = progPath + kArchiveFile;
    d.options = httpOptions(proxy, s.proxyPassword);
    return d;
}

Fetched fetch(const DownloadPlan& plan)
{
    Fetched f;
    auto failed = [&](const QString& kind, const QString& message) {
        if (f.failure.isEmpty())
            f.failure = kind + QStringLiteral(": ") + message;
    };
    try {
        net::httpDownload(plan.archiveUrl, plan.archiveFile, plan.options);
        // The signature is small: no progress for it.
        net::HttpOptions quiet = plan.options;
        quiet.progress = nullptr;
        f.signature = net::httpGet(plan.signatureUrl, quiet);
    } catch (const net::NetError& e) {
        f.canceled = e.kind() == net::NetError::Kind::Canceled;
        failed(QStringLiteral("ENetError"), e.message());
    } catch (const Error& e) {
        failed(QStringLiteral("EError"), e.message());
    } catch (const std::exception& e) {
        failed(QStringLiteral("Exception"), QString::fromUtf8(e.what()));
    }
    return f;
}

namespace {

InstallResult refused(Verdict v, const QString& kind, const QString& message)
{
    InstallResult r;
    r.verdict = v;
    r.kind = kind;
    r.message = message;
    return r;
}

QString relativeName(const QString& entry)
{
    QString n = entry;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (n.endsWith(QLatin1Char('/')))
        n.chop(1);
    return QDir::cleanPath(n);
}

// A rename within one file system replaces a file in one step, even a running program's.
// Empty on success, else the reason.
QString renameOver(const QString& from, const QString& to)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    return ec ? QString::fromLocal8Bit(ec.message().c_str()) : QString();
}

} // namespace

InstallResult install(const QString& progPath, const QString& archiveFile,
                      const QByteArray& signature, const QString& publicKeyHex)
{
    const QByteArray key = sig::publicKeyFromHex(publicKeyHex);
    if (key.isEmpty())
        return refused(Verdict::NoKey, QStringLiteral("ESignature"),
                       QStringLiteral("не задан доверенный ключ проверки обновления"));
    if (!QFileInfo(archiveFile).isFile())
        return refused(Verdict::BadArchive, QStringLiteral("EZipOpen"),
                       QStringLiteral("архив %1 не найден").arg(archiveFile));
    if (!sig::verifyFile(archiveFile, signature, key))
        return refused(Verdict::BadSignature, QStringLiteral("ESignature"),
                       QStringLiteral("подпись архива %1 не подтверждена").arg(archiveFile));

    const QString root = QDir::cleanPath(QDir(progPath).absolutePath());
    QTemporaryDir staging(root + QStringLiteral("/.rnw-staging-XXXXXX"));
    if (!staging.isValid())
        return refused(Verdict::BadArchive, QStringLiteral("EZipWrite"),
                       QStringLiteral("не создана временная папка в %1").arg(root));
    QList<zip::Entry> entries;
    try {
        entries = zip::extractAll(archiveFile, staging.path());
    } catch (const zip::ZipError& e) {
        return refused(Verdict::BadArchive, e.kindName(), e.message());
    }

    // Nothing is moved while any file would land on a folder of the same name.
    for (const zip::Entry& e : entries) {
        const QFileInfo target(root + QLatin1Char('/') + relativeName(e.name));
        if (!e.directory && target.isDir())
            return refused(Verdict::BadArchive, QStringLiteral("EZipWrite"),
                           QStringLiteral("%1 — папка, файл архива не может её заменить")
                               .arg(target.filePath()));
    }

    // The files replaced are kept aside until every new one is in place, so that a failure
    // half-way puts the old version back.
    QTemporaryDir backup(root + QStringLiteral("/.rnw-backup-XXXXXX"));
    if (!backup.isValid())
        return refused(Verdict::BadArchive, QStringLiteral("EZipWrite"),
                       QStringLiteral("не создана временная папка в %1").arg(root));
    struct Moved {
        QString target;
        QString saved; // empty: the file is new
    };
    QList<Moved> moved;
    auto rollBack = [&] {
        for (auto it = moved.crbegin(); it != moved.crend(); ++it) {
            QFile::remove(it->target);
            if (!it->saved.isEmpty())
                renameOver(it->saved, it->target);
        }
    };

    InstallResult r;
    r.verdict = Verdict::Installed;
    for (const zip::Entry& e : entries) {
        const QString rel = relativeName(e.name);
        const QString target = root + QLatin1Char('/') + rel;
        if (e.directory) {
            QDir().mkpath(target);
            continue;
        }
        Moved m{target, {}};
        QString why;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (QFileInfo::exists(target)) {
            m.saved = backup.path() + QLatin1Char('/') + rel;
            QDir().mkpath(QFileInfo(m.saved).absolutePath());
            why = renameOver(target, m.saved);
        }
        if (why.isEmpty())
            why = renameOver(staging.path() + QLatin1Char('/') + rel, target);
        if (!why.isEmpty()) {
            if (!m.saved.isEmpty() && !QFileInfo::exists(target))
                renameOver(m.saved, target);
            rollBack();
            return refused(Verdict::BadArchive, QStringLiteral("EZipWrite"),
                           QStringLiteral("файл %1 не заменён: %2; прежняя версия сохранена")
                               .arg(target, why));
        }
        moved << m;
        r.files << rel;
    }
    r.kind = QStringLiteral("Installed");
    r.message = QStringLiteral("%1 файлов").arg(r.files.size());
    return r;
}

void restartCalculator(const QString& progPath)
{
    shell::startDetached(progPath + kCalculator, {progPath});
    QFile::remove(progPath + kArchiveFile);
}

} // namespace vlt::rnw
