#include "calc/tab_state.h"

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
    switch (tab) {
    case Product::KASKO: return KASKO;
    case Product::OSAGO: return OSAGO;
    case Product::DAGO: return DAGO;
    case Product::VZR: return VZR;
    case Product::NS: return NS;
    case Product::AVIA: return AVIA;
    case Product::RJD: return RJD;
    default: return Vzn;
    }
}

} // namespace vlt::calc
