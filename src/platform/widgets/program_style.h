#pragma once
// The program's style: the platform's own, with the frames of group boxes kept once drawn.
// Fusion draws a group box frame by stretching a picture over the whole box, several times
// slower than copying the result; a form page turning read-only (after a save) repaints every
// box on it although only their titles change. A frame of a given size, state, palette and
// font is drawn by the platform's style once and copied afterwards; states that do not change
// the platform's frame (found by drawing it) share one copy.
#include <QCache>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

#include <optional>

class QApplication;

namespace vlt::widgets {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ProgramStyle(QStyle* base);
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override;

private:
    // The states the base style draws a frame differently in; the others share one copy.
    State drawnApart() const;
    mutable std::optional<State> drawnApart_;
    // The frames of a page or two in both states (a large form page holds about 3 MB of
    // boxes); a cache of its own, so that the frames do not push the base style's own pieces
    // out of QPixmapCache. Cost in kilobytes.
    mutable QCache<QString, QPixmap> frames_{8 * 1024};
};

// Sets the program's style over the platform's default one; windows made later use it.
void installProgramStyle(QApplication& app);

} // namespace vlt::widgets
