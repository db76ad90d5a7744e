#include "rules/printing/print_panel_rules.h"

namespace vlt::printing {

PanelLayout panelLayout(int tab)
{
    const QString application = QStringLiteral(" Заявление");
    const QString policy = QStringLiteral(" Полис");
    const QStringList receipt = {QStringLiteral("Label112")};
    switch (tab) {
    case 0:
        return {QStringLiteral(" Заявление КАСКО"), true, QStringLiteral(" Полис КАСКО"), true,
                {QStringLiteral("Label189"), QStringLiteral("Label244"), QStringLiteral("Label190"),
                 QStringLiteral("Label154"), QStringLiteral("Label112"), QStringLiteral("Label105")}};
    case 2: return {QStringLiteral(" Заявление ДАГО"), false, QStringLiteral(" Полис ДАГО"), true, receipt};
    case 3: return {QStringLiteral(" Правила страхования"), true, QStringLiteral(" Полис ВЗР"), true, receipt};
    case 4: return {application, false, QStringLiteral(" Полис НС"), true, receipt};
    case 5: return {application, false, QStringLiteral(" Полис АВИА"), true, receipt};
    case 6: return {application, false, QStringLiteral(" Полис РЖД"), true, receipt};
    case 7: return {application, false, policy, false, receipt};
    default: return {application, false, policy, false, {}};
    }
}

} // namespace vlt::printing
