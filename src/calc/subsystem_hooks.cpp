#include "calc/subsystem_hooks.h"

namespace vlt::calc::hooks {

namespace {
UnderwriterMail underwriterMail;
} // namespace

void setUnderwriterMail(UnderwriterMail send) { underwriterMail = std::move(send); }

void sendToUnderwriter(const QString& address, const QString& comment)
{
    if (underwriterMail)
        underwriterMail(address, comment);
}

} // namespace vlt::calc::hooks
