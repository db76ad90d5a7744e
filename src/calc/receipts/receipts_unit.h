#pragma once
// The premium receipts tab as a product unit: a receipt of its own, for a contract written
// elsewhere.
#include "calc/frame/product_unit.h"

namespace vlt::calc {

const ProductFacts& receiptsFacts();
ProductUnit* makeReceiptsUnit(TForm1* form);

} // namespace vlt::calc
