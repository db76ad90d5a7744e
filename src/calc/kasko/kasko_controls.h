#pragma once
// Small readers shared by the KASKO tab's handlers: the branch of the settings, the current
// row of a table, the key of a look-up, and how a rule's box change is applied.
#include "rules/kasko/kasko_drivers.h"
#include "rules/kasko/kasko_vehicle.h"

#include <QString>
#include <optional>

class QCheckBox;
class QWidget;

namespace vlt::data { class Dataset; }
namespace vlt::widgets { class DBLookupCombo; }

namespace vlt::calc::kasko::ui {

// The branch is read afresh at every test: the settings may have changed since the layout.
Branch currentBranch();
QString currentBranchCode();
// Nastroyki.Filial, the user's subdivision; 0 when unknown.
int currentFilial();

bool hasRow(vlt::data::Dataset* ds);
// Fields of the current row; empty, 0 or false without a row.
QString text(vlt::data::Dataset* ds, const char* field);
double real(vlt::data::Dataset* ds, const char* field);
int integer(vlt::data::Dataset* ds, const char* field);
bool flag(vlt::data::Dataset* ds, const char* field);

// The look-up's key as an integer; none when no key (or not a number) is chosen.
std::optional<int> keyOf(const vlt::widgets::DBLookupCombo* c);
inline int keyOr(const vlt::widgets::DBLookupCombo* c, int none) { return keyOf(c).value_or(none); }

// The first Age (byAge) or Staz band row of the branch that the years reach, lowest PerF
// first, through the scratch query ADOQueryFran; none when the branch has no such row.
std::optional<DeductibleBand> driverDeductibleBand(bool byAge, int years);

// Ticking or unticking from code runs the box's handler, as the cascades expect.
void apply(QCheckBox* box, const BoxChange& change);

} // namespace vlt::calc::kasko::ui
