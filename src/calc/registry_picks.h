#pragma once
// The tabs' side of the registries: what a pick of the counterparty or vehicle list writes
// into the contract being entered (after the checks of the role, tab and counterparty type),
// what the registry windows read of the contract, and the journal's reopening and entering
// on a basis. The keys go through the tabs' look-ups into their live rows, which stay
// unposted.
class TForm1;

namespace vlt::calc::picks {

// Connects the openers of the counterparty list (the main menu's "Контрагенты", the tool
// bar's picture and caption, the "..." buttons of the tabs) and takes its picks. Called once
// after the main window and FKontrList exist; a second call connects nothing more.
void wireCounterpartyPickers(TForm1* form);
// The same for the vehicle list (the main menu's "Объекты страхования", the frame's "...").
void wireVehiclePickers(TForm1* form);
// Takes the journal's requests: a saved contract onto its tab, a new one on its basis.
void wireJournal(TForm1* form);

// The required-field colouring of a product tab after a pick (the cargo tab has none).
void colourTabAfterPick(int tab);

} // namespace vlt::calc::picks
