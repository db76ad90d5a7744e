#pragma once
// The KASKO tab as a product unit: its two pages (calculation, data), its drivers and the
// frame's page routine.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& kaskoFacts();
ProductUnit* makeKaskoUnit(TForm1* form);

} // namespace vlt::calc
