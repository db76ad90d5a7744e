#pragma once
// The moves of the per-product flags (tab_state.h), one function per event of a tab's
// contract. Every window that changes a tab's contract state calls these instead of setting
// the flags by hand, so that the flags of a product always move together.
//
//   vlt::calc::tabflags::savedAsNew(vlt::calc::DAGO);        // on the program's flags
//   vlt::calc::tabflags::savedAsNew(vlt::calc::DAGO, mine);  // on a set of one's own
#include "calc/frame/tab_state.h"

namespace vlt::calc::tabflags {

// The flags an event works on; by default the program's own.
struct Flags {
    ProductFlags& PrRas;
    ProductFlags& PrIns;
    ProductFlags& PrSave;
    ProductFlags& PrOpen;
    ProductFlags& PrEdit;
    bool& PrProlVZR;
    bool& PrStoimTS;
};
Flags programFlags();

// The premium computation of a tab ended. A premium sets PrRas; the VZR, AVIA, RJD and
// receipts computations also clear it when none results, the others leave it.
void premiumComputed(int tab, bool premium, Flags f = programFlags());

// The frame put a fresh row of the tab's table into insert state (its live row).
void liveRowInserted(int tab, Flags f = programFlags());

// The frame showed the cargo tab: it is always shown like a saved contract.
void cargoShown(Flags f = programFlags());

// A new contract was saved: it is shown read-only from now on.
void savedAsNew(int tab, Flags f = programFlags());

// A change of a saved contract was saved.
void savedChange(int tab, Flags f = programFlags());

// What New calculation does with the tab's live row.
enum class LiveRow {
    Keep,    // the unsaved row stays in insert state and is reused
    Cancel,  // KASKO: the unsaved row without a number is dropped
    Release, // the row was saved as new: the next frame call inserts a fresh one
};
// The live-row decision of New calculation, from the state before it runs.
LiveRow newCalculationLiveRow(int tab, bool numberEmpty, Flags f = programFlags());
// New calculation: applies that decision to PrIns and clears the tab's other flags (VZR
// also PrProlVZR, KASKO also PrStoimTS). Returns the decision, for the caller to carry out
// on the table.
LiveRow newCalculation(int tab, bool numberEmpty, Flags f = programFlags());

// Change of the saved contract shown (the change command, or the journal's change).
void change(int tab, Flags f = programFlags());
void journalChange(int tab, Flags f = programFlags());

// The journal showed a saved contract read-only.
void journalOpen(int tab, Flags f = programFlags());

// The journal entered a new contract on the basis of a saved one, into a row it appended.
void journalOnBasis(int tab, Flags f = programFlags());

} // namespace vlt::calc::tabflags
