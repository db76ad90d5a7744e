#pragma once
// An HTTP/1.1 server inside the test process, on 127.0.0.1 and a port of the system's
// choosing. It answers configured paths with a body, status and content type, can wait
// before its headers (a slow server), and records every request with its headers. It also
// takes proxy-style requests ("GET http://host/path"), so it can stand in for a proxy and
// show what Proxy-Authorization a client sent. Every answer closes its connection.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace vlttest {

class HttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        int delayMs = 0; // wait before sending anything
        int trickleMs = 0; // send the body one byte at a time, this long apart (a stalling peer)
        qint64 bodyRepeat = 1; // the body sent this many times over (a huge answer, made cheaply)
        bool omitLength = false; // no Content-Length: the body ends when the connection does
        QList<QPair<QByteArray, QByteArray>> headers; // extra headers, e.g. Location
    };
    struct Request {
        QByteArray method;
        QByteArray target; // as sent: "/calc/ver.dat" or "http://host/calc/ver.dat"
        QByteArray path;   // the path alone, without query
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    HttpServer(); // listening when constructed; throws std::runtime_error if it cannot
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Answers for a path; an unknown path gets 404.
    void serve(const QByteArray& path, Response response);
    void serve(const QByteArray& path, const QByteArray& body, const QByteArray& contentType,
               int status = 200);

    quint16 port() const { return port_; }
    QString baseUrl() const; // "http://127.0.0.1:<port>"
    QString url(const QString& path) const { return baseUrl() + path; }
    QList<Request> requests() const;

private:
    void acceptLoop();
    void handle(int fd);
    // Sleeps up to ms; returns false when the server is stopping.
    bool pause(int ms);

    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopCv_;
    std::map<QByteArray, Response> responses_;
    QList<Request> requests_;
    std::thread acceptThread_;
    std::vector<std::thread> workers_;
};

} // namespace vlttest
