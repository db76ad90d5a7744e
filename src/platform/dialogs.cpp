#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vlt::dlg {

namespace {

class RealDialogs : public Backend {
public:
    void show(Kind kind, const QString& text) override
    {
        QMessageBox box(kind == Kind::Error ? QMessageBox::Critical
                        : kind == Kind::Warning ? QMessageBox::Warning
                                                : QMessageBox::Information,
                        QApplication::applicationName(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
        box.exec();
    }
    bool ask(Kind kind, const QString& text) override
    {
        const bool yesNo = kind == Kind::YesNo;
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                        yesNo ? (QMessageBox::Yes | QMessageBox::No)
                              : (QMessageBox::Ok | QMessageBox::Cancel),
                        QApplication::activeWindow());
        if (yesNo) {
            box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
            box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
            box.setEscapeButton(QMessageBox::Cancel);
        }
        const int r = box.exec();
        return r == QMessageBox::Yes || r == QMessageBox::Ok;
    }
    QString choose(Kind kind, const QString& caption, const QString& start,
                   const QString& filter) override
    {
        QWidget* parent = QApplication::activeWindow();
        switch (kind) {
        case Kind::Folder: return QFileDialog::getExistingDirectory(parent, caption, start);
        case Kind::SaveFile: return QFileDialog::getSaveFileName(parent, caption, start, filter);
        default: return QFileDialog::getOpenFileName(parent, caption, start, filter);
        }
    }
};

RealDialogs& real()
{
    static RealDialogs r;
    return r;
}

Backend* current = nullptr;

} // namespace

QString kindName(Kind k)
{
    switch (k) {
    case Kind::Message: return QStringLiteral("message");
    case Kind::Warning: return QStringLiteral("warning");
    case Kind::Error: return QStringLiteral("error");
    case Kind::YesNo: return QStringLiteral("yes/no question");
    case Kind::OkCancel: return QStringLiteral("ok/cancel question");
    case Kind::Folder: return QStringLiteral("folder chooser");
    case Kind::OpenFile: return QStringLiteral("open-file chooser");
    case Kind::SaveFile: return QStringLiteral("save-file chooser");
    }
    return {};
}

void setBackend(Backend* b) { current = b; }
Backend* backend() { return current ? current : &real(); }

void message(const QString& t) { backend()->show(Kind::Message, t); }
void warning(const QString& t) { backend()->show(Kind::Warning, t); }
void error(const QString& t) { backend()->show(Kind::Error, t); }
bool yesNo(const QString& t) { return backend()->ask(Kind::YesNo, t); }
bool okCancel(const QString& t) { return backend()->ask(Kind::OkCancel, t); }
QString chooseFolder(const QString& c, const QString& s) { return backend()->choose(Kind::Folder, c, s, {}); }
QString chooseOpenFile(const QString& c, const QString& s, const QString& f) { return backend()->choose(Kind::OpenFile, c, s, f); }
QString chooseSaveFile(const QString& c, const QString& s, const QString& f) { return backend()->choose(Kind::SaveFile, c, s, f); }

// ---- scripted ----

void ScriptedDialogs::expectMessage(const QString& text)
{
    Step s;
    s.kind = Kind::Message;
    s.text = text;
    s.checkText = !text.isEmpty();
    s.anyMessageKind = true;
    steps_.append(s);
}

void ScriptedDialogs::expectError(const QString& text)
{
    Step s;
    s.kind = Kind::Error;
    s.text = text;
    s.checkText = !text.isEmpty();
    steps_.append(s);
}

void ScriptedDialogs::answer(Kind k, bool yes, const QString& text)
{
    Step s;
    s.kind = k;
    s.answer = yes;
    s.text = text;
    s.checkText = !text.isEmpty();
    steps_.append(s);
}

void ScriptedDialogs::chooseFolder(const QString& p)
{
    Step s;
    s.kind = Kind::Folder;
    s.path = p;
    steps_.append(s);
}

void ScriptedDialogs::chooseFile(const QString& p)
{
    Step s;
    s.kind = Kind::OpenFile;
    s.path = p;
    steps_.append(s);
}

void ScriptedDialogs::fail(const QString& why)
{
    failures_.append(why);
    if (onFailure)
        onFailure(why);
}

static bool isMessageKind(Kind k) { return k == Kind::Message || k == Kind::Warning || k == Kind::Error; }
static bool isChooser(Kind k) { return k == Kind::Folder || k == Kind::OpenFile || k == Kind::SaveFile; }

bool ScriptedDialogs::take(Kind kind, const QString& text, Step& out)
{
    shown_.append({kind, text});
    if (steps_.isEmpty()) {
        fail(QStringLiteral("unexpected %1: %2").arg(kindName(kind), text));
        return false;
    }
    const Step s = steps_.front();
    bool kindOk = s.kind == kind
        || (s.anyMessageKind && isMessageKind(kind))
        || (isChooser(s.kind) && isChooser(kind) && s.kind != Kind::Folder && kind != Kind::Folder);
    if (!kindOk) {
        fail(QStringLiteral("expected %1, got %2: %3").arg(kindName(s.kind), kindName(kind), text));
        return false;
    }
    steps_.pop_front();
    if (s.checkText && s.text != text) {
        fail(QStringLiteral("%1 text differs:\n  expected: %2\n  got:      %3")
                 .arg(kindName(kind), s.text, text));
    }
    out = s;
    return true;
}

void ScriptedDialogs::show(Kind kind, const QString& text)
{
    Step s;
    s.kind = kind;
    take(kind, text, s);
}

bool ScriptedDialogs::ask(Kind kind, const QString& text)
{
    Step s;
    s.kind = kind;
    return take(kind, text, s) ? s.answer : false;
}

QString ScriptedDialogs::choose(Kind kind, const QString& caption, const QString&, const QString&)
{
    Step s;
    s.kind = kind;
    return take(kind, caption, s) ? s.path : QString();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList r;
    for (const auto& s : shown_)
        r << s.text;
    return r;
}

QStringList ScriptedDialogs::pendingDescriptions() const
{
    QStringList r;
    for (const auto& s : steps_)
        r << kindName(s.kind) + (s.text.isEmpty() ? QString() : QStringLiteral(": ") + s.text);
    return r;
}

} // namespace vlt::dlg
