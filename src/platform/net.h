#pragma once
// The network: HTTP GET into bytes or into a file, FTP upload and SMTP mail (libcurl), and a
// small SNTP client of our own over UDP. Every call is synchronous: it blocks its thread until
// it ends, fails, times out or is cancelled. Calls share no state, so a worker thread may make
// one; the progress callback runs on the calling thread. Addresses, accounts and time-outs are parameters
// (they come from the installation's settings), so tests point them at loopback servers.
//
// Failures are thrown as NetError (a vlt::Error), whose text names the address and the cause
// and never holds a password. Passwords are never written anywhere by this layer.
#include "platform/errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

class QObject;

namespace vlt::net {

class NetError : public Error {
public:
    enum class Kind {
        BadAddress, // not an accepted address, or a field that would break the protocol
        Connect,    // no connection: host unknown, refused, connect time-out, TLS failure
        Timeout,    // connected, but the peer went silent longer than the read time-out
        HttpStatus, // the server (or the proxy) answered with an error status
        Login,      // user name or password refused
        Canceled,   // the caller's cancel flag was set
        Transfer,   // anything else on the way: a refused folder, a broken transfer, a file
    };
    NetError(Kind kind, const QString& message, int status = 0)
        : Error(message), kind_(kind), status_(status) {}
    Kind kind() const { return kind_; }
    int status() const { return status_; } // HTTP, FTP or SMTP status when there was one

private:
    Kind kind_;
    int status_;
};

// --- HTTP -------------------------------------------------------------------------------

struct Proxy {
    QString host; // empty: a direct connection (proxy variables of the environment are ignored)
    quint16 port = 0;
    bool basicAuth = false; // send Basic credentials from the first request
    QString user;
    QString password;
};

struct HttpOptions {
    int connectTimeoutMs = 30000;
    int readTimeoutMs = 30000; // longest silence once connected; 0: wait as long as it lives
    // The whole request, redirects included; 0: no limit. A peer that trickles a byte now and
    // then never trips the read time-out, only this.
    int totalTimeoutMs = 0;
    // Longest body accepted; 0: the call's own cap. A larger announced length is refused
    // before anything is written, a body that grows past it is cut off as it arrives.
    qint64 maxBytes = 0;
    int maxRedirects = 10;     // only http and https redirects are followed
    Proxy proxy;
    // Called as data arrives: bytes so far and the expected total (-1 while unknown).
    std::function<void(qint64 received, qint64 total)> progress;
    // Checked while waiting; when set the request ends with NetError::Kind::Canceled.
    const std::atomic<bool>* cancel = nullptr;
};

// True for an absolute http or https address with a host.
bool isHttpUrl(const QString& url);

// GET url and return the body. Only http and https; the body is capped at 16 MiB (or at
// options.maxBytes when smaller).
QByteArray httpGet(const QString& url, const HttpOptions& options = {});

// GET url on a thread of its own, so the caller's thread goes on. done runs afterwards on
// context's thread with the body, or with the failure (and an empty body). The request counts
// as pending work (vlt::busy) until done has returned. When context is gone first, done never
// runs; when the application quits first, the request is cancelled and waited for.
using HttpDone = std::function<void(const QByteArray& body, const std::optional<NetError>& failure)>;
void httpGetInBackground(const QString& url, const HttpOptions& options, QObject* context,
                         HttpDone done);

// GET url into filePath. The file is written only when the whole body has arrived; on any
// failure no file is left at filePath (an older one is removed as well, so a stale file is
// never taken for the new one).
// The body is written to partialDownloadPath(filePath) first, which a download killed midway
// leaves behind; the next download to filePath starts by replacing it.
void httpDownload(const QString& url, const QString& filePath, const HttpOptions& options = {});
QString partialDownloadPath(const QString& filePath);

// --- FTP --------------------------------------------------------------------------------

struct FtpTarget {
    QString host;
    quint16 port = 21;
    QString user;
    QString password;
    QString folder; // "/calcvlt/KASKO/": absolute from the server's root; empty: the login folder
    QString name;   // the remote file name, overwritten when it exists
    // The servers set no time-outs of their own; these generous limits only keep a dead
    // connection from blocking the program for ever.
    int connectTimeoutMs = 60000;
    int readTimeoutMs = 120000; // longest silence of the server
    // Explicit FTPS: AUTH TLS must succeed (never a fall-back to plain text), the certificate
    // is checked against caFile (PEM) or the system's trusted certificates.
    bool tls = false;
    QString caFile;
};

// Passive-mode upload of a local file, or of bytes, to target.folder + target.name.
void ftpUpload(const FtpTarget& target, const QString& localFile);
void ftpUploadData(const FtpTarget& target, const QByteArray& data);

// --- SMTP -------------------------------------------------------------------------------

struct SmtpServer {
    enum class Security {
        ImplicitTls, // smtps, normally port 465
        StartTls,    // plain connection upgraded by STARTTLS, which must succeed
        None,        // no encryption: for loopback tests; refuses to send a password
    };
    QString host;
    quint16 port = 465;
    Security security = Security::ImplicitTls;
    QString user; // empty: no login
    QString password;
    QString caFile; // trusted certificates (PEM); empty: the system's
    int connectTimeoutMs = 30000;
    int readTimeoutMs = 60000;
};

struct Mail {
    QString from;
    QStringList to;
    QString subject; // any text; sent as UTF-8
    QString body;    // plain text, UTF-8
    QString attachmentPath; // empty: none
    QString attachmentName; // empty: the file's own name
};

// Sends a multipart/mixed message dated now (vlt::clk).
void smtpSend(const SmtpServer& server, const Mail& mail);

// --- SNTP -------------------------------------------------------------------------------

struct SntpResult {
    bool ok = false;
    QDateTime serverTime; // UTC: the server's clock when its answer arrived
    qint64 offsetMs = 0;  // server clock minus the PC clock (vlt::clk)
    QString failure;      // why there is no time, for a log; empty when ok
};

// One request to host:port; waits at most timeoutMs for a valid answer. Answers that are
// short, not from the server asked or not for our request are ignored while waiting; a reply
// to our request that carries no usable time ends the query at once. Never throws.
SntpResult sntpQuery(const QString& host, quint16 port = 123, int timeoutMs = 5000);

} // namespace vlt::net
