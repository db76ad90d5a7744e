// Scenario commands of the export to the insurer: a loopback FTP server for the run, what it
// received, files compared byte for byte, and the check cells of a grid.
#include "scenario/runner.h"

#include "platform/settings.h"
#include "support/py_servers.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// The server of the run; it stops when the runner ends.
std::unique_ptr<vlttest::FtpServer>& server()
{
    static std::unique_ptr<vlttest::FtpServer> s;
    return s;
}

// The folder of the scenario file (the runner's only argument), with a trailing slash.
QString scenarioFolder()
{
    return QFileInfo(QCoreApplication::arguments().value(1)).absolutePath() + QLatin1Char('/');
}

const char* const kFolders[] = {"calcvlt/KASKO", "calcvlt/VZR", "calcvlt/VZNOS", "KASKO", "VZR"};

QByteArray readAll(const QString& path, bool& ok)
{
    QFile f(path);
    ok = f.open(QIODevice::ReadOnly);
    return ok ? f.readAll() : QByteArray();
}

// NAME with a folder ("/VZR/name.xml") is looked for there, a bare name anywhere.
QString receivedFile(const QString& name)
{
    const QString root = server()->root();
    if (name.contains(QLatin1Char('/')))
        return QFileInfo::exists(root + QLatin1Char('/') + name) ? root + QLatin1Char('/') + name : QString();
    QDirIterator it(root, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// ftp-server: both upload accounts point at a loopback server with the default users; the
// passwords go into the owner-only secrets file. Later `setting` lines override the rest.
const vltscn::Command ftpServer(
    "ftp-server",
    [](vltscn::Runner& r, const vltscn::Line& l) {
        if (server())
            r.fail(l, QStringLiteral("the FTP server is already running"));
        const QString pass1 = QStringLiteral("pw-calcvlt");
        const QString pass2 = QStringLiteral("pw-calculator");
        server() = std::make_unique<vlttest::FtpServer>(vlttest::FtpServer::Options{
            {{QStringLiteral("calcvlt"), pass1}, {QStringLiteral("Calculator"), pass2}}, -1});
        for (const char* f : kFolders)
            QDir().mkpath(server()->root() + QLatin1Char('/') + QLatin1String(f));
        QFile ini(r.folder() + vlt::settings::kSettingsFile);
        if (!ini.open(QIODevice::Append))
            r.fail(l, QStringLiteral("cannot write settings.ini"));
        const QByteArray port = QByteArray::number(server()->port());
        ini.write("\n[Upload]\nFtpHost1=127.0.0.1\nFtpPort1=" + port + "\nFtpUser1=calcvlt\nFtpHost2=127.0.0.1\nFtpPort2="
                  + port + "\nFtpUser2=Calculator\n[Timeouts]\nFtpConnect=5000\nFtpRead=5000\n");
        vlt::settings::setSecret(r.folder(), vlt::settings::kFtpPassword1, pass1);
        vlt::settings::setSecret(r.folder(), vlt::settings::kFtpPassword2, pass2);
    },
    true);

void expectUploaded(vltscn::Runner& r, const vltscn::Line& l, bool want)
{
    if (!server())
        r.fail(l, QStringLiteral("no ftp-server line before"));
    const QString name = l.rest.trimmed();
    const QString got = receivedFile(name);
    if (!want) {
        if (!got.isEmpty())
            r.fail(l, QStringLiteral("the server received ") + name);
        return;
    }
    if (got.isEmpty())
        r.fail(l, QStringLiteral("the server did not receive ") + name);
    // What arrived is what the program wrote into its export folder.
    bool okLocal = false, okRemote = false;
    const QByteArray remote = readAll(got, okRemote);
    QDirIterator it(r.folder(), {QFileInfo(name).fileName()}, QDir::Files, QDirIterator::Subdirectories);
    const QByteArray local = it.hasNext() ? readAll(it.next(), okLocal) : QByteArray();
    if (okLocal && remote != local)
        r.fail(l, QStringLiteral("the server's %1 differs from the program's file").arg(name));
}

const vltscn::Command uploaded("expect-uploaded", [](vltscn::Runner& r, const vltscn::Line& l) { expectUploaded(r, l, true); });
const vltscn::Command notUploaded("expect-not-uploaded", [](vltscn::Runner& r, const vltscn::Line& l) { expectUploaded(r, l, false); });

// expect-bytes PATH GOLDEN: PATH of the program folder equals GOLDEN beside the scenario.
const vltscn::Command expectBytes("expect-bytes", [](vltscn::Runner& r, const vltscn::Line& l) {
    const QString path = r.expand(l.name);
    const QString golden = l.tail.trimmed();
    bool okGot = false, okWant = false;
    const QByteArray got = readAll(r.folder() + path, okGot);
    const QByteArray want = readAll(scenarioFolder() + golden, okWant);
    if (!okGot)
        r.fail(l, QStringLiteral("no file ") + path);
    if (!okWant)
        r.fail(l, QStringLiteral("no golden file ") + golden);
    if (got == want)
        return;
    qsizetype at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    QFile out(scenarioFolder() + golden + QStringLiteral(".got"));
    if (qEnvironmentVariableIsSet("VLT_WRITE_GOLDEN") && out.open(QIODevice::WriteOnly))
        out.write(got), out.close();
    r.fail(l, QStringLiteral("%1 differs from %2 at byte %3 (%4 and %5 bytes)")
                  .arg(path, golden).arg(at).arg(got.size()).arg(want.size()));
});

// check-cell GRID ROW COL on|off: the check cell ticked or cleared as a click on it would.
const vltscn::Command checkCell("check-cell", [](vltscn::Runner& r, const vltscn::Line& l) {
    auto* view = qobject_cast<QAbstractItemView*>(r.find(l.name));
    const QStringList p = l.tail.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!view || !view->model() || p.size() != 3)
        r.fail(l, QStringLiteral("check-cell takes GRID ROW COL on|off"));
    const QModelIndex i = view->model()->index(p[0].toInt(), p[1].toInt());
    if (!i.isValid())
        r.fail(l, QStringLiteral("no cell %1 %2").arg(p[0], p[1]));
    const Qt::ItemFlags f = view->model()->flags(i);
    if (!(f & Qt::ItemIsUserCheckable) || !(f & Qt::ItemIsEnabled) || !view->isEnabled())
        r.fail(l, QStringLiteral("the cell cannot be ticked"));
    view->setCurrentIndex(i);
    const Qt::CheckState want = p[2] == QLatin1String("on") ? Qt::Checked : Qt::Unchecked;
    if (view->model()->data(i, Qt::CheckStateRole).toInt() != want)
        view->model()->setData(i, want, Qt::CheckStateRole);
    if (view->model()->data(i, Qt::CheckStateRole).toInt() != want)
        r.fail(l, QStringLiteral("the cell did not change"));
});

} // namespace
