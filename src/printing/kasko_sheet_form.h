#pragma once
// The KASKO calculation sheet FSpbKR ("Расчет КАСКО"): how the premium of the tab was
// obtained, with the programme table whose rows follow the branch. Never previewed alone:
// the offer and the application put it last in their composites.
#include "platform/report/report.h"
#include "printing/kasko_form_parts.h"
#include "rules/printing/kasko_sheet.h"

#include <QMap>

class TForm1;

namespace vlt::printing {

// The tab's texts the sheet copies as they stand, beside what the rules decide.
struct SheetFill {
    kaskoforms::HeaderTexts header;
    QString brandModel, year, tariffGroup, antiTheftGroup, kbm;
    QMap<QString, QString> factors; // factor edits by object name, LabelB under "LabelB"
    SheetInput input;
};

// The form, created once and refilled by every print.
vlt::report::Report& FSpbKR();
void fillSheet(vlt::report::Report& r, const SheetFill& f);

// Fills FSpbKR from the KASKO tab; the caller previews it.
void PrintRasKASKO(TForm1* form);

} // namespace vlt::printing
