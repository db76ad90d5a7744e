// The new-version check and command against a loopback calculator web server: the hand-over
// to the installer, the answers when nothing is newer or the server cannot be reached, a
// version file that is no number, a server that trickles, and the proxy of the settings row.
#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "shell/program.h"
#include "shell/version_check.h"
#include "app/windows.h"
#include "support/http_server.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include "platform/busy.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

namespace ver = vlt::version;

class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        vlttest::startProgramOnce();
        // A main window made by another test may have pointed ProgPath elsewhere.
        savedProgPath = ProgPath;
        ProgPath = vlttest::programFolder().path();
        vlt::program::resetForRun();
        vlttest::shellCalls().calls.clear();
        vlttest::dialogs().clear();
        QFile old(ProgPath + vlt::settings::kSettingsFile);
        hadSettings = old.open(QIODevice::ReadOnly);
        savedSettings = hadSettings ? old.readAll() : QByteArray();
        writeSettings(server.baseUrl());
    }
    void TearDown() override
    {
        QFile::remove(ProgPath + ver::kInstallerName);
        QFile::remove(ProgPath + vlt::settings::kSecretsFile);
        QFile::remove(ProgPath + vlt::settings::kSettingsFile);
        if (hadSettings)
            write(vlt::settings::kSettingsFile, savedSettings);
        for (const char* f : {"PrProxy", "ProxyAut", "Rnw"})
            set(f, false);
        set("Version", vlt::kProgVersion);
        vlt::program::resetForRun();
        vlttest::verifyDialogsDone();
        ProgPath = savedProgPath;
    }
    static void write(const QString& name, const QByteArray& content)
    {
        QFile f(ProgPath + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    static void writeSettings(const QString& server)
    {
        write(vlt::settings::kSettingsFile, "[Server]\nCalcServer=" + server.toUtf8() + "\n");
    }
    static void set(const char* field, const QVariant& v)
    {
        vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        s->edit();
        s->setValue(QLatin1String(field), v);
        s->post();
    }
    void serveVersion(const QByteArray& body, int status = 200)
    {
        server.serve("/calc/ver.dat", body, "text/plain", status);
    }
    vlttest::HttpServer server;
    bool hadSettings = false;
    QString savedProgPath;
    QByteArray savedSettings;
};

TEST_F(VersionCheck, NewerVersionStartsTheInstallerAndEnds)
{
    serveVersion("208385\r\n");
    write(ver::kInstallerName, "#!/bin/sh\n");
    ver::Rnwat();
    const auto& calls = vlttest::shellCalls().calls;
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].what, QStringLiteral("start"));
    EXPECT_EQ(calls[0].target, ProgPath + QStringLiteral("Rnw"));
    EXPECT_EQ(calls[0].args, QStringList{ProgPath});
    EXPECT_TRUE(ProgPath.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(vlt::program::terminated());
    EXPECT_TRUE(vlttest::dialogs().shown().isEmpty());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, QByteArray("/calc/ver.dat"));
}

TEST_F(VersionCheck, CommandAnswersWhenNothingIsStarted)
{
    struct Case {
        const char* name;
        QByteArray body;
        int status;
        int dbVersion;
        bool installer;
        QString message;
    };
    const Case cases[] = {
        {"same version", "208384", 200, 208384, true, ver::kUpToDate},
        {"older on the server", "208383", 200, 208384, true, ver::kUpToDate},
        {"newer, no installer", "208385", 200, 208384, false, ver::kNoInstaller},
        // The database lags behind an upgrade that stopped: the server's version is newer.
        {"database behind, no installer", "208384", 200, 208300, false, ver::kNoInstaller},
        {"server error", "", 404, 208384, true, ver::kNoConnection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveVersion(c.body, c.status);
        set("Version", c.dbVersion);
        if (c.installer)
            write(ver::kInstallerName, "#!/bin/sh\n");
        else
            QFile::remove(ProgPath + ver::kInstallerName);
        vlttest::dialogs().expectMessage(c.message);
        ver::Rnwat();
        vlttest::verifyDialogsDone();
        EXPECT_TRUE(vlttest::shellCalls().calls.isEmpty());
        EXPECT_FALSE(vlt::program::terminated());
    }
    EXPECT_EQ(ver::kUpToDate,
              QStringLiteral("Обновление не требуется. Установлена актуальная версия калькулятора!"));
}

TEST_F(VersionCheck, AnswerThatIsNoVersionMeansTheCheckIsNotPossible)
{
    // A captive portal's page, random bytes: the server's bytes are never shown.
    const QByteArray bodies[] = {QByteArray("<html><body>Войдите в сеть</body></html>"),
                                 QByteArray(""), QByteArray("208 384"), QByteArray("2.08.384"),
                                 QByteArray("\x01\xff\xfe\x00garbage", 11)};
    set("Rnw", true);
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        serveVersion(body);
        vlttest::dialogs().expectMessage(ver::kNoConnection);
        ver::Rnwat();
        vlttest::verifyDialogsDone();
        EXPECT_FALSE(vlt::program::terminated());

        vlttest::dialogs().expectMessage(ver::kNoConnection);
        EXPECT_TRUE(vlt::runGuarded([] { ver::CheckRnw(); })) << "nothing escapes the check";
        EXPECT_GE(vlttest::waitIdle(), 0);
        vlttest::verifyDialogsDone();
    }
}

TEST_F(VersionCheck, TricklingServerDoesNotHoldTheActivation)
{
    // One byte every 200 ms never trips the read time-out; the deadline ends it.
    vlttest::HttpServer::Response slow;
    slow.body = QByteArray(200, '2');
    slow.trickleMs = 200;
    server.serve("/calc/ver.dat", slow);
    write(vlt::settings::kSettingsFile, "[Server]\nCalcServer=" + server.baseUrl().toUtf8()
                                            + "\n[Timeouts]\nVersionCheck=30000\nVersionDeadline=1500\n");
    set("Rnw", true);
    vlttest::dialogs().expectMessage(ver::kNoConnection);
    QElapsedTimer t;
    t.start();
    ver::CheckRnw();
    EXPECT_LT(t.elapsed(), 1000) << "the activation goes on while the check runs";
    EXPECT_TRUE(vlttest::dialogs().shown().isEmpty());
    EXPECT_GE(vlttest::waitIdle(10000), 0);
    EXPECT_LT(t.elapsed(), 1500 + 3000) << "the deadline ends the request";
    vlttest::verifyDialogsDone();
}

TEST_F(VersionCheck, CheckAtStartAsksOnlyForANewerVersion)
{
    set("Rnw", true);
    // The database lags: the question comes although the program is current. No: go on.
    set("Version", 208300);
    serveVersion("208384");
    vlttest::dialogs().answerNo(ver::kNewVersionQuestion);
    ver::CheckRnw();
    vlttest::waitIdle();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(vlttest::shellCalls().calls.isEmpty());

    // Yes hands over through the command, which reads the version file once more.
    write(ver::kInstallerName, "#!/bin/sh\n");
    vlttest::dialogs().answerYes(ver::kNewVersionQuestion);
    ver::CheckRnw();
    vlttest::waitIdle();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(vlttest::shellCalls().calls.size(), 1);
    EXPECT_TRUE(vlt::program::terminated());
    EXPECT_EQ(server.requests().size(), 3);
    vlt::program::resetForRun();

    // Everything current: no question at all.
    set("Version", vlt::kProgVersion);
    ver::CheckRnw();
    vlttest::waitIdle();
    EXPECT_TRUE(vlttest::dialogs().shown().isEmpty());
}

TEST_F(VersionCheck, CheckAtStartIsSilentWhenOffAndReportsAFailedRequest)
{
    serveVersion("208385");
    ver::CheckRnw(); // Rnw off
    EXPECT_EQ(vlt::busy::pending(), 0);
    EXPECT_TRUE(server.requests().isEmpty());

    set("Rnw", true);
    writeSettings(QStringLiteral("http://127.0.0.1:1")); // nothing listens there
    vlttest::dialogs().expectMessage(ver::kNoConnection);
    ver::CheckRnw();
    vlttest::waitIdle();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(vlttest::shellCalls().calls.isEmpty());
}

TEST_F(VersionCheck, ProxyOfTheSettingsRowWithThePasswordFromTheSecretsFile)
{
    vlt::settings::setSecret(ProgPath, vlt::settings::kProxyPassword, QStringLiteral("s3cret"));
    // The loopback server stands in for the proxy too; the calculator server is a name only
    // the proxy would resolve.
    writeSettings(QStringLiteral("http://calc.invalid"));
    serveVersion("208384");
    set("PrProxy", true);
    set("ProxyName", QStringLiteral("127.0.0.1"));
    set("ProxyPort", int(server.port()));
    set("ProxyUser", QStringLiteral("agent"));

    struct Case { bool auth; QByteArray header; };
    for (const Case c : {Case{true, "Basic " + QByteArray("agent:s3cret").toBase64()}, Case{false, {}}}) {
        SCOPED_TRACE(c.auth);
        set("ProxyAut", c.auth);
        const int before = int(server.requests().size());
        vlttest::dialogs().expectMessage(ver::kUpToDate);
        ver::Rnwat();
        vlttest::verifyDialogsDone();
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_TRUE(requests.last().target.startsWith("http://calc.invalid"));
        EXPECT_EQ(requests.last().header("Proxy-Authorization"), c.header);
    }
}

TEST_F(VersionCheck, HelpMenuRunsTheCommand)
{
    serveVersion("208384");
    vlttest::dialogs().expectMessage(ver::kUpToDate);
    Form1->menu[QStringLiteral("M_Rnw")]->trigger();
    vlttest::verifyDialogsDone();
}

} // namespace
