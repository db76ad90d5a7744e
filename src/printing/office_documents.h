#pragma once
// The documents made from the Word and Excel templates of the MTD folder, and the rules
// documents opened from there: each handler checks, fills a private copy of its template
// from the KASKO tab and the print query, and leaves it open, unsaved, in the office program.
#include <functional>

class TForm1;

namespace vlt::printing {

// Travel insurance rules (Help menu, the VZR tab's application link).
void PrintPrVZR();
// The application link and items (M_Z, M_U, Label69): on the VZR tab the travel rules.
void M_ZClick(TForm1* form);
// The application (M_Z) of one tab: the KASKO application, the travel rules on the VZR tab;
// nullptr removes it. A tab without one prints nothing.
void setApplicationPrinter(int tab, std::function<void()> print);
// Accident rules extract (menu M_PRFB, panel link Label244).
void M_PRFBClick(TForm1* form);
// Half-price programme agreement (ImageDS50 on PanSkid).
void ImageDS50Click(TForm1* form);
// Changeable sum insured agreement (DSISS on PanSkid; also after the KASKO policy).
void PrintDSISS(TForm1* form);
// KASKO contract (menu M_D, panel link Label190).
void M_DClick(TForm1* form);
// Invoice for the first instalment (panel link Label105).
void M_ScClick(TForm1* form);
// The creditor bank's agreement that the KASKO policy of bank 32 asks for. False when Word
// could not show it or its template is missing (after the message): the policy is then not
// previewed.
bool DopsKASKOMBBR(TForm1* form);

// Connects the handlers to their menu items, panel links and pictures; once.
void wireOfficeDocuments(TForm1* form);

} // namespace vlt::printing
