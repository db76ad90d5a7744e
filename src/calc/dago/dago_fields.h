#pragma once
// The DAGO tab's field table.
#include "calc/frame/field_table.h"

namespace vlt::calc {

const fields::Table& dagoFields();

} // namespace vlt::calc
