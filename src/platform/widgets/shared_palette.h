#pragma once
// A palette the style can recognise again. The style keeps the drawn faces of some controls
// (closed combos among them) in a pixmap cache keyed by the palette's cache key, and every
// QWidget::setPalette makes a new key even for colours the control had before: an input whose
// required mark goes pink, then green, then pink again is drawn from scratch every time.
// Painting with the shared copy of an equal palette keeps one key per set of colours.
#include <QPalette>

namespace vlt::widgets {

// A copy of an earlier palette with the same brushes (its cache key), or this one, kept for
// next time; the colour group to draw with is the given palette's.
QPalette sharedPalette(const QPalette& p);

} // namespace vlt::widgets
