#pragma once
// The cargo tab as a product unit: shown like a saved contract, it keeps no row, prints
// nothing and colours nothing.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& cargoFacts();
ProductUnit* makeCargoUnit(TForm1* form);

} // namespace vlt::calc
