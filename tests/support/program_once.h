#pragma once
// Starts the whole program once per test executable (its windows are global and live for the
// run), on a temporary program folder that is removed when the tests end.
#include "shell/program.h"

namespace vlttest {

class ProgramFolder;

// The first call starts the program (reporting to observer); later calls return at once.
void startProgramOnce(vlt::program::StartupObserver* observer = nullptr);
ProgramFolder& programFolder();

} // namespace vlttest
