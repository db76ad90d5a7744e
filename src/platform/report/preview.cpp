#include "platform/report/preview.h"

#include "platform/dialogs.h"
#include "platform/report/paint.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace vlt::report {

namespace {

PreviewRunner& runner()
{
    static PreviewRunner r;
    return r;
}

std::function<void()>& closedHook()
{
    static std::function<void()> h;
    return h;
}

PrinterSetup& printerSetup()
{
    static PrinterSetup s;
    return s;
}

bool dialogSetup(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    return dialog.exec() == QDialog::Accepted;
}

constexpr double kScreenMargin = 8; // px of grey around the sheet

} // namespace

// The current page at the window's zoom on a grey ground.
class PageView : public QWidget {
public:
    explicit PageView(PreviewWindow* owner) : QWidget(owner), owner_(owner) { setObjectName(QStringLiteral("PageView")); }

    double dotsPerMm() const { return owner_->zoom() * logicalDpiX() / 25.4; }
    QSize sheetSize() const
    {
        const QSizeF mm = owner_->report().sheetMm;
        return {int(std::lround(mm.width() * dotsPerMm() + 2 * kScreenMargin)),
                int(std::lround(mm.height() * dotsPerMm() + 2 * kScreenMargin))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        const Prepared& r = owner_->report();
        const QSizeF mm = r.sheetMm;
        const double dpmm = dotsPerMm();
        const QPointF corner(qMax(kScreenMargin, (width() - mm.width() * dpmm) / 2), kScreenMargin);
        p.fillRect(QRectF(corner, QSizeF(mm.width() * dpmm, mm.height() * dpmm)), Qt::white);
        if (owner_->page() < owner_->pageCount())
            paintPage(p, r.pages[size_t(owner_->page())], dpmm, corner);
    }

private:
    PreviewWindow* owner_;
};

PreviewWindow::PreviewWindow(Prepared report, SaveType defaultSave, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), defaultSave_(defaultSave)
{
    setObjectName(QStringLiteral("QRPreview"));
    setWindowTitle(report_.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    auto button = [&](const char* name, const QString& text, const QString& hint, auto&& slot) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("BtnFit", QStringLiteral("Вся страница"), QStringLiteral("Страница целиком"), [this] { zoomFit(); });
    button("Btn100", QStringLiteral("100 %"), QStringLiteral("В натуральную величину"), [this] { zoom100(); });
    bar->addSpacing(12);
    button("BtnFirst", QStringLiteral("|<"), QStringLiteral("Первая страница"), [this] { showPage(0); });
    button("BtnPrev", QStringLiteral("<"), QStringLiteral("Предыдущая страница"), [this] { showPage(page_ - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("LabelPage"));
    bar->addWidget(pageLabel_);
    button("BtnNext", QStringLiteral(">"), QStringLiteral("Следующая страница"), [this] { showPage(page_ + 1); });
    button("BtnLast", QStringLiteral(">|"), QStringLiteral("Последняя страница"), [this] { showPage(pageCount() - 1); });
    bar->addSpacing(12);
    button("BtnPrint", QStringLiteral("Печать..."), QStringLiteral("Печать"), [this] { print(); });
    button("BtnSave", QStringLiteral("Сохранить..."), QStringLiteral("Сохранить в файл"), [this] { save(); });
    bar->addStretch(1);
    button("BtnClose", QStringLiteral("Закрыть"), QStringLiteral("Закрыть"), [this] { reject(); });
    v->addLayout(bar);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ScrollPages"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(this);
    scroll_->setWidget(view_);
    scroll_->viewport()->installEventFilter(this);
    v->addWidget(scroll_, 1);
    resize(900, 1000);
    update();
}

double PreviewWindow::zoom() const
{
    if (!fit_)
        return zoom_;
    const QSize area = scroll_->viewport()->size();
    const double dpmm = view_->logicalDpiX() / 25.4;
    const double zx = (area.width() - 2 * kScreenMargin) / (report_.sheetMm.width() * dpmm);
    const double zy = (area.height() - 2 * kScreenMargin) / (report_.sheetMm.height() * dpmm);
    return qMax(0.05, qMin(zx, zy));
}

void PreviewWindow::showPage(int page)
{
    page_ = qBound(0, page, qMax(0, pageCount() - 1));
    update();
}

void PreviewWindow::zoomFit()
{
    fit_ = true;
    update();
}

void PreviewWindow::zoom100()
{
    fit_ = false;
    zoom_ = 1;
    update();
}

void PreviewWindow::update()
{
    pageLabel_->setText(QStringLiteral(" Стр. %1 из %2 ").arg(pageCount() ? page_ + 1 : 0).arg(pageCount()));
    const QSize s = view_->sheetSize();
    view_->resize(qMax(s.width(), scroll_->viewport()->width()), qMax(s.height(), scroll_->viewport()->height()));
    view_->QWidget::update();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Fitting follows the visible area, which the layout sizes after the window.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        update();
    return QDialog::eventFilter(watched, event);
}

void applyPrinterHints(QPrinter& printer, const PrinterHints& hints)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return; // a file has no trays or colour modes to choose
    const QPrinterInfo info(printer);
    // Qt lists no trays of a printer; its print engine keeps the current tray when the one
    // asked for is not there.
    if (hints.paperSource >= 0)
        printer.setPaperSource(QPrinter::PaperSource(hints.paperSource));
    if (hints.resolutionDpi > 0 && printer.supportedResolutions().contains(hints.resolutionDpi))
        printer.setResolution(hints.resolutionDpi);
    if (hints.colour && info.supportedColorModes().contains(QPrinter::Color))
        printer.setColorMode(QPrinter::Color);
}

bool PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(report_.sheetMm.width() > report_.sheetMm.height() ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDuplex(report_.duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    if (!report_.printerHint.isEmpty())
        printer.setPrinterName(report_.printerHint);
    const PrinterSetup& setup = printerSetup();
    if (!(setup ? setup(printer) : dialogSetup(printer)))
        return false;
    applyPrinterHints(printer, report_.printer);
    if (!printOn(report_, printer)) {
        vlt::dlg::error(QStringLiteral("Печать документа «%1» не выполнена.").arg(report_.title));
        return false;
    }
    if (report_.afterPrint)
        report_.afterPrint();
    return true;
}

void PreviewWindow::save()
{
    const QString pdf = QStringLiteral("Adobe Acrobat PDF (*.pdf)");
    const QString qrp = QStringLiteral("Печатная форма (QRP) (*.QRP)");
    const QString filter = defaultSave_ == SaveType::Pdf ? pdf + QStringLiteral(";;") + qrp
                                                         : qrp + QStringLiteral(";;") + pdf;
    QString path = vlt::dlg::chooseSaveFile(QStringLiteral("Сохранить"), QString(), filter);
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    SaveType type = defaultSave_;
    if (suffix == QLatin1String("pdf"))
        type = SaveType::Pdf;
    else if (suffix == QLatin1String("qrp"))
        type = SaveType::Qrp;
    else
        path += type == SaveType::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".QRP");
    const bool ok = type == SaveType::Pdf ? savePdf(path) : saveQrp(path);
    if (!ok)
        vlt::dlg::error(QStringLiteral("Не удалось сохранить файл %1").arg(path));
}

bool PreviewWindow::savePdf(const QString& path)
{
    return writePdf(report_, path);
}

bool PreviewWindow::saveQrp(const QString& path)
{
    return vlt::report::saveQrp(report_, path);
}

void PreviewWindow::done(int result)
{
    const bool wasShown = isVisible();
    QDialog::done(result);
    if (wasShown && closedHook())
        closedHook()();
}

bool printOn(const Prepared& report, QPrinter& printer)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const double dpmm = printer.resolution() / 25.4;
    // In full-page mode the paper's corner is the origin; otherwise it lies at minus the
    // printable area's offset.
    const QPointF corner = printer.paperRect(QPrinter::DevicePixel).topLeft();
    bool ok = true;
    for (size_t i = 0; i < report.pages.size() && ok; ++i) {
        if (i > 0)
            ok = printer.newPage();
        if (ok)
            paintPage(p, report.pages[i], dpmm, corner);
    }
    if (!ok)
        printer.abort();
    const bool ended = p.end();
    return ok && ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

bool writePdf(const Prepared& report, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setTitle(report.title);
    pdf.setCreator(QStringLiteral("VLT"));
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                  report.sheetMm.width() > report.sheetMm.height() ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    const double dpmm = pdf.resolution() / 25.4;
    bool ok = true;
    for (size_t i = 0; i < report.pages.size() && ok; ++i) {
        if (i > 0)
            ok = pdf.newPage();
        if (ok)
            paintPage(p, report.pages[i], dpmm);
    }
    return p.end() && ok;
}

void preview(Prepared prepared, SaveType defaultSave)
{
    PreviewWindow w(std::move(prepared), defaultSave);
    if (runner()) {
        runner()(w);
        return;
    }
    w.setModal(true);
    w.exec();
}

void preview(Report& report, SaveType defaultSave)
{
    preview(prepare(report), defaultSave);
}

void preview(Composite& composite, SaveType defaultSave)
{
    preview(prepare(composite), defaultSave);
}

void setPreviewRunner(PreviewRunner r)
{
    runner() = std::move(r);
}

void setPreviewClosedHook(std::function<void()> hook)
{
    closedHook() = std::move(hook);
}

void setPrinterSetup(PrinterSetup setup)
{
    printerSetup() = std::move(setup);
}

} // namespace vlt::report
