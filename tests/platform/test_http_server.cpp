// The loopback web server the network tests stand on, checked with a plain libcurl client.
#include "platform/web_paths.h"
#include "support/http_server.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

struct Got {
    CURLcode code = CURLE_OK;
    long status = 0;
    QByteArray body;
    QByteArray contentType;
};

size_t collect(char* data, size_t size, size_t n, void* out)
{
    static_cast<QByteArray*>(out)->append(data, qsizetype(size * n));
    return size * n;
}

Got get(const QString& url, long timeoutMs = 5000, const QString& proxy = {},
        const QString& proxyUserPwd = {})
{
    Got g;
    CURL* c = curl_easy_init();
    const QByteArray u = url.toUtf8(), p = proxy.toUtf8(), a = proxyUserPwd.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &g.body);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "");
    if (!proxy.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_PROXY, p.constData());
        curl_easy_setopt(c, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(c, CURLOPT_PROXYUSERPWD, a.constData());
    } else {
        curl_easy_setopt(c, CURLOPT_PROXY, "");
    }
    g.code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &g.status);
    char* ct = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &ct) == CURLE_OK && ct)
        g.contentType = ct;
    curl_easy_cleanup(c);
    return g;
}

} // namespace

TEST(HttpServer, ServesTheCalculatorPathsAndRecordsTheRequests)
{
    vlttest::HttpServer server;
    QByteArray archive("PK\x03\x04", 4);
    archive += QByteArray(3000, '\0') + "end";
    const QByteArray signature(64, '\x5a');
    const QByteArray critical = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    server.serve(vlt::web::kVersionFile.toUtf8(), "208384", "text/plain");
    server.serve(vlt::web::kArchive.toUtf8(), archive, "application/zip");
    server.serve(vlt::web::kArchiveSignature.toUtf8(), signature, "application/octet-stream");
    server.serve(vlt::web::kCriticalArchive.toUtf8(), critical, "application/zip");

    struct Case { QString path; QByteArray body; QByteArray type; };
    const Case cases[] = {
        {vlt::web::kVersionFile, "208384", "text/plain"},
        {vlt::web::kArchive, archive, "application/zip"},
        {vlt::web::kArchiveSignature, signature, "application/octet-stream"},
        {vlt::web::kCriticalArchive, critical, "application/zip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Got g = get(vlt::web::join(server.baseUrl() + "/", c.path));
        EXPECT_EQ(g.code, CURLE_OK);
        EXPECT_EQ(g.status, 200);
        EXPECT_EQ(g.body, c.body); // binary bodies intact, NUL bytes included
        EXPECT_EQ(g.contentType, c.type);
    }
    const Got missing = get(server.url("/calc/none.dat"));
    EXPECT_EQ(missing.status, 404);

    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 5);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].path, "/calc/ver.dat");
    EXPECT_EQ(reqs[0].header("Host"), QByteArray("127.0.0.1:") + QByteArray::number(server.port()));
    EXPECT_EQ(reqs[4].path, "/calc/none.dat");
}

TEST(HttpServer, ErrorStatusAndRedirect)
{
    vlttest::HttpServer server;
    server.serve("/calc/ver.dat", "<html>maintenance</html>", "text/html", 503);
    vlttest::HttpServer::Response moved;
    moved.status = 302;
    moved.headers.append({"Location", server.url("/calc/ver.dat").toUtf8()});
    server.serve("/old/ver.dat", moved);

    const Got g = get(server.url("/calc/ver.dat"));
    EXPECT_EQ(g.code, CURLE_OK);
    EXPECT_EQ(g.status, 503);
    EXPECT_EQ(g.body, "<html>maintenance</html>");

    const Got r = get(server.url("/old/ver.dat"));
    EXPECT_EQ(r.status, 503); // the redirect was followed to the failing file
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[2].path, "/calc/ver.dat");
}

TEST(HttpServer, SlowAnswerTimesTheClientOutAndDoesNotHoldTheServer)
{
    QElapsedTimer stop;
    {
        vlttest::HttpServer server;
        vlttest::HttpServer::Response slow;
        slow.body = "208384";
        slow.delayMs = 10000;
        server.serve("/calc/ver.dat", slow);

        QElapsedTimer t;
        t.start();
        const Got g = get(server.url("/calc/ver.dat"), 300);
        EXPECT_EQ(g.code, CURLE_OPERATION_TIMEDOUT);
        EXPECT_LT(t.elapsed(), 3000);
        EXPECT_TRUE(g.body.isEmpty());

        slow.delayMs = 200; // a late but complete answer still arrives
        server.serve("/calc/ver.dat", slow);
        t.restart();
        const Got late = get(server.url("/calc/ver.dat"), 5000);
        EXPECT_EQ(late.code, CURLE_OK);
        EXPECT_EQ(late.body, "208384");
        EXPECT_GE(t.elapsed(), 180);
        stop.start();
    }
    EXPECT_LT(stop.elapsed(), 2000); // the first answer's 10 s wait was cut short
}

TEST(HttpServer, ActsAsAProxyAndShowsItsCredentials)
{
    vlttest::HttpServer proxy;
    proxy.serve("/calc/ver.dat", "208400", "text/plain");
    const Got g = get("http://calc.veltara.example/calc/ver.dat", 5000, proxy.baseUrl(),
                      "agent:pa:ss");
    EXPECT_EQ(g.code, CURLE_OK);
    EXPECT_EQ(g.body, "208400");
    ASSERT_EQ(proxy.requests().size(), 1);
    const auto req = proxy.requests()[0];
    EXPECT_EQ(req.target, "http://calc.veltara.example/calc/ver.dat");
    EXPECT_EQ(req.path, "/calc/ver.dat");
    EXPECT_EQ(req.header("Proxy-Authorization"),
              "Basic " + QByteArray("agent:pa:ss").toBase64());
}
