#pragma once
// The travel policy of the VZR tab (the policy dispatch's tab 3): the group list question,
// the blank by subdivision, number and settings, the fill from the tab and the print query,
// the preview, and the declarations page after three of the blanks.
class TForm1;

namespace vlt::printing {

void printVzrPolicy(TForm1* form);

// Installs it as the policy printer of the VZR tab (for the program's main window).
void wireVzrPolicy();

} // namespace vlt::printing
