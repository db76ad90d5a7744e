#pragma once
// The report forms' own handlers as tables: which forms recolour their inverse headings for
// toner saving, the colours of each mode, and which upload request a printed form raises.
// Forms are named by their variable (FSpbKP for the form class TFSpbKP).
#include <QString>

namespace vlt::printing {

// The tag of the items that toner saving recolours; matched exactly.
inline const QString kTonerHint = QStringLiteral("EcTon");

enum class TonerItems { None, Labels, LabelsAndMemos };
// The items a form's page-header handler recolours; None for forms without the handler.
TonerItems tonerItems(const QString& form);

struct TonerColours {
    unsigned background = 0; // 0xRRGGBB
    unsigned text = 0;
    bool operator==(const TonerColours&) const = default;
};
// Saving on: black on silver; off: white on black.
TonerColours tonerColours(bool saving);

enum class UploadRequest { None, Kasko, Vzr, Vznos };
// The request a form's after-print handler raises for the user's subdivision and the
// "send every issued contract" setting.
UploadRequest uploadRequestAfterPrint(const QString& form, int filial, bool sendEveryContract);

} // namespace vlt::printing
