#pragma once
// What the tabs ask of the subsystems built above them (exchange, printing, start-up). The
// tabs call through these; start-up installs the routines once every subsystem exists.
#include <QString>

#include <functional>

namespace vlt::calc::hooks {

// The message to the underwriter of the KASKO inspection page ("Загрузить фотоматериалы"):
// the feedback address and the agent's comment.
using UnderwriterMail = std::function<void(const QString& address, const QString& comment)>;
void setUnderwriterMail(UnderwriterMail send);
// Sends through the installed routine; without one (no start-up) nothing is sent.
void sendToUnderwriter(const QString& address, const QString& comment);

} // namespace vlt::calc::hooks
