#include "app/activation.h"

#include "platform/errors.h"
#include "app/window_base.h"

#include <QEvent>
#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace vlt::activation {

namespace {
Controller* instance = nullptr;
}

Controller::Controller(QWidget* mainWindow, std::function<void()> handler)
    : QObject(mainWindow), main_(mainWindow), handler_(std::move(handler))
{
    // A second main window (a test's) stands in for the first while it lives.
    previous_ = instance;
    instance = this;
    main_->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Controller::focusWindowChanged);
}

Controller::~Controller()
{
    if (instance == this)
        instance = previous_;
}

Controller* current() { return instance; }

void modalWindowClosed()
{
    if (instance)
        instance->request();
}

void Controller::request()
{
    if (running_) {
        pending_ = true;
        return;
    }
    do {
        pending_ = false;
        running_ = true;
        ++runs_;
        runGuarded(handler_);
        running_ = false;
    } while (pending_);
}

bool Controller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == main_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        request();
    }
    return false;
}

void Controller::focusWindowChanged(QWindow* now)
{
    QWindow* before = lastFocus_;
    lastFocus_ = now;
    if (!now || !before || now != main_->windowHandle())
        return; // coming back from another application, or not to the main window
    // Only a window of the program counts; message boxes and choosers of the dialog layer
    // and modal windows (their closing already ran it) do not.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == before) {
            if (qobject_cast<TVltWindow*>(w) && !w->isModal())
                request();
            return;
        }
    }
}

} // namespace vlt::activation
