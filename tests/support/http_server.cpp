#include "support/http_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vlttest {

namespace {

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

bool sendAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

HttpServer::HttpServer()
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0 || ::pipe2(wakePipe_, O_CLOEXEC) != 0)
        throw std::runtime_error("http server: no socket");
    const int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(listenFd_, 16) != 0
        || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("http server: cannot listen on 127.0.0.1");
    port_ = ntohs(addr.sin_port);
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

HttpServer::~HttpServer()
{
    stopping_ = true;
    {
        std::lock_guard lock(mutex_);
        stopCv_.notify_all();
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t w = ::write(wakePipe_[1], &byte, 1);
    if (acceptThread_.joinable())
        acceptThread_.join();
    for (auto& t : workers_)
        if (t.joinable())
            t.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

void HttpServer::serve(const QByteArray& path, Response response)
{
    std::lock_guard lock(mutex_);
    responses_[path] = std::move(response);
}

void HttpServer::serve(const QByteArray& path, const QByteArray& body, const QByteArray& contentType,
                       int status)
{
    Response r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    serve(path, std::move(r));
}

QString HttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QList<HttpServer::Request> HttpServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

bool HttpServer::pause(int ms)
{
    std::unique_lock lock(mutex_);
    return !stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

void HttpServer::acceptLoop()
{
    while (!stopping_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (stopping_ || (fds[1].revents & POLLIN))
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Workers are joined when the server stops; a test makes few connections.
        workers_.emplace_back([this, fd] {
            handle(fd);
            ::close(fd);
        });
    }
}

void HttpServer::handle(int fd)
{
    // Read the head, then a body of Content-Length bytes; a silent client is dropped after
    // a few seconds so that stopping never waits long.
    QByteArray data;
    qsizetype headEnd = -1;
    qsizetype need = -1;
    Request req;
    char buf[4096];
    for (;;) {
        if (headEnd >= 0 && data.size() >= need)
            break;
        pollfd p[2] = {{fd, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(p, 2, 5000) <= 0 || stopping_ || !(p[0].revents & (POLLIN | POLLHUP)))
            return;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        data.append(buf, n);
        if (headEnd < 0 && (headEnd = data.indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> lines = data.left(headEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            req.method = first.value(0);
            req.target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    req.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
            }
            need = headEnd + 4 + req.header("content-length").toLongLong();
        }
    }
    req.body = data.mid(headEnd + 4, need - headEnd - 4);
    req.path = req.target;
    if (req.path.startsWith("http://") || req.path.startsWith("https://")) {
        const qsizetype slash = req.path.indexOf('/', req.path.indexOf("//") + 2);
        req.path = slash < 0 ? QByteArray("/") : req.path.mid(slash);
    }
    if (const qsizetype q = req.path.indexOf('?'); q >= 0)
        req.path.truncate(q);

    Response r;
    {
        std::lock_guard lock(mutex_);
        requests_.append(req);
        const auto it = responses_.find(req.path);
        if (it != responses_.end()) {
            r = it->second;
        } else {
            r.status = 404;
            r.body = "not found";
            r.contentType = "text/plain";
        }
    }
    if (r.delayMs > 0 && !pause(r.delayMs))
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
    head += "Content-Type: " + r.contentType + "\r\n";
    if (!r.omitLength)
        head += "Content-Length: " + QByteArray::number(r.body.size() * qMax<qint64>(1, r.bodyRepeat)) + "\r\n";
    for (const auto& h : r.headers)
        head += h.first + ": " + h.second + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (sendAll(fd, head) && req.method != "HEAD") {
        if (r.trickleMs > 0) {
            for (qsizetype i = 0; i < r.body.size(); ++i)
                if (!pause(r.trickleMs) || !sendAll(fd, r.body.mid(i, 1)))
                    break;
        } else {
            for (qint64 i = 0; i < qMax<qint64>(1, r.bodyRepeat); ++i)
                if (!sendAll(fd, r.body))
                    break;
        }
    }
    ::shutdown(fd, SHUT_WR);
}

} // namespace vlttest
