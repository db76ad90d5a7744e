#include "printing/print_from_file.h"

#include "platform/dialogs.h"
#include "platform/report/preview.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QLabel>
#include <QVBoxLayout>

TFPrint::TFPrint(QWidget* parent) : TVltWindow(QStringLiteral("FPrint"), QStringLiteral("Печать из файла"), parent)
{
    setWindowFlag(Qt::Tool, true);
    QuickRep1.name = QStringLiteral("FPrint");
    QuickRep1.title = QStringLiteral("Печать из файла");
    QuickRep1.margins = {5, 10, 15, 15};
    QuickRep1.bands = {vlt::report::Band{.kind = vlt::report::BandKind::Summary, .name = QStringLiteral("SummaryBand1"), .heightMm = 0}};
    auto* v = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Форма печати сохраненных отчетов (QRP)."), this);
    note->setObjectName(QStringLiteral("QuickRep1"));
    v->addWidget(note);
}

void TFPrint::previewFile(const QString& path)
{
    vlt::report::Prepared prepared = vlt::report::prepare(QuickRep1);
    prepared.pages = vlt::report::loadQrp(path).pages;
    vlt::report::rememberPrepared(prepared);
    vlt::report::preview(std::move(prepared), vlt::report::SaveType::Qrp);
}

namespace vlt::printing {

void M_FileClick()
{
    const QString path = vlt::dlg::chooseOpenFile(QStringLiteral("Открыть"), ProgPath, kQrpFilter);
    if (path.isEmpty())
        return;
    auto* w = static_cast<TFPrint*>(vlt::windows::create(QStringLiteral("FPrint")));
    w->previewFile(path);
}

} // namespace vlt::printing
