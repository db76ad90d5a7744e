#pragma once
// The makers of every window but the main one, for vlt::windows::create; the program's
// start-up installs them, as only it may know every subsystem's windows.

namespace vlt::windows {

void installMakers();

} // namespace vlt::windows
