#pragma once
// The desktop: open a file or a web address with its default program, start a program
// detached, the user and computer names, the keyboard layout. Tests record the calls.
#include <QString>
#include <QStringList>

namespace vlt::shell {

class Backend {
public:
    virtual ~Backend() = default;
    // A local file path, a file: URL of a local file (which may carry a #fragment), or an
    // http(s) URL.
    virtual bool open(const QString& target) = 0;
    virtual bool startDetached(const QString& program, const QStringList& args) = 0;
    virtual QString userName() = 0;
    virtual QString computerName() = 0;
    virtual QString keyboardLayout() = 0;
};

void setBackend(Backend* b); // nullptr: the real desktop
Backend* backend();

// Opens a local file that exists; false otherwise.
bool openFile(const QString& path);
// Opens a local file that exists at an anchor of it (an HTML help page): the desktop gets a
// file: URL with the fragment. False when the file is missing.
bool openFileAt(const QString& path, const QString& fragment);
// Opens an address; only http and https are accepted.
bool openUrl(const QString& url);
bool isWebAddress(const QString& url);
bool startDetached(const QString& program, const QStringList& args = {});
QString userName();
// The host name as Windows gives a computer name: no domain, 15 characters, upper case.
QString computerName();
QString keyboardLayout();

// Records every call and answers with preset values.
class RecordingShell : public Backend {
public:
    struct Call { QString what; QString target; QStringList args; };
    bool open(const QString& target) override;
    bool startDetached(const QString& program, const QStringList& args) override;
    QString userName() override { return user; }
    QString computerName() override { return computer; }
    QString keyboardLayout() override { return layout; }

    QList<Call> calls;
    QStringList opened() const;
    QString user = QStringLiteral("agent");
    QString computer = QStringLiteral("DESK-1");
    QString layout = QStringLiteral("ru");
    bool result = true;
};

} // namespace vlt::shell
