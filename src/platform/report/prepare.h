#pragma once
// The page store: every page of a report laid out on the full sheet before anything shows it,
// so pre-printed blanks get absolute paper positions, and a page once prepared keeps what its
// handlers set (a setting changed later recolours only a new preparation).
#include "platform/report/report.h"

#include <QHash>
#include <QSizeF>
#include <functional>
#include <vector>

namespace vlt::report {

// An item on a prepared page: its rectangle is in mm from the sheet's top-left corner.
struct PlacedItem {
    Item item;
    int band = 0; // the placed band's number on its page, in order of placing
    bool operator==(const PlacedItem&) const = default;
};

struct Page {
    std::vector<PlacedItem> items; // hidden items are kept (printed false) for checks
    bool operator==(const Page&) const = default;
};

struct Prepared {
    QString name;  // the form, or the members' names joined with '+'
    QString title;
    QSizeF sheetMm{210, 297};
    bool duplex = false;
    QString printerHint;
    PrinterHints printer; // not saved with the pages
    std::vector<Page> pages;
    std::function<void()> afterPrint; // not saved with the pages

    // The first placed item of that name in page order, or nullptr.
    const PlacedItem* find(const QString& name) const;
    // Printed label and memo texts of every page in reading order: page, band, top edge
    // (items within 1 mm count as one line), left edge.
    std::vector<const PlacedItem*> readingOrder() const;
};

constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

// Lays the report out. A band that does not fit in the space left above the page footer
// starts a new page; a band marked `continues` goes on on the next page instead (the items
// that do not end within the space move on); any other band taller than a whole page is
// placed alone on a page and cut.
Prepared prepare(Report& report);
// Each member from a new page with its own margins; the after-print callbacks of all members
// run after the one print.
Prepared prepare(Composite& composite);

// The last preparation of each form (a composite is kept under its members' names too), for
// the checks of tests and scenarios.
const Prepared* lastPrepared(const QString& name);
void forgetPrepared();
// Keeps pages that came from elsewhere (a saved file) as the form's last preparation.
void rememberPrepared(const Prepared& report);

// The saved-report file (.QRP): a version tag, the sheet size and the pages.
bool saveQrp(const Prepared& report, const QString& path);
// Throws std::runtime_error with a message naming the file when it is not one of ours.
Prepared loadQrp(const QString& path);

} // namespace vlt::report
