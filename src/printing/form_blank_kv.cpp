// FEkbKv and FSamKvB: data only, fitted to the insurer's pre-printed receipt blanks.
#include "printing/form_fill.h"
#include "printing/receipt_forms.h"
#include "printing/report_hooks.h"

namespace vlt::printing {

using namespace vlt::report;

namespace {

struct Placed {
    const char* name;
    double x, y, w, h;
    bool bold;
};

Report blank(const QString& name, int topOffsetMm, std::initializer_list<Placed> labels)
{
    Report r;
    r.name = name;
    r.title = QStringLiteral("Квитанция");
    r.margins = {double(topOffsetMm), 0, 5, 5};
    Band band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = 143.1};
    for (const Placed& p : labels) {
        Item i = label(QLatin1String(p.name), {p.x, p.y, p.w, p.h}, QString(), Font{.pt = 10, .bold = p.bold});
        i.wordWrap = true;
        band.items.push_back(i);
    }
    r.bands = {std::move(band)};
    attachFormHandlers(r);
    return r;
}

} // namespace

Report layoutFEkbKv(int topOffsetMm)
{
    return blank(QStringLiteral("FEkbKv"), topOffsetMm,
                 {
                     {"QRLabel1", 59.9, 43.7, 133.6, 5.3, true},
                     {"QRLabel2", 59.9, 49.6, 133.6, 5.3, true},
                     {"QRLabel3", 59.9, 55.2, 133.6, 5.3, true},
                     {"QRLabel4", 59.9, 60.9, 133.6, 9.9, true},
                     {"QRLabel5", 59.9, 80.0, 133.6, 9.9, true},
                     {"QRLabel7", 59.9, 92.5, 133.6, 5.3, true},
                     {"QRLabel8", 80.0, 112.4, 113.4, 5.3, true},
                     {"QRLabel9", 80.0, 121.0, 113.4, 5.3, false},
                     {"QRLabel10", 5.3, 132.6, 51.6, 5.3, false},
                 });
}

Report layoutFSamKvB(int topOffsetMm)
{
    return blank(QStringLiteral("FSamKvB"), topOffsetMm,
                 {
                     {"QRLabel5", 39.7, 33.3, 153.7, 5.3, true},
                     {"QRLabel12", 39.7, 39.2, 153.7, 5.3, true},
                     {"QRLabel1", 39.7, 45.6, 153.7, 5.3, true},
                     {"QRLabel6", 83.6, 58.2, 109.8, 5.3, true},
                     {"QRLabel7", 39.7, 64.2, 153.7, 5.3, true},
                     {"QRLabel2", 39.7, 70.4, 153.7, 5.3, true},
                     {"QRLabel3", 39.7, 76.6, 153.7, 5.3, true},
                     {"QRLabel4", 39.7, 87.8, 133.6, 10.1, true},
                     {"QRLabel11", 108.5, 105.0, 84.9, 5.3, false},
                     {"QRLabel8", 39.7, 112.6, 153.7, 5.3, true},
                     {"QRLabel9", 39.7, 120.4, 153.7, 5.3, false},
                     {"QRLabel10", 14.6, 130.2, 51.6, 5.3, false},
                 });
}

} // namespace vlt::printing
