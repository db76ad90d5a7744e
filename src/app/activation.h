#pragma once
// When the main window's activation handler runs: at its first showing, when a modal window
// of the program closes, and when the user comes back to it from another window of the
// program; never for a message box, never for a return from another application, never
// inside itself (a request while it runs queues one more run).
#include <QObject>
#include <QPointer>
#include <functional>

class QWindow;

namespace vlt::activation {

class Controller : public QObject {
    Q_OBJECT
public:
    explicit Controller(QWidget* mainWindow, std::function<void()> handler);
    ~Controller() override;
    // Runs the handler now, or once more after the current run when it is running.
    void request();
    bool running() const { return running_; }
    int runs() const { return runs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusWindowChanged(QWindow* now);
    QWidget* main_;
    std::function<void()> handler_;
    bool running_ = false;
    bool pending_ = false;
    bool shown_ = false;
    int runs_ = 0;
    QPointer<QWindow> lastFocus_;
    QPointer<Controller> previous_; // the controller this one replaced, back when this one goes
};

// The one controller of the run (the main window's), or nullptr before it exists.
Controller* current();
// Called by the program's windows when a modal showing of theirs ends.
void modalWindowClosed();

} // namespace vlt::activation
