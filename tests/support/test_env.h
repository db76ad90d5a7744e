#pragma once
// Test environment shared by every test executable: scripted dialogs (a box nobody expected
// fails the running test), a recording shell, and a fixed clock on request.
#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QString>

namespace vlttest {

void installTestEnvironment();
vlt::dlg::ScriptedDialogs& dialogs();
vlt::shell::RecordingShell& shellCalls();

// Fails the running test when a scripted box was expected but never came; clears the script.
void verifyDialogsDone();

// Processes events until no background work is pending (vlt::busy), at most maxMs; returns
// the milliseconds it took, or -1 when work was still pending at the end.
int waitIdle(int maxMs = 30000);

} // namespace vlttest
