#pragma once
// The factor edits of the KASKO calculation page, written once: the edit's object name, the
// contract column it is saved in, its caption and hint on the page, its place in the
// product P and whether the credit term, the last-year tariff and "Тотальное КАСКО" set it
// to "1". The page, the calculation, the save, the reopening and New calculation read it.
#include <QList>

namespace vlt::calc::kasko {

struct Factor {
    const char* edit;
    const char* column;
    const char* caption;      // in the calculation's messages ("Ксс")
    const char* hint;         // the edit's tool tip; null for the manual ones
    int product = 0;          // its place among the factors multiplied into P, 0 none
    bool toOne = false;       // set to "1" with P's factors (Кх, Кс, Кф besides)
    bool manual = false;      // typed by the user beside its box (Кпр, Ккс, Ккв)
    const char* label = nullptr;     // the page's caption when it differs from caption
    const char* labelName = nullptr; // the caption's object name when the page names it
};

// GroupBox3's factors in the page's order, then the manual ones.
const QList<Factor>& factors();

} // namespace vlt::calc::kasko
