#include "shell/menu_handlers.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "calc/form1.h"
#include "app/help.h"
#include "calc/main_menu.h"
#include "shell/privet.h"
#include "shell/program.h"
#include "app/windows.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QTabWidget>

namespace vlt::shellwin {

bool openDocument(const QString& item)
{
    for (const mainmenu::Document& doc : mainmenu::documents()) {
        if (doc.item != item)
            continue;
        help::openProgramDocument(doc.file, doc.missing);
        return true;
    }
    return false;
}

namespace {

// By variable name, so that these openers need not know which of the windows are built.
void showModal(const QString& variable)
{
    if (auto* dialog = qobject_cast<QDialog*>(windows::create(variable)))
        dialog->exec();
}

} // namespace

void wireMenus(TForm1* form)
{
    const char* const kWired = "vltShellMenusWired";
    if (form->property(kWired).toBool())
        return;
    form->setProperty(kWired, true);

    auto on = [form](const char* name, std::function<void()> handler) {
        if (QAction* a = form->menu[QLatin1String(name)])
            QObject::connect(a, &QAction::triggered, form, vlt::guarded([handler](bool) { handler(); }));
    };

    for (const mainmenu::Document& doc : mainmenu::documents()) {
        const QString item = doc.item;
        if (QAction* a = form->menu[item])
            QObject::connect(a, &QAction::triggered, form, vlt::guarded([item](bool) { openDocument(item); }));
    }
    on("M_Help", [form] { help::openTopic(mainmenu::helpTopicOfTab(form->PageControl1->currentIndex())); });
    on("M_Fz", [] { FPrivet->exec(); });
    on("M_Del", [] { showModal(QStringLiteral("FDelOb")); });
    on("M_BD", [] { showModal(QStringLiteral("FUniBD")); });
    on("M_BSO", [] { showModal(QStringLiteral("FBSO")); });
    on("M_DS", [] { showModal(QStringLiteral("FDSList")); });
    on("M_XML", [] { showModal(QStringLiteral("FXMLBord")); });
}

} // namespace vlt::shellwin
