// Renders every window of the program to OUTDIR/<variable>.png on the offscreen platform.
#include "platform/errors.h"
#include "shell/program.h"
#include "shell/splash.h"
#include "shell/windows.h"
#include "support/program_folder.h"
#include "support/test_env.h"

#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vlt::Application app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("windows-png");
    QDir().mkpath(out);

    // A scratch program folder; every box the program shows is answered by default.
    vlttest::ProgramFolder folder;
    vlt::dlg::ScriptedDialogs answers;
    answers.onFailure = [](const QString& why) {
        std::fprintf(stderr, "box during rendering: %s\n", qPrintable(why));
    };
    vlt::dlg::setBackend(&answers);
    vlt::program::startUp(nullptr, false);

    // The splash window is freed before the event loop, so it is rendered from a new one.
    TFSplash splash;
    QList<QWidget*> windows = vlt::windows::all();
    windows.prepend(&splash);
    int written = 0;
    for (QWidget* w : windows) {
        w->ensurePolished();
        if (w->layout())
            w->layout()->activate();
        w->show();
        QCoreApplication::processEvents();
        const QString file = QDir(out).filePath(w->objectName() + QStringLiteral(".png"));
        if (w->grab().save(file))
            ++written;
        w->hide();
    }
    std::printf("%d windows rendered into %s\n", written, qPrintable(out));
    return written == windows.size() ? 0 : 1;
}
