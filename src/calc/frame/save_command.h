#pragma once
// The save command's look at the database (TForm1::Image2Click is in save_command.cpp).
#include "calc/frame/save_checks.h"

#include <QString>

class TForm1;

namespace vlt::save {

// Whether another not-deleted row of the tab's table carries this series and number, the
// case of letters aside; ownKod (the key of the contract being changed, 0 for a new one)
// does not count. Runs on the data module's scratch query.
bool duplicateFound(int tab, const QString& series, const QString& number, qlonglong ownKod);

// The office settings, the clock, the time server's answer, the tab's flags and the
// duplicate answer of the tab.
Context context(TForm1* form, int tab);

// The controls of each tab as its checks read them.
KaskoSnapshot kaskoSnapshot(TForm1* form);
DagoSnapshot dagoSnapshot(TForm1* form);
VzrSnapshot vzrSnapshot(TForm1* form);
NsSnapshot nsSnapshot(TForm1* form);
TravelAccidentSnapshot aviaSnapshot(TForm1* form);
TravelAccidentSnapshot rjdSnapshot(TForm1* form);
VznSnapshot vznSnapshot(TForm1* form);

} // namespace vlt::save
