#pragma once
// The KASKO tab's field table, both pages; the factor edits come from the factor table.
#include "calc/frame/field_table.h"

namespace vlt::calc {

const fields::Table& kaskoFields();

} // namespace vlt::calc
