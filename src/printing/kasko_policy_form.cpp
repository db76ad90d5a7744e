#include "printing/kasko_policy_form.h"

#include "printing/form_items.h"
#include "printing/report_hooks.h"

namespace vlt::printing {

using namespace vlt::report;
using namespace vlt::printing::cells;

namespace {

constexpr double kWidth = 180;
constexpr double kCell = 4;    // a value box
constexpr double kCap = 2;     // a tiny caption under it
constexpr double kRow = 4.6;   // a row without captions
constexpr double kCapRow = kCell + kCap + 0.4;

QString n(const char* s) { return QString::fromUtf8(s); }

std::vector<Item> titleItems()
{
    std::vector<Item> t;
    Item version = label(n("Version"), {0, 0, kWidth, 3}, QString(), Font{.pt = 5}, Align::Right);
    t.push_back(version);
    t.push_back(heading({}, {0, 4, 24, 5}, n(" оформлен в")));
    t.push_back(value(n("IssueTime"), {25, 4, 16, 5}));
    t.push_back(value(n("IssueDate"), {42, 4, 48, 5}));
    t.push_back(heading({}, {93, 4, 30, 5}, n(" Признак договора")));
    t.push_back(markBox(n("SignFirst"), {125, 4, 5, 5}));
    t.push_back(text({}, {131, 4, 20, 5}, n("Первичный")));
    t.push_back(markBox(n("SignProl"), {152, 4, 5, 5}));
    t.push_back(text({}, {158, 4, 22, 5}, n("Пролонгация")));
    Item pre = memo(n("Preamble"), {0, 11, kWidth, 15}, QString(), Font{.pt = 7}, Align::Justify);
    pre.wordWrap = true;
    t.push_back(pre);
    t.push_back(heading({}, {0, 28, 44, 5}, n(" Срок действия Договора")));
    t.push_back(text({}, {46, 28, 6, 5}, n(" С"), 8, true));
    t.push_back(value(n("TermFrom"), {52, 28, 54, 5}));
    t.push_back(text({}, {110, 28, 8, 5}, n(" По"), 8, true));
    t.push_back(value(n("TermTo"), {118, 28, 62, 5}));
    return t;
}

// A row of value boxes with captions: {name, left, width, caption}.
struct Cell {
    const char* name;
    double left, width;
    const char* cap;
};
void boxes(std::vector<Item>& d, double y, std::initializer_list<Cell> row, const char* prefix = nullptr)
{
    for (const Cell& c : row) {
        d.push_back(value(n(c.name), {c.left, y, c.width, kCell}, 7.5));
        if (c.cap)
            d.push_back(caption(prefix ? n(c.name) + n("Cap") : QString(), {c.left, y + kCell, c.width, kCap}, n(c.cap)));
    }
}

// A mark box with its caption text right of it.
void markWithText(std::vector<Item>& d, const char* name, double left, double y, double width, const char* t, double pt = 6.5)
{
    d.push_back(markBox(name ? n(name) : QString(), {left, y, 4, kCell}));
    d.push_back(text({}, {left + 4.3, y, width - 4.3, kCell}, n(t), pt));
}

std::vector<Item> detailItems(bool spb)
{
    std::vector<Item> d;
    double y = 0;
    d.push_back(heading({}, {0, y, kWidth, kCell}, n(" Страхователь")));
    y += kCell + 0.4;
    boxes(d, y, {{"Holder", 0, kWidth, "ФИО, наименование организации"}});
    y += kCapRow;
    boxes(d, y, {{"HolderDoc", 0, 45, "паспорт/ИНН"}, {"HolderIssued", 46, 134, "выдан кем, когда"}});
    y += kCapRow;
    boxes(d, y, {{"HolderAddress", 0, 135, "адрес регистрации"}, {"HolderPhone", 136, 44, "номер телефона"}});
    y += kCapRow;
    markWithText(d, "HolderAdrMatch", 0, y, 100, "   адрес регистрации совпадает с                    фактическим");
    y += kRow + 0.6;

    // The beneficiary: its heading, frame and name cell grow for a creditor bank's wording.
    const BeneficiaryHeights h = beneficiaryHeights(false);
    Item frame = shape(n("BenFrame"), {0, y, kWidth, h.heading});
    d.push_back(frame);
    Item benHead = heading(n("BenHeading"), {0, y, 56, h.heading},
                           n(" Лицо, в пользу которого заключен договор КАСКО - Выгодоприобретатель"), 5.5);
    d.push_back(benHead);
    Item ben = value(n("Ben"), {56.5, y + 0.26, 123.2, h.name}, 7.5);
    ben.wordWrap = true;
    d.push_back(ben);
    d.push_back(caption(n("BenNameCap"), {56.5, y + h.heading, 123.2, kCap}, n("ФИО, наименование организации")));
    const double benTop = y;
    y += h.heading + kCap + 0.4;
    boxes(d, y, {{"BenDoc", 0, 45, "паспорт/ИНН"}, {"BenIssued", 46, 134, "выдан кем, когда"}}, "cap");
    y += kCapRow;
    boxes(d, y, {{"BenAddress", 0, 135, "адрес регистрации"}}, "cap");
    d.push_back(markBox(n("BenAdrMatch"), {137, y, 4, kCell}));
    d.push_back(text(n("BenAdrMatchCap"), {141.3, y, 38.7, kCell}, n(" совпадает с фактическим"), 6.5));
    y += kCapRow;
    y = std::max(y, benTop + beneficiaryHeights(true).heading + 0.6);

    d.push_back(heading({}, {0, y, kWidth, kCell}, n(" ЗТС")));
    y += kCell + 0.4;
    boxes(d, y, {{"Vehicle", 0, 100, "марка, модель"}, {"Plate", 101, 40, "рег. знак"}, {"Year", 142, 38, "год выпуска"}});
    y += kCapRow;
    boxes(d, y, {{"Vin", 0, 70, "VIN-номер"}, {"Pts", 71, 54, "ПТС серия, номер"}, {"Cert", 126, 54, "свидетельство серия, номер"}});
    y += kCapRow;
    d.push_back(heading({}, {0, y, 14, kCell}, n(" ДО")));
    d.push_back(value(n("Equipment"), {15, y, 165, kCell}, 7.5));
    y += kRow + 0.3;

    d.push_back(heading({}, {0, y, kWidth, kCell}, n(" Лица, допущенные к управлению ЗТС")));
    y += kCell + 0.4;
    for (int r = 1; r <= 5; ++r) {
        const QString k = QString::number(r);
        d.push_back(value(n("Driver") + k, {0, y, 100, kCell}, 7, Align::Left));
        d.push_back(value(n("Licence") + k, {101, y, 30, kCell}, 7));
        d.push_back(value(n("Kbm") + k, {132, y, 15, kCell}, 7));
        d.push_back(value(n("Birth") + k, {148, y, 32, kCell}, 7));
        y += kCell + 0.3;
    }
    d.push_back(caption({}, {101, y, 30, kCap}, n("серия и № В/У")));
    d.push_back(caption({}, {132, y, 15, kCap}, n("Кбм ОСАГО")));
    d.push_back(caption({}, {148, y, 32, kCap}, n("дата рождения")));
    y += kCap + 0.6;

    // Risks with sums, tariffs and premiums.
    d.push_back(heading({}, {0, y, 90, kCell}, spb ? n(" Застрахованные риски") : n(" Страховые риски")));
    d.push_back(heading({}, {90.5, y, 35, kCell}, n("Страховая Сумма (руб.)"), 6));
    d.push_back(heading({}, {126, y, 20, kCell}, n("Тариф"), 6));
    d.push_back(heading({}, {146.5, y, 33.5, kCell}, n("Страховая Премия (руб.)"), 6));
    y += kCell + 0.4;
    Item damage = markBox({}, {0, y, 4, kCell});
    damage.text = n("Х");
    d.push_back(damage);
    d.push_back(text({}, {4.3, y, 25.5, kCell}, n(" Ущерб ЗТС"), 6.5));
    markWithText(d, "TheftMark", 30, y, 30, " Угон ЗТС");
    Item sum = value(n("VehicleSum"), {90.5, y, 35, kCell}, 9);
    sum.wordWrap = true; // the agreement's line takes two lines in 5 pt
    d.push_back(sum);
    d.push_back(value(n("VehicleTariff"), {126, y, 16, kCell}, 7.5));
    d.push_back(text({}, {142.3, y, 4, kCell}, n("%"), 5));
    d.push_back(value(n("VehiclePremium"), {146.5, y, 33.5, kCell}, 7.5));
    y += kRow;
    markWithText(d, "EquipMark", 0, y, 90, "   Ущерб и Хищение ДО");
    d.push_back(value(n("EquipSum"), {90.5, y, 35, kCell}, 7.5));
    d.push_back(value(n("EquipTariff"), {126, y, 16, kCell}, 7.5));
    d.push_back(value(n("EquipPremium"), {146.5, y, 33.5, kCell}, 7.5));
    y += kRow;
    markWithText(d, "AccMark", 0, y, 90,
                 spb ? " Несчастный случай - паушальная система (НС)"
                     : " Травма, инвалидность, смерть в результате несчастного случая (паушальная система)",
                 spb ? 6.5 : 5.5);
    d.push_back(value(n("AccSum"), {90.5, y, 35, kCell}, 7.5));
    d.push_back(value(n("AccTariff"), {126, y, 16, kCell}, 7.5));
    d.push_back(value(n("AccPremium"), {146.5, y, 33.5, kCell}, 7.5));
    y += kRow;
    d.push_back(heading({}, {0, y, 90, kCell}, n(" Общая страховая премия по Договору")));
    d.push_back(value(n("Total"), {146.5, y, 33.5, kCell}, 8));
    d.push_back(text({}, {128, y, 18, kCell}, n("рублей"), 7));
    y += kRow + 0.4;

    // Payment.
    d.push_back(heading({}, {0, y, 48, kCell}, n(" Порядок уплаты Страховой Премии")));
    d.push_back(value(n("PayOrder"), {49, y, 36, kCell}, 7.5));
    d.push_back(heading({}, {92, y, 18, kCell}, n(" 1 взнос")));
    boxes(d, y, {{"Inst1", 111, 30, "размер"}});
    y += kCapRow;
    d.push_back(heading({}, {0, y, 18, kCell}, n(" 2 взнос")));
    boxes(d, y, {{"Inst2", 19, 28, "размер"}, {"Due2", 48, 24, "оплатить до"}});
    d.push_back(heading({}, {92, y, 18, kCell}, n(" 3 взнос")));
    boxes(d, y, {{"Inst3", 111, 28, "размер"}, {"Due3", 140, 24, "оплатить до"}});
    y += kCapRow;
    d.push_back(heading({}, {0, y, 18, kCell}, n(" 4 взнос")));
    boxes(d, y, {{"Inst4", 19, 28, "размер"}, {"Due4", 48, 24, "оплатить до"}});
    if (spb) {
        d.push_back(heading({}, {92, y, 44, kCell}, n("  Страховые случаи по риску НС")));
        markWithText(d, "AccDisability", 137, y, 24, "   инвалидность");
        markWithText(d, "AccDeath", 162, y, 18, "   смерть");
    }
    y += kCapRow;
    d.push_back(heading({}, {0, y, 48, kCell}, n(" Страховая сумма по риску НС")));
    d.push_back(value(n("AccAggregate"), {49, y, 36, kCell}, 7.5));
    d.push_back(heading({}, {92, y, 48, kCell}, n(" Страховая сумма кроме риска НС")));
    d.push_back(value(n("Aggregate"), {141, y, 39, kCell}, 7.5));
    y += kRow;

    // Options.
    d.push_back(heading({}, {0, y, 48, kCell}, n("  Вариант страхования КАСКО")));
    markWithText(d, "VarEconomy", 49, y, 40, "   Ущерб-Эконом");
    markWithText(d, "VarStandard", 92, y, 42, "   Ущерб-Стандарт");
    markWithText(d, "VarElite", 137, y, 43, "   Ущерб-Элита");
    y += kRow;
    d.push_back(heading({}, {0, y, 48, kCell}, n("  Возмещение по риску ")));
    d.push_back(value(n("Wear"), {49, y, 62, kCell}, 7.5));
    d.push_back(value(n("ValueLoss"), {112, y, 68, kCell}, 7.5));
    y += kRow;
    markWithText(d, "NoDeductible", 0, y, kWidth,
                 spb ? "  Выплата по рискам Угон или Ущерб ЗТС (в порядке п.п. 6.12, 6.16.2 Договора) без франшизы по п. 6.16.5 Договора"
                     : "  Выплата по рискам Угон или Ущерб ЗТС (в порядке п.п. 6.12, 6.16.2 Договора) без франшизы по п. 6.16.5 Договора (\"GAP\")",
                 6);
    y += kRow;
    d.push_back(heading({}, {0, y, 48, kCell}, n("  Количество ключей от ЗТС")));
    d.push_back(value(n("Keys"), {49, y, 20, kCell}, 7.5));
    d.push_back(heading({}, {72, y, 56, kCell}, n("  Выбор способа выплаты страхового возмещения"), 6));
    markWithText(d, "PayInsurer", 129, y, 25, "   Страховщиком");
    markWithText(d, "PayHolder", 155, y, 25, "   Страхователем");
    y += kRow;
    d.push_back(heading({}, {0, y, kWidth, kCell},
                        n("  Безусловная франшиза, на каждый страховой случай (дополнительно к установленным Договором КАСКО)"), 6.5));
    y += kCell + 0.4;
    d.push_back(value(n("Deductible"), {0, y, kWidth, kCell}, 7.5, Align::Left));
    y += kRow;
    d.push_back(heading({}, {0, y, 14, kCell}, n(" ПУС")));
    d.push_back(value(n("AntiTheft"), {15, y, 100, kCell}, 7.5, Align::Left));
    d.push_back(text({}, {117, y, 58, kCell}, n("ПУС не соответствуют требованиям Страховщика, риск "), 5.5));
    d.push_back(markBox(n("AntiTheftMark"), {176, y, 4, kCell}));
    y += kRow;

    // Special conditions.
    d.push_back(heading({}, {0, y, 30, kCell}, n("  Особые условия")));
    d.push_back(value(n("BankCondition"), {31, y, 149, kCell}, 7, Align::Left));
    y += kRow;
    Item conditions = memo(n("Conditions"), {0, y, kWidth, 11}, QString(), Font{.pt = 6.5});
    conditions.wordWrap = true;
    conditions.frame = Frame::box();
    d.push_back(conditions);
    y += 11.4;
    Item fixed = memo({}, {0, y, kWidth, 7},
                      n("Страхователь уведомлен, что Страховщик вправе предъявить требование в порядке суброгации к лицам, "
                        "не указанным в Полисе в качестве допущенных к управлению ЗТС, в пределах выплаченной суммы; риск "
                        "\"Угон\" не действует до признания ПУС соответствующими требованиям Страховщика; при наступлении "
                        "страхового случая неуплаченная часть страховой премии уплачивается по требованию Страховщика."),
                      Font{.pt = 5.5}, Align::Justify);
    fixed.wordWrap = true;
    d.push_back(fixed);
    y += 7.4;
    d.push_back(heading({}, {0, y, 48, kCell}, n("  Цель использования ЗТС")));
    d.push_back(value(n("Purpose"), {49, y, 131, kCell}, 7.5, Align::Left));
    y += kRow;
    d.push_back(heading({}, {0, y, 48, kCell}, n("  Предстраховой осмотр")));
    d.push_back(value(n("Inspection"), {49, y, 131, kCell}, 7.5, Align::Left));
    y += kRow;
    d.push_back(heading({}, {0, y, 48, kCell}, n("  Представитель Страховщика")));
    d.push_back(value(n("Representative"), {49, y, 131, kCell}, 7.5, Align::Left));
    y += kRow + 1;

    // Signatures: the form keeps them off; the handler prints them where the branch signs.
    Item insurer = text(n("SignInsurer"), {0, y, 40, kCell}, n("От Страховщика"), 7.5, true);
    Item holder = text(n("SignHolder"), {92, y, 40, kCell}, n("Страхователь"), 7.5, true);
    Item f1 = shape(n("SignFrame1"), {0, y + kCell, 86, 10});
    Item f2 = shape(n("SignFrame2"), {92, y + kCell, 88, 10});
    Item ack = memo(n("SignAck"), {93, y + kCell + 0.5, 86, 6},
                    n("Условия страхования разъяснены, понятны. Экземпляр договора страхования наземных транспортных "
                      "средств получил."),
                    Font{.pt = 5.5});
    ack.wordWrap = true;
    for (Item* i : {&insurer, &holder, &f1, &f2, &ack}) {
        i->printed = false;
        d.push_back(*i);
    }
    return d;
}

} // namespace

Report kaskoPolicyLayout(bool spb)
{
    Report r;
    r.name = spb ? n("FSpbKP") : n("FRznKP");
    r.title = n("Полис КАСКО");
    r.margins = {5, 5, 15, 15};
    const double header = spb ? 19.8 : 27.3;
    r.bands = {
        Band{.kind = BandKind::PageHeader, .name = n("PageHeaderBand1"), .heightMm = header, .items = {
            barcode(n("QRImageBar"), {(kWidth - 40.5) / 2, 2, 40.5, 11.4}, QString(), Font{.pt = 7})}},
        Band{.kind = BandKind::Title, .name = n("TitleBand1"), .heightMm = 37, .items = titleItems()},
        Band{.kind = BandKind::Detail, .name = n("DetailBand1"), .heightMm = 226, .items = detailItems(spb), .continues = true},
    };
    return r;
}

Report kaskoPolicyReport(const KaskoPolicyInput& in, int offsetMm)
{
    Report r = kaskoPolicyLayout(in.spb);
    if (in.spb)
        setTopOffset(r, offsetMm);
    applyFill(r, kaskoPolicy(in));
    attachFormHandlers(r);
    return r;
}

} // namespace vlt::printing
