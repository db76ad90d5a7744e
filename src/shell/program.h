#pragma once
// The program body: start-up behind the splash window, and the roads by which it ends.
#include <QString>
#include <QStringList>

namespace vlt::program {

// What start-up reports as it goes; the splash window shows it, tests record it.
class StartupObserver {
public:
    virtual ~StartupObserver() = default;
    virtual void progress(int position) = 0;
    virtual void status(const QString& text) = 0;
    virtual void created(const QString& variable) = 0;
};

inline const QString kTitle = QStringLiteral("Калькулятор ВЛТ");
inline const QString kExitQuestion = QStringLiteral("Вы действительно хотите выйти из программы?");

// Steps 1 to 6 of start-up: the data module, the main window and every other window, with the
// splash window shown meanwhile (unless showSplash is false). The caller runs the event loop.
void startUp(StartupObserver* observer = nullptr, bool showSplash = true);

// Ends the program without the exit question (new version, 30-day rule, restart ...).
void terminate();
// True once terminate() was called or the main window accepted its close.
bool ended();
bool terminated();
// Called by the main window when the user confirmed the exit.
void endByUser();
// The program folder: the executable's own, unless a test or scenario names another.
void setProgramFolder(const QString& folder);
QString programFolder(); // with a trailing slash

// Forget the end state (a scenario runner starts the program more than once).
void resetForRun();

} // namespace vlt::program
