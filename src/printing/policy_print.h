#pragma once
// M_PClick: the policy of the current tab. The checks that every policy passes come first,
// then the form of the tab's product prints. Each product's forms install their printer here.
#include <functional>

namespace vlt::printing {

// The printer of one tab's policy (tab index as the page control numbers the products);
// nullptr removes it, and the policy then says it is not built yet.
void setPolicyPrinter(int tab, std::function<void()> print);

// The menu item's and the panel link's handler.
void M_PClick();

// Makes M_PClick the handler of the policy document; once.
void installPolicyPrinting();

} // namespace vlt::printing
