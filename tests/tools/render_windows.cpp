// Renders every window of the program to OUTDIR/<variable>.png on the offscreen platform.
//
//   render_windows [OUTDIR] [--tab N[.M]] [--show NAME]...
//
// --tab selects main-window tab N (and, on the KASKO tab, its page M) before Form1 is drawn;
// --show makes the named hidden control of Form1 visible first (a floating panel, say).
#include "calc/kasko_tab.h"
#include "platform/errors.h"
#include "shell/form1.h"
#include "shell/program.h"
#include "shell/splash.h"
#include "shell/windows.h"
#include "support/program_folder.h"
#include "support/test_env.h"

#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vlt::Application app(argc, argv);
    QString out = QStringLiteral("windows-png");
    int tab = -1;
    int page = -1;
    QStringList shown;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if ((a == QLatin1String("--tab") || a == QLatin1String("--show")) && i + 1 >= args.size()) {
            std::fprintf(stderr, "%s needs a value\n", qPrintable(a));
            return 2;
        }
        if (a == QLatin1String("--tab")) {
            const QStringList parts = args[++i].split(QLatin1Char('.'));
            bool ok = true;
            tab = parts[0].toInt(&ok);
            if (ok && parts.size() > 1)
                page = parts[1].toInt(&ok);
            if (!ok || parts.size() > 2) {
                std::fprintf(stderr, "--tab takes N or N.M\n");
                return 2;
            }
        } else if (a == QLatin1String("--show")) {
            shown << args[++i];
        } else {
            out = a;
        }
    }
    QDir().mkpath(out);

    // A scratch program folder; every box the program shows is answered by default.
    vlttest::ProgramFolder folder;
    vlt::dlg::ScriptedDialogs answers;
    answers.onFailure = [](const QString& why) {
        std::fprintf(stderr, "box during rendering: %s\n", qPrintable(why));
    };
    vlt::dlg::setBackend(&answers);
    vlt::program::startUp(nullptr, false);

    if (TForm1* form = Form1) {
        if (tab >= 0)
            form->PageControl1->setCurrentIndex(tab);
        if (tab == 0 && page >= 0 && form->kasko)
            form->kasko->PageControl2->setCurrentIndex(page);
        // Code that selects a tab lays the frame out itself.
        if (tab >= 0)
            form->TabControl();
        for (const QString& name : shown) {
            if (auto* w = form->findChild<QWidget*>(name))
                w->show();
            else
                std::fprintf(stderr, "no control %s on Form1\n", qPrintable(name));
        }
    }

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
