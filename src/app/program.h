#pragma once
// The program's folder and the roads by which it ends, readable by every window.
#include <QString>
#include <QStringList>

namespace vlt::program {

inline const QString kTitle = QStringLiteral("Калькулятор ВЛТ");
inline const QString kExitQuestion = QStringLiteral("Вы действительно хотите выйти из программы?");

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
