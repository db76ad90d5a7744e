// The message to the underwriter against a loopback SMTPS server: delivered as the agent's
// comment in UTF-8, a refused recipient and a server that offers only TLS 1.0 reported as
// failures, a feedback address without an at sign refused before anything is sent.
#include "export_fixture.h"

#include "exchange/underwriter_mail.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace vlt::exchange;
using vlttest::dialogs;

// An SMTPS server of aiosmtpd that refuses one recipient and can be held to TLS 1.0.
const char* kServer = R"PY(
import asyncio, os, ssl, sys
from aiosmtpd.smtp import SMTP
port, cert, key, tls, box, refused = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6]
class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address == refused:
            return '550 5.1.1 no such mailbox'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        with open(os.path.join(box, str(len(os.listdir(box)))), 'wb') as f:
            f.write(envelope.original_content)
        return '250 OK'
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, key)
if tls == '1.0':
    ctx.set_ciphers('DEFAULT:@SECLEVEL=0')
    ctx.minimum_version = ssl.TLSVersion.TLSv1
    ctx.maximum_version = ssl.TLSVersion.TLSv1
loop = asyncio.new_event_loop()
loop.run_until_complete(loop.create_server(lambda: SMTP(Handler()), '127.0.0.1', port, ssl=ctx))
loop.run_forever()
)PY";

class SmtpsServer : public vlttest::PythonServer {
public:
    SmtpsServer(const QString& cert, const QString& key, const QString& tls)
    {
        QDir().mkpath(box());
        start({QStringLiteral("-c"), QString::fromUtf8(kServer), QStringLiteral("{port}"), cert, key, tls, box(),
               QStringLiteral("nobody@insurer.example")});
    }
    ~SmtpsServer() { stop(); }
    QString box() const { return dir_.filePath(QStringLiteral("box")); }
    QStringList messages() const
    {
        QStringList out;
        for (const QString& n : QDir(box()).entryList(QDir::Files))
            out << box() + QLatin1Char('/') + n;
        return out;
    }

private:
    QTemporaryDir dir_;
};

class UnderwriterMail : public vlttest::ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        if (!QFile::exists(QStringLiteral("/usr/bin/openssl")))
            GTEST_SKIP() << "no openssl to make a test certificate";
        cert = certs.filePath(QStringLiteral("cert.pem"));
        key = certs.filePath(QStringLiteral("key.pem"));
        QProcess make;
        make.start(QStringLiteral("/usr/bin/openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                    QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                    QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        ASSERT_TRUE(make.waitForFinished(30000));
        ASSERT_EQ(make.exitCode(), 0);
    }
    void pointMailAt(quint16 port)
    {
        vlttest::programFolder().write(vlt::settings::kSettingsFile,
                                       QStringLiteral("[Mail]\nSmtpHost=127.0.0.1\nSmtpPort=%1\nSmtpFrom=calc@agent.example\n"
                                                      "SmtpUser=\nSmtpCaFile=%2\n")
                                           .arg(port).arg(cert).toUtf8());
    }
    QTemporaryDir certs;
    QString cert, key;
};

TEST_F(UnderwriterMail, CommentIsDeliveredOverTls)
{
    SmtpsServer server(cert, key, QStringLiteral("1.2"));
    pointMailAt(server.port());
    dialogs().expectMessage(kMailSent);
    Button6Click(QStringLiteral("underwriter@insurer.example"), QStringLiteral("Осмотр проведён, фото & акт"));
    vlttest::verifyDialogsDone();
    ASSERT_EQ(server.messages().size(), 1);
    const vlttest::ReceivedMail m = vlttest::readMail(server.messages()[0]);
    EXPECT_EQ(m.subject, QStringLiteral("Согласование"));
    EXPECT_EQ(m.to, QStringLiteral("underwriter@insurer.example"));
    EXPECT_EQ(m.from, QStringLiteral("calc@agent.example"));
    EXPECT_EQ(m.text.trimmed(), QStringLiteral("Осмотр проведён, фото & акт"));
}

TEST_F(UnderwriterMail, FailuresAreReportedAsFailures)
{
    {
        SmtpsServer server(cert, key, QStringLiteral("1.2"));
        pointMailAt(server.port());
        dialogs().expectMessage();
        Button6Click(QStringLiteral("nobody@insurer.example"), QStringLiteral("x"));
        ASSERT_EQ(dialogs().shown().size(), 1);
        EXPECT_TRUE(dialogs().shown()[0].text.startsWith(kMailNotSent)) << dialogs().shown()[0].text.toStdString();
        EXPECT_TRUE(server.messages().isEmpty());
        vlttest::verifyDialogsDone();
    }
    {
        SmtpsServer old(cert, key, QStringLiteral("1.0"));
        pointMailAt(old.port());
        dialogs().expectMessage(kMailNoConnection);
        Button6Click(QStringLiteral("underwriter@insurer.example"), QStringLiteral("x"));
        vlttest::verifyDialogsDone();
        EXPECT_TRUE(old.messages().isEmpty());
    }
    dialogs().expectMessage(kMailNoAddress);
    Button6Click(QStringLiteral("underwriter.insurer.example"), QStringLiteral("x"));
}

} // namespace
