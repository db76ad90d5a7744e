#include "platform/widgets/shared_palette.h"

#include <QList>

namespace vlt::widgets {

namespace {
// A window holds a handful of colour sets (plain, marked pink, marked green); the bound only
// keeps a program that sets many palettes from growing the list.
constexpr qsizetype kKept = 32;
} // namespace

QPalette sharedPalette(const QPalette& p)
{
    static QList<QPalette> kept;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i] == p) {
            if (i != 0)
                kept.move(i, 0);
            QPalette shared = kept.first();
            shared.setCurrentColorGroup(p.currentColorGroup());
            return shared;
        }
    }
    kept.prepend(p);
    if (kept.size() > kKept)
        kept.removeLast();
    return p;
}

} // namespace vlt::widgets
