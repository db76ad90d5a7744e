#pragma once
// The premium receipts tab's field table.
#include "calc/frame/field_table.h"

namespace vlt::calc {

const fields::Table& receiptFields();

} // namespace vlt::calc
