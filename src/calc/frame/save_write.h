#pragma once
// Writing the current tab's contract once its save checks have passed.

class TForm1;

namespace vlt::save {

// Writes the current tab's contract (new or change) in one transaction: the contract row,
// its persons, its premium receipt and its used blank together or not at all.
// Throws vlt::Error with nothing written (a value that does not convert, a text too long
// for its column, a number or blank taken meanwhile by another workstation).
// On success shows the success messages, updates the tab's flags and runs TabControl.
// Called by TForm1::Image2Click once the tab's checks pass.
void writeCurrentTab(TForm1* form);

} // namespace vlt::save
