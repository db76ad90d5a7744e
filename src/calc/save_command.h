#pragma once
// The save command's look at the database (TForm1::Image2Click is in save_command.cpp).
#include <QString>

namespace vlt::save {

// Whether another not-deleted row of the tab's table carries this series and number, the
// case of letters aside; ownKod (the key of the contract being changed, 0 for a new one)
// does not count. Runs on the data module's scratch query.
bool duplicateFound(int tab, const QString& series, const QString& number, qlonglong ownKod);

} // namespace vlt::save
