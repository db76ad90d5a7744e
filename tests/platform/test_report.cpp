// The report layer: bands stacked down the sheet, page breaks, placement in mm, visibility,
// composite reports, the page-header hook, the after-print callback, saved reports, PDF read
// back by a real reader, and barcodes decoded back.
#include "platform/dialogs.h"
#include "platform/report/barcode.h"
#include "platform/report/paint.h"
#include "platform/report/preview.h"
#include "support/sample_report.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::report;
using vlttest::SampleData;
using vlttest::sampleReport;

SampleData withRows(int n)
{
    SampleData d;
    d.rows.clear();
    for (int i = 0; i < n; ++i)
        d.rows << QStringLiteral("Строка %1").arg(i + 1);
    return d;
}

// Every placed item of that name: page and top edge.
std::vector<std::pair<int, double>> placements(const Prepared& p, const QString& name)
{
    std::vector<std::pair<int, double>> out;
    for (size_t n = 0; n < p.pages.size(); ++n)
        for (const PlacedItem& i : p.pages[n].items)
            if (i.item.name == name)
                out.emplace_back(int(n), i.item.mm.top());
    return out;
}

QString run(const QString& program, const QStringList& args)
{
    QProcess proc;
    proc.start(program, args);
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)").arg(program, QString::fromUtf8(proc.readAllStandardError()));
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// Runs previews without a modal loop and prints into PDF files, restoring the defaults.
class PreviewScript {
public:
    PreviewScript()
    {
        setPreviewRunner([this](PreviewWindow& w) { if (act) act(w); ++shown; });
        setPrinterSetup([this](QPrinter& printer) {
            ++asked;
            if (cancel)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
            return true;
        });
        vlt::dlg::setBackend(&dialogs);
        dialogs.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    ~PreviewScript()
    {
        setPreviewRunner(nullptr);
        setPrinterSetup(nullptr);
        vlt::dlg::setBackend(nullptr);
    }
    std::function<void(PreviewWindow&)> act;
    bool cancel = false;
    int shown = 0;
    int asked = 0;
    QTemporaryDir dir;
    vlt::dlg::ScriptedDialogs dialogs;
};

TEST(ReportLayout, BandsStackFromTheTopMarginAndABandThatDoesNotFitStartsAPage)
{
    // Margins 10 top, 10 bottom; header 15, title 10, rows 8, summary 30, footer 6: the space
    // for bands ends at 297 - 10 - 6 = 281 mm.
    {
        Report r = sampleReport(withRows(3));
        const Prepared p = prepare(r);
        ASSERT_EQ(p.pages.size(), 1u);
        EXPECT_DOUBLE_EQ(placements(p, QStringLiteral("Head"))[0].second, 10);
        EXPECT_DOUBLE_EQ(placements(p, QStringLiteral("Holder"))[0].second, 10 + 15 + 2);
        const auto rows = placements(p, QStringLiteral("Row"));
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_DOUBLE_EQ(rows[2].second, 35 + 16 + 1);
        EXPECT_DOUBLE_EQ(placements(p, QStringLiteral("Foot"))[0].second, 297 - 10 - 6);
        EXPECT_DOUBLE_EQ(placements(p, QStringLiteral("Holder"))[0].first, 0);
    }
    const struct {
        int rows;
        int pages;
        int summaryPage;
        double summaryTop; // the band's top edge
    } cases[] = {
        {27, 1, 0, 35 + 27 * 8}, // ends exactly at 281: still fits
        {28, 2, 1, 25},          // 35 + 224 + 30 > 281
        {30, 2, 1, 25},          // the last row that fits on the first page
        {31, 2, 1, 25 + 8},      // the 31st row moves, the summary follows it
    };
    for (const auto& c : cases) {
        Report r = sampleReport(withRows(c.rows));
        const Prepared p = prepare(r);
        EXPECT_EQ(int(p.pages.size()), c.pages) << c.rows;
        const auto note = placements(p, QStringLiteral("Note"));
        ASSERT_EQ(note.size(), 1u);
        EXPECT_EQ(note[0].first, c.summaryPage) << c.rows;
        EXPECT_DOUBLE_EQ(note[0].second, c.summaryTop + 2) << c.rows;
        // Every page has its header and its footer.
        EXPECT_EQ(placements(p, QStringLiteral("Head")).size(), p.pages.size());
        EXPECT_EQ(placements(p, QStringLiteral("Foot")).size(), p.pages.size());
        const auto rows = placements(p, QStringLiteral("Row"));
        ASSERT_EQ(int(rows.size()), c.rows);
        for (const auto& [page, top] : rows)
            EXPECT_LE(top - 1 + 8, 281 + 1e-9) << c.rows;
    }
    // The page number is set by the page header's handler on each page.
    Report r = sampleReport(withRows(31));
    const Prepared p = prepare(r);
    EXPECT_EQ(p.pages[1].items[1].item.text, QStringLiteral("Стр. 2"));
    EXPECT_EQ(p.find(QStringLiteral("PageNo"))->item.text, QStringLiteral("Стр. 1"));
}

TEST(ReportLayout, ABandTallerThanAPageIsPlacedAloneAndTheLayoutEnds)
{
    Report r;
    r.name = QStringLiteral("FTall");
    r.bands = {Band{.kind = BandKind::Detail, .heightMm = 400, .items = {label(QStringLiteral("X"), {0, 0, 10, 5}, QStringLiteral("x"))}, .repeat = 2}};
    const Prepared p = prepare(r);
    EXPECT_EQ(p.pages.size(), 2u);
}

TEST(ReportLayout, ItemsLandOnTheSheetWithinATenthOfAMillimetreAt300Dpi)
{
    Report r;
    r.name = QStringLiteral("FPlace");
    r.margins = {12.5, 10, 17.3, 10};
    Item box = shape(QStringLiteral("Box"), {20.2, 30.6, 10, 5}, ShapeKind::Rectangle, 0);
    box.background = Qt::black;
    r.bands = {Band{.kind = BandKind::Title, .heightMm = 4}, Band{.kind = BandKind::Detail, .heightMm = 50, .items = {box}}};
    const Prepared p = prepare(r);
    const QImage img = renderPage(p, 0, 300);
    const double dpmm = 300 / 25.4;
    ASSERT_EQ(img.width(), qRound(210 * dpmm));
    // Expected sheet position: left 17.3 + 20.2, top 12.5 + 4 + 30.6.
    const double left = 37.5, top = 47.1, right = left + 10, bottom = top + 5;
    const int midY = int((top + 2.5) * dpmm), midX = int((left + 5) * dpmm);
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    int x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    for (int x = 0; x < img.width(); ++x)
        if (dark(x, midY)) { if (x0 < 0) x0 = x; x1 = x; }
    for (int y = 0; y < img.height(); ++y)
        if (dark(midX, y)) { if (y0 < 0) y0 = y; y1 = y; }
    ASSERT_GE(x0, 0);
    EXPECT_NEAR(x0 / dpmm, left, 0.1);
    EXPECT_NEAR((x1 + 1) / dpmm, right, 0.1);
    EXPECT_NEAR(y0 / dpmm, top, 0.1);
    EXPECT_NEAR((y1 + 1) / dpmm, bottom, 0.1);
}

TEST(ReportLayout, HiddenItemsAndBandsDoNotPrintAndAHiddenBandTakesNoSpace)
{
    SampleData d = withRows(2);
    d.showNote = false;
    Report r = sampleReport(d);
    r.band(QStringLiteral("TitleBand1")).printed = false;
    const Prepared p = prepare(r);
    EXPECT_FALSE(p.find(QStringLiteral("Note"))->item.printed);
    EXPECT_EQ(p.find(QStringLiteral("Holder")), nullptr);
    EXPECT_DOUBLE_EQ(placements(p, QStringLiteral("Row"))[0].second, 25 + 1) << "rows move up into the title's place";
    QStringList texts;
    for (const PlacedItem* i : p.readingOrder())
        texts << i->item.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("ОБРАЗЕЦ"), QStringLiteral("Стр. 1"), QStringLiteral(" СВЕДЕНИЯ"),
                                  QStringLiteral("1"), QStringLiteral("Строка 1"), QStringLiteral("2"),
                                  QStringLiteral("Строка 2"), QStringLiteral("Образец для проверки")}));
    // Nothing of the hidden memo is painted: its frame area stays white.
    const QImage img = renderPage(p, 0, 100);
    const QRectF note = p.find(QStringLiteral("Note"))->item.mm;
    const double dpmm = 100 / 25.4;
    for (int x = int(note.left() * dpmm); x < int(note.right() * dpmm); ++x)
        ASSERT_EQ(img.pixel(x, int(note.top() * dpmm)), qRgb(255, 255, 255));
    EXPECT_THROW(r.item(QStringLiteral("Nope")), std::runtime_error);
}

TEST(ReportLayout, CompositeMembersFollowInOrderEachFromANewPageWithItsOwnMargins)
{
    Report a = sampleReport(withRows(1));
    Report b;
    b.name = QStringLiteral("FSecond");
    b.margins = {40, 10, 50, 10};
    b.bands = {Band{.kind = BandKind::Title, .heightMm = 10, .items = {label(QStringLiteral("Second"), {1, 2, 50, 5}, QStringLiteral("Второй"))}}};
    int printedA = 0, printedB = 0;
    a.afterPrint = [&] { ++printedA; };
    b.afterPrint = [&] { ++printedB; };
    Composite c{QStringLiteral("Комплект"), {&a, &b}};
    const Prepared p = prepare(c);
    EXPECT_EQ(p.name, QStringLiteral("FSample+FSecond"));
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(placements(p, QStringLiteral("Second"))[0].first, 1);
    EXPECT_EQ(p.find(QStringLiteral("Second"))->item.mm.topLeft(), QPointF(51, 42));
    EXPECT_EQ(p.find(QStringLiteral("Holder"))->item.mm.left(), 15 + 42);
    ASSERT_TRUE(lastPrepared(QStringLiteral("FSecond")));
    ASSERT_TRUE(p.afterPrint);
    p.afterPrint();
    EXPECT_EQ(printedA, 1);
    EXPECT_EQ(printedB, 1);
}

TEST(ReportLayout, PageHeaderHookRunsBeforeEachPageAndAPreparedPageKeepsItsColours)
{
    QStringList log;
    bool inverse = true;
    Report r = sampleReport(withRows(31));
    Band& header = r.band(QStringLiteral("PageHeaderBand1"));
    auto numbering = header.beforePrint;
    header.beforePrint = [&](Report& rep, Band& b) {
        log << QStringLiteral("header %1").arg(rep.page());
        numbering(rep, b);
        for (Item* i : rep.items())
            if (i->hint == QLatin1String("EcTon")) {
                i->background = inverse ? Qt::black : QColor(0xC0, 0xC0, 0xC0);
                i->colour = inverse ? Qt::white : Qt::black;
            }
        inverse = !inverse; // each page its own colours
    };
    Band& detail = r.band(QStringLiteral("DetailBand1"));
    auto rows = detail.beforePrint;
    detail.beforePrint = [&](Report& rep, Band& b) {
        log << QStringLiteral("row %1").arg(rep.record());
        rows(rep, b);
    };
    const Prepared p = prepare(r);
    ASSERT_EQ(p.pages.size(), 2u);
    // The 31st row asks for its band first, then does not fit: the header of page 2 runs
    // before anything is placed on it.
    EXPECT_EQ(log.indexOf(QStringLiteral("header 1")), log.indexOf(QStringLiteral("row 30")) + 1);
    EXPECT_EQ(log.first(), QStringLiteral("header 0"));
    auto heading = [&](int page) {
        for (const PlacedItem& i : p.pages[size_t(page)].items)
            if (i.item.name == QLatin1String("Heading"))
                return i.item;
        return Item{};
    };
    EXPECT_EQ(heading(0).background, QColor(Qt::black));
    EXPECT_EQ(heading(1).background, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(heading(1).colour, QColor(Qt::black));
}

TEST(ReportPreview, OnlyARealPrintRunsTheAfterPrintCallback)
{
    PreviewScript script;
    int printed = 0;
    Report r = sampleReport();
    r.afterPrint = [&] { ++printed; };

    script.act = [](PreviewWindow&) {}; // looked at and closed
    preview(r);
    EXPECT_EQ(printed, 0);

    script.cancel = true;
    script.act = [](PreviewWindow& w) { EXPECT_FALSE(w.print()); };
    preview(r);
    EXPECT_EQ(printed, 0) << "cancelled print dialog";

    script.act = [&](PreviewWindow& w) {
        EXPECT_TRUE(w.savePdf(script.dir.filePath(QStringLiteral("a.pdf"))));
        EXPECT_TRUE(w.saveQrp(script.dir.filePath(QStringLiteral("a.QRP"))));
        script.dialogs.chooseFile(script.dir.filePath(QStringLiteral("b")));
        w.save(); // the form's default type
    };
    preview(r);
    EXPECT_EQ(printed, 0) << "saving is not printing";
    EXPECT_TRUE(QFile::exists(script.dir.filePath(QStringLiteral("b.pdf"))));

    script.cancel = false;
    script.act = [&](PreviewWindow& w) { EXPECT_TRUE(w.print()); };
    preview(r);
    EXPECT_EQ(printed, 1);
    EXPECT_GT(QFileInfo(script.dir.filePath(QStringLiteral("printed.pdf"))).size(), 0);
    EXPECT_EQ(script.shown, 4);
}

TEST(ReportPreview, AFailedPrintJobSaysSoAndRunsNoCallback)
{
    PreviewScript script;
    setPrinterSetup([](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
        return true;
    });
    int printed = 0;
    Report r = sampleReport();
    r.afterPrint = [&] { ++printed; };
    script.dialogs.expectError(QStringLiteral("Печать документа «Образец печатной формы» не выполнена."));
    script.act = [](PreviewWindow& w) { EXPECT_FALSE(w.print()); };
    preview(r);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(script.dialogs.pending(), 0);
}

TEST(ReportPreview, PagesZoomAndNavigation)
{
    PreviewScript script;
    Report r = sampleReport(withRows(70));
    script.act = [](PreviewWindow& w) {
        EXPECT_EQ(w.objectName(), QStringLiteral("QRPreview"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Образец печатной формы"));
        EXPECT_EQ(w.pageCount(), 3);
        EXPECT_TRUE(w.fits());
        w.findChild<QWidget*>(QStringLiteral("BtnNext"))->metaObject()->invokeMethod(
            w.findChild<QWidget*>(QStringLiteral("BtnNext")), "click");
        EXPECT_EQ(w.page(), 1);
        w.showPage(7);
        EXPECT_EQ(w.page(), 2);
        w.zoom100();
        EXPECT_DOUBLE_EQ(w.zoom(), 1.0);
        EXPECT_FALSE(w.fits());
        w.zoomFit();
        EXPECT_LT(w.zoom(), 1.0);
    };
    preview(r);
    EXPECT_EQ(script.shown, 1);
}

TEST(ReportFiles, SavedReportReadsBackToTheSamePages)
{
    QTemporaryDir dir;
    Report r = sampleReport(withRows(40));
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    r.bands[1].items.push_back(image(QStringLiteral("Logo"), {150, 0, 20, 10}, logo));
    const Prepared p = prepare(r);
    const QString path = dir.filePath(QStringLiteral("saved.QRP"));
    ASSERT_TRUE(saveQrp(p, path));
    const Prepared back = loadQrp(path);
    EXPECT_EQ(back.name, p.name);
    EXPECT_EQ(back.title, p.title);
    EXPECT_EQ(back.sheetMm, p.sheetMm);
    ASSERT_EQ(back.pages.size(), p.pages.size());
    EXPECT_TRUE(back.pages == p.pages);
    EXPECT_EQ(renderPage(back, 1, 50), renderPage(p, 1, 50));

    QFile junk(dir.filePath(QStringLiteral("junk.QRP")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a report");
    junk.close();
    EXPECT_THROW(loadQrp(junk.fileName()), std::runtime_error);
    EXPECT_THROW(loadQrp(dir.filePath(QStringLiteral("missing.QRP"))), std::runtime_error);
}

TEST(ReportFiles, PdfIsA4WithTheTitleAndTheFormsTextsForARealReader)
{
    QTemporaryDir dir;
    Report r = sampleReport(withRows(31));
    const QString path = dir.filePath(QStringLiteral("form.pdf"));
    ASSERT_TRUE(writePdf(prepare(r), path));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("Образец печатной формы"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* s : {"ОБРАЗЕЦ", "Страхователь:", "Иванов Иван Иванович", "Строка 31", "Особые условия:", "Стр. 2", "0123456789"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    // Vector text, not a picture of it: the font is embedded.
    const QString fonts = run(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
}

TEST(ReportFonts, ArialPrintsInLiberationSans)
{
    EXPECT_EQ(printedFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(printedFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(printedFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    const QFont f = qfont(Font{}, 10);
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans")) << "the face is installed";
}

TEST(ReportBarcode, EvenAndOddDigitCountsDecodeBackAndEmptyDrawsNothing)
{
    QTemporaryDir dir;
    for (const char* digits : {"0123456789", "12345678901", "7"}) {
        const QString d = QString::fromLatin1(digits);
        Report r;
        r.name = QStringLiteral("FCode");
        r.margins = {0, 0, 0, 0};
        r.bands = {Band{.kind = BandKind::Title, .heightMm = 20, .items = {
            barcode(QStringLiteral("Code"), {10, 5, 40.5, 11.4}, d, Font{.pt = 8})}}};
        const QImage img = renderPage(prepare(r), 0, 600);
        const QString file = dir.filePath(d + QStringLiteral(".png"));
        ASSERT_TRUE(img.copy(0, 0, int(70 * 600 / 25.4), int(25 * 600 / 25.4)).save(file));
        const QString decoded = run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                                                QStringLiteral("-Scode128.enable"), file});
        EXPECT_EQ(decoded.trimmed(), d);
        // Scaled to the picture's width: the bars span it.
        const Bars bars = code128(d);
        ASSERT_FALSE(bars.empty());
        EXPECT_NEAR(bars.bars.back().right() / bars.widthModules, 1.0, 0.02);
    }
    // Code set C packs two digits a symbol: ten digits take fewer modules than nine plus one
    // in code set B would.
    EXPECT_LT(code128(QStringLiteral("0123456789")).widthModules, code128(QStringLiteral("ABCDEFGHIJ")).widthModules);
    EXPECT_TRUE(code128(QString()).empty());
    Report r;
    r.name = QStringLiteral("FCode");
    r.bands = {Band{.kind = BandKind::Title, .heightMm = 20, .items = {barcode(QStringLiteral("Code"), {10, 5, 40.5, 11.4}, QString())}}};
    QImage white(renderPage(prepare(r), 0, 100).size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(renderPage(prepare(r), 0, 100), white);
}

} // namespace
