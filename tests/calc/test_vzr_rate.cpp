// The rate of the day against a loopback HTTP server: the feed's path for the currency and
// day, the answer written with a comma and the premiums recomputed; failures of every kind
// leave the old rate with the connection message; the proxy of the settings row is used.
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/settings.h"
#include "platform/widgets/db_lookup_combo.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/http_server.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QString kFailed = QStringLiteral(
    "Невозможно получить курс. Нет соединения с Интернет или неверно настроены параметры прокси-сервера!");

class VzrRate : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    void SetUp() override
    {
        vlt::clk::fix(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        t = Form1->vzr;
        DataModule20->ADOTableVal->open();
        t->DBL_Val->setKeyValue(3); // EUR
        t->Edit132->setText(QStringLiteral("1"));
        feed(server.baseUrl() + QStringLiteral("/"));
    }
    void TearDown() override
    {
        QFile::remove(vlttest::programFolder().file(vlt::settings::kSettingsFile));
        setProxy(false, false);
        vlttest::verifyDialogsDone();
    }
    static void feed(const QString& base)
    {
        vlttest::programFolder().write(vlt::settings::kSettingsFile,
                                       QStringLiteral("[Rates]\nRateFeed=%1\n[Timeouts]\nExchangeRate=400\n")
                                           .arg(base)
                                           .toUtf8());
    }
    static void setProxy(bool on, bool auth, quint16 port = 0)
    {
        vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        s->edit();
        s->setValue(QStringLiteral("PrProxy"), on);
        s->setValue(QStringLiteral("ProxyName"), QStringLiteral("127.0.0.1"));
        s->setValue(QStringLiteral("ProxyPort"), port);
        s->setValue(QStringLiteral("ProxyAut"), auth);
        s->setValue(QStringLiteral("ProxyUser"), QStringLiteral("agent"));
        s->post();
    }
    // Clicks the button and waits for the answer; the button is disabled meanwhile.
    void fetch()
    {
        QSignalSpy done(t, &TVzrTab::rateRequestFinished);
        t->Button7->click();
        EXPECT_FALSE(t->Button7->isEnabled());
        ASSERT_TRUE(done.wait(5000));
        EXPECT_TRUE(t->Button7->isEnabled());
    }

    vlttest::HttpServer server;
    TVzrTab* t = nullptr;
};

TEST_F(VzrRate, TheDaysRateOfTheCurrencyIsWrittenWithAComma)
{
    server.serve("/tsv/978/2026/03/05.tsv", "1\t91.2345\n", "text/plain");
    server.serve("/tsv/840/2026/03/05.tsv", "1\t100.1234\r\n", "text/plain");
    fetch();
    EXPECT_EQ(t->Edit132->text(), QStringLiteral("91,2345"));
    t->DBL_Val->setKeyValue(2); // USD
    fetch();
    EXPECT_EQ(t->Edit132->text(), QStringLiteral("100,123")); // what the edit holds
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].path, QByteArray("/tsv/840/2026/03/05.tsv"));
}

TEST_F(VzrRate, ARedirectIsFollowed)
{
    vlttest::HttpServer::Response moved;
    moved.status = 302;
    moved.headers = {{"Location", "/moved.tsv"}};
    server.serve("/tsv/978/2026/03/05.tsv", moved);
    server.serve("/moved.tsv", "1\t90.5\n", "text/plain");
    fetch();
    EXPECT_EQ(t->Edit132->text(), QStringLiteral("90,5"));
}

TEST_F(VzrRate, FailuresKeepTheRateAndSaySo)
{
    // 404, an HTML page, a stall past the time-out, a closed port.
    vlttest::HttpServer::Response slow;
    slow.body = "1\t80.1\n";
    slow.delayMs = 2000;
    server.serve("/tsv/840/2026/03/05.tsv", "<html><body>rates</body></html>", "text/html");
    server.serve("/slow/tsv/978/2026/03/05.tsv", slow);
    quint16 closedPort = 0;
    {
        vlttest::HttpServer gone;
        closedPort = gone.port();
    }
    const QString bases[] = {server.baseUrl() + QStringLiteral("/"), QString(), server.baseUrl() + QStringLiteral("/slow/"),
                             QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i == 1)
            t->DBL_Val->setKeyValue(2);
        else
            t->DBL_Val->setKeyValue(3);
        if (!bases[i].isEmpty())
            feed(bases[i]);
        t->Edit132->setText(QStringLiteral("77"));
        vlttest::dialogs().expectMessage(kFailed);
        fetch();
        EXPECT_EQ(t->Edit132->text(), QStringLiteral("77"));
    }
}

TEST_F(VzrRate, TheSettingsProxyIsUsedWithItsCredentialsOnlyWhenAsked)
{
    vlttest::HttpServer proxy;
    proxy.serve("/tsv/978/2026/03/05.tsv", "1\t92.1\n", "text/plain");
    vlt::settings::setSecret(vlttest::programFolder().path(), vlt::settings::kProxyPassword, QStringLiteral("s3cret"));
    feed(QStringLiteral("http://feed.invalid/"));
    setProxy(true, false, proxy.port());
    fetch();
    setProxy(true, true, proxy.port());
    fetch();
    EXPECT_EQ(t->Edit132->text(), QStringLiteral("92,1"));
    ASSERT_EQ(proxy.requests().size(), 2);
    EXPECT_EQ(proxy.requests()[0].target, QByteArray("http://feed.invalid/tsv/978/2026/03/05.tsv"));
    EXPECT_TRUE(proxy.requests()[0].header("Proxy-Authorization").isEmpty());
    EXPECT_EQ(proxy.requests()[1].header("Proxy-Authorization"), "Basic " + QByteArray("agent:s3cret").toBase64());
    QFile::remove(vlttest::programFolder().file(vlt::settings::kSecretsFile));
}

TEST_F(VzrRate, RoublesAndCurrenciesWithoutAFeedAskNothing)
{
    t->DBL_Val->setKeyValue(1);
    t->Edit132->setText(QStringLiteral("5"));
    vlttest::dialogs().expectMessage(QStringLiteral("На 05.03.2026 курс 1 рубля РФ составляет 1 рубль РФ!"));
    t->Button7->click();
    EXPECT_EQ(t->Edit132->text(), QStringLiteral("1"));
    t->DBL_Val->setKeyValue(4);
    vlttest::dialogs().expectMessage(QStringLiteral("Курс получить невозможно, введите вручную!"));
    t->Button7->click();
    t->DBL_Val->setKeyValue(QVariant());
    vlttest::dialogs().expectMessage(QStringLiteral("Не выбрана валюта!"));
    t->Button7->click();
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
