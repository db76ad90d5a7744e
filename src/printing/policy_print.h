#pragma once
// M_PClick: the policy of the current tab. The checks that every policy passes come first
// (party, number, saved unchanged), then the printer of the tab's product runs. Each
// product's forms install their printer here.
#include <functional>

namespace vlt::data { class Dataset; }

namespace vlt::printing {

// The printer of one tab's policy (tab index as the page control numbers the products);
// nullptr removes it, and the policy then says it is not built yet. It runs after the shared
// checks passed and opens the tab's print query itself (openPolicyQuery), so that a check of
// its own may come first.
void setPolicyPrinter(int tab, std::function<void()> print);

// The tab's print query (ADOQueryKASKO ... ADOQueryRJD) opened on the Kod of the contract
// table's current row; a contract that is not found is an error.
vlt::data::Dataset* openPolicyQuery(int tab);
// The tab's contract table (DogovorKASKO ... DogovorRJD).
vlt::data::Dataset* contractTable(int tab);

// The menu item's and the panel link's handler.
void M_PClick();

// Makes M_PClick the handler of the policy document and installs the policy printers of
// this folder; once.
void installPolicyPrinting();

} // namespace vlt::printing
