// http-file PATH FILE: a loopback HTTP server of the scenario answers PATH with the bytes of
// FILE (absolute, or in the program folder, where `write` puts files), and the installation settings point the
// rate feed and the calculator web server at that server. May stand before start; later lines add more paths.
#include "platform/ini.h"
#include "scenario/runner.h"
#include "support/http_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

vlttest::HttpServer& server()
{
    static std::unique_ptr<vlttest::HttpServer> s = std::make_unique<vlttest::HttpServer>();
    return *s;
}

const vltscn::Command httpFile(
    "http-file",
    [](vltscn::Runner& r, const vltscn::Line& l) {
        const QString path = l.name;
        const QString name = r.expand(l.tail.trimmed());
        if (!path.startsWith(QLatin1Char('/')) || name.isEmpty())
            r.fail(l, QStringLiteral("http-file takes /PATH FILE"));
        QFile f(QDir::isAbsolutePath(name) ? name : r.folder() + name);
        if (!f.open(QIODevice::ReadOnly))
            r.fail(l, QStringLiteral("cannot read ") + f.fileName());
        server().serve(path.toUtf8(), f.readAll(), "text/plain");
        QFile ini(r.folder() + QStringLiteral("settings.ini"));
        if (!ini.open(QIODevice::Append))
            r.fail(l, QStringLiteral("cannot write settings.ini"));
        ini.write("\n[Rates]\nRateFeed=" + vlt::ini::quoted(server().baseUrl() + QStringLiteral("/")) + "\n");
        ini.write("\n[Server]\nCalcServer=" + vlt::ini::quoted(server().baseUrl()) + "\n");
    },
    true);

} // namespace
