#include "printing/form_spb_vp.h"

#include "printing/form_fill.h"
#include "printing/report_hooks.h"

namespace vlt::printing {

using namespace vlt::report;

namespace {

constexpr double kSection = 95; // mm per section of the blank

QString suffix(int section) { return QLatin1Char('_') + QString::number(section); }

void addSection(std::vector<Item>& items, int section)
{
    const double y0 = (section - 1) * kSection;
    const QString s = suffix(section);
    auto at = [&](const char* name, double x, double y, double w, double h, double pt = 8, bool bold = true,
                  Align a = Align::Left) {
        items.push_back(cell(QLatin1String(name) + s, x, y0 + y, w, h, QString(), pt, bold, a));
    };
    items.push_back(barcode(QStringLiteral("Barcode") + s, {150, y0 + 2, 40.5, 11.4}, QString(), Font{.pt = 7}));
    at("VersionLine", 40, 14, 160, 3, 5, false, Align::Right);
    at("Holder", 32, 18, 168, 4.5);
    at("From", 32, 24, 24, 4.5, 8, true, Align::Center);
    at("To", 72, 24, 24, 4.5, 8, true, Align::Center);
    at("Days", 120, 24, 15, 4.5, 8, true, Align::Center);
    at("Town", 32, 30, 70, 4.5);
    at("PassportSeries", 118, 30, 20, 4.5, 8, true, Align::Center);
    at("PassportNumber", 150, 30, 40, 4.5);
    at("Currency", 32, 36, 70, 4.5);
    for (int i = 1; i <= 4; ++i) {
        const double y = 41 + 4.5 * (i - 1);
        items.push_back(cell(QStringLiteral("PersonName%1").arg(i) + s, 10, y0 + y, 115, 4.5, QString(), 8, true));
        items.push_back(cell(QStringLiteral("PersonBirth%1").arg(i) + s, 130, y0 + y, 30, 4.5, QString(), 8, true, Align::Center));
    }
    at("SumA", 10, 62, 30, 4.5, 8, true, Align::Center);
    at("KindA", 42, 62, 12, 4.5, 8, true, Align::Center);
    at("SumC", 60, 62, 30, 4.5, 8, true, Align::Center);
    at("SumB", 100, 62, 30, 4.5, 8, true, Align::Center);
    at("SumE", 140, 62, 30, 4.5, 8, true, Align::Center);
    at("Spare", 10, 68, 190, 4);
    Item special = cell(QStringLiteral("Special") + s, 10, y0 + 72, 190, 8, QString(), 7, false);
    special.kind = ItemKind::Memo;
    special.wordWrap = true;
    special.vertical = Qt::AlignTop;
    items.push_back(special);
    at("Territory", 32, 81, 100, 4.5);
    at("Issued", 150, 81, 30, 4.5, 8, true, Align::Center);
    at("Representative", 50, 87, 110, 4.5);
}

} // namespace

Report layoutFSpbVP(int topOffsetMm)
{
    Report r;
    r.name = QStringLiteral("FSpbVP");
    r.title = QStringLiteral("Полис ВЗР");
    r.margins = {double(topOffsetMm), 1, 5, 5};
    r.duplex = true;
    Band detail{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = kSpbVPSections * kSection};
    for (int section = 1; section <= kSpbVPSections; ++section)
        addSection(detail.items, section);
    r.bands = {std::move(detail)};
    attachFormHandlers(r);
    return r;
}

void fillFSpbVP(Report& report, const ItemFills& fills)
{
    for (int section = 1; section <= kSpbVPSections; ++section)
        applyFill(report, fills, suffix(section));
}

} // namespace vlt::printing
