#pragma once
// FTP and SMTP servers for tests: pyftpdlib and aiosmtpd run by Debian's own python3 on a
// free loopback port, started when constructed (ready to answer) and stopped when destroyed.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vlttest {

// A TCP port on 127.0.0.1 that nothing listens on at the moment of the call.
quint16 freeTcpPort();

class PythonServer {
public:
    ~PythonServer();
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;
    quint16 port() const { return port_; }

protected:
    PythonServer() = default;
    // Starts /usr/bin/python3 with args (where "{port}" stands for the port) and waits until
    // the port accepts connections; throws std::runtime_error with the server's output if not.
    void start(QStringList args);
    void stop();

private:
    QTemporaryDir logDir_;
    std::unique_ptr<QProcess> process_;
    quint16 port_ = 0;
};

// Anonymous login disabled; accounts with write access to root().
class FtpServer : public PythonServer {
public:
    struct Options {
        QList<QPair<QString, QString>> accounts; // user, password
        // Once an upload reaches this many bytes the server dies, both connections dropped
        // (-1: never).
        qint64 dropAfterBytes = -1;
    };
    FtpServer(const QString& user, const QString& password);
    explicit FtpServer(const Options& options);
    ~FtpServer() { stop(); }
    QString root() const { return dir_.path(); } // the server's "/"

private:
    QTemporaryDir dir_;
};

// Keeps every message it receives as a file of a maildir. With a certificate and key it
// speaks SMTPS (TLS from the first byte) instead of plain SMTP.
class MailServer : public PythonServer {
public:
    explicit MailServer(const QString& certFile = {}, const QString& keyFile = {});
    ~MailServer() { stop(); }
    QStringList messageFiles() const; // in no particular order

private:
    QTemporaryDir dir_;
};

// A received message as Python's email package reads it.
struct ReceivedMail {
    QString from;
    QString to;
    QString subject;     // decoded
    QString contentType; // of the whole message
    QString text;        // the first text/plain part, decoded
    struct Attachment {
        QString name;
        QByteArray content;
    };
    QList<Attachment> attachments;
};
ReceivedMail readMail(const QString& file);

} // namespace vlttest
