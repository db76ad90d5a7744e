#pragma once
// Banded report forms described as data: a report is an A4 sheet with margins in mm, a title
// and a list of bands; each band has a height in mm and items placed in band coordinates in
// mm. Preparing (prepare.h) stacks the bands down the pages into a page store; the preview
// (preview.h) shows, prints and saves that store.
//
// A form is a function that returns its description, plus handlers that set texts and
// visibility before it is prepared:
//
//   using namespace vlt::report;
//   Report r;
//   r.name = "FSample"; r.title = "Образец"; r.margins = {10, 10, 15, 15};
//   r.bands = {
//       Band{.kind = BandKind::PageHeader, .heightMm = 12, .items = {
//           label("Head", {0, 2, 180, 8}, "ОБРАЗЕЦ", Font{.pt = 14, .bold = true}, Align::Center)}},
//       Band{.kind = BandKind::Detail, .name = "Rows", .heightMm = 6, .repeat = 3, .items = {
//           label("Row", {0, 0, 90, 6}, "")}},
//       Band{.kind = BandKind::Summary, .heightMm = 15, .items = {
//           barcode("Code", {0, 2, 40.5, 11.4}, "0123456789")}},
//   };
//   r.band("Rows").beforePrint = [rows](Report& r, Band&) { r.item("Row").text = rows[r.record()]; };
//   r.item("Head").printed = showHead;   // before preparing
//   vlt::report::preview(r);             // prepares, then shows it modally
//
// Items without a name are fine (most labels of a blank never change); name those that a
// handler or a check reaches. Looking up a name that is not on the form throws.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace vlt::report {

class Report;

// Arial, Times New Roman and Courier New print in their metric-compatible Liberation faces
// (paint.h), so texts keep the widths the blanks were designed for.
struct Font {
    QString family = QStringLiteral("Arial");
    double pt = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class ItemKind { Label, Memo, Shape, Image, Barcode };
enum class Align { Left, Center, Right, Justify };
enum class ShapeKind { Rectangle, HorizontalLine, VerticalLine };

// The sides of an item's frame that are drawn, with one pen for all of them.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double widthMm = 0.2;
    QColor colour = Qt::black;
    static Frame box(double widthMm = 0.2) { return {true, true, true, true, widthMm, Qt::black}; }
    bool any() const { return left || top || right || bottom; }
    bool operator==(const Frame&) const = default;
};

struct Item {
    ItemKind kind = ItemKind::Label;
    QString name;     // object name; empty when nothing reaches it
    QRectF mm;        // left, top, width, height in the band (on a prepared page: on the sheet)
    QString text;     // a label's text, a memo's lines joined with '\n', a barcode's digits
    Font font;
    Align align = Align::Left;
    bool wordWrap = false;
    Qt::Alignment vertical = Qt::AlignTop;
    QColor colour = Qt::black;          // text, or a shape's pen
    QColor background = Qt::transparent; // ground, or a shape's brush
    Frame frame;
    QString hint;      // a free tag that handlers select items by
    bool printed = true;
    ShapeKind shape = ShapeKind::Rectangle;
    double penMm = 0.2; // a shape's pen width
    QImage image;       // an image item's picture, stretched to its rectangle
    bool operator==(const Item&) const = default;
};

// Builders for the usual items, so a form's table reads as one line per item.
Item label(const QString& name, QRectF mm, const QString& text, Font font = {}, Align align = Align::Left);
Item memo(const QString& name, QRectF mm, const QString& text, Font font = {}, Align align = Align::Left);
Item shape(const QString& name, QRectF mm, ShapeKind kind = ShapeKind::Rectangle, double penMm = 0.2);
Item image(const QString& name, QRectF mm, const QImage& picture);
// Code 128 of the digits, the digits shown under the bars; empty digits draw nothing.
Item barcode(const QString& name, QRectF mm, const QString& digits, Font font = {});

// Page header and footer print on every page; the title once at the start; each detail band
// `repeat` times (its beforePrint sees the record number through Report::record()); the
// summary once at the end. Bands of the other kinds print in the order listed.
enum class BandKind { PageHeader, Title, Detail, Summary, PageFooter };

struct Band {
    BandKind kind = BandKind::Detail;
    QString name;
    double heightMm = 10;
    std::vector<Item> items;
    int repeat = 1;
    bool printed = true;
    // A band that does not fit in the space left on the page prints what fits there and goes
    // on on the next page (the items that do not fit move on), instead of moving whole.
    bool continues = false;
    // Runs each time the band is about to be laid out (a page header: once per page, before
    // any item of the page is placed); it may change any item of the report, the band's
    // height or its printed flag. The report is passed in, so handlers capture no pointer.
    std::function<void(Report&, Band&)> beforePrint;
};

struct Margins {
    double top = 10, bottom = 10, left = 10, right = 10;
    bool operator==(const Margins&) const = default;
};

// What a form asks of the printer: a paper source (a QPrinter::PaperSource value), a
// resolution and colour. Each is used only where the chosen printer offers it.
struct PrinterHints {
    int paperSource = -1; // none
    int resolutionDpi = 0; // none
    bool colour = false;
    bool operator==(const PrinterHints&) const = default;
};

class Report {
public:
    QString name;  // the form's name, as checks and saved files know it
    QString title; // shown in the preview's caption and in a PDF's metadata
    Margins margins;
    bool duplex = false;
    bool landscape = false; // A4 turned: 297 mm wide, 210 mm high
    QString printerHint; // a printer name to preselect, when the form asks for one
    PrinterHints printer;
    std::vector<Band> bands;
    // Runs after the report was really printed (never after a cancel, a preview or a save).
    std::function<void()> afterPrint;

    // Throw std::runtime_error naming the form when the name is not on it.
    Item& item(const QString& name);
    Band& band(const QString& name);
    Band* bandOf(BandKind kind); // the first band of the kind, or nullptr
    // Every item of every band, in band order, for handlers that select by hint or kind.
    std::vector<Item*> items();

    // While preparing: the page being laid out (from 0) and the detail record (from 0).
    int page() const { return page_; }
    int record() const { return record_; }

private:
    friend class Preparer;
    int page_ = 0;
    int record_ = 0;
};

// Member reports printed one after another, each from a new page with its own margins.
struct Composite {
    QString title;
    std::vector<Report*> members;
};

} // namespace vlt::report
