#include "support/py_servers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vlttest {

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

bool accepts(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// Reads a message with Python's email package and prints it as JSON.
const char* kReadMail = R"PY(
import base64, email, json, sys
from email import policy
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=policy.default)
out = {'from': str(m['From'] or ''), 'to': str(m['To'] or ''), 'subject': str(m['Subject'] or ''),
       'contentType': m.get_content_type(), 'text': '', 'attachments': []}
for part in m.walk():
    if part.is_multipart():
        continue
    name = part.get_filename()
    if name is not None or part.get_content_disposition() == 'attachment':
        data = part.get_payload(decode=True) or b''
        out['attachments'].append({'name': name or '', 'content': base64.b64encode(data).decode()})
    elif part.get_content_type() == 'text/plain' and not out['text']:
        out['text'] = part.get_content()
print(json.dumps(out))
)PY";

} // namespace

quint16 freeTcpPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    ::close(fd);
    return ntohs(addr.sin_port);
}

PythonServer::~PythonServer() { stop(); }

void PythonServer::stop()
{
    if (!process_)
        return;
    process_->terminate();
    if (!process_->waitForFinished(3000)) {
        process_->kill();
        process_->waitForFinished(3000);
    }
    process_.reset();
}

void PythonServer::start(QStringList args)
{
    port_ = freeTcpPort();
    for (QString& a : args)
        a.replace(QStringLiteral("{port}"), QString::number(port_));
    process_ = std::make_unique<QProcess>();
    // A file, not a pipe: a chatty server must never block on output nobody reads.
    const QString log = logDir_.filePath(QStringLiteral("server.log"));
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardOutputFile(log);
    process_->start(kPython, args);
    QElapsedTimer waited;
    waited.start();
    bool up = process_->waitForStarted(5000);
    while (up && !accepts(port_)) {
        if (process_->state() != QProcess::Running || waited.elapsed() > 15000) {
            up = false;
            break;
        }
        QThread::msleep(50);
    }
    if (!up) {
        QFile f(log);
        f.open(QIODevice::ReadOnly);
        throw std::runtime_error(("python server did not start: " + args.join(QLatin1Char(' '))
                                  + QStringLiteral("\n") + QString::fromUtf8(f.readAll()))
                                     .toStdString());
    }
}

FtpServer::FtpServer(const QString& user, const QString& password)
{
    start({QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
           QStringLiteral("-p"), QStringLiteral("{port}"), QStringLiteral("-w"), QStringLiteral("-d"), root(),
           QStringLiteral("-u"), user, QStringLiteral("-P"), password});
}

namespace {

// pyftpdlib with several accounts; with a drop size the server dies in the middle of the
// first upload that reaches it, as a server whose connection breaks off mid-file.
const char* kFtpScript = R"PY(
import os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
port, root, drop = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
auth = DummyAuthorizer()
for i in range(4, len(sys.argv), 2):
    auth.add_user(sys.argv[i], sys.argv[i + 1], root, perm='elradfmwMT')
class Cut:
    def __init__(self, f):
        self.f, self.n = f, 0
    def write(self, b):
        self.n += len(b)
        self.f.write(b)
        if self.n >= drop:
            self.f.flush()
            os._exit(3)
    def __getattr__(self, a):
        return getattr(self.f, a)
class Fs(AbstractedFS):
    def open(self, filename, mode):
        f = AbstractedFS.open(self, filename, mode)
        return Cut(f) if drop >= 0 and 'w' in mode else f
class Handler(FTPHandler):
    abstracted_fs = Fs
Handler.authorizer = auth
FTPServer(('127.0.0.1', port), Handler).serve_forever()
)PY";

} // namespace

FtpServer::FtpServer(const Options& options)
{
    QStringList args{QStringLiteral("-c"), QString::fromUtf8(kFtpScript), QStringLiteral("{port}"), root(),
                     QString::number(options.dropAfterBytes)};
    for (const auto& a : options.accounts)
        args << a.first << a.second;
    start(args);
}

MailServer::MailServer(const QString& certFile, const QString& keyFile)
{
    QStringList args{QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                     QStringLiteral("-l"), QStringLiteral("127.0.0.1:{port}")};
    if (!certFile.isEmpty())
        args << QStringLiteral("--smtpscert") << certFile << QStringLiteral("--smtpskey") << keyFile;
    args << QStringLiteral("-c") << QStringLiteral("aiosmtpd.handlers.Mailbox") << dir_.filePath(QStringLiteral("mail"));
    start(args);
}

QStringList MailServer::messageFiles() const
{
    QStringList files;
    for (const char* sub : {"new", "cur"}) {
        const QDir d(dir_.filePath(QStringLiteral("mail/") + QLatin1String(sub)));
        for (const QString& name : d.entryList(QDir::Files))
            files << d.filePath(name);
    }
    return files;
}

ReceivedMail readMail(const QString& file)
{
    QProcess p;
    p.start(kPython, {QStringLiteral("-c"), QString::fromUtf8(kReadMail), file});
    if (!p.waitForFinished(15000) || p.exitCode() != 0)
        throw std::runtime_error("cannot read mail: " + p.readAllStandardError().toStdString());
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    ReceivedMail m;
    m.from = o.value(QStringLiteral("from")).toString();
    m.to = o.value(QStringLiteral("to")).toString();
    m.subject = o.value(QStringLiteral("subject")).toString();
    m.contentType = o.value(QStringLiteral("contentType")).toString();
    m.text = o.value(QStringLiteral("text")).toString();
    for (const QJsonValue& v : o.value(QStringLiteral("attachments")).toArray())
        m.attachments.append({v[QStringLiteral("name")].toString(),
                              QByteArray::fromBase64(v[QStringLiteral("content")].toString().toLatin1())});
    return m;
}

} // namespace vlttest
