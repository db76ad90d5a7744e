#pragma once
// Drives the whole program offscreen from a plain-text scenario, one command a line, by the
// object names of its windows and controls, as a user would.
#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QObject>
#include <QStringList>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace vltscn {

struct Line {
    int number = 0;
    QString command;
    QString name;  // first word after the command (where the command takes a name)
    QString rest;  // everything after the blank that follows the command, leading blanks kept
    QString tail;  // everything after the blank that follows the name
};

class Runner;

// A command that one subsystem's scenarios need, kept in a file of its own beside the runner:
// `static const vltscn::Command cmd("expect-thing", [](vltscn::Runner& r, const vltscn::Line& l) {...});`
// `setup` commands may stand before `start` and get the program folder made for them.
using CommandBody = std::function<void(Runner&, const Line&)>;
struct Command {
    Command(const char* name, CommandBody body, bool setup = false);
};

// A check of another file that runs before every line (the line) and once at the end of the
// scenario (nullptr): for what must not be left behind, such as a window nobody looked at.
using LineCheckBody = std::function<void(Runner&, const Line*)>;
struct LineCheck {
    explicit LineCheck(LineCheckBody body);
};

class Runner : public QObject {
    Q_OBJECT
public:
    explicit Runner(const QString& file);
    bool load();
    // Runs the scenario inside the application's event loop; returns the exit code.
    int run();

    // For the commands of other files: the program folder (with trailing slash), the folder
    // of the scenario file, a control or menu item by name, {prog} and \n expanded, and the
    // end of the run with the line's own message.
    QString folder() const { return folder_; }
    QString sourceFolder() const { return sourceFolder_; }
    QWidget* find(const QString& name, bool mustExist = true);
    QObject* findObject(const QString& name);
    QString expand(const QString& text) const;
    [[noreturn]] void fail(const Line& l, const QString& why);
    // The line after the one running, or nullptr at the end.
    const Line* peek() const { return next_ < lines_.size() ? &lines_[next_] : nullptr; }
    // The first column of the first row of a statement on a database file of the program
    // folder, read-only; "(no row)" when there is none.
    QString firstValue(const Line& l, const QString& file, const QString& sql);
    // The next target handed to the desktop that no expectation has taken yet; fails the line
    // when there is none.
    QString nextOpened(const Line& l);

private:
    void step();
    void execute(const Line& l);
    void queueBoxes();
    void checkBoxesDone(const Line& l);
    [[noreturn]] void failNow(const QString& why);
    void ensureFolder();
    QString shownText(QObject* o) const;

    bool waitingForWork();
    std::optional<bool> hasState(QObject* o, const QString& word) const;
    void doSet(QWidget* w, const QString& text);
    void doChoose(QWidget* w, const QString& key);
    void doIndex(QWidget* w, int index);
    void doCheck(QWidget* w, bool on);
    void doClick(QObject* o);

    QString file_;
    QList<Line> lines_;
    int next_ = 0;
    int current_ = -1;
    bool busy_ = false;
    QWidget* modalAtAction_ = nullptr;
    QWidget* modalAtLastLine_ = nullptr; // the modal window in front when the last line began
    QElapsedTimer workWait_;             // running while a line waits for background work
    bool started_ = false;
    bool finished_ = false;
    int exitCode_ = 0;
    std::unique_ptr<QTemporaryDir> tmp_;
    QString folder_; // program folder, with trailing slash
    QString sourceFolder_;
    vlt::dlg::ScriptedDialogs dialogs_;
    vlt::shell::RecordingShell shell_;
    int openedSeen_ = 0;
};

} // namespace vltscn
