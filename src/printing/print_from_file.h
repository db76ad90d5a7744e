#pragma once
// Re-printing a saved report file ("Печать" > "Из файла...", Ctrl+F): the pages of a .QRP
// that a preview of the program saved are shown again in the preview, from which the user
// prints.
#include "platform/report/report.h"
#include "app/window_base.h"

// The print-from-file form: it only holds the empty report whose page store takes the file's
// pages; it is never shown itself.
class TFPrint : public TVltWindow {
    Q_OBJECT
public:
    explicit TFPrint(QWidget* parent = nullptr);

    vlt::report::Report QuickRep1;
    // Loads the file's pages into the report's page store and previews them; a file that is
    // not a saved report is an error naming it.
    void previewFile(const QString& path);
};

namespace vlt::printing {

// The filter of OpenDialog1.
inline const QString kQrpFilter = QStringLiteral("Печатная форма (QRP) (*.QRP *.qrp)");

// Asks for the file (cancel changes nothing) and previews it.
void M_FileClick();

} // namespace vlt::printing
