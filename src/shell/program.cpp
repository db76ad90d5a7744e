#include "shell/program.h"

#include "app/activation.h"
#include "app/data_module.h"
#include "platform/file_swap.h"
#include "platform/widgets/clean_input.h"
#include "calc/form1.h"
#include "shell/splash.h"
#include "shell/window_makers.h"
#include "app/windows.h"
#include "registries/kontr_list.h"
#include "registries/obj_list.h"
#include "calc/opis.h"
#include "calc/registry_picks.h"
#include "calc/subsystem_hooks.h"
#include "exchange/underwriter_mail.h"
#include "printing/kasko_reports.h"
#include "printing/office_documents.h"
#include "printing/print_panel.h"
#include "printing/receipt_print.h"
#include "printing/vzr_policy_print.h"
#include "shell/menu_handlers.h"
#include "shell/settings_menu.h"
#include "shell/version_check.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>

namespace vlt::program {

void startUp(StartupObserver* observer, bool showSplash)
{
    QApplication::setApplicationName(kTitle);
    // Qt's desktop platforms append a display name that was set to every window's title
    // (" — Калькулятор ВЛТ"); an empty one is at the end of every title, so nothing is added
    // and each title bar shows its window's caption alone.
    QApplication::setApplicationDisplayName(QString());

    auto* splash = new TFSplash();
    if (showSplash) {
        splash->show();
        splash->repaint();
    }
    auto progress = [&](int step) {
        splash->ProgressBar->setValue(splash->ProgressBar->value() + step);
        if (observer)
            observer->progress(splash->ProgressBar->value());
        QCoreApplication::processEvents();
    };
    auto status = [&](const QString& text) {
        splash->Label1->setText(text);
        if (observer)
            observer->status(text);
    };
    if (observer)
        observer->status(splash->Label1->text());

    // An update killed while it replaced the program's files is rolled back first (the
    // installer does the same when it starts), so no mix of two versions ever runs.
    vlt::files::recover(programFolder());
    vlt::widgets::cleanInputEverywhere();
    DataModule20 = new TDataModule20(qApp);
    if (observer)
        observer->created(QStringLiteral("DataModule20"));
    Form1 = new TForm1();
    // What the main window reaches beyond the tabs: the Help menu's new-version command, the
    // print panel and menu, and the activation handler with its re-synchronisation.
    version::connectMenu(Form1);
    printing::connectPrinting(Form1);
    new activation::Controller(Form1, [form = Form1] { form->FormActivate(); });
    windows::setMainWindow(Form1);
    windows::installMakers();
    if (observer)
        observer->created(QStringLiteral("Form1"));

    for (const auto& row : windows::creationTable()) {
        if (row.step)
            progress(row.step);
        for (const auto& w : row.windows) {
            windows::create(w.variable);
            if (observer)
                observer->created(w.variable);
        }
        if (!row.status.isEmpty())
            status(row.status);
    }
    // The registries' openers and pickers, once every window exists.
    calc::picks::wireCounterpartyPickers(Form1);
    calc::picks::wireVehiclePickers(Form1);
    calc::picks::wireJournal(Form1);
    shellwin::wireSettingsMenu(Form1);
    shellwin::wireMenus(Form1);
    printing::wireOfficeDocuments(Form1);
    printing::wireKaskoReports(Form1);
    printing::wireVzrPolicy();
    printing::wireReceipts();
    calc::wireInfoWindows(Form1);
    calc::hooks::setUnderwriterMail(exchange::Button6Click);
    splash->hide();
    delete splash;
}

} // namespace vlt::program
