#pragma once
// The help menu's documents and context help, and the openers of the data and settings
// windows that the shell owns.
#include <QString>

class TForm1;

namespace vlt::shellwin {

// The document to open for a file of the help menu (relative to the program folder): the file
// itself, or the newer office format of the same name (KASKOSpb.docx for KASKOSpb.doc); empty
// when neither exists.
QString documentPath(const QString& programFolder, const QString& file);

// Opens a document of the program folder with the desktop's program, or shows `missing` when
// it is not there.
void openProgramDocument(const QString& file, const QString& missing);

// Opens the document of a help-menu item, or shows its message when it is missing. False when
// the item is not a document item.
bool openDocument(const QString& item);

// Connects the help menu, the greeting, and the data and blanks windows. Connecting twice
// changes nothing.
void wireMenus(TForm1* form);

} // namespace vlt::shellwin
