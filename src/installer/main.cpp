#include "installer/installer.h"
#include "installer/rnw_window.h"

#include "platform/errors.h"
#include "platform/file_swap.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    vlt::Application app(argc, argv);
    QCoreApplication::setApplicationName(vlt::rnw::kTitle);
    // The program folder is the executable's own; the calculator's parameter names the same.
    const QString progPath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // An installation killed half-way is rolled back before anything else.
    vlt::files::recover(progPath);
    vlt::rnw::TForm1 form(progPath);
    QObject::connect(&form, &vlt::rnw::TForm1::done, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    form.activateWindow();
    // Window managers that never activate the window still get the download started.
    QTimer::singleShot(0, &form, [&form] { vlt::runGuarded([&] { form.FormActivate(); }); });
    return app.exec();
}
