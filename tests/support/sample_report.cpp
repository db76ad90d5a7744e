#include "support/sample_report.h"

namespace vlttest {

using namespace vlt::report;

namespace {

Report sampleLayout()
{
    Report r;
    r.name = QStringLiteral("FSample");
    r.title = QStringLiteral("Образец печатной формы");
    r.margins = {10, 10, 15, 15};
    Item heading = label(QStringLiteral("Heading"), {0, 8, 180, 5}, QStringLiteral(" СВЕДЕНИЯ"),
                         Font{.pt = 9, .bold = true});
    heading.hint = QStringLiteral("EcTon");
    heading.colour = Qt::white;
    heading.background = Qt::black;
    r.bands = {
        Band{.kind = BandKind::PageHeader, .name = QStringLiteral("PageHeaderBand1"), .heightMm = 15, .items = {
            label(QStringLiteral("Head"), {0, 0, 180, 7}, QStringLiteral("ОБРАЗЕЦ"), Font{.pt = 14, .bold = true}, Align::Center),
            label(QStringLiteral("PageNo"), {150, 0, 30, 5}, QString(), Font{.pt = 8}, Align::Right),
            heading}},
        Band{.kind = BandKind::Title, .name = QStringLiteral("TitleBand1"), .heightMm = 10, .items = {
            label({}, {0, 2, 40, 5}, QStringLiteral("Страхователь:")),
            label(QStringLiteral("Holder"), {42, 2, 138, 5}, QString(), Font{.bold = true})}},
        Band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = 8, .items = {
            label(QStringLiteral("RowNo"), {0, 1, 10, 5}, QString(), {}, Align::Right),
            label(QStringLiteral("Row"), {12, 1, 168, 5}, QString()),
            shape({}, {0, 7, 180, 1}, ShapeKind::HorizontalLine, 0.1)}},
        Band{.kind = BandKind::Summary, .name = QStringLiteral("SummaryBand1"), .heightMm = 30, .items = {
            memo(QStringLiteral("Note"), {0, 2, 120, 12}, QString(), Font{.pt = 9}),
            barcode(QStringLiteral("Code"), {130, 2, 40.5, 11.4}, QString(), Font{.pt = 8})}},
        Band{.kind = BandKind::PageFooter, .name = QStringLiteral("PageFooterBand1"), .heightMm = 6, .items = {
            label(QStringLiteral("Foot"), {0, 0, 180, 5}, QStringLiteral("Образец для проверки"), Font{.pt = 7})}},
    };
    r.item(QStringLiteral("Note")).frame = Frame::box();
    return r;
}

} // namespace

Report sampleReport(const SampleData& data)
{
    Report r = sampleLayout();
    r.item(QStringLiteral("Holder")).text = data.holder;
    r.item(QStringLiteral("Note")).text = QStringLiteral("Особые условия:\nнет");
    r.item(QStringLiteral("Note")).printed = data.showNote;
    r.item(QStringLiteral("Code")).text = data.number;
    r.band(QStringLiteral("DetailBand1")).repeat = int(data.rows.size());
    r.band(QStringLiteral("PageHeaderBand1")).beforePrint = [](Report& rep, Band&) {
        rep.item(QStringLiteral("PageNo")).text = QStringLiteral("Стр. %1").arg(rep.page() + 1);
    };
    r.band(QStringLiteral("DetailBand1")).beforePrint = [rows = data.rows](Report& rep, Band&) {
        rep.item(QStringLiteral("RowNo")).text = QString::number(rep.record() + 1);
        rep.item(QStringLiteral("Row")).text = rows.value(rep.record());
    };
    return r;
}

} // namespace vlttest
