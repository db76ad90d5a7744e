#pragma once
// The per-product state of the main window: one flag per product tab in each family, read
// by every window. Index = tab of PageControl1 (0 KASKO, 1 cargo, 2 DAGO, 3 VZR, 4 NS,
// 5 AVIA, 6 RJD, 7 premium receipts); the product code stored in the database is index + 1.

namespace vlt::calc {

enum Product { KASKO = 0, OSAGO = 1, DAGO = 2, VZR = 3, NS = 4, AVIA = 5, RJD = 6, Vzn = 7 };
constexpr int kProducts = 8;
constexpr int productCode(int tab) { return tab + 1; }

struct ProductFlags {
    bool KASKO = false, OSAGO = false, DAGO = false, VZR = false;
    bool NS = false, AVIA = false, RJD = false, Vzn = false;
    bool& operator[](int tab);
    bool operator[](int tab) const { return const_cast<ProductFlags&>(*this)[tab]; }
    void clearAll() { *this = ProductFlags(); }
};

} // namespace vlt::calc

// PrRas: a premium is on the tab (printing enabled). PrIns: the tab has put a fresh row of its
// table into insert state. PrSave: saved as a new row since the last new calculation.
// PrOpen: a saved contract is shown read-only. PrEdit: a saved contract is being changed.
extern vlt::calc::ProductFlags PrRas;
extern vlt::calc::ProductFlags PrIns;
extern vlt::calc::ProductFlags PrSave;
extern vlt::calc::ProductFlags PrOpen;
extern vlt::calc::ProductFlags PrEdit;
// The VZR contract was entered on the basis of a saved one.
extern bool PrProlVZR;
// A KASKO vehicle value has been entered.
extern bool PrStoimTS;
