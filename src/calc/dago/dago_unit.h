#pragma once
// The DAGO tab as a product unit: extended liability cover for one vehicle.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& dagoFacts();
ProductUnit* makeDagoUnit(TForm1* form);

} // namespace vlt::calc
