#pragma once
// Change mode of a saved contract shown on its tab, shared by the tab's change command and
// the journal's: the tab's row goes into edit state and its issue date to today.
#include "rules/registries/journal_rules.h"

#include <QString>

class TForm1;

namespace vlt::calc {

using vlt::rules::journal::kChangeQuestion;

// The row of the tab (when it has one and stands on a saved row) into edit, then the issue
// date := today; on the receipts tab the issue time follows the office setting. The flags
// and the frame are the caller's.
void changeSavedContract(TForm1* form, int tab);

} // namespace vlt::calc
