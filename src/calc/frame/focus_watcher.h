#pragma once
// Runs a tab's routine when a control is entered or left (the form's OnEnter and OnExit),
// through the standard error box like every other handler.
#include "platform/errors.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

class TFocusWatcher : public QObject {
public:
    TFocusWatcher(QWidget* w, QEvent::Type type, std::function<void()> routine)
        : QObject(w), type_(type), routine_(std::move(routine))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_)
            vlt::runGuarded(routine_);
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> routine_;
};

inline void onExit(QWidget* w, std::function<void()> routine) { new TFocusWatcher(w, QEvent::FocusOut, std::move(routine)); }
inline void onEnter(QWidget* w, std::function<void()> routine) { new TFocusWatcher(w, QEvent::FocusIn, std::move(routine)); }
