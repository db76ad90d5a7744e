#pragma once
// The colouring of an input by what saving needs of it, shared by every window that marks
// its inputs.
#include <QRgb>

namespace vlt::widgets {

enum class RequiredMark { White, Green, Pink };

// Light green (filled), light pink (required and empty), white (not required).
QRgb colorOf(RequiredMark m);

} // namespace vlt::widgets
