#include "rules/printing/form_offsets.h"

namespace vlt::printing {

FormOffsets& formOffsets()
{
    static FormOffsets offsets;
    return offsets;
}

} // namespace vlt::printing
