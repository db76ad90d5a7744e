#include "shell/settings_menu.h"

#include "platform/errors.h"
#include "calc/form1.h"
#include "shell/param.h"
#include "shell/podr_vlt.h"
#include "app/windows.h"

#include <QAction>

namespace vlt::shellwin {

void showSettings()
{
    FParam->show();
    FParam->raise();
    FParam->activateWindow();
}

void showSubdivisions() { FPodrVLT->exec(); }

void wireSettingsMenu(TForm1* form)
{
    const char* const kWired = "vltSettingsMenuWired";
    if (form->property(kWired).toBool())
        return;
    form->setProperty(kWired, true);
    QObject::connect(form->menu[QStringLiteral("M_Pred")], &QAction::triggered, form,
                     vlt::guarded([](bool) { showSettings(); }));
    QObject::connect(form->menu[QStringLiteral("M_Podr")], &QAction::triggered, form,
                     vlt::guarded([](bool) { showSubdivisions(); }));
}

} // namespace vlt::shellwin
