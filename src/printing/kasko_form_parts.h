#pragma once
// Pieces the KASKO report forms share: the insurer's page header, the inverse captions that
// toner saving recolours, framed cells, and showing a form with the sheet after it (one
// composite preview, or one preview per form when the setting asks for separate windows).
#include "platform/report/report.h"

#include <QString>
#include <vector>

namespace vlt::printing::kaskoforms {

using vlt::report::Item;
using vlt::report::Report;

// The page header's items over widthMm: logo, insurer, subdivision's name, address and
// telephone, web site, version line (names Logo, HeadInsurer, HeadNameO, HeadAdressO,
// HeadTelO, HeadWeb, HeadVersion); its height.
std::vector<Item> headerItems(double widthMm);
constexpr double kHeaderHeightMm = 27;

struct HeaderTexts {
    QString insurer, name, address, phone, web, version;
};
// The subdivision's texts and the insurer's settings; the version line is "Версия БД: " +
// version + middle + "   Дата печати: " + today.
HeaderTexts currentHeader(const QString& middle = {});
// A fictional subdivision of the branch, for the rendered samples.
HeaderTexts sampleHeader(const QString& branch);
void setHeader(Report& r, const HeaderTexts& h);

// A caption printed white on black, marked for toner saving.
Item inverse(const QString& name, QRectF mm, const QString& text, double pt = 8, vlt::report::Align align = vlt::report::Align::Left);
// A text cell with a box frame.
Item cell(const QString& name, QRectF mm, const QString& text, double pt = 8, vlt::report::Align align = vlt::report::Align::Left,
          bool bold = false);
// A memo with a box frame.
Item boxMemo(const QString& name, QRectF mm, const QString& text, double pt = 8);

// The subdivision's branch code and Nastroyki's flags as the forms read them.
QString branch();
int subdivision();
bool separateWindows(); // Nastroyki.Red

// Previews two forms in one composite "Печать" or, with Red, one after the other.
void previewPages(Report& first, Report& second);

} // namespace vlt::printing::kaskoforms
