#pragma once
// The VZR tab as a product unit: travel medical cover for the travellers of its grid.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& vzrFacts();
ProductUnit* makeVzrUnit(TForm1* form);

} // namespace vlt::calc
