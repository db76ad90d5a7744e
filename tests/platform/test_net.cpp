// The network layer against loopback servers: HTTP and SNTP inside the test process, FTP and
// SMTP run by python3. Time-outs are short; every server is started and stopped here.
#include "platform/clock.h"
#include "platform/net.h"
#include "support/http_server.h"
#include "support/py_servers.h"
#include "support/sntp_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using vlt::net::NetError;
using Kind = NetError::Kind;
using vlttest::HttpServer;
using vlttest::SntpServer;

template <class F>
std::optional<NetError> failureOf(F&& f)
{
    try {
        f();
    } catch (const NetError& e) {
        return e;
    }
    return std::nullopt;
}

const char* kindName(Kind k)
{
    switch (k) {
    case Kind::BadAddress: return "BadAddress";
    case Kind::Connect: return "Connect";
    case Kind::Timeout: return "Timeout";
    case Kind::HttpStatus: return "HttpStatus";
    case Kind::Login: return "Login";
    case Kind::Canceled: return "Canceled";
    case Kind::Transfer: return "Transfer";
    }
    return "?";
}

vlt::net::HttpOptions quick()
{
    vlt::net::HttpOptions o;
    o.connectTimeoutMs = 2000;
    o.readTimeoutMs = 2000;
    return o;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

HttpServer::Response redirect(const QByteArray& to)
{
    HttpServer::Response r;
    r.status = 302;
    if (!to.isEmpty())
        r.headers = {{"Location", to}};
    return r;
}

// --- HTTP -------------------------------------------------------------------------------

TEST(HttpGet, BodiesRedirectsAndErrorStatuses)
{
    HttpServer server;
    server.serve("/calc/ver.dat", "208384", "text/plain");
    server.serve("/busy", "down for maintenance", "text/plain", 503);
    server.serve("/moved", redirect("/calc/ver.dat"));
    server.serve("/moved-twice", redirect(server.url(QStringLiteral("/moved")).toUtf8()));
    server.serve("/loop", redirect("/loop"));
    server.serve("/to-ftp", redirect("ftp://127.0.0.1:1/calc/ver.dat"));
    server.serve("/to-file", redirect("file:///etc/passwd"));
    server.serve("/nowhere", redirect({}));

    struct Case {
        const char* path;
        QByteArray body;
        std::optional<Kind> kind;
        int status;
    };
    const Case cases[] = {
        {"/calc/ver.dat", "208384", {}, 0},
        {"/moved", "208384", {}, 0},
        {"/moved-twice", "208384", {}, 0},
        {"/missing", {}, Kind::HttpStatus, 404},
        {"/busy", {}, Kind::HttpStatus, 503},
        {"/nowhere", {}, Kind::HttpStatus, 302}, // a redirect without a target is no answer
        {"/loop", {}, Kind::Transfer, 0},
        {"/to-ftp", {}, Kind::BadAddress, 0},
        {"/to-file", {}, Kind::BadAddress, 0},
    };
    vlt::net::HttpOptions o = quick();
    o.maxRedirects = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString url = server.url(QString::fromLatin1(c.path));
        QByteArray body;
        const auto e = failureOf([&] { body = vlt::net::httpGet(url, o); });
        if (!c.kind) {
            EXPECT_FALSE(e) << e->message().toStdString();
            EXPECT_EQ(body, c.body);
            continue;
        }
        ASSERT_TRUE(e);
        EXPECT_STREQ(kindName(e->kind()), kindName(*c.kind)) << e->message().toStdString();
        EXPECT_TRUE(e->message().contains(url)) << e->message().toStdString();
        if (c.status) {
            EXPECT_EQ(e->status(), c.status);
            EXPECT_TRUE(e->message().contains(QString::number(c.status)));
        }
    }
    int loops = 0;
    for (const auto& r : server.requests())
        loops += r.path == "/loop";
    EXPECT_EQ(loops, 4); // the first request and three redirects, then it stops
}

TEST(HttpGet, OnlyHttpAndHttpsAddressesAreTried)
{
    HttpServer server;
    server.serve("/calc/ver.dat", "208384", "text/plain");
    const QString port = QString::number(server.port());
    const QString addresses[] = {
        QStringLiteral("ftp://127.0.0.1:%1/calc/ver.dat").arg(port),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("gopher://127.0.0.1:%1/").arg(port),
        QStringLiteral("127.0.0.1:%1/calc/ver.dat").arg(port),
        QStringLiteral("http://"),
        QStringLiteral(""),
        QStringLiteral("http://agent:Pa55word@127.0.0.1:%1/calc/ver.dat").arg(port),
    };
    for (const QString& url : addresses) {
        SCOPED_TRACE(url.toStdString());
        const auto e = failureOf([&] { vlt::net::httpGet(url, quick()); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kind(), Kind::BadAddress) << e->message().toStdString();
        EXPECT_FALSE(e->message().contains(QStringLiteral("Pa55word")));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(HttpGet, ReadTimeOutEndsTheWaitForASlowServer)
{
    HttpServer server;
    HttpServer::Response slow;
    slow.body = "208384";
    slow.delayMs = 1500;
    server.serve("/calc/ver.dat", slow);
    const QString url = server.url(QStringLiteral("/calc/ver.dat"));

    vlt::net::HttpOptions o = quick();
    o.readTimeoutMs = 300;
    QElapsedTimer t;
    t.start();
    const auto e = failureOf([&] { vlt::net::httpGet(url, o); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), Kind::Timeout) << e->message().toStdString();
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 1200);

    o.readTimeoutMs = 4000; // the same server within a longer limit
    EXPECT_EQ(vlt::net::httpGet(url, o), "208384");
}

TEST(HttpGet, NoServerIsAConnectionFailure)
{
    const QString url = QStringLiteral("http://127.0.0.1:%1/calc/ver.dat").arg(vlttest::freeTcpPort());
    const auto e = failureOf([&] { vlt::net::httpGet(url, quick()); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), Kind::Connect) << e->message().toStdString();
}

TEST(HttpGet, ProxyCredentialsGoWithTheFirstRequestOnlyWhenAsked)
{
    const QString password = QStringLiteral("p@ss:wörd");
    struct Case {
        bool basicAuth;
        QByteArray header;
    };
    const Case cases[] = {
        {true, "Basic " + QStringLiteral("agent:%1").arg(password).toUtf8().toBase64()},
        {false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basicAuth);
        HttpServer proxy;
        proxy.serve("/calc/ver.dat", "208384", "text/plain");
        vlt::net::HttpOptions o = quick();
        o.proxy = {QStringLiteral("127.0.0.1"), proxy.port(), c.basicAuth, QStringLiteral("agent"), password};
        EXPECT_EQ(vlt::net::httpGet(QStringLiteral("http://calc.example.invalid/calc/ver.dat"), o), "208384");
        const auto requests = proxy.requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].target, "http://calc.example.invalid/calc/ver.dat");
        EXPECT_EQ(requests[0].header("proxy-authorization"), c.header);
    }
}

TEST(HttpGet, ProxyRefusalNamesTheStatusButNeverThePassword)
{
    HttpServer proxy;
    proxy.serve("/calc/ver.dat", "denied", "text/plain", 407);
    vlt::net::HttpOptions o = quick();
    o.proxy = {QStringLiteral("127.0.0.1"), proxy.port(), true, QStringLiteral("agent"), QStringLiteral("S3cret-Proxy")};
    const auto e = failureOf([&] { vlt::net::httpGet(QStringLiteral("http://calc.example.invalid/calc/ver.dat"), o); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), Kind::HttpStatus);
    EXPECT_EQ(e->status(), 407);
    EXPECT_FALSE(e->message().contains(QStringLiteral("S3cret-Proxy"))) << e->message().toStdString();
}

TEST(HttpDownload, WritesTheWholeFileAndReportsProgress)
{
    QByteArray archive(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < archive.size(); ++i)
        archive[i] = char((i * 7919) >> 5);
    HttpServer server;
    server.serve("/calc/vlt.zip", archive, "application/zip");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlt.zip"));
    writeFile(path, "an older archive");
    // What a download killed midway left: longer than the new body, so a leftover tail shows.
    writeFile(vlt::net::partialDownloadPath(path), QByteArray(4 * 1024 * 1024, 'k'));

    QList<QPair<qint64, qint64>> seen;
    vlt::net::HttpOptions o = quick();
    o.progress = [&](qint64 received, qint64 total) { seen.append({received, total}); };
    vlt::net::httpDownload(server.url(QStringLiteral("/calc/vlt.zip")), path, o);

    EXPECT_EQ(readFile(path), archive);
    ASSERT_GE(seen.size(), 2);
    for (qsizetype i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].second, archive.size());
        if (i > 0)
            EXPECT_GT(seen[i].first, seen[i - 1].first);
    }
    EXPECT_EQ(seen.last().first, archive.size());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vlt.zip")});
}

TEST(HttpDownload, AFailedDownloadLeavesNoFile)
{
    HttpServer server;
    server.serve("/calc/vlt.zip", QByteArray(2 * 1024 * 1024, 'z'), "application/zip");
    HttpServer::Response slow;
    slow.body = "late";
    slow.delayMs = 1500;
    server.serve("/slow.zip", slow);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlt.zip"));

    struct Case {
        const char* path;
        bool cancelAtFirstData;
        int readTimeoutMs;
        Kind kind;
    };
    const Case cases[] = {
        {"/missing.zip", false, 2000, Kind::HttpStatus},
        {"/calc/vlt.zip", true, 2000, Kind::Canceled},
        {"/slow.zip", false, 300, Kind::Timeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(path, "an older archive");
        writeFile(vlt::net::partialDownloadPath(path), "the remains of a killed download");
        std::atomic<bool> cancel{false};
        vlt::net::HttpOptions o = quick();
        o.readTimeoutMs = c.readTimeoutMs;
        o.cancel = &cancel;
        if (c.cancelAtFirstData)
            o.progress = [&](qint64, qint64) { cancel = true; };
        const auto e = failureOf([&] {
            vlt::net::httpDownload(server.url(QString::fromLatin1(c.path)), path, o);
        });
        ASSERT_TRUE(e);
        EXPECT_STREQ(kindName(e->kind()), kindName(c.kind)) << e->message().toStdString();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()); // no temporary left
    }
}

// --- SNTP -------------------------------------------------------------------------------

// The program's clock fixed for one test.
struct FixedClock {
    explicit FixedClock(const QDateTime& at) { vlt::clk::fix(at); }
    ~FixedClock() { vlt::clk::release(); }
};

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

TEST(Sntp, AGoodAnswerGivesTheServerTimeAndItsOffset)
{
    struct Case {
        QDateTime pc;
        QDateTime server;
    };
    const Case cases[] = {
        {utc(2026, 12, 29, 10, 0), utc(2026, 12, 29, 12, 30, 0, 250)}, // server ahead
        {utc(2026, 12, 29, 10, 0), utc(2026, 12, 29, 7, 0, 59, 999)},  // server behind
        {utc(2040, 3, 1, 0, 0), utc(2040, 3, 1, 0, 5)},                // after the 2036 wrap
    };
    SntpServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server.toString(Qt::ISODateWithMs).toStdString());
        FixedClock clock(c.pc);
        server.answerWith(SntpServer::Answer::Good, c.server);
        const auto r = vlt::net::sntpQuery(QStringLiteral("127.0.0.1"), server.port(), 2000);
        ASSERT_TRUE(r.ok) << r.failure.toStdString();
        EXPECT_EQ(r.offsetMs, c.pc.msecsTo(c.server));
        EXPECT_EQ(r.serverTime, c.server);
        EXPECT_EQ(r.serverTime.timeSpec(), Qt::UTC);
    }
}

TEST(Sntp, OffsetAgainstTheRunningClock)
{
    SntpServer server;
    server.answerWith(SntpServer::Answer::Good, QDateTime::currentDateTimeUtc().addSecs(3600));
    const auto r = vlt::net::sntpQuery(QStringLiteral("127.0.0.1"), server.port(), 2000);
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    EXPECT_NEAR(double(r.offsetMs), 3600000.0, 500.0);
}

TEST(Sntp, AnAnswerWithoutAUsableTimeIsAFailedQuery)
{
    using A = SntpServer::Answer;
    struct Case {
        A answer;
        const char* name;
        bool atOnce; // a reply to our request ends the wait; anything else is waited out
    };
    const Case cases[] = {
        {A::ClientMode, "mode 3", true},
        {A::Stratum0, "stratum 0", true},
        {A::Stratum16, "stratum 16", true},
        {A::Unsynchronized, "leap 3", true},
        {A::ZeroTransmit, "zero transmit", true},
        {A::Short, "47 bytes", false},
        {A::WrongOriginate, "not our originate", false},
        {A::FromOtherPort, "another sender", false},
        {A::Silent, "silence", false},
    };
    const int timeoutMs = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SntpServer server;
        server.answerWith(c.answer, QDateTime::currentDateTimeUtc());
        QElapsedTimer t;
        t.start();
        const auto r = vlt::net::sntpQuery(QStringLiteral("127.0.0.1"), server.port(), timeoutMs);
        const qint64 took = t.elapsed();
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.serverTime.isValid());
        EXPECT_FALSE(r.failure.isEmpty());
        EXPECT_EQ(server.requests(), 1);
        if (c.atOnce)
            EXPECT_LT(took, timeoutMs - 200);
        else
            EXPECT_GE(took, timeoutMs - 50);
    }
}

TEST(Sntp, AForgedAnswerIsPassedOverForTheRealOne)
{
    FixedClock clock(utc(2026, 12, 29, 10, 0));
    SntpServer server;
    server.answerWith(SntpServer::Answer::ForgedThenGood, utc(2026, 12, 29, 13, 0));
    const auto r = vlt::net::sntpQuery(QStringLiteral("127.0.0.1"), server.port(), 2000);
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    EXPECT_EQ(r.offsetMs, 3 * 3600 * 1000);
}

TEST(Sntp, AClosedPortFailsWithoutWaitingOutTheTimeOut)
{
    // A UDP port that was free a moment ago.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    ::close(fd);

    QElapsedTimer t;
    t.start();
    const auto r = vlt::net::sntpQuery(QStringLiteral("127.0.0.1"), ntohs(addr.sin_port), 3000);
    EXPECT_FALSE(r.ok);
    EXPECT_LT(t.elapsed(), 1500);
}

// --- FTP --------------------------------------------------------------------------------

const QString kFtpUser = QStringLiteral("calcvlt");
const QString kFtpPassword = QStringLiteral("Ftp-Pa55-w0rd");

vlt::net::FtpTarget ftpTarget(quint16 port, const QString& folder, const QString& name)
{
    vlt::net::FtpTarget t;
    t.host = QStringLiteral("127.0.0.1");
    t.port = port;
    t.user = kFtpUser;
    t.password = kFtpPassword;
    t.folder = folder;
    t.name = name;
    t.connectTimeoutMs = 3000;
    t.readTimeoutMs = 5000;
    return t;
}

TEST(FtpUpload, StoresTheFileInItsFolderAndReplacesAnOlderOne)
{
    std::unique_ptr<vlttest::FtpServer> server;
    ASSERT_NO_THROW(server = std::make_unique<vlttest::FtpServer>(kFtpUser, kFtpPassword));
    ASSERT_TRUE(QDir(server->root()).mkpath(QStringLiteral("calcvlt/KASKO")));
    const QString name = QStringLiteral("7701234567KASKO_0012345_DESK-1_208384.xml");
    const QString arrived = server->root() + QStringLiteral("/calcvlt/KASKO/") + name;

    QTemporaryDir dir;
    const QByteArray document = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<KASKO>\xcf\xee\xeb\xe8\xf1</KASKO>\r\n";
    writeFile(dir.filePath(name), document);
    vlt::net::ftpUpload(ftpTarget(server->port(), QStringLiteral("/calcvlt/KASKO/"), name), dir.filePath(name));
    EXPECT_EQ(readFile(arrived), document);

    vlt::net::ftpUploadData(ftpTarget(server->port(), QStringLiteral("/calcvlt/KASKO/"), name), "<KASKO/>");
    EXPECT_EQ(readFile(arrived), "<KASKO/>");
}

TEST(FtpUpload, FailuresAreErrorsThatNeverShowThePassword)
{
    std::unique_ptr<vlttest::FtpServer> server;
    ASSERT_NO_THROW(server = std::make_unique<vlttest::FtpServer>(kFtpUser, kFtpPassword));
    ASSERT_TRUE(QDir(server->root()).mkpath(QStringLiteral("calcvlt/KASKO")));
    const quint16 closedPort = vlttest::freeTcpPort();

    struct Case {
        const char* name;
        std::function<void(vlt::net::FtpTarget&)> change;
        Kind kind;
    };
    const Case cases[] = {
        // The server holds a refused login back for a few seconds before it answers.
        {"wrong password",
         [](auto& t) { t.password = QStringLiteral("Wr0ng-Pa55"); t.connectTimeoutMs = 10000; }, Kind::Login},
        {"missing folder", [](auto& t) { t.folder = QStringLiteral("/calcvlt/NOPE/"); }, Kind::Transfer},
        {"no server", [&](auto& t) { t.port = closedPort; }, Kind::Connect},
        {"command in the name", [](auto& t) { t.name = QStringLiteral("a.xml\r\nDELE b.xml"); }, Kind::BadAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vlt::net::FtpTarget t = ftpTarget(server->port(), QStringLiteral("/calcvlt/KASKO/"), QStringLiteral("a.xml"));
        c.change(t);
        const auto e = failureOf([&] { vlt::net::ftpUploadData(t, "<KASKO/>"); });
        ASSERT_TRUE(e);
        EXPECT_STREQ(kindName(e->kind()), kindName(c.kind)) << e->message().toStdString();
        EXPECT_FALSE(e->message().contains(t.password)) << e->message().toStdString();
        EXPECT_FALSE(e->message().contains(kFtpPassword)) << e->message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(server->root() + QStringLiteral("/calcvlt/KASKO/a.xml")));

    const auto e = failureOf([&] {
        vlt::net::ftpUpload(ftpTarget(server->port(), QStringLiteral("/calcvlt/KASKO/"), QStringLiteral("a.xml")),
                            QStringLiteral("/nonexistent/a.xml"));
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), Kind::Transfer);
}

// --- SMTP -------------------------------------------------------------------------------

vlt::net::SmtpServer plainSmtp(quint16 port)
{
    vlt::net::SmtpServer s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.security = vlt::net::SmtpServer::Security::None;
    s.connectTimeoutMs = 3000;
    s.readTimeoutMs = 5000;
    return s;
}

TEST(SmtpSend, TheMessageArrivesAsSent)
{
    std::unique_ptr<vlttest::MailServer> server;
    ASSERT_NO_THROW(server = std::make_unique<vlttest::MailServer>());
    QTemporaryDir dir;
    static const char png[] = "\x89PNG\r\n\x1a\n\0\x01\xff binary";
    const QByteArray photo(png, sizeof png - 1);
    writeFile(dir.filePath(QStringLiteral("photo.png")), photo);

    struct Case {
        QString subject;
        QString body;
        QString attachment;
    };
    const Case cases[] = {
        {QStringLiteral("Согласование"), QStringLiteral("Осмотр проведён.\nФото во вложении.\n.\nКонец"),
         dir.filePath(QStringLiteral("photo.png"))},
        {QStringLiteral("Согласование осмотра транспортного средства по договору КАСКО № 0012345"),
         QStringLiteral("Без вложений."), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        const QStringList before = server->messageFiles();
        vlt::net::Mail mail;
        mail.from = QStringLiteral("calc@agent.example");
        mail.to = {QStringLiteral("underwriter@insurer.example")};
        mail.subject = c.subject;
        mail.body = c.body;
        mail.attachmentPath = c.attachment;
        vlt::net::smtpSend(plainSmtp(server->port()), mail);

        QStringList files = server->messageFiles();
        for (const QString& f : before)
            files.removeAll(f);
        ASSERT_EQ(files.size(), 1);
        const vlttest::ReceivedMail got = vlttest::readMail(files[0]);
        EXPECT_EQ(got.subject, c.subject);
        EXPECT_EQ(got.from, mail.from);
        EXPECT_EQ(got.to, mail.to[0]);
        EXPECT_EQ(got.contentType, QStringLiteral("multipart/mixed"));
        EXPECT_EQ(got.text.trimmed(), c.body);
        if (c.attachment.isEmpty()) {
            EXPECT_TRUE(got.attachments.isEmpty());
        } else {
            ASSERT_EQ(got.attachments.size(), 1);
            EXPECT_EQ(got.attachments[0].name, QStringLiteral("photo.png"));
            EXPECT_EQ(got.attachments[0].content, photo);
        }
    }
}

TEST(SmtpSend, UnsafeOrBrokenRequestsAreRefused)
{
    std::unique_ptr<vlttest::MailServer> server;
    ASSERT_NO_THROW(server = std::make_unique<vlttest::MailServer>());
    const quint16 closedPort = vlttest::freeTcpPort();
    struct Case {
        const char* name;
        std::function<void(vlt::net::SmtpServer&, vlt::net::Mail&)> change;
        Kind kind;
    };
    const Case cases[] = {
        {"password without encryption",
         [](auto& s, auto&) { s.user = QStringLiteral("calcvlt"); s.password = QStringLiteral("Smtp-Pa55"); },
         Kind::BadAddress},
        {"recipient smuggling a command",
         [](auto&, auto& m) { m.to = {QStringLiteral("a@b.example>\r\nRCPT TO:<c@d.example")}; }, Kind::BadAddress},
        {"no recipient", [](auto&, auto& m) { m.to.clear(); }, Kind::BadAddress},
        {"no server", [&](auto& s, auto&) { s.port = closedPort; }, Kind::Connect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vlt::net::SmtpServer s = plainSmtp(server->port());
        vlt::net::Mail m;
        m.from = QStringLiteral("calc@agent.example");
        m.to = {QStringLiteral("underwriter@insurer.example")};
        m.subject = QStringLiteral("Согласование");
        c.change(s, m);
        const auto e = failureOf([&] { vlt::net::smtpSend(s, m); });
        ASSERT_TRUE(e);
        EXPECT_STREQ(kindName(e->kind()), kindName(c.kind)) << e->message().toStdString();
        EXPECT_FALSE(e->message().contains(QStringLiteral("Smtp-Pa55")));
    }
    EXPECT_TRUE(server->messageFiles().isEmpty());
}

// SMTPS needs a certificate; openssl makes a throw-away one when the machine has it.
TEST(SmtpSend, ImplicitTlsTrustsOnlyAVerifiedServer)
{
    const QString openssl = QStringLiteral("/usr/bin/openssl");
    if (!QFile::exists(openssl))
        GTEST_SKIP() << "no openssl to make a test certificate";
    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess make;
    make.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                         QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    ASSERT_TRUE(make.waitForFinished(30000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();

    std::unique_ptr<vlttest::MailServer> server;
    ASSERT_NO_THROW(server = std::make_unique<vlttest::MailServer>(cert, key));
    vlt::net::SmtpServer s = plainSmtp(server->port());
    s.security = vlt::net::SmtpServer::Security::ImplicitTls;
    vlt::net::Mail m;
    m.from = QStringLiteral("calc@agent.example");
    m.to = {QStringLiteral("underwriter@insurer.example")};
    m.subject = QStringLiteral("Согласование");
    m.body = QStringLiteral("Через TLS.");

    const auto untrusted = failureOf([&] { vlt::net::smtpSend(s, m); });
    ASSERT_TRUE(untrusted);
    EXPECT_EQ(untrusted->kind(), Kind::Connect) << untrusted->message().toStdString();
    EXPECT_TRUE(server->messageFiles().isEmpty());

    s.caFile = cert;
    vlt::net::smtpSend(s, m);
    ASSERT_EQ(server->messageFiles().size(), 1);
    EXPECT_EQ(vlttest::readMail(server->messageFiles()[0]).text.trimmed(), m.body);
}

} // namespace
