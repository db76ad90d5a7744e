#pragma once
// What the print panel offers on each product tab when it opens: the captions and states of
// its application and policy links, and which other links are enabled.
#include <QString>
#include <QStringList>

namespace vlt::printing {

struct PanelLayout {
    QString label69;          // application link caption
    bool label69Enabled = false;
    QString label67;          // policy link caption
    bool label67Enabled = false;
    QStringList otherEnabled; // links other than these two and "Отмена" that are enabled
    bool operator==(const PanelLayout&) const = default;
};

// By the index of the product tab (0 KASKO ... 7 receipts); the cargo tab and unknown
// indexes offer nothing but "Отмена".
PanelLayout panelLayout(int tab);

} // namespace vlt::printing
