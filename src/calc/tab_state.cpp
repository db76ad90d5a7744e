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
    case KASKO: return KASKO;
    case OSAGO: return OSAGO;
    case DAGO: return DAGO;
    case VZR: return VZR;
    case NS: return NS;
    case AVIA: return AVIA;
    case RJD: return RJD;
    default: return Vzn;
    }
}

} // namespace vlt::calc
