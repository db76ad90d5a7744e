#include "installer/installer.h"

#include "platform/errors.h"
#include "platform/file_swap.h"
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
    d.options.maxBytes = s.updateMaxBytes();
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

bool isInstallationData(const QString& rel)
{
    for (const QString& name : kInstallationData)
        if (rel.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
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
    // What an earlier installation left half-done is settled before anything new begins.
    files::recover(root);
    QTemporaryDir staging(root + QLatin1Char('/') + files::kStagingPrefix + QStringLiteral("XXXXXX"));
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

    // The installation's own data is never replaced by what an archive carries.
    QStringList names;
    InstallResult r;
    for (const zip::Entry& e : entries) {
        const QString rel = relativeName(e.name);
        if (e.directory)
            continue;
        if (isInstallationData(rel))
            r.kept << rel;
        else
            names << rel;
    }
    const QString failure = files::replaceAll(root, staging.path(), names);
    if (!failure.isEmpty())
        return refused(Verdict::BadArchive, QStringLiteral("EZipWrite"), failure);
    for (const zip::Entry& e : entries)
        if (e.directory)
            QDir().mkpath(root + QLatin1Char('/') + relativeName(e.name));
    r.verdict = Verdict::Installed;
    r.files = names;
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
