// The inspection referral FSpbKO: the policyholder's and the insurer's copies on one sheet,
// separated by the cutting line; the second copy repeats the first one's cells.
#include "printing/form_items.h"
#include "printing/kasko_policy_form.h"

namespace vlt::printing {

using namespace vlt::report;
using namespace vlt::printing::cells;

namespace {

QString n(const char* s) { return QString::fromUtf8(s); }

std::vector<Item> copyItems(const QString& k, const QString& whose)
{
    std::vector<Item> d;
    constexpr double w = 200;
    d.push_back(text({}, {130, 3, 70, 5}, whose, 8, true));
    Item title = text({}, {0, 10, w, 8}, n("НАПРАВЛЕНИЕ НА ОСМОТР ТРАНСПОРТНОГО СРЕДСТВА"), 13, true);
    title.align = Align::Center;
    d.push_back(title);
    d.push_back(heading({}, {0, 21, 95, 6}, n(" ЗАКАЗ ПРЕДСТРАХОВОГО ОСМОТРА"), 9));
    d.push_back(shape({}, {0, 21, 95, 22}));
    Item contacts = field(n("RefDispatcher") + k, {2, 27.5, 91, 7}, 8, Align::Center);
    contacts.wordWrap = true;
    d.push_back(contacts);
    Item hours = text({}, {2, 35, 91, 5}, n("прием заявок - круглосуточно"), 8, true);
    hours.align = Align::Center;
    d.push_back(hours);

    const struct { const char* cell; const char* head; } rows[] = {
        {"RefHolder", " Страхователь"}, {"RefVehicle", " ТС"}, {"RefVin", " VIN-номер"}, {"RefPlate", " Гос. номер"},
        {"RefPolicy", " Полис"}, {"RefAgent", " Агент"}, {"RefIssued", " Направление выдал"}};
    double y = 21;
    for (const auto& r : rows) {
        d.push_back(heading({}, {100, y, 32, 5}, n(r.head), 7));
        d.push_back(value(n(r.cell) + k, {133, y, 67, 5}, 7.5));
        y += 5.6;
    }
    d.push_back(text({}, {0, 62, w, 5}, n("Условия проведения осмотра:"), 9, true));
    const char* const conditions[] = {
        "1. Транспортное средство предоставляется на осмотр в чистом виде, при дневном освещении или на освещенной площадке.",
        "2. При осмотре предъявляются паспорт транспортного средства или свидетельство о регистрации и полис.",
        "3. Осмотр проводится в присутствии Страхователя или его представителя.",
        "4. До проведения осмотра и подписания акта осмотра риск \"Угон\" не действует."};
    y = 68;
    for (const char* c : conditions) {
        Item t = memo({}, {0, y, w, 5}, n(c), Font{.pt = 8});
        t.wordWrap = true;
        d.push_back(t);
        y += 6;
    }
    d.push_back(text({}, {0, 96, 120, 5}, n(" С условиями осмотра ознакомлен, направление получил:"), 8));
    d.push_back(shape({}, {122, 100, 78, 0.3}, ShapeKind::HorizontalLine));
    return d;
}

} // namespace

Report referralLayout()
{
    Report r;
    r.name = n("FSpbKO");
    r.title = n("Направление на осмотр");
    r.margins = {0, 1, 5, 5};
    std::vector<Item> first = copyItems(n("1"), n("ЭКЗЕМПЛЯР СТРАХОВАТЕЛЯ"));
    Item cut = text({}, {0, 143, 200, 4}, n("линия отреза"), 6);
    cut.align = Align::Center;
    first.push_back(cut);
    Item line = shape({}, {0, 147.5, 200, 0.3}, ShapeKind::HorizontalLine, 0.1);
    first.push_back(line);
    std::vector<Item> second = copyItems(n("2"), n("ЭКЗЕМПЛЯР СТРАХОВЩИКА"));
    for (Item& i : first)
        i.mm.translate(0, 5);
    for (Item& i : second)
        i.mm.translate(0, 5);
    r.bands = {
        Band{.kind = BandKind::Title, .name = n("TitleBand1"), .heightMm = 153, .items = first},
        Band{.kind = BandKind::Detail, .name = n("DetailBand1"), .heightMm = 110, .items = second},
    };
    return r;
}

Report referralReport(const ReferralInput& in)
{
    Report r = referralLayout();
    applyFill(r, inspectionReferral(in));
    return r;
}

} // namespace vlt::printing
