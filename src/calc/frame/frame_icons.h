#pragma once
// The pictures of the tool bar above the product tabs, drawn in code so that the program
// carries no picture files of its own for them.
#include <QPixmap>

namespace vlt::calc::icons {

constexpr int kToolIconSize = 32;

// A calculator; the inactive one is drawn in greys.
QPixmap calculate(bool active);
// A blank sheet with a plus: the next calculation.
QPixmap newCalculation();
QPixmap print();
QPixmap counterparty();
QPixmap save();
QPixmap change();

} // namespace vlt::calc::icons
