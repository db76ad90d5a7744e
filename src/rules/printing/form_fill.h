#pragma once
// What a print handler puts into a report form, as plain data: texts, printed flags and
// heights by item name. The rules of each form return one; the form applies it to its layout,
// which fails loudly on a name the layout lacks.
#include <QString>
#include <utility>
#include <vector>

namespace vlt::printing {

struct FormFill {
    std::vector<std::pair<QString, QString>> texts;
    std::vector<std::pair<QString, bool>> printed;
    std::vector<std::pair<QString, double>> heightsMm;
    std::vector<std::pair<QString, double>> fontPt;

    void set(const QString& item, const QString& text) { texts.emplace_back(item, text); }
    void show(const QString& item, bool on) { printed.emplace_back(item, on); }
    void height(const QString& item, double mm) { heightsMm.emplace_back(item, mm); }
    void font(const QString& item, double pt) { fontPt.emplace_back(item, pt); }
    // The last text set for the item; a null string when none was.
    QString text(const QString& item) const;
    // The last printed flag set for the item; true when none was.
    bool shown(const QString& item) const;
};

// The mark boxes of the blanks: "X" (Latin) when the option applies, "-" when not.
inline QString mark(bool on) { return on ? QStringLiteral("X") : QStringLiteral("-"); }
// n dashes: the blanks' empty value.
inline QString dashes(int n) { return QString(n, QLatin1Char('-')); }

} // namespace vlt::printing
