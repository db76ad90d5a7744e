#include "shell/version_check.h"

#include "exchange/export_run.h"

#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/web_paths.h"
#include "app/data_module.h"
#include "shell/form1.h"
#include "app/globals.h"
#include "shell/program.h"
#include "app/windows.h"

#include <QAction>
#include <QFileInfo>

namespace vlt::version {

vlt::net::HttpOptions requestOptions(const ProxyFields& proxy, const QString& proxyPassword,
                                     int timeoutMs)
{
    vlt::net::HttpOptions o;
    o.connectTimeoutMs = timeoutMs;
    o.readTimeoutMs = timeoutMs;
    if (proxy.use) {
        o.proxy.host = proxy.host.trimmed();
        o.proxy.port = quint16(proxy.port);
        if (proxy.auth) {
            o.proxy.basicAuth = true;
            o.proxy.user = proxy.user;
            o.proxy.password = proxyPassword;
        }
    }
    return o;
}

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

ProxyFields proxyFields(vlt::data::Dataset* s)
{
    ProxyFields p;
    p.use = s->asBool(QStringLiteral("PrProxy"));
    p.host = s->asString(QStringLiteral("ProxyName"));
    p.port = int(s->asInt(QStringLiteral("ProxyPort")));
    p.auth = s->asBool(QStringLiteral("ProxyAut"));
    p.user = s->asString(QStringLiteral("ProxyUser"));
    return p;
}

namespace {

int databaseVersion() { return int(settingsRow()->asInt(QStringLiteral("Version"))); }

} // namespace

int fetchServerVersion(int timeoutMs)
{
    const vlt::settings::Settings inst = vlt::settings::load(ProgPath);
    const vlt::net::HttpOptions o =
        requestOptions(proxyFields(settingsRow()), inst.proxyPassword, timeoutMs);
    return parseVersion(vlt::net::httpGet(inst.calcUrl(vlt::web::kVersionFile), o));
}

void CheckRnw()
{
    if (settingsRow()->asBool(QStringLiteral("Rnw"))) {
        int server = 0;
        try {
            server = fetchServerVersion(vlt::settings::load(ProgPath).versionCheckTimeoutMs);
        } catch (const vlt::net::NetError&) {
            // No reminders either in this run: the user has just been told there is no network.
            vlt::dlg::message(kNoConnection);
            return;
        }
        // Open documents of the MTD folder are not closed here: the desktop offers no portable
        // way to close another program's windows; the installer replaces files by renaming.
        if (isNewer(server, databaseVersion(), ProgVersion) && vlt::dlg::yesNo(kNewVersionQuestion))
            Rnwat();
        if (vlt::program::terminated())
            return;
    }
    vlt::exchange::remindUndelivered();
}

void Rnwat()
{
    int server = 0;
    try {
        server = fetchServerVersion(vlt::settings::load(ProgPath).versionCommandTimeoutMs);
    } catch (const vlt::net::NetError&) {
        vlt::dlg::message(kNoConnection);
        return;
    }
    if (!isNewer(server, databaseVersion(), ProgVersion)) {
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
