#include "calc/frame/tab_state.h"

vlt::calc::ProductFlags PrRas;
vlt::calc::ProductFlags PrIns;
vlt::calc::ProductFlags PrSave;
vlt::calc::ProductFlags PrOpen;
vlt::calc::ProductFlags PrEdit;
bool PrProlVZR = false;
bool PrStoimTS = false;

namespace vlt::calc {

bool& ProductFlags::operator[](int tab)
{
    // By tab index; anything else is the receipts tab's, as the last.
    static constexpr bool ProductFlags::* kByTab[kProducts] = {
        &ProductFlags::KASKO, &ProductFlags::OSAGO, &ProductFlags::DAGO, &ProductFlags::VZR,
        &ProductFlags::NS,    &ProductFlags::AVIA,  &ProductFlags::RJD,  &ProductFlags::Vzn};
    return this->*kByTab[tab >= 0 && tab < kProducts ? tab : kProducts - 1];
}

} // namespace vlt::calc
