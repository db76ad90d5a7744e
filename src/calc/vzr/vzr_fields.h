#pragma once
// The VZR tab's field table.
#include "calc/frame/field_table.h"

namespace vlt::calc {

const fields::Table& vzrFields();

} // namespace vlt::calc
