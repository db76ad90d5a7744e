#pragma once
// The help menu's documents and context help, and the openers of the data and settings
// windows that the shell owns. The program folder's documents open through app/help.h.
#include <QString>

class TForm1;

namespace vlt::shellwin {

// Opens the document of a help-menu item, or shows its message when it is missing. False when
// the item is not a document item.
bool openDocument(const QString& item);

// Connects the help menu, the greeting, and the data and blanks windows. Connecting twice
// changes nothing.
void wireMenus(TForm1* form);

} // namespace vlt::shellwin
