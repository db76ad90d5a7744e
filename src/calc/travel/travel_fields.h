#pragma once
// The field table of the passenger's accident cover, AVIA's or RJD's: one tab twice, the
// same columns under each tab's own control names.
#include "calc/frame/field_table.h"

namespace vlt::calc {

// tab is AVIA or RJD.
const fields::Table& travelFields(int tab);

} // namespace vlt::calc
