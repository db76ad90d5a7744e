#pragma once
// M_KvClick: the premium receipt of the saved contract on the current tab, or of the receipt
// entered on the receipts tab. The checks come in their order; the form follows the tab,
// the branch and the settings; the preview opens at the settings' top offset.
class TForm1;

namespace vlt::printing {

void M_KvClick(TForm1* form);

// Makes M_KvClick the handler of the receipt document (for the program's main window).
void wireReceipts();

} // namespace vlt::printing
