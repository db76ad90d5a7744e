#include "platform/net.h"
#include "platform/net_curl.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace vlt::net {

namespace {

using detail::Easy;
using K = NetError::Kind;

struct Source {
    QIODevice* device = nullptr;
    std::exception_ptr error;
};

size_t onRead(char* buffer, size_t size, size_t count, void* userp)
{
    auto* s = static_cast<Source*>(userp);
    const qint64 n = s->device->read(buffer, qint64(size * count));
    if (n < 0) {
        s->error = std::make_exception_ptr(
            NetError(K::Transfer, QStringLiteral("FTP: не удалось прочитать данные: %1").arg(s->device->errorString())));
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

QString hostPart(const QString& host)
{
    return host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
}

// "ftp://host:21" + "/%2Fcalcvlt/KASKO/name": the leading %2F makes the folder absolute, as
// the servers' accounts expect, rather than relative to the login folder.
QByteArray remoteUrl(const FtpTarget& t)
{
    QByteArray path;
    const QString folder = t.folder.trimmed();
    if (folder.startsWith(QLatin1Char('/')))
        path += "%2F";
    for (const QString& segment : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QUrl::toPercentEncoding(segment) + '/';
    path += QUrl::toPercentEncoding(t.name);
    return "ftp://" + hostPart(t.host).toUtf8() + ':' + QByteArray::number(t.port) + '/' + path;
}

QString describe(const FtpTarget& t)
{
    QString folder = t.folder.trimmed();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QStringLiteral("FTP %1:%2 %3%4").arg(hostPart(t.host)).arg(t.port).arg(folder, t.name);
}

void upload(const FtpTarget& t, QIODevice& data)
{
    const QString what = describe(t);
    const QStringList secrets{t.password};
    const auto bad = [&](const QString& why) {
        throw NetError(K::BadAddress, detail::mask(what + QStringLiteral(": ") + why, secrets));
    };
    if (t.host.trimmed().isEmpty())
        bad(QStringLiteral("не указан сервер"));
    if (t.name.isEmpty() || t.name.contains(QLatin1Char('/')))
        bad(QStringLiteral("недопустимое имя файла"));
    // A line break would let a field smuggle an FTP command of its own.
    for (const QString* field : {&t.host, &t.user, &t.password, &t.folder, &t.name})
        if (detail::breaksLine(*field))
            bad(QStringLiteral("недопустимые параметры сервера"));
    static const QRegularExpression notInHost(QStringLiteral("[\\s/@?#]"));
    if (t.host.contains(notInHost))
        bad(QStringLiteral("недопустимое имя сервера"));

    Easy easy;
    CURL* h = easy.get();
    Source source{&data, {}};
    curl_easy_setopt(h, CURLOPT_URL, remoteUrl(t).constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_USERNAME, t.user.toUtf8().constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, t.password.toUtf8().constData());
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L); // STOR: an existing file is replaced
    curl_easy_setopt(h, CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(h, CURLOPT_READDATA, &source);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
    if (t.connectTimeoutMs > 0)
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(t.connectTimeoutMs));
    if (t.tls) {
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        if (!t.caFile.isEmpty())
            curl_easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(t.caFile).constData());
    }
    // Passive mode is libcurl's default (no CURLOPT_FTPPORT).
    detail::Outcome out = detail::perform(easy, {t.readTimeoutMs, nullptr});
    out.callbackError = source.error;
    if (out.failed())
        detail::raise(easy, out, what, secrets, t.readTimeoutMs);
}

} // namespace

void ftpUpload(const FtpTarget& target, const QString& localFile)
{
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        throw NetError(K::Transfer, describe(target) + QStringLiteral(": не удалось открыть файл %1: %2")
                                                           .arg(localFile, file.errorString()));
    upload(target, file);
}

void ftpUploadData(const FtpTarget& target, const QByteArray& data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    upload(target, buffer);
}

} // namespace vlt::net
