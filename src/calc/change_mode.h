#pragma once
// Change mode of a saved contract shown on its tab, shared by the tab's change command and
// the journal's: the tab's row goes into edit state and its issue date to today.
#include <QString>

class TForm1;

namespace vlt::calc {

inline const QString kChangeQuestion = QStringLiteral(
    "Внимание! При изменении договора, будет изменена дата выдачи полиса (квитанции) на текущую дату.\nПродолжить?");

// The row of the tab (when it has one and stands on a saved row) into edit, then the issue
// date := today; on the receipts tab the issue time follows the office setting. The flags
// and the frame are the caller's.
void changeSavedContract(TForm1* form, int tab);

} // namespace vlt::calc
