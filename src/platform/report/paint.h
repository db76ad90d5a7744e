#pragma once
// Painting prepared pages: on the preview, a printer, a PDF or an image, all from the same
// page store, with the sheet's corner at a given device point.
#include "platform/report/prepare.h"

#include <QFont>
#include <QImage>
#include <QPointF>

class QPainter;

namespace vlt::report {

// The face a form's font prints in: Arial, Times New Roman and Courier New become their
// metric-compatible Liberation faces; other names stay.
QString printedFamily(const QString& family);
// The font at a pixel size for a painter whose unit is 1/unitsPerMm mm.
QFont qfont(const Font& font, double unitsPerMm);

// Paints one page; device pixels per mm, and where the sheet's top-left corner lies in device
// pixels (a printer's physical offset, a preview's margin).
void paintPage(QPainter& painter, const Page& page, double dotsPerMm, QPointF originPx = {});
// The page as an image of the whole sheet at the resolution, on white.
QImage renderPage(const Prepared& report, int page, double dpi);

} // namespace vlt::report
