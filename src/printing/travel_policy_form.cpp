#include "printing/travel_policy_form.h"

#include "calc/travel/travel_accident_tab.h"
#include "platform/data/dataset.h"
#include "platform/report/preview.h"
#include "platform/settings.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/time_edit.h"
#include "printing/form_items.h"
#include "printing/policy_print.h"
#include "printing/print_values.h"
#include "rules/printing/form_offsets.h"
#include "calc/form1.h"
#include "app/globals.h"

#include <QLabel>
#include <QLineEdit>

namespace vlt::printing {

using namespace vlt::report;
using namespace vlt::printing::cells;

namespace {

QString n(const char* s) { return QString::fromUtf8(s); }
constexpr double kW = 200;
constexpr double kH = 5;

std::vector<Item> detailItems()
{
    std::vector<Item> d;
    d.push_back(text(n("Insurer"), {0, 0, 120, 6}, QString(), 11, true));
    d.push_back(field(n("AdressO"), {0, 6, 120, 4}, 7));
    d.push_back(field(n("TelO"), {0, 10, 120, 4}, 7));
    d.push_back(text(n("WebSite"), {0, 14, 120, 4}, QString(), 7));
    d.push_back(text({}, {140, 2, 30, kH}, n("Дата вручения"), 8));
    d.push_back(value(n("Delivered"), {170, 2, 30, kH}, 9));
    Item t1 = text({}, {0, 20, kW, 7}, n("СТРАХОВОЙ ПОЛИС"), 14, true);
    t1.align = Align::Center;
    d.push_back(t1);
    Item t2 = text({}, {0, 27, kW, 5}, n("СТРАХОВАНИЕ ОТ НЕСЧАСТНОГО СЛУЧАЯ"), 10, true);
    t2.align = Align::Center;
    d.push_back(t2);
    d.push_back(text({}, {50, 33, 30, kH}, n("            СЕРИЯ"), 9, true));
    d.push_back(value(n("Number"), {80, 33, 60, kH}, 10));

    double y = 41;
    const struct { const char* cap; const char* item; } rows[] = {
        {"Страхователь:", "Holder"}, {"Застрахованное лицо:", "Insured"}, {"Дата рождения:", "Birth"},
        {"Документ:", "Document"}};
    for (const auto& r : rows) {
        d.push_back(text({}, {0, y, 45, kH}, n(r.cap), 8, true));
        d.push_back(value(n(r.item), {45, y, 155, kH}, 9, Align::Left));
        y += 6;
    }
    d.push_back(text({}, {0, y, kW, kH}, n("Вид страхования: Добровольное страхование от несчастных случаев на транспорте"), 8, true));
    y += 6;
    Item trip = text(n("TripCaption"), {0, y, 45, kH}, QString(), 8, true);
    d.push_back(trip);
    d.push_back(value(n("Trip"), {45, y, 40, kH}, 9));
    d.push_back(text({}, {88, y, 45, kH}, n("Дата и время отправления:"), 8, true));
    d.push_back(value(n("Departure"), {133, y, 67, kH}, 9));
    y += 6;
    d.push_back(text({}, {0, y, 45, kH}, n("№ билета:"), 8, true));
    d.push_back(value(n("Ticket"), {45, y, 60, kH}, 9));
    y += 7;

    d.push_back(heading({}, {0, y, 130, kH}, n("Страховые риски"), 8));
    d.push_back(heading({}, {131, y, 69, kH}, n("Страховая сумма"), 8));
    y += 5.5;
    const struct { const char* cap; const char* item; } risks[] = {
        {"Смерть в результате несчастного случая", "Death"},
        {"Инвалидность в результате несчастного случая", "Disability"},
        {"Телесные повреждения в результате несчастного случая", "Injury"}};
    for (const auto& r : risks) {
        Item c = text({}, {0, y, 130, kH}, n(r.cap), 8);
        c.frame = Frame::box();
        d.push_back(c);
        d.push_back(value(n(r.item), {131, y, 69, kH}, 9));
        y += 5.5;
    }
    d.push_back(text({}, {0, y, 130, kH}, n("Страховая премия (оплачивается единовременно)"), 8, true));
    d.push_back(value(n("Premium"), {131, y, 69, kH}, 9));
    y += 6.5;

    Item air = memo(n("AirText"), {0, y, kW, 8},
                    n("Срок страхования: страхование действует с момента за один час до вылета воздушного судна рейса, "
                      "указанного в билете, и заканчивается через один час после фактического прибытия воздушного судна "
                      "в пункт назначения, независимо от промежуточных посадок."),
                    Font{.pt = 7}, Align::Justify);
    Item rail = memo(n("RailText"), {0, y, kW, 8},
                     n("Срок страхования: страхование действует с момента за один час до отправления поезда, указанного "
                       "в билете, и заканчивается через один час после фактического прибытия поезда в пункт назначения, "
                       "независимо от промежуточных остановок."),
                     Font{.pt = 7}, Align::Justify);
    air.wordWrap = rail.wordWrap = true;
    d.push_back(air);
    d.push_back(rail);
    y += 8.5;
    Item rules = memo({}, {0, y, kW, 8},
                      n("Страхование осуществляется в соответствии с Правилами страхования от несчастных случаев "
                        "Страховщика, утвержденными в 2010 году, по рискам, указанным в настоящем Полисе. С Правилами, "
                        "размещенными на сайте Страховщика, Страхователь ознакомлен и согласен."),
                      Font{.pt = 7}, Align::Justify);
    rules.wordWrap = true;
    d.push_back(rules);
    y += 9;
    d.push_back(text({}, {0, y, 60, kH}, n("СТРАХОВАТЕЛЬ"), 8, true));
    d.push_back(text({}, {100, y, 60, kH}, n("СТРАХОВЩИК"), 8, true));
    y += 5;
    d.push_back(shape({}, {0, y, 90, 12}));
    d.push_back(shape({}, {100, y, 100, 12}));
    d.push_back(text({}, {2, y + 7, 40, 4}, n("Подпись / Signature"), 6));
    d.push_back(text({}, {102, y + 7, 40, 4}, n("Подпись / Signature"), 6));
    d.push_back(field(n("Premium2"), {150, y + 1, 48, 5}, 8, Align::Right));
    y += 13;
    d.push_back(text({}, {100, y, 12, kH}, n("Дата"), 8, true));
    d.push_back(value(n("DateD"), {112, y, 8, kH}, 9));
    d.push_back(value(n("DateM"), {121, y, 8, kH}, 9));
    d.push_back(value(n("DateY"), {130, y, 14, kH}, 9));
    return d;
}

} // namespace

Report travelPolicyLayout()
{
    Report r;
    r.name = n("FMskAP");
    r.title = n("Полис НС");
    r.margins = {0, 1, 5, 5};
    r.bands = {
        Band{.kind = BandKind::PageHeader, .name = n("PageHeaderBand1"), .heightMm = 5, .items = {}},
        Band{.kind = BandKind::Detail, .name = n("DetailBand1"), .heightMm = 119, .items = detailItems()},
    };
    return r;
}

Report travelPolicyReport(const TravelPolicyInput& in, int offsetMm)
{
    Report r = travelPolicyLayout();
    setTopOffset(r, offsetMm);
    applyFill(r, travelPolicy(in));
    return r;
}

void printTravelPolicy(TForm1* form, int tab)
{
    vlt::data::Dataset* q = openPolicyQuery(tab);
    TravelPolicyInput in;
    in.rail = tab == 6;
    const settings::Settings s = settings::load(ProgPath);
    in.insurer = s.insurerName;
    in.webSite = s.webSite;
    in.address = subdivisionText("AdressO");
    in.phone = subdivisionText("TelO");
    in.holder = q->text(QStringLiteral("t1_FIO"));
    in.insured = q->text(QStringLiteral("t2_FIO"));
    in.birth = q->text(QStringLiteral("t2_DataR"));
    in.passportSeries = q->text(QStringLiteral("t2_SeriyaP"));
    in.passportNumber = q->text(QStringLiteral("t2_NomerP"));
    // One tab class serves both: the rail policy reads the РЖД tab, the air one the АВИА tab.
    const TTravelAccidentTab* t = in.rail ? form->rjd : form->avia;
    in.issued = t->DBDateTimeDate->value();
    in.series = t->EditSer->text();
    in.number = t->EditNum->text();
    in.trip = t->EditNumReis->text();
    in.departure = t->DBDateTimeOtpr->value();
    in.departureTime = t->MaskEditTimeReis->text();
    in.ticket = t->EditNumTick->text();
    in.death = t->EditSSD->text();
    in.disability = t->EditSSI->text();
    in.injury = t->EditSSP->text();
    in.premium = amountOf(t->LabelSp->text());
    Report policy = travelPolicyReport(in, formOffsets().FMskAP);
    preview(policy);
}

} // namespace vlt::printing
