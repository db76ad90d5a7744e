// Scenario commands for printed documents:
//   expect-preview FORM [pages=N] [title=TEXT]  the open preview (a composite: A+B); closed after
//                                               the check unless print, save-pdf or save-qrp follows
//   print | save-pdf NAME | save-qrp NAME       act on that preview (print goes to a PDF file
//                                               through the print path), then close it
//   expect-report FORM ITEM TEXT                an item of the last prepared FORM (memo lines
//                                               joined with \n; a barcode: the digits it draws)
//   expect-report-state FORM ITEM printed|hidden
//   expect-report-text FORM TEXT / expect-no-report-text FORM TEXT
//   expect-report-texts FORM T1|T2|...          consecutive printed items in reading order
//   write-sample-qrp NAME                       a saved report of the tests' sample form
// A preview that no expect-preview line looked at fails the scenario.
#include "platform/report/preview.h"
#include "scenario/runner.h"
#include "support/sample_report.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPrinter>

namespace vltscn {

namespace {

using vlt::report::ItemKind;
using vlt::report::PreviewWindow;

QPointer<PreviewWindow> kept; // checked, waiting for print or save
QString printPath;
int printJobs = 0;

PreviewWindow* openPreview()
{
    if (auto* w = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget()))
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<PreviewWindow*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

bool actsOnPreview(const QString& command)
{
    return command == QLatin1String("print") || command == QLatin1String("save-pdf")
        || command == QLatin1String("save-qrp");
}

const bool printerInstalled = [] {
    vlt::report::setPrinterSetup([](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
        return !printPath.isEmpty();
    });
    return true;
}();

const LineCheck unexpectedPreview([](Runner& r, const Line* l) {
    PreviewWindow* w = openPreview();
    if (!w || (l && (l->command == QLatin1String("expect-preview") || actsOnPreview(l->command))))
        return;
    const QString why = QStringLiteral("a preview nobody expected is open: %1 \"%2\"").arg(w->report().name, w->windowTitle());
    if (l)
        r.fail(*l, why);
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::_Exit(1);
});

const vlt::report::Prepared& prepared(Runner& r, const Line& l)
{
    const vlt::report::Prepared* p = vlt::report::lastPrepared(l.name);
    if (!p)
        r.fail(l, QStringLiteral("%1 was never prepared").arg(l.name));
    return *p;
}

// "ITEM TEXT" of a line's tail.
std::pair<QString, QString> itemAndText(Runner& r, const Line& l)
{
    const int sp = l.tail.indexOf(QLatin1Char(' '));
    const QString item = sp < 0 ? l.tail : l.tail.left(sp);
    if (item.isEmpty())
        r.fail(l, QStringLiteral("takes FORM ITEM ..."));
    return {item, sp < 0 ? QString() : r.expand(l.tail.mid(sp + 1))};
}

PreviewWindow* keptPreview(Runner& r, const Line& l)
{
    PreviewWindow* w = kept.data();
    if (!w || w != openPreview())
        r.fail(l, QStringLiteral("no preview was checked by expect-preview just before"));
    kept.clear();
    return w;
}

const Command expectPreview("expect-preview", [](Runner& r, const Line& l) {
    PreviewWindow* w = openPreview();
    if (!w)
        r.fail(l, QStringLiteral("no preview is open"));
    if (w->report().name != l.name)
        r.fail(l, QStringLiteral("the preview open is %1").arg(w->report().name));
    QString rest = l.tail;
    if (rest.startsWith(QLatin1String("pages="))) {
        const int sp = rest.indexOf(QLatin1Char(' '));
        const int pages = rest.mid(6, sp < 0 ? -1 : sp - 6).toInt();
        if (w->pageCount() != pages)
            r.fail(l, QStringLiteral("the preview has %1 pages").arg(w->pageCount()));
        rest = sp < 0 ? QString() : rest.mid(sp + 1);
    }
    if (rest.startsWith(QLatin1String("title="))) {
        const QString title = r.expand(rest.mid(6));
        if (w->windowTitle() != title)
            r.fail(l, QStringLiteral("the preview's title is \"%1\"").arg(w->windowTitle()));
    }
    const Line* next = r.peek();
    if (next && actsOnPreview(next->command))
        kept = w;
    else
        w->reject();
});

const Command print("print", [](Runner& r, const Line& l) {
    PreviewWindow* w = keptPreview(r, l);
    printPath = r.folder() + QStringLiteral("printed-%1.pdf").arg(++printJobs);
    const bool ok = w->print();
    printPath.clear();
    if (!ok)
        r.fail(l, QStringLiteral("the print job failed"));
    w->reject();
});

const Command savePdf("save-pdf", [](Runner& r, const Line& l) {
    PreviewWindow* w = keptPreview(r, l);
    if (!w->savePdf(r.folder() + l.rest))
        r.fail(l, QStringLiteral("cannot save ") + l.rest);
    w->reject();
});

const Command saveQrp("save-qrp", [](Runner& r, const Line& l) {
    PreviewWindow* w = keptPreview(r, l);
    if (!w->saveQrp(r.folder() + l.rest))
        r.fail(l, QStringLiteral("cannot save ") + l.rest);
    w->reject();
});

const Command expectReport("expect-report", [](Runner& r, const Line& l) {
    const auto& p = prepared(r, l);
    const auto [item, want] = itemAndText(r, l);
    const vlt::report::PlacedItem* i = p.find(item);
    if (!i)
        r.fail(l, QStringLiteral("%1 is on no prepared page of %2").arg(item, l.name));
    QString got = i->item.text;
    if (i->item.kind == ItemKind::Barcode && !i->item.printed)
        got.clear();
    if (got != want)
        r.fail(l, QStringLiteral("the item shows \"%1\"").arg(got));
});

const Command expectReportState("expect-report-state", [](Runner& r, const Line& l) {
    const auto& p = prepared(r, l);
    const auto [item, state] = itemAndText(r, l);
    if (state != QLatin1String("printed") && state != QLatin1String("hidden"))
        r.fail(l, QStringLiteral("the state is printed or hidden"));
    bool printed = false;
    for (const auto& page : p.pages)
        for (const auto& i : page.items)
            printed = printed || (i.item.name == item && i.item.printed);
    if (printed != (state == QLatin1String("printed")))
        r.fail(l, QStringLiteral("%1 is not %2").arg(item, state));
});

bool anyText(const vlt::report::Prepared& p, const QString& text)
{
    for (const auto* i : p.readingOrder())
        if (i->item.text == text)
            return true;
    return false;
}

const Command expectReportText("expect-report-text", [](Runner& r, const Line& l) {
    if (!anyText(prepared(r, l), r.expand(l.tail)))
        r.fail(l, QStringLiteral("no printed item shows that text"));
});

const Command expectNoReportText("expect-no-report-text", [](Runner& r, const Line& l) {
    if (anyText(prepared(r, l), r.expand(l.tail)))
        r.fail(l, QStringLiteral("a printed item shows that text"));
});

const Command expectReportTexts("expect-report-texts", [](Runner& r, const Line& l) {
    const QStringList want = r.expand(l.tail).split(QLatin1Char('|'));
    QStringList all;
    for (const auto* i : prepared(r, l).readingOrder())
        all << i->item.text;
    for (int start = 0; start + want.size() <= all.size(); ++start)
        if (all.mid(start, want.size()) == want)
            return;
    r.fail(l, QStringLiteral("printed in order: %1").arg(all.join(QLatin1Char('|'))));
});

const Command writeSampleQrp("write-sample-qrp", [](Runner& r, const Line& l) {
    vlt::report::Report sample = vlttest::sampleReport();
    if (!vlt::report::saveQrp(vlt::report::prepare(sample), r.folder() + l.rest))
        r.fail(l, QStringLiteral("cannot write ") + l.rest);
}, true);

} // namespace

} // namespace vltscn
