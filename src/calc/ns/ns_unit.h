#pragma once
// The NS tab as a product unit: accident cover for the persons of its grid.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& nsFacts();
ProductUnit* makeNsUnit(TForm1* form);

} // namespace vlt::calc
