#pragma once
// The floating print panel: the print picture prepares it for the current tab (captions and
// the documents the tab offers) and shows it; hover colours; "Отмена" hides it. The document
// links themselves are connected by the handlers of their documents.

class TForm1;

namespace vlt::printing {

// Image8Click: captions and enabled links of the current tab, colours back to normal, shown.
void Image8Click(TForm1* form);
// ResButtons: every link back to its normal colours.
void ResButtons(TForm1* form);

// Connects the picture, the hover colours and "Отмена"; once.
void wirePrintPanel(TForm1* form);

} // namespace vlt::printing
