#pragma once
// Starts the whole program once per test executable (its windows are global and live for the
// run), on a temporary program folder that is removed when the tests end.
#include "shell/program.h"

#include <QList>
#include <QStringList>

namespace vlttest {

class ProgramFolder;

// The first call starts the program; later calls return at once.
void startProgramOnce();
ProgramFolder& programFolder();

// What start-up reported, in order: "status TEXT", "progress N", or a created variable.
struct StartupRecord {
    QStringList events;
    QList<int> positions;
};
const StartupRecord& startupRecord();

} // namespace vlttest
