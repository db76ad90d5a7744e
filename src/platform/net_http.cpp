#include "platform/net.h"
#include "platform/net_curl.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>
#include <QUrl>

namespace vlt::net {

namespace {

using detail::Easy;
using K = NetError::Kind;

// The version file and the day's rate are a few bytes; a body this big is not ours.
constexpr qint64 kTextCap = 16 * 1024 * 1024;

struct Sink {
    CURL* handle = nullptr;
    QString what;
    QByteArray* bytes = nullptr;
    QFileDevice* file = nullptr;
    qint64 cap = 0; // 0: none
    qint64 received = 0;
    const std::function<void(qint64, qint64)>* progress = nullptr;
    std::exception_ptr error;
};

size_t onWrite(char* data, size_t size, size_t count, void* userp)
{
    auto* s = static_cast<Sink*>(userp);
    const qint64 len = qint64(size * count);
    try {
        if (s->cap > 0 && s->received + len > s->cap)
            throw NetError(K::Transfer, s->what + QStringLiteral(": ответ длиннее %1 байт").arg(s->cap));
        if (s->bytes) {
            s->bytes->append(data, len);
        } else if (s->file->write(data, len) != len) {
            throw NetError(K::Transfer, s->what + QStringLiteral(": не удалось записать файл %1: %2")
                                                      .arg(s->file->fileName(), s->file->errorString()));
        }
        s->received += len;
        if (*s->progress) {
            curl_off_t total = -1;
            curl_easy_getinfo(s->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            (*s->progress)(s->received, total < 0 ? -1 : qint64(total));
        }
    } catch (...) {
        s->error = std::current_exception();
        return 0; // ends the transfer
    }
    return size_t(len);
}

// Sets up a GET of url; returns the request as named in error texts.
QString prepare(Easy& easy, const QString& url, const HttpOptions& o)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString what = QStringLiteral("HTTP GET ") + u.toString(QUrl::RemoveUserInfo);
    if (!isHttpUrl(url))
        throw NetError(K::BadAddress,
                       what + QStringLiteral(": принимаются только адреса http и https"));
    // A password in an address would end up in logs and error texts.
    if (!u.userInfo().isEmpty())
        throw NetError(K::BadAddress, what + QStringLiteral(": адрес с именем пользователя не принимается"));
    if (detail::breaksLine(o.proxy.host) || detail::breaksLine(o.proxy.user)
        || detail::breaksLine(o.proxy.password))
        throw NetError(K::BadAddress, what + QStringLiteral(": недопустимые параметры прокси-сервера"));

    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, u.toEncoded().constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, long(std::max(0, o.maxRedirects)));
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "VLT");
    if (o.connectTimeoutMs > 0)
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(o.connectTimeoutMs));
    if (o.totalTimeoutMs > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(o.totalTimeoutMs));
    // An announced length over the cap is refused before the body begins.
    if (o.maxBytes > 0)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maxBytes));
    if (!o.proxy.host.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXY, o.proxy.host.toUtf8().constData());
        curl_easy_setopt(h, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        if (o.proxy.port != 0)
            curl_easy_setopt(h, CURLOPT_PROXYPORT, long(o.proxy.port));
        if (o.proxy.basicAuth) {
            // Basic alone: libcurl then sends the credentials with the first request.
            curl_easy_setopt(h, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, o.proxy.user.toUtf8().constData());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, o.proxy.password.toUtf8().constData());
        }
    }
    return what;
}

void run(Easy& easy, Sink& sink, const HttpOptions& o)
{
    CURL* h = easy.get();
    sink.handle = h;
    sink.progress = &o.progress;
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    detail::Outcome out = detail::perform(easy, {o.readTimeoutMs, o.cancel});
    out.callbackError = sink.error;
    const QStringList secrets{o.proxy.password};
    if (out.failed())
        detail::raise(easy, out, sink.what, secrets, o.readTimeoutMs);
    // An error status can slip past libcurl's check when authentication is involved, and a
    // redirect without a target ends with no body of ours.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw NetError(K::HttpStatus,
                       detail::mask(sink.what + QStringLiteral(": ответ сервера %1").arg(status), secrets),
                       int(status));
}

} // namespace

bool isHttpUrl(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !u.host().isEmpty();
}

QByteArray httpGet(const QString& url, const HttpOptions& options)
{
    Easy easy;
    Sink sink;
    sink.what = prepare(easy, url, options);
    QByteArray body;
    sink.bytes = &body;
    sink.cap = options.maxBytes > 0 ? qMin(options.maxBytes, kTextCap) : kTextCap;
    run(easy, sink, options);
    return body;
}

QString partialDownloadPath(const QString& filePath) { return filePath + QStringLiteral(".part"); }

void httpDownload(const QString& url, const QString& filePath, const HttpOptions& options)
{
    Easy easy;
    Sink sink;
    sink.what = prepare(easy, url, options);
    // The body goes into a name of our own beside the target, so that what a download killed
    // midway left there is found and replaced by the next one.
    const QString partial = partialDownloadPath(filePath);
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw NetError(K::Transfer, sink.what + QStringLiteral(": не удалось создать файл %1: %2")
                                                    .arg(partial, file.errorString()));
    sink.file = &file;
    sink.cap = options.maxBytes;
    try {
        run(easy, sink, options);
        if (!file.flush())
            throw NetError(K::Transfer, sink.what + QStringLiteral(": не удалось записать файл %1: %2")
                                                        .arg(partial, file.errorString()));
        file.close();
        // rename(2) replaces an older file at once: the target is never half written.
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(filePath).constData()) != 0)
            throw NetError(K::Transfer, sink.what + QStringLiteral(": не удалось записать файл %1: %2")
                                                        .arg(filePath, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (...) {
        file.close();
        QFile::remove(partial);
        QFile::remove(filePath);
        throw;
    }
}

} // namespace vlt::net
