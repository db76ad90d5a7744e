#pragma once
// Everything the program shows or asks goes through here, so that tests and the scenario
// runner can script the answers and read back every text in order.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vlt::dlg {

enum class Kind { Message, Warning, Error, YesNo, OkCancel, Folder, OpenFile, SaveFile };
QString kindName(Kind k);

class Backend {
public:
    virtual ~Backend() = default;
    virtual void show(Kind kind, const QString& text) = 0;
    // YesNo and OkCancel: true for Yes/OK.
    virtual bool ask(Kind kind, const QString& text) = 0;
    // Folder and file choosers: the chosen path, empty when cancelled.
    virtual QString choose(Kind kind, const QString& caption, const QString& start,
                           const QString& filter) = 0;
};

// nullptr restores the real message boxes.
void setBackend(Backend* backend);
Backend* backend();

void message(const QString& text);
void warning(const QString& text);
void error(const QString& text);
bool yesNo(const QString& text);
bool okCancel(const QString& text);
QString chooseFolder(const QString& caption, const QString& start);
QString chooseOpenFile(const QString& caption, const QString& start, const QString& filter);
QString chooseSaveFile(const QString& caption, const QString& start, const QString& filter);

// Answers given in advance, in order. A box that nobody expected, or one whose text differs
// from the expected text, is reported to the failure callback and answered No / Cancel.
class ScriptedDialogs : public Backend {
public:
    struct Step {
        Kind kind = Kind::Message; // for questions: YesNo or OkCancel; for boxes: Message..Error
        bool answer = false;       // questions
        QString path;              // choosers; empty = cancel
        QString text;              // expected text (empty = any)
        bool checkText = false;
        bool anyMessageKind = false; // a message of any of Message/Warning/Error
    };
    struct Shown { Kind kind; QString text; };

    void expectMessage(const QString& text = {});
    void expectError(const QString& text = {});
    void answer(Kind questionKind, bool yes, const QString& text = {});
    void answerYes(const QString& text = {}) { answer(Kind::YesNo, true, text); }
    void answerNo(const QString& text = {}) { answer(Kind::YesNo, false, text); }
    void answerOk(const QString& text = {}) { answer(Kind::OkCancel, true, text); }
    void answerCancel(const QString& text = {}) { answer(Kind::OkCancel, false, text); }
    void chooseFolder(const QString& pathOrEmpty);
    void chooseFile(const QString& pathOrEmpty);

    void show(Kind kind, const QString& text) override;
    bool ask(Kind kind, const QString& text) override;
    QString choose(Kind kind, const QString& caption, const QString& start, const QString& filter) override;

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    int pending() const { return int(steps_.size()); }
    QStringList pendingDescriptions() const;
    QStringList failures() const { return failures_; }
    void clear() { steps_.clear(); shown_.clear(); failures_.clear(); }
    std::function<void(const QString&)> onFailure;

private:
    bool take(Kind kind, const QString& text, Step& out);
    void fail(const QString& why);
    QList<Step> steps_;
    QList<Shown> shown_;
    QStringList failures_;
};

} // namespace vlt::dlg
