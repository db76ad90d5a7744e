#pragma once
// An SNTP server inside the test process on 127.0.0.1 and a port of the system's choosing.
// It answers every request with the configured time, or with one kind of faulty answer, so
// that a client can be tried against each of them. It serves until destroyed.
#include <QDateTime>

#include <atomic>
#include <mutex>
#include <thread>

namespace vlttest {

class SntpServer {
public:
    enum class Answer {
        Good,
        Short,          // 47 bytes
        ClientMode,     // mode 3 instead of 4
        Stratum0,       // a kiss-o'-death
        Stratum16,
        Unsynchronized, // leap indicator 3
        WrongOriginate, // not a copy of the request's transmit time
        ZeroTransmit,
        Silent,         // no answer at all
        FromOtherPort,  // a good answer sent from another socket
        ForgedThenGood, // a wrong-originate answer first, then the good one
    };

    SntpServer(); // throws std::runtime_error when it cannot listen
    ~SntpServer();
    SntpServer(const SntpServer&) = delete;
    SntpServer& operator=(const SntpServer&) = delete;

    // time: the server's clock in its answers; an invalid one follows the system clock.
    void answerWith(Answer answer, const QDateTime& time = {});
    quint16 port() const { return port_; }
    int requests() const { return requests_; }

private:
    void loop();
    void reply(const unsigned char* request, const void* to, unsigned len);

    int fd_ = -1;
    int other_ = -1;
    int wake_[2] = {-1, -1};
    quint16 port_ = 0;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    Answer answer_ = Answer::Good;
    QDateTime time_;
    std::thread thread_;
};

} // namespace vlttest
