#pragma once
// The pick of the counterparty list: the current Kontragent row goes into the contract being
// entered, in the role KontrSelMode, after the checks of that role, tab and counterparty
// type. The key is written through the tab's look-up into the live row, which stays unposted.

namespace vlt::registries {

// Runs the pick of the current counterparty. False when it was refused (its message shown,
// nothing written, the role kept for another attempt); true when the window is to close.
bool pickCurrentCounterparty();

// The required-field colouring of a product tab after a pick (the cargo tab has none).
void colourTabAfterPick(int tab);

} // namespace vlt::registries
