#pragma once
// The АВИА and РЖД tabs as one product unit serving both: accident cover for one passenger
// of one flight or one train journey.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& aviaFacts();
const ProductFacts& rjdFacts();
ProductUnit* makeAviaUnit(TForm1* form);
ProductUnit* makeRjdUnit(TForm1* form);

} // namespace vlt::calc
