#pragma once
// Linear barcodes through libzint, drawn as vector bars (so a PDF or a printer gets sharp
// edges at any size).
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace vlt::report {

// The bars of a Code 128 symbol of the digits in module units (x from 0 to width), code set
// C where the digits allow; empty when the text cannot be encoded or is empty.
//
// A GS1-128 symbol would carry FNC1 first; the installed libzint encodes FNC1 only after an
// application identifier, which these numbers do not have, so the symbol is plain Code 128
// of the same digits.
struct Bars {
    std::vector<QRectF> bars; // x, width in modules; y and height as fractions of the bar height
    double widthModules = 0;
    bool empty() const { return bars.empty(); }
};
Bars code128(const QString& digits);

// Draws the symbol scaled into the rectangle with the digits under the bars in the font;
// draws nothing for empty digits.
void drawBarcode(QPainter& painter, const QRectF& rect, const QString& digits, const QFont& font,
                 const QColor& colour);

} // namespace vlt::report
