#pragma once
// Values the print handlers read off the tabs: an amount control's text as money (a text that
// is not a number ends the command with the conversion error), and the subdivision row.
#include "platform/text.h"

#include <QString>

namespace vlt::data { class Dataset; }

namespace vlt::printing {

text::Money amountOf(const QString& shown);
// ADOQueryNastroyki opened: the settings joined with the user's subdivision.
vlt::data::Dataset* subdivisionRow();
// A text column of the subdivision row, "" when there is no row.
QString subdivisionText(const char* column);
// The settings row (ADOTableNastroyki) opened.
vlt::data::Dataset* settingsRow();

} // namespace vlt::printing
