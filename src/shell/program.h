#pragma once
// The program body: start-up behind the splash window. Its folder and end state are
// app/program.h.
#include "app/program.h"

#include <QString>

namespace vlt::program {

// What start-up reports as it goes; the splash window shows it, tests record it.
class StartupObserver {
public:
    virtual ~StartupObserver() = default;
    virtual void progress(int position) = 0;
    virtual void status(const QString& text) = 0;
    virtual void created(const QString& variable) = 0;
};

// Steps 1 to 6 of start-up: the data module, the main window and every other window, with the
// splash window shown meanwhile (unless showSplash is false). The caller runs the event loop.
void startUp(StartupObserver* observer = nullptr, bool showSplash = true);

} // namespace vlt::program
