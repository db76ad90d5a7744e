#include "platform/clock.h"

namespace vlt::clk {

namespace {
QDateTime fixedAt;
}

QDateTime now() { return fixedAt.isValid() ? fixedAt : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void fix(const QDateTime& at) { fixedAt = at; }
void release() { fixedAt = QDateTime(); }
bool isFixed() { return fixedAt.isValid(); }

} // namespace vlt::clk
