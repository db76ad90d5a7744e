#pragma once
// The NS tab's field table.
#include "calc/frame/field_table.h"

namespace vlt::calc {

const fields::Table& nsFields();

} // namespace vlt::calc
