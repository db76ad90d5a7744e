#include "support/sntp_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vlttest {

namespace {

int udpSocket(sockaddr_in* bound)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("sntp server: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("sntp server: cannot bind 127.0.0.1");
    if (bound)
        *bound = addr;
    return fd;
}

void put64(unsigned char* p, quint64 v)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<unsigned char>(v & 0xff);
        v >>= 8;
    }
}

// Unix milliseconds to NTP 32.32 fixed point (the era wraps in 2036).
quint64 toNtp(qint64 unixMs)
{
    const qint64 ms1900 = unixMs + 2208988800LL * 1000;
    const quint64 seconds = quint64(ms1900 / 1000) & 0xffffffffULL;
    const quint64 fraction = (quint64(ms1900 % 1000) << 32) / 1000;
    return (seconds << 32) | fraction;
}

} // namespace

SntpServer::SntpServer()
{
    sockaddr_in addr{};
    fd_ = udpSocket(&addr);
    port_ = ntohs(addr.sin_port);
    other_ = udpSocket(nullptr);
    if (::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("sntp server: no pipe");
    thread_ = std::thread([this] { loop(); });
}

SntpServer::~SntpServer()
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t w = ::write(wake_[1], &byte, 1);
    if (thread_.joinable())
        thread_.join();
    for (int fd : {fd_, other_, wake_[0], wake_[1]})
        ::close(fd);
}

void SntpServer::answerWith(Answer answer, const QDateTime& time)
{
    std::lock_guard lock(mutex_);
    answer_ = answer;
    time_ = time;
}

void SntpServer::loop()
{
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents & POLLIN)
            return;
        unsigned char request[512];
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t n = ::recvfrom(fd_, request, sizeof request, 0,
                                     reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 48)
            continue;
        ++requests_;
        reply(request, &from, fromLen);
    }
}

void SntpServer::reply(const unsigned char* request, const void* to, unsigned len)
{
    Answer answer;
    QDateTime time;
    {
        std::lock_guard lock(mutex_);
        answer = answer_;
        time = time_;
    }
    if (answer == Answer::Silent)
        return;
    const qint64 nowMs = time.isValid() ? time.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();

    unsigned char p[48] = {};
    p[0] = 0x24; // leap 0, version 4, mode 4 (server)
    p[1] = 2;    // stratum
    p[2] = 6;
    p[3] = 0xec;
    std::memcpy(p + 12, "LOCL", 4);
    put64(p + 16, toNtp(nowMs - 60000)); // reference time
    std::memcpy(p + 24, request + 40, 8); // originate: the request's transmit time
    put64(p + 32, toNtp(nowMs));
    put64(p + 40, toNtp(nowMs));

    const auto* addr = static_cast<const sockaddr*>(to);
    int size = 48;
    int from = fd_;
    switch (answer) {
    case Answer::Short: size = 47; break;
    case Answer::ClientMode: p[0] = 0x23; break;
    case Answer::Stratum0: p[1] = 0; std::memcpy(p + 12, "RATE", 4); break;
    case Answer::Stratum16: p[1] = 16; break;
    case Answer::Unsynchronized: p[0] = 0xe4; break;
    case Answer::WrongOriginate: p[31] ^= 0x5a; break;
    case Answer::ZeroTransmit: std::memset(p + 40, 0, 8); break;
    case Answer::FromOtherPort: from = other_; break;
    case Answer::ForgedThenGood: {
        unsigned char forged[48];
        std::memcpy(forged, p, 48);
        forged[31] ^= 0x5a;
        put64(forged + 40, toNtp(nowMs - 86400000)); // a day off
        ::sendto(fd_, forged, 48, 0, addr, len);
        break;
    }
    case Answer::Good:
    case Answer::Silent: break;
    }
    ::sendto(from, p, size_t(size), 0, addr, len);
}

} // namespace vlttest
