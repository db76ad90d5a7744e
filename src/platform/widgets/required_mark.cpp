#include "platform/widgets/required_mark.h"

namespace vlt::widgets {

QRgb colorOf(RequiredMark m)
{
    switch (m) {
    case RequiredMark::Green: return qRgb(234, 255, 235);
    case RequiredMark::Pink: return qRgb(255, 234, 235);
    case RequiredMark::White: break;
    }
    return qRgb(255, 255, 255);
}

} // namespace vlt::widgets
