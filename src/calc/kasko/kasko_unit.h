#pragma once
// The KASKO tab as a product unit: its two pages (calculation, data), its drivers and the
// frame's page routine.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& kaskoFacts();
ProductUnit* makeKaskoUnit(TForm1* form);

// Both pages laid out for the user's branch (kasko_branch.cpp).
void applyKaskoBranch(TForm1* form, const vlt::shell::branch::Layout& layout);

} // namespace vlt::calc
