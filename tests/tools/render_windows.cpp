// Renders every window of the program to OUTDIR/<variable>.png on the offscreen platform.
//
//   render_windows [OUTDIR] [--tab N[.M]] [--show NAME]... [--grab NAME]...
//
// --tab selects main-window tab N (and, on the KASKO tab, its page M) before Form1 is drawn;
// --show makes the named hidden control of Form1 visible first (a floating panel, say).
// --grab writes the named control of Form1 to OUTDIR/<NAME>.png as well, shown or not (a page
// the program turns away from before any computation, say; a scrolling area whole).
// Every report form (the registered ones and the tests' sample form) is prepared and each of
// its pages written to OUTDIR/report-<form>-<page>.png at 150 dpi, with the preview window of
// the sample as QRPreview.png.
#include "calc/kasko/kasko_tab.h"
#include "platform/errors.h"
#include "platform/report/forms.h"
#include "platform/report/paint.h"
#include "platform/report/preview.h"
#include "calc/form1.h"
#include "shell/program.h"
#include "shell/splash.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/sample_report.h"
#include "support/test_env.h"

#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QScrollArea>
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
    QStringList grabbed;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool valued = a == QLatin1String("--tab") || a == QLatin1String("--show") || a == QLatin1String("--grab");
        if (valued && i + 1 >= args.size()) {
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
        } else if (a == QLatin1String("--grab")) {
            grabbed << args[++i];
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
    if (TForm1* form = Form1; form && !grabbed.isEmpty()) {
        form->show();
        QCoreApplication::processEvents();
        for (const QString& name : grabbed) {
            auto* w = form->findChild<QWidget*>(name);
            if (!w) {
                std::fprintf(stderr, "no control %s on Form1\n", qPrintable(name));
                continue;
            }
            // A page behind its tab has never been laid out: it takes the size of its place.
            if (!w->isVisible() && w->parentWidget())
                w->resize(w->parentWidget()->size());
            if (w->layout())
                w->layout()->activate();
            // A scrolling area is written whole, not only the part its viewport shows.
            if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget())
                w = area->widget();
            if (w->grab().save(QDir(out).filePath(name + QStringLiteral(".png"))))
                ++written;
        }
        form->hide();
    }
    std::printf("%d windows rendered into %s\n", written, qPrintable(out));

    // Report forms, page by page, and the preview window with the sample's first page.
    QList<vlt::report::Prepared> reports;
    for (const QString& name : vlt::report::registeredForms())
        vlt::runGuarded([&] { reports << vlt::report::prepareForm(name); });
    vlt::report::Report sample = vlttest::sampleReport();
    reports << vlt::report::prepare(sample);
    int pages = 0, failed = 0;
    for (const vlt::report::Prepared& r : reports)
        for (int p = 0; p < int(r.pages.size()); ++p) {
            const QString file = QDir(out).filePath(QStringLiteral("report-%1-%2.png").arg(r.name).arg(p + 1));
            (vlt::report::renderPage(r, p, 150).save(file) ? pages : failed)++;
        }
    vlt::report::PreviewWindow previewWindow(reports.back());
    previewWindow.show();
    QCoreApplication::processEvents();
    if (!previewWindow.grab().save(QDir(out).filePath(QStringLiteral("QRPreview.png"))))
        ++failed;
    previewWindow.hide();
    std::printf("%d report pages rendered into %s\n", pages, qPrintable(out));
    return written == windows.size() && failed == 0 ? 0 : 1;
}
