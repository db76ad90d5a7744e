#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QProcess>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace vlt::shell {

namespace {

class RealShell : public Backend {
public:
    bool open(const QString& target) override
    {
        QUrl url;
        if (isWebAddress(target))
            url = QUrl(target);
        else if (target.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            url = QUrl(target, QUrl::StrictMode);
        else
            url = QUrl::fromLocalFile(target);
        // Nothing but local files and web addresses reaches the desktop.
        if (!url.isValid() || (!url.isLocalFile() && !isWebAddress(url.toString())))
            return false;
        return QDesktopServices::openUrl(url);
    }
    bool startDetached(const QString& program, const QStringList& args) override
    {
        return QProcess::startDetached(program, args);
    }
    QString userName() override
    {
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
            return QString::fromLocal8Bit(pw->pw_name);
        return {};
    }
    QString computerName() override
    {
        // As Windows names a workstation: the host name without its domain, at most 15
        // characters, upper case.
        char name[256] = {};
        if (gethostname(name, sizeof name - 1) == 0)
            return QString::fromLocal8Bit(name).section(QLatin1Char('.'), 0, 0).left(15).toUpper();
        return {};
    }
    QString keyboardLayout() override
    {
        // "en_US", "ru_RU": the status line tells US English from the rest.
        return QGuiApplication::inputMethod()->locale().name();
    }
};

RealShell& real()
{
    static RealShell r;
    return r;
}
Backend* current = nullptr;

} // namespace

void setBackend(Backend* b) { current = b; }
Backend* backend() { return current ? current : &real(); }

bool isWebAddress(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !u.host().isEmpty();
}

bool openFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).exists())
        return false;
    return backend()->open(QFileInfo(path).absoluteFilePath());
}

bool openFileAt(const QString& path, const QString& fragment)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return backend()->open(url.toString(QUrl::FullyEncoded));
}

bool openUrl(const QString& url)
{
    if (!isWebAddress(url))
        return false;
    return backend()->open(url);
}

bool startDetached(const QString& program, const QStringList& args)
{
    return backend()->startDetached(program, args);
}

QString userName() { return backend()->userName(); }
QString computerName() { return backend()->computerName(); }
QString keyboardLayout() { return backend()->keyboardLayout(); }

bool RecordingShell::open(const QString& target)
{
    calls.append({QStringLiteral("open"), target, {}});
    return result;
}

bool RecordingShell::startDetached(const QString& program, const QStringList& args)
{
    calls.append({QStringLiteral("start"), program, args});
    return result;
}

QStringList RecordingShell::opened() const
{
    QStringList r;
    for (const auto& c : calls)
        if (c.what == QLatin1String("open"))
            r << c.target;
    return r;
}

} // namespace vlt::shell
