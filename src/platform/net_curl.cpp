#include "platform/net_curl.h"

#include <QUrl>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace vlt::net::detail {

namespace {

using Clock = std::chrono::steady_clock;

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Activity {
    Clock::time_point last;
    bool heard = false;
};

// With a debug function set, libcurl reports every byte it sends and receives to it and
// prints nothing itself; we keep only the moment, never the bytes (they hold the login).
int onDebug(CURL*, curl_infotype type, char*, size_t, void* userp)
{
    if (type != CURLINFO_TEXT) {
        auto* a = static_cast<Activity*>(userp);
        a->last = Clock::now();
        a->heard = true;
    }
    return 0;
}

// Called often while data flows, so a cancel is seen even when a whole body arrives
// within one turn of the loop below.
int onProgress(void* userp, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancel = static_cast<const std::atomic<bool>*>(userp);
    return cancel && cancel->load() ? 1 : 0;
}

} // namespace

Easy::Easy()
{
    initCurl();
    handle_ = curl_easy_init();
    if (!handle_)
        throw NetError(NetError::Kind::Transfer, QStringLiteral("Сеть недоступна: libcurl не создал запрос"));
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Settings decide: the proxy variables of the environment are never used.
    curl_easy_setopt(handle_, CURLOPT_PROXY, "");
    curl_easy_setopt(handle_, CURLOPT_NOPROXY, "");
}

Easy::~Easy()
{
    curl_easy_cleanup(handle_);
    for (curl_slist* l : lists_)
        curl_slist_free_all(l);
}

curl_slist* Easy::list(const QList<QByteArray>& items)
{
    curl_slist* l = nullptr;
    for (const QByteArray& item : items)
        l = curl_slist_append(l, item.constData());
    lists_.append(l);
    return l;
}

Outcome perform(Easy& easy, const Watch& watch)
{
    Activity activity;
    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &activity);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    if (watch.cancel) {
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, watch.cancel);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }

    Outcome out;
    CURLM* multi = curl_multi_init();
    if (!multi) {
        out.code = CURLE_OUT_OF_MEMORY;
        return out;
    }
    curl_multi_add_handle(multi, h);
    const auto limit = std::chrono::milliseconds(watch.readTimeoutMs);
    bool finished = false;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            out.code = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            finished = true;
            break;
        }
        if (watch.cancel && watch.cancel->load()) {
            out.canceled = true;
            break;
        }
        if (activity.heard && watch.readTimeoutMs > 0 && Clock::now() - activity.last > limit) {
            out.timedOut = true;
            break;
        }
        // Short waits keep the cancel flag and the read time-out prompt.
        int waitMs = 50;
        if (activity.heard && watch.readTimeoutMs > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                limit - (Clock::now() - activity.last)).count();
            waitMs = int(std::clamp<long long>(left + 1, 1, 50));
        }
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }
    if (finished) {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == h)
                out.code = msg->data.result;
    }
    curl_multi_remove_handle(multi, h);
    curl_multi_cleanup(multi);
    out.heardPeer = activity.heard;
    if (out.code == CURLE_ABORTED_BY_CALLBACK && watch.cancel && watch.cancel->load())
        out.canceled = true;
    // The handle may outlive this call; its debug data must not point at our stack.
    curl_easy_setopt(h, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, nullptr);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, nullptr);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 1L);
    return out;
}

QString mask(QString text, const QStringList& secrets)
{
    for (const QString& s : secrets) {
        if (s.isEmpty())
            continue;
        text.replace(s, QStringLiteral("***"));
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(s));
        if (encoded != s)
            text.replace(encoded, QStringLiteral("***"), Qt::CaseInsensitive);
    }
    return text;
}

bool breaksLine(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))
        || text.contains(QChar(0));
}

void raise(const Easy& easy, const Outcome& out, const QString& what, const QStringList& secrets,
           int readTimeoutMs)
{
    using K = NetError::Kind;
    if (out.callbackError)
        std::rethrow_exception(out.callbackError);

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    long proxyStatus = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_HTTP_CONNECTCODE, &proxyStatus);
    QString curlSays = QString::fromUtf8(easy.errorText()).trimmed();
    if (curlSays.isEmpty())
        curlSays = QString::fromUtf8(curl_easy_strerror(out.code));

    K kind = K::Transfer;
    QString detail = curlSays;
    if (out.canceled) {
        kind = K::Canceled;
        detail = QStringLiteral("прервано");
    } else if (out.timedOut) {
        kind = K::Timeout;
        detail = QStringLiteral("нет ответа дольше %1 мс").arg(readTimeoutMs);
    } else {
        switch (out.code) {
        case CURLE_HTTP_RETURNED_ERROR:
            kind = K::HttpStatus;
            detail = (status == 407 ? QStringLiteral("ответ прокси-сервера %1")
                                    : QStringLiteral("ответ сервера %1")).arg(status);
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            kind = K::BadAddress;
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_USE_SSL_FAILED:
            kind = K::Connect;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            kind = out.heardPeer ? K::Timeout : K::Connect;
            if (out.heardPeer)
                detail = QStringLiteral("запрос не завершён за отведённое время");
            break;
        case CURLE_FILESIZE_EXCEEDED:
            detail = QStringLiteral("ответ больше допустимого размера");
            break;
        case CURLE_LOGIN_DENIED:
            kind = K::Login;
            break;
        default:
            if (proxyStatus >= 400) {
                kind = K::HttpStatus;
                status = proxyStatus;
                detail = QStringLiteral("ответ прокси-сервера %1").arg(proxyStatus);
            }
            break;
        }
    }
    throw NetError(kind, mask(what + QStringLiteral(": ") + detail, secrets), int(status));
}

} // namespace vlt::net::detail
