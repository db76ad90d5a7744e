#include "calc/frame/tab_flags.h"

#include "calc/frame/product_unit.h"

namespace vlt::calc::tabflags {

Flags programFlags()
{
    return Flags{::PrRas, ::PrIns, ::PrSave, ::PrOpen, ::PrEdit, ::PrProlVZR, ::PrStoimTS};
}

void premiumComputed(int tab, bool premium, Flags f)
{
    if (premium)
        f.PrRas[tab] = true;
    else if (facts(tab).noPremiumStopsPrinting)
        f.PrRas[tab] = false;
}

void liveRowInserted(int tab, Flags f) { f.PrIns[tab] = true; }

void cargoShown(Flags f) { f.PrOpen[OSAGO] = true; }

void savedAsNew(int tab, Flags f)
{
    f.PrSave[tab] = true;
    f.PrOpen[tab] = true;
}

void savedChange(int tab, Flags f)
{
    f.PrOpen[tab] = true;
    f.PrEdit[tab] = false;
}

LiveRow newCalculationLiveRow(int tab, bool numberEmpty, Flags f)
{
    if (facts(tab).contractTable.isEmpty())
        return LiveRow::Release; // no table: the flag only
    if (facts(tab).newCalculationCancelsUnnumbered && numberEmpty && f.PrIns[tab])
        return LiveRow::Cancel;
    return f.PrSave[tab] ? LiveRow::Release : LiveRow::Keep;
}

LiveRow newCalculation(int tab, bool numberEmpty, Flags f)
{
    const LiveRow row = newCalculationLiveRow(tab, numberEmpty, f);
    if (row != LiveRow::Keep)
        f.PrIns[tab] = false;
    f.PrRas[tab] = false;
    f.PrSave[tab] = false;
    f.PrOpen[tab] = false;
    f.PrEdit[tab] = false;
    if (tab == VZR)
        f.PrProlVZR = false;
    if (tab == KASKO)
        f.PrStoimTS = false;
    return row;
}

void change(int tab, Flags f)
{
    f.PrRas[tab] = true;
    f.PrOpen[tab] = false;
    f.PrEdit[tab] = true;
    if (tab == VZR)
        f.PrProlVZR = false;
}

void journalChange(int tab, Flags f) { change(tab, f); }

void journalOpen(int tab, Flags f)
{
    f.PrRas[tab] = true;
    f.PrOpen[tab] = true;
    f.PrEdit[tab] = false;
}

void journalOnBasis(int tab, Flags f)
{
    f.PrRas[tab] = true;
    f.PrIns[tab] = true;
    f.PrSave[tab] = false;
    f.PrOpen[tab] = false;
    if (tab == VZR)
        f.PrProlVZR = true;
}

} // namespace vlt::calc::tabflags
