// A small SNTP client (RFC 4330) over a UDP socket of its own: one request, one answer.
#include "platform/clock.h"
#include "platform/net.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vlt::net {

namespace {

constexpr int kPacket = 48;
constexpr qint64 kUnixFrom1900 = 2208988800LL; // seconds from 1900-01-01 to 1970-01-01

quint64 read64(const unsigned char* p)
{
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

// NTP 32.32 fixed point to Unix milliseconds. Seconds with the top bit clear belong to the
// era that began in February 2036: a server never answers with a time before 1968.
qint64 ntpToUnixMs(quint64 t)
{
    qint64 seconds = qint64(t >> 32);
    if ((seconds & 0x80000000LL) == 0)
        seconds += 0x100000000LL;
    const qint64 ms = qint64(((t & 0xffffffffULL) * 1000ULL + 0x80000000ULL) >> 32); // rounded
    return (seconds - kUnixFrom1900) * 1000 + ms;
}

bool sameEndpoint(const sockaddr_storage& a, const sockaddr* b)
{
    if (a.ss_family != b->sa_family)
        return false;
    if (a.ss_family == AF_INET) {
        const auto* x = reinterpret_cast<const sockaddr_in*>(&a);
        const auto* y = reinterpret_cast<const sockaddr_in*>(b);
        return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr;
    }
    if (a.ss_family == AF_INET6) {
        const auto* x = reinterpret_cast<const sockaddr_in6*>(&a);
        const auto* y = reinterpret_cast<const sockaddr_in6*>(b);
        return x->sin6_port == y->sin6_port
            && std::memcmp(&x->sin6_addr, &y->sin6_addr, sizeof x->sin6_addr) == 0;
    }
    return false;
}

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace

SntpResult sntpQuery(const QString& host, quint16 port, int timeoutMs)
{
    SntpResult r;
    const auto fail = [&](const QString& why) {
        r.failure = QStringLiteral("SNTP %1:%2: %3").arg(host).arg(port).arg(why);
        return r;
    };
    if (timeoutMs <= 0)
        timeoutMs = 5000;
    if (host.trimmed().isEmpty())
        return fail(QStringLiteral("не указан сервер"));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(),
                                     &hints, &found);
        rc != 0 || !found)
        return fail(QStringLiteral("адрес не найден: %1").arg(QString::fromLocal8Bit(::gai_strerror(rc))));
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    const addrinfo* server = found;

    Fd sock{::socket(server->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    if (sock.fd < 0)
        return fail(QStringLiteral("сокет не открыт: %1").arg(systemError()));
    // A connected socket takes datagrams from the server alone and hears a closed port.
    if (::connect(sock.fd, server->ai_addr, server->ai_addrlen) != 0)
        return fail(QStringLiteral("нет соединения: %1").arg(systemError()));

    // Version 4, client mode. The transmit field carries a random nonce rather than our clock:
    // the server copies it into its answer, which proves the answer is for this request.
    unsigned char request[kPacket] = {};
    request[0] = 0x23;
    const quint64 nonce = QRandomGenerator::system()->generate64();
    for (int i = 0; i < 8; ++i)
        request[40 + i] = static_cast<unsigned char>(nonce >> (56 - 8 * i));

    QElapsedTimer waited;
    waited.start();
    const qint64 sentAt = clk::now().toMSecsSinceEpoch();
    if (::send(sock.fd, request, kPacket, 0) != kPacket)
        return fail(QStringLiteral("запрос не отправлен: %1").arg(systemError()));

    QString ignored; // the last answer passed over while waiting
    for (;;) {
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            return fail(ignored.isEmpty() ? QStringLiteral("нет ответа за %1 мс").arg(timeoutMs)
                                          : QStringLiteral("нет годного ответа за %1 мс (%2)").arg(timeoutMs).arg(ignored));
        pollfd p{sock.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno != EINTR)
            return fail(QStringLiteral("ошибка ожидания: %1").arg(systemError()));
        if (ready <= 0)
            continue;

        unsigned char answer[512];
        sockaddr_storage from{};
        socklen_t fromLen = sizeof from;
        const ssize_t len = ::recvfrom(sock.fd, answer, sizeof answer, 0,
                                       reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (len < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            if (errno == ECONNREFUSED)
                return fail(QStringLiteral("порт сервера закрыт"));
            return fail(QStringLiteral("ответ не принят: %1").arg(systemError()));
        }
        const qint64 arrivedAt = clk::now().toMSecsSinceEpoch();
        // Anyone can send a datagram: what is not provably the answer to our request is
        // passed over, and the real answer may still come.
        if (!sameEndpoint(from, server->ai_addr)) {
            ignored = QStringLiteral("ответ не от сервера");
            continue;
        }
        if (len < kPacket) {
            ignored = QStringLiteral("короткий ответ, %1 байт").arg(len);
            continue;
        }
        if (std::memcmp(answer + 24, request + 40, 8) != 0) {
            ignored = QStringLiteral("ответ не на наш запрос");
            continue;
        }

        // The server's answer to us: without a usable time the query has failed.
        const int leap = answer[0] >> 6;
        const int mode = answer[0] & 0x07;
        const int stratum = answer[1];
        if (mode != 4)
            return fail(QStringLiteral("ответ в режиме %1, а не 4").arg(mode));
        if (stratum == 0 || stratum > 15)
            return fail(QStringLiteral("сервер без точного времени (слой %1)").arg(stratum));
        if (leap == 3)
            return fail(QStringLiteral("часы сервера не синхронизированы"));
        const quint64 transmit = read64(answer + 40);
        if (transmit == 0)
            return fail(QStringLiteral("в ответе нет времени"));
        const quint64 receive = read64(answer + 32);
        const qint64 t2 = ntpToUnixMs(receive != 0 ? receive : transmit);
        const qint64 t3 = ntpToUnixMs(transmit);
        r.ok = true;
        r.offsetMs = ((t2 - sentAt) + (t3 - arrivedAt)) / 2;
        r.serverTime = QDateTime::fromMSecsSinceEpoch(arrivedAt + r.offsetMs).toUTC();
        return r;
    }
}

} // namespace vlt::net
