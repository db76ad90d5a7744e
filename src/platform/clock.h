#pragma once
// Now and today for the whole program; tests and scenarios fix them.
#include <QDate>
#include <QDateTime>

namespace vlt::clk {

QDateTime now();
QDate today();
// A fixed clock that stands still until changed; release() returns to the system clock.
void fix(const QDateTime& at);
void release();
bool isFixed();

} // namespace vlt::clk
