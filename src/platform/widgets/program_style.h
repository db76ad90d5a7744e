#pragma once
// The program's style: the platform's own, with the frames of group boxes and the panels of
// line edits kept once drawn. Fusion draws a group box frame by stretching a picture over the
// whole box and a line edit's panel as antialiased rounded rectangles, many times slower than
// copying the result; a form page turning read-only (after a save) repaints every box and
// edit on it although mostly their texts change colour. A piece of a given size, state,
// colours and font is drawn by the platform's style once and copied afterwards; states that
// do not change the platform's group box frame (found by drawing it) share one copy.
// A group box asks for the places of its frame, title and check box several times a paint,
// each a measure of its title's text: they are kept by everything they are computed from.
#include <QCache>
#include <QFont>
#include <QHash>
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
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc, const QWidget* w) const override;

    // Everything the place of a group box's part is computed from.
    struct GroupBoxPart {
        SubControl part;
        QRect rect;
        SubControls parts;
        uint features;
        uint alignment;
        int lineWidth;
        int midLineWidth;
        Qt::LayoutDirection direction;
        int dpi;
        QFont font;
        QString text;
        bool operator==(const GroupBoxPart&) const = default;
    };
    friend size_t qHash(const GroupBoxPart& k, size_t seed);

private:
    // The states the base style draws a group box frame differently in; the others share one copy.
    State drawnApart() const;
    mutable std::optional<State> drawnApart_;
    // The pieces of a page or two in both states (a large form page holds about 3 MB of
    // boxes); a cache of its own, so that they do not push the base style's own pieces out of
    // QPixmapCache. Cost in kilobytes.
    mutable QCache<QString, QPixmap> pieces_{8 * 1024};
    mutable QHash<GroupBoxPart, QRect> groupBoxRects_;
};

// Sets the program's style over the platform's default one; windows made later use it.
void installProgramStyle(QApplication& app);

} // namespace vlt::widgets
