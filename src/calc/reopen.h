#pragma once
// Bringing a saved contract or premium receipt back onto its product tab: the tab's table
// stands on the saved row, every stored value goes into its control, the persons into their
// grid in their saved order, and the tab's flags say whether it is viewed or changed.
//
//   vlt::calc::reopen::openContract(Form1, kind, kod, Mode::View);
#include <QSet>
#include <QString>
#include <QVariant>

class TForm1;
namespace vlt::data { class Dataset; }

namespace vlt::calc::reopen {

enum class Mode { View, Change };

// kind is VidDS.Kod (tab + 1). A key that names no row leaves the tab showing what it
// showed; the flags and the frame still follow the mode. The cargo kind sets flags only.
void openContract(TForm1* form, int kind, const QVariant& kod, Mode mode);

// The stored values of a contract row (a table's or a query's current row) into the
// controls of the tab, in the copy's order, with the tab's routines between.
void copyRow(TForm1* form, int tab, vlt::data::Dataset* row);
// The same copy but for the columns left out, whose controls keep what the tab showed.
void copyRow(TForm1* form, int tab, vlt::data::Dataset* row, const QSet<QString>& leftOut);

// The copy of each kind, in its order (a tab's unit calls its own).
void kasko(TForm1* form, vlt::data::Dataset* row);
void dago(TForm1* form, vlt::data::Dataset* row);
void vzr(TForm1* form, vlt::data::Dataset* row);
void ns(TForm1* form, vlt::data::Dataset* row);
void passenger(TForm1* form, vlt::data::Dataset* row, bool avia);
void receipt(TForm1* form, vlt::data::Dataset* row);

// The persons of a saved contract (Lica, not marked) into the tab's grid from row 1, in
// their saved order; the grid is emptied first. markHolder: a KASKO driver who is the
// policyholder sets StrahInVod.
void fillPersons(TForm1* form, int kind, const QVariant& kod, bool markHolder);

// The KASKO year-of-manufacture index of a row saved in another year: the list starts at
// the current year, so the saved index moves by the years passed since the issue date.
int yearIndex(int savedIndex, int issueYear, int currentYear);

} // namespace vlt::calc::reopen
