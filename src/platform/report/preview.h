#pragma once
// The report preview window: the prepared pages with zoom and page navigation, printing
// through the print dialog onto the full sheet, saving as PDF or as a saved-report file
// (.QRP). The report's after-print callback runs only when a print job really ended without
// error; a cancelled dialog, a closed preview or a save is not printing.
//
// Tests and the scenario runner replace how the window is run (setPreviewRunner) and how the
// printer is chosen (setPrinterSetup), so no modal loop or print dialog stands in their way.
#include "platform/report/prepare.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace vlt::report {

enum class SaveType { Pdf, Qrp };

class PageView;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(Prepared report, SaveType defaultSave = SaveType::Pdf, QWidget* parent = nullptr);

    const Prepared& report() const { return report_; }
    int page() const { return page_; }
    int pageCount() const { return int(report_.pages.size()); }
    void showPage(int page); // clamped to the pages there are
    void zoomFit();
    void zoom100();
    double zoom() const;     // 1 is the sheet's real size on the screen
    bool fits() const { return fit_; }

    // Chooses the printer (the print dialog) and prints every page; true when the job ended
    // without error, after the after-print callback ran.
    bool print();
    // Asks for a file and saves in the type its name ends with (the default type otherwise).
    void save();
    bool savePdf(const QString& path);
    bool saveQrp(const QString& path);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    Prepared report_;
    SaveType defaultSave_;
    int page_ = 0;
    bool fit_ = true;
    double zoom_ = 1;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// Prepares the report and shows it; returns when the preview is closed.
void preview(Report& report, SaveType defaultSave = SaveType::Pdf);
void preview(Composite& composite, SaveType defaultSave = SaveType::Pdf);
void preview(Prepared prepared, SaveType defaultSave = SaveType::Pdf);

// How a preview is run: by default exec() of the window. nullptr restores the default.
using PreviewRunner = std::function<void(PreviewWindow&)>;
void setPreviewRunner(PreviewRunner runner);
// Runs when a shown preview closes (the program re-activates its main window there).
void setPreviewClosedHook(std::function<void()> hook);

// Sets the printer up for a job; false when the user cancelled. By default the print dialog.
using PrinterSetup = std::function<bool(QPrinter&)>;
void setPrinterSetup(PrinterSetup setup);

// The form's printer hints that the chosen printer offers (resolutions and colour modes; the
// tray is asked for and the engine keeps its own when it lacks it); a file is left alone.
void applyPrinterHints(QPrinter& printer, const PrinterHints& hints);

// Paints every page onto a printer already set up, the sheet's corner at the paper's corner
// (corrected for the printer's physical offset). True when the job ended without error.
bool printOn(const Prepared& report, QPrinter& printer);
// A vector PDF of A4 pages with the title in its metadata.
bool writePdf(const Prepared& report, const QString& path);

} // namespace vlt::report
