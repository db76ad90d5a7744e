#include "shell/version_check.h"

#include "exchange/export_run.h"

#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/web_paths.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "shell/program.h"
#include "app/windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace vlt::version {

int parseVersion(const QByteArray& body)
{
    const QByteArray t = body.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok, 10);
    if (!ok || t.startsWith('+'))
        throw Error(QStringLiteral("\"") + QString::fromUtf8(t.left(40))
                    + QStringLiteral("\" не является целым числом"));
    return n;
}

bool isNewer(int serverVersion, int databaseVersion, int progVersion)
{
    return serverVersion > databaseVersion || serverVersion > progVersion;
}

namespace {

vlt::data::Dataset* settingsRow()
{
    vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
    s->open();
    return s;
}

} // namespace

namespace {

int databaseVersion() { return int(settingsRow()->asInt(QStringLiteral("Version"))); }

} // namespace

namespace {

// The version file's request: the installation's server, the settings row's proxy, connect and
// read time-outs of timeoutMs and the installation's deadline for the whole request.
struct VersionRequest {
    QString url;
    vlt::net::HttpOptions options;
};
VersionRequest versionRequest(int timeoutMs)
{
    const vlt::settings::Settings inst = vlt::settings::load(ProgPath);
    VersionRequest r;
    r.url = inst.calcUrl(vlt::web::kVersionFile);
    r.options = proxy::requestOptions(proxy::proxyFields(settingsRow()), inst.proxyPassword, timeoutMs);
    r.options.totalTimeoutMs = inst.versionDeadlineMs;
    return r;
}

// The server's version, or nothing when the request failed or the answer is no version (a
// captive portal's page, random bytes): either way the check is not possible now.
std::optional<int> serverVersionOf(const QByteArray& body, bool failed)
{
    if (failed)
        return std::nullopt;
    try {
        return parseVersion(body);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The check's answer, back on the window thread while the program has gone on.
void checkAnswered(std::optional<int> server)
{
    // The program may have been ended meanwhile (the 30-day rule): nothing more is said.
    if (vlt::program::ended())
        return;
    if (!server) {
        // No reminders either in this run: the user has just been told there is no network.
        vlt::dlg::message(kNoConnection);
        return;
    }
    // Open documents of the MTD folder are not closed here: the desktop offers no portable
    // way to close another program's windows; the installer replaces files by renaming.
    if (isNewer(*server, databaseVersion(), ProgVersion) && vlt::dlg::yesNo(kNewVersionQuestion)) {
        Rnwat();
        if (vlt::program::terminated())
            return;
    }
    // A check that got an answer goes on to the reminders of undelivered contracts.
    vlt::exchange::remindUndelivered();
}

} // namespace

int fetchServerVersion(int timeoutMs)
{
    const VersionRequest r = versionRequest(timeoutMs);
    return parseVersion(vlt::net::httpGet(r.url, r.options));
}

void CheckRnw()
{
    if (!settingsRow()->asBool(QStringLiteral("Rnw"))) {
        vlt::exchange::remindUndelivered();
        return;
    }
    const VersionRequest r = versionRequest(vlt::settings::load(ProgPath).versionCheckTimeoutMs);
    vlt::net::httpGetInBackground(
        r.url, r.options, QCoreApplication::instance(),
        [](const QByteArray& body, const std::optional<vlt::net::NetError>& failure) {
            vlt::runGuarded([&] { checkAnswered(serverVersionOf(body, failure.has_value())); });
        });
}

void Rnwat()
{
    const VersionRequest r = versionRequest(vlt::settings::load(ProgPath).versionCommandTimeoutMs);
    std::optional<int> server;
    try {
        server = serverVersionOf(vlt::net::httpGet(r.url, r.options), false);
    } catch (const vlt::net::NetError&) {
    }
    if (!server) {
        vlt::dlg::message(kNoConnection);
        return;
    }
    if (!isNewer(*server, databaseVersion(), ProgVersion)) {
        vlt::dlg::message(kUpToDate);
        return;
    }
    const QString installer = ProgPath + kInstallerName;
    if (!QFileInfo(installer).isFile()) {
        vlt::dlg::message(kNoInstaller);
        return;
    }
    // Without a running installer, ending the program would leave the user with nothing.
    if (!vlt::shell::startDetached(installer, {ProgPath})) {
        vlt::dlg::error(kInstallerNotStarted);
        return;
    }
    vlt::program::terminate();
}

void connectMenu(TForm1* form)
{
    QAction* item = form->menu[QStringLiteral("M_Rnw")];
    if (item)
        QObject::connect(item, &QAction::triggered, form, vlt::guarded([](bool) { Rnwat(); }));
}

} // namespace vlt::version
