#include "printing/kasko_application_form.h"

#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/report/forms.h"
#include "platform/report/preview.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"
#include "printing/kasko_sheet_form.h"
#include "printing/report_hooks.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vlt::printing {

using namespace vlt::report;
using kaskoforms::cell;

namespace {

constexpr double kWidth = 188;
using Items = std::vector<Item>;

// Lays the application out top to bottom.
class Builder {
public:
    explicit Builder(Items& items) : items_(items) {}
    double y = 0;

    void heading(const QString& text, const QString& name = {})
    {
        Item i = label(name, {0, y, kWidth, 4.5}, text, Font{.pt = 8, .bold = true});
        i.background = QColor(0xE4, 0xE4, 0xE4);
        i.vertical = Qt::AlignVCenter;
        items_.push_back(i);
        y += 5;
    }
    void caption(double x, double w, const QString& text, double h = 4.2)
    {
        Item i = label({}, {x, y, w, h}, text, Font{.pt = 7});
        i.vertical = Qt::AlignVCenter;
        items_.push_back(i);
    }
    void value(double x, double w, const QString& name, double h = 4.2, Align a = Align::Left)
    {
        items_.push_back(cell(name, {x, y, w, h}, {}, 7.5, a));
    }
    // A box marked X or - and its caption.
    void mark(double x, double w, const QString& name, const QString& text, const QString& fixed = {})
    {
        items_.push_back(cell(name, {x, y + 0.2, 3.8, 3.8}, fixed, 7.5, Align::Center, true));
        caption(x + 4.8, w - 4.8, text);
    }
    void line(double h = 4.6) { y += h; }

private:
    Items& items_;
};

Items applicationDetail(bool spb)
{
    Items items;
    Builder b(items);
    items.push_back(label({}, {0, 0, kWidth, 6}, QStringLiteral("Заявление-Анкета на страхование"), Font{.pt = 12, .bold = true},
                          Align::Center));
    items.push_back(label({}, {0, 6, kWidth, 4},
                          QStringLiteral("Содержит сведения для идентификации лица в соответствии с Федеральным Законом от "
                                         "07.08.2001 г. №115-ФЗ"),
                          Font{.pt = 7, .italic = true}, Align::Center));
    items.push_back(memo({}, {0, 10, kWidth, 7},
                         QStringLiteral("Настоящим Страхователь предлагает Страховщику, АО “ВЛТ”, заключить договор "
                                        "добровольного страхования транспортного средства на изложенных ниже условиях и "
                                        "подтверждает достоверность сообщенных сведений."),
                         Font{.pt = 7}, Align::Justify));
    b.y = 18;
    b.caption(0, 25, QStringLiteral("К полису: серия"));
    b.value(25, 22, QStringLiteral("Series"), 4.5, Align::Center);
    b.caption(49, 6, QStringLiteral("№"));
    b.value(55, 30, QStringLiteral("Number"), 4.5, Align::Center);
    b.caption(88, 18, QStringLiteral("оформлен в"));
    b.value(106, 82, QStringLiteral("Issued"));
    b.line();
    b.caption(0, 38, QStringLiteral("Срок действия Договора"));
    b.caption(40, 5, QStringLiteral("С"));
    b.value(45, 60, QStringLiteral("From"), 4.5, Align::Center);
    b.caption(110, 8, QStringLiteral("По"));
    b.value(118, 70, QStringLiteral("To"), 4.5, Align::Center);
    b.line(6);

    auto party = [&b](const QString& p) {
        b.caption(0, 28, QStringLiteral("Наименование / ФИО"));
        b.value(28, 160, p + QStringLiteral("Name"));
        b.line();
        b.caption(0, 28, QStringLiteral("Документ / ИНН"));
        b.value(28, 50, p + QStringLiteral("Doc"));
        b.caption(80, 12, QStringLiteral("выдан"));
        b.value(92, 96, p + QStringLiteral("Issued"));
        b.line();
        b.caption(0, 28, QStringLiteral("адрес регистрации"));
        b.value(28, 116, p + QStringLiteral("Address"));
        b.mark(146, 42, p + QStringLiteral("SameAddr"), QStringLiteral("совпадает с фактическим"));
        b.line();
    };
    b.heading(QStringLiteral("Страхователь"));
    party(QStringLiteral("Holder"));
    b.caption(0, 28, QStringLiteral("телефон"));
    b.value(28, 60, QStringLiteral("HolderPhone"));
    b.line(6);
    b.heading(QStringLiteral("Лицо, в пользу которого заключен договор КАСКО - Выгодоприобретатель"));
    party(QStringLiteral("Ben"));
    b.line(1);

    b.heading(QStringLiteral("ЗТС"));
    b.caption(0, 20, QStringLiteral("Марка, модель"));
    b.value(20, 78, QStringLiteral("Ts"));
    b.caption(100, 16, QStringLiteral("Рег. знак"));
    b.value(116, 30, QStringLiteral("RegZnak"), 4.5, Align::Center);
    b.caption(148, 20, QStringLiteral("Год выпуска"));
    b.value(168, 20, QStringLiteral("GodV"), 4.5, Align::Center);
    b.line();
    b.caption(0, 20, QStringLiteral("VIN"));
    b.value(20, 50, QStringLiteral("Vin"));
    b.caption(72, 10, QStringLiteral("ПТС"));
    b.value(82, 42, QStringLiteral("Pts"));
    b.caption(126, 20, QStringLiteral("Свид. о рег."));
    b.value(146, 42, QStringLiteral("Svid"));
    b.line();
    b.caption(0, 20, QStringLiteral("ДО"));
    b.value(20, 168, QStringLiteral("Do"));
    b.line(6);

    b.heading(QStringLiteral("Лица, допущенные к управлению ЗТС"));
    const double cols[][2] = {{0, 92}, {92, 34}, {126, 14}, {140, 24}, {164, 24}};
    const char* const heads[] = {"Ф.И.О. (стаж с)", "в/у серия, номер", "класс", "дата рождения", "стаж, лет"};
    for (int k = 0; k < 5; ++k)
        items.push_back(cell({}, {cols[k][0], b.y, cols[k][1], 4}, QString::fromUtf8(heads[k]), 6.5, Align::Center));
    b.line(4);
    for (int r = 1; r <= 5; ++r) {
        for (int k = 0; k < 5; ++k)
            b.value(cols[k][0], cols[k][1], QStringLiteral("Drv%1_%2").arg(r).arg(k), 4.2, k == 0 ? Align::Left : Align::Center);
        b.line(4.2);
    }
    b.line(1);

    b.heading(spb ? QStringLiteral("Застрахованные риски КАСКО") : QStringLiteral("Страховые риски КАСКО"));
    items.push_back(cell({}, {0, b.y, 70, 4}, QStringLiteral("риск"), 6.5, Align::Center));
    items.push_back(cell({}, {70, b.y, 50, 4}, QStringLiteral("страховая сумма, руб."), 6.5, Align::Center));
    items.push_back(cell({}, {120, b.y, 28, 4}, QStringLiteral("тариф"), 6.5, Align::Center));
    items.push_back(cell({}, {148, b.y, 40, 4}, QStringLiteral("премия, руб."), 6.5, Align::Center));
    b.line(4);
    b.mark(0, 34, QStringLiteral("MarkDamage"), QStringLiteral("Ущерб ЗТС"), QStringLiteral("Х"));
    b.mark(34, 36, QStringLiteral("MarkTheft"), QStringLiteral("Угон ЗТС"));
    b.value(70, 50, QStringLiteral("VehSum"), 4.5, Align::Right);
    b.value(120, 28, QStringLiteral("VehTariff"), 4.5, Align::Center);
    b.value(148, 40, QStringLiteral("VehPremium"), 4.5, Align::Right);
    b.line();
    b.mark(0, 70, QStringLiteral("DoMark"), QStringLiteral("Ущерб и Хищение ДО"));
    b.value(70, 50, QStringLiteral("DoSum"), 4.5, Align::Right);
    b.value(120, 28, QStringLiteral("DoTariff"), 4.5, Align::Center);
    b.value(148, 40, QStringLiteral("DoPremium"), 4.5, Align::Right);
    b.line(6);

    auto choice = [&b](const QString& caption, std::initializer_list<std::pair<const char*, const char*>> marks, double w) {
        b.caption(0, 48, caption);
        double x = 48;
        for (const auto& [name, text] : marks) {
            b.mark(x, w, QLatin1String(name), QString::fromUtf8(text));
            x += w;
        }
        b.line();
    };
    choice(QStringLiteral("Вариант страхования КАСКО"),
           {{"VarEconom", "Ущерб - Эконом"}, {"VarStandart", "Ущерб - Стандарт"}, {"VarElita", "Ущерб - Элита"}}, 46);
    choice(QStringLiteral("Страховая сумма"), {{"SumAggregate", "Агрегатная"}, {"SumNonAggregate", "Неагрегатная"},
                                               {"SumChangeable", "Изменяемая"}, {"SumFixed", "Неизменяемая"}}, 35);
    choice(QStringLiteral("Цель использования ЗТС"), {{"UseTraining", "Обучение вождению"}, {"UseRent", "Сдача в аренду"},
                                                      {"UseTaxi", "Такси и иные перевозки"}, {"UsePersonal", "Личная"}}, 35);
    choice(QStringLiteral("Возмещение по риску Ущерб ЗТС"), {{"NoWear", "Без учета износа"}, {"Wear", "С учетом износа"},
                                                             {"NoUts", "Без учета УТС"}, {"Uts", "С учетом УТС"}}, 35);
    b.mark(0, kWidth, QStringLiteral("GapMark"),
           spb ? QStringLiteral("  Выплата по рискам Угон или Ущерб ЗТС (в порядке п.п. 6.12, 6.16.2 Договора) без франшизы по "
                                "п. 6.16.5 Договора")
               : QStringLiteral("  Выплата по рискам Угон или Ущерб ЗТС (в порядке п.п. 6.12, 6.16.2 Договора) без франшизы по "
                                "п. 6.16.5 Договора (\"GAP\")"));
    b.line();
    b.caption(0, 48, QStringLiteral("Количество ключей от ЗТС"));
    b.value(48, 20, QStringLiteral("Keys"), 4.5, Align::Center);
    b.line();
    b.caption(0, 70, QStringLiteral("Выбор способа выплаты страхового возмещения"));
    b.mark(70, 40, QStringLiteral("PayHolder"), QStringLiteral("Страхователем"));
    b.mark(110, 40, QStringLiteral("PayInsurer"), QStringLiteral("Страховщиком"));
    b.line();
    b.caption(0, 48, QStringLiteral("Дополнительная франшиза"));
    b.value(48, 140, QStringLiteral("ExtraDeductible"));
    b.line();
    b.caption(0, 48, QStringLiteral("ПУС"));
    b.value(48, 100, QStringLiteral("Pus"));
    b.mark(150, 38, QStringLiteral("PusMark"), QStringLiteral("НЕ соответствуют"));
    b.line();
    b.caption(0, 48, QStringLiteral("Предстраховой осмотр"));
    b.mark(48, 140, QStringLiteral("InspRequired"), QStringLiteral("Обязателен, с составлением Акта и фотосъемкой"));
    b.line();
    b.mark(48, 140, QStringLiteral("InspNotRequired"), QStringLiteral("Не требуется (новое ЗТС в салоне или непрерывная пролонгация)"));
    b.line(5.5);

    b.heading(spb ? QStringLiteral("Страховые риски: несчастный случай") : QStringLiteral("Страховые риски: несчастный случай (паушальная система)"));
    if (spb) {
        b.mark(0, 30, QStringLiteral("NsMark"), QStringLiteral("Несчастный случай"));
        b.mark(30, 13.5, QStringLiteral("NsInjury"), QStringLiteral("травма"), QStringLiteral("-"));
        b.mark(43.5, 13.5, QStringLiteral("NsDisability"), QStringLiteral("инвал."));
        b.mark(57, 13, QStringLiteral("NsDeath"), QStringLiteral("смерть"));
    } else {
        b.mark(0, kWidth, QStringLiteral("NsMark"), QStringLiteral("Травма, инвалидность, смерть в результате несчастного случая"));
        b.line();
    }
    b.value(70, 50, QStringLiteral("NsSum"), 4.5, Align::Right);
    b.value(120, 28, QStringLiteral("NsTariff"), 4.5, Align::Center);
    b.value(148, 40, QStringLiteral("NsPremium"), 4.5, Align::Right);
    b.line(6);
    items.push_back(label({}, {0, b.y, 70, 5}, QStringLiteral("Общая страховая премия по Договору"), Font{.pt = 8, .bold = true}));
    items.push_back(cell(QStringLiteral("Total"), {70, b.y, 50, 5}, {}, 9, Align::Right, true));
    items.push_back(label({}, {122, b.y, 20, 5}, QStringLiteral("рублей"), Font{.pt = 8, .bold = true}));
    b.line(6);
    b.heading(QStringLiteral("Особые условия"));
    items.push_back(label(QStringLiteral("OsUs1"), {0, b.y, kWidth, 4}, {}, Font{.pt = 7}));
    b.line(4);
    Item conditions = memo(QStringLiteral("Conditions"), {0, b.y, kWidth, 12}, {}, Font{.pt = 6.5});
    items.push_back(conditions);
    return items;
}

Items applicationSummary()
{
    Items i;
    i.push_back(label({}, {0, 1, 50, 5}, QStringLiteral("Представитель Страховщика"), Font{.pt = 8}));
    i.push_back(label(QStringLiteral("Predstav"), {50, 1, 80, 5}, {}, Font{.pt = 8, .bold = true}));
    i.push_back(shape({}, {135, 5.5, 53, 0.2}, ShapeKind::HorizontalLine, 0.15));
    i.push_back(label({}, {0, 7, 50, 5}, QStringLiteral("Страхователь"), Font{.pt = 8}));
    i.push_back(shape({}, {50, 11.5, 80, 0.2}, ShapeKind::HorizontalLine, 0.15));
    i.push_back(shape({}, {135, 11.5, 53, 0.2}, ShapeKind::HorizontalLine, 0.15));
    i.push_back(label({}, {135, 12, 53, 3}, QStringLiteral("подпись"), Font{.pt = 6, .italic = true}, Align::Center));
    i.push_back(memo({}, {0, 16, kWidth, 8},
                     QStringLiteral("Страховщик уведомляет: при управлении ЗТС лицом, не указанным в списке лиц, допущенных к "
                                    "управлению, страховое возмещение выплачивается в порядке и на условиях Договора."),
                     Font{.pt = 6.5, .italic = true}, Align::Justify));
    return i;
}

double bottomOf(const Items& items)
{
    double b = 0;
    for (const Item& i : items)
        b = std::max(b, i.mm.bottom());
    return b + 1;
}

Report applicationLayout(bool spb)
{
    Report r;
    r.name = spb ? QStringLiteral("FSpbKZ") : QStringLiteral("FRznKZ");
    r.title = QStringLiteral("Заявление КАСКО");
    r.margins = {5, 5, 11, 11};
    Items detail = applicationDetail(spb);
    const double h = bottomOf(detail);
    Items summary = applicationSummary();
    const double hs = bottomOf(summary);
    r.bands = {
        Band{.kind = BandKind::PageHeader, .name = QStringLiteral("PageHeaderBand1"), .heightMm = kaskoforms::kHeaderHeightMm,
             .items = kaskoforms::headerItems(kWidth)},
        Band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = h, .items = std::move(detail)},
        Band{.kind = BandKind::Summary, .name = QStringLiteral("SummaryBand1"), .heightMm = hs, .items = std::move(summary)},
    };
    attachFormHandlers(r);
    return r;
}

const char* const kAdmissionLines[][2] = {
    {"Ф.И.О. страхователя/наименование юр. лица", "AdvHolder"},
    {"Дата рождения страхователя/ИНН юр лица", "AdvHolderId"},
    {"Адрес и телефон", "AdvAddress"},
    {"Ф.И.О. собственника и дата рождения/наименование юр. лица и ИНН", "AdvOwner"},
    {"Марка, модель и регистрационный знак а/м", "AdvVehicle"},
    {"Год выпуска, цвет и мощность двигателя", "AdvYear"},
    {"№ ПТС и свидетельства о регистрации ТС", "AdvDocs"},
    {"VIN – номер, № двигателя", "AdvVin"},
};

Report admissionLayout()
{
    Report r;
    r.name = QStringLiteral("FSpbADV");
    r.title = QStringLiteral("Заявка на допуск водителей");
    r.margins = {5, 5, 15, 15};
    const double w = 180;
    Items i;
    i.push_back(kaskoforms::headerItems(w).front()); // the logo
    Item title = label({}, {40, 2, 140, 12}, QStringLiteral("Заявка на допуск водителей ТС и включение в полис страхования"),
                       Font{.pt = 12, .bold = true}, Align::Center);
    title.wordWrap = true;
    i.push_back(title);
    i.push_back(label({}, {40, 14, 40, 6}, QStringLiteral("Полис КАСКО"), Font{.pt = 10}, Align::Right));
    i.push_back(cell(QStringLiteral("AdvPolicy"), {82, 14, 70, 6}, {}, 10, Align::Center, true));
    double y = 26;
    for (const auto& l : kAdmissionLines) {
        Item cap = kaskoforms::inverse({}, {0, y, w, 4.5}, QString::fromUtf8(l[0]), 8);
        cap.hint = QStringLiteral("EcTon");
        i.push_back(cap);
        i.push_back(cell(QLatin1String(l[1]), {0, y + 4.5, w, 6}, {}, 9));
        y += 12;
    }
    i.push_back(kaskoforms::inverse({}, {0, y, w, 4.5}, QStringLiteral("Список лиц, допущенных к управлению ТС (Ф.И.О. и дата рождения):"), 8));
    y += 4.5;
    for (int k = 1; k <= 5; ++k) {
        i.push_back(cell(QStringLiteral("AdvDriver%1").arg(k), {0, y, w, 6}, {}, 9));
        y += 6;
    }
    y += 3;
    for (const char* agent : {"Ф.И.О. агента", "Подпись и телефон агента", "e-mail для направления ответа"}) {
        i.push_back(label({}, {0, y, 55, 5}, QString::fromUtf8(agent), Font{.pt = 8}));
        i.push_back(shape({}, {55, y + 4.8, w - 55, 0.2}, ShapeKind::HorizontalLine, 0.15));
        y += 7;
    }
    y += 2;
    i.push_back(label({}, {0, y, w, 5}, QStringLiteral("Заключение (заполняется представителем страховщика)"), Font{.pt = 9, .bold = true}));
    i.push_back(cell({}, {0, y + 5, w, 22}, {}));
    y += 30;
    i.push_back(label({}, {0, y, 110, 5}, QStringLiteral("Подписывая анкету, я даю согласие на обработку персональных данных:"),
                      Font{.pt = 8}));
    i.push_back(shape({}, {112, y + 4.8, 68, 0.2}, ShapeKind::HorizontalLine, 0.15));
    y += 10;
    i.push_back(shape({}, {0, y, w, 0.3}, ShapeKind::HorizontalLine, 0.3));
    i.push_back(label(QStringLiteral("AdvNameO"), {0, y + 1, w, 4}, {}, Font{.pt = 8, .bold = true}, Align::Center));
    i.push_back(label(QStringLiteral("AdvAdressO"), {0, y + 5, w, 4}, {}, Font{.pt = 8}, Align::Center));
    i.push_back(label(QStringLiteral("AdvTelO"), {0, y + 9, w, 4}, {}, Font{.pt = 8}, Align::Center));
    i.push_back(label(QStringLiteral("AdvWeb"), {0, y + 13, w, 4}, {}, Font{.pt = 8, .bold = true}, Align::Center));
    r.bands = {Band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = y + 18, .items = std::move(i)}};
    // Its two marked captions keep their designed colours: the form has no toner handler.
    return r;
}

} // namespace

Report& FSpbKZ()
{
    static Report form = applicationLayout(true);
    return form;
}

Report& FRznKZ()
{
    static Report form = applicationLayout(false);
    return form;
}

Report& FSpbADV()
{
    static Report form = admissionLayout();
    return form;
}

void fillApplication(Report& r, const ApplicationFill& f)
{
    kaskoforms::setHeader(r, f.header);
    for (Item* i : r.items()) {
        if (i->name.isEmpty() || i->name.startsWith(QLatin1String("Head")) || i->name == QLatin1String("Logo"))
            continue;
        const auto it = f.items.constFind(i->name);
        if (it != f.items.constEnd())
            i->text = *it;
    }
    r.item(QStringLiteral("VehSum")).font.pt = f.smallSum ? 4 : 8;
}

void fillAdmission(Report& r, const ApplicationFill& f)
{
    for (Item* i : r.items())
        if (i->name.startsWith(QLatin1String("Adv")))
            i->text = f.items.value(i->name);
    r.item(QStringLiteral("AdvNameO")).text = f.header.name;
    r.item(QStringLiteral("AdvAdressO")).text = f.header.address;
    r.item(QStringLiteral("AdvTelO")).text = f.header.phone;
    r.item(QStringLiteral("AdvWeb")).text = f.header.web;
}

namespace {

using vlt::data::Dataset;

QString x(bool on)
{
    return on ? QStringLiteral("X") : QStringLiteral("-");
}

// A date column of the joined query arrives as the database stores it.
QString shownDate(const QString& stored)
{
    const QDate d = QDate::fromString(stored.left(10), Qt::ISODate);
    return d.isValid() ? vlt::text::date(d) : stored;
}

Party partyOf(Dataset* q, const QString& prefix)
{
    auto v = [q, &prefix](const char* column) { return q->text(prefix + QLatin1String(column)); };
    Party p;
    p.kind = int(q->asInt(prefix + QStringLiteral("TipKontragenta")));
    p.fio = v("FIO");
    p.inn = v("INN");
    p.birth = shownDate(v("DataR"));
    p.passportSeries = v("SeriyaP");
    p.passportNumber = v("NomerP");
    p.issuedBy = v("VidanP");
    p.issuedOn = shownDate(v("DataVP"));
    for (const char* a : {"IndexR", "NasPunktR", "StreetR", "DomR", "KorpusR", "KvartiraR"})
        p.address << v(a);
    p.phone = v("TelMob");
    p.sameAddress = q->asBool(prefix + QStringLiteral("CheckAdr"));
    return p;
}

QString amount(const QString& shown)
{
    QString t = shown;
    t.remove(QLatin1Char(' '));
    const auto p = vlt::text::parseNumber(t);
    if (!p.ok())
        throw vlt::Error(QStringLiteral("\"%1\" не является числом").arg(shown));
    return vlt::text::grouped(p.value);
}

double number(const QString& shown)
{
    QString t = shown;
    t.remove(QLatin1Char(' '));
    const auto p = vlt::text::parseNumber(t);
    if (!p.ok())
        throw vlt::Error(QStringLiteral("\"%1\" не является числом").arg(shown));
    return p.value;
}

ApplicationFill readApplication(TForm1* form, Dataset* q)
{
    TKaskoCalcPage* c = form->kasko->calc;
    TKaskoDataPage* d = form->kasko->data;
    ApplicationFill f;
    const QString calcDate = vlt::text::date(DataModule20->ADOTableDogovorKASKO->asDate(QStringLiteral("CDate")));
    f.header = kaskoforms::currentHeader(QStringLiteral("   Дата расчета: ") + calcDate);
    QMap<QString, QString>& m = f.items;
    const QDate issued = d->DBDateTimeKASKODate->value();
    m[QStringLiteral("Series")] = d->EditSerKASKO->text();
    m[QStringLiteral("Number")] = d->EditNumKASKO->text();
    m[QStringLiteral("Issued")] = d->MaskEdit3->text() + QStringLiteral("   ") + vlt::text::dateInWords(issued);
    m[QStringLiteral("From")] = vlt::text::dateInWords(d->DBDateTimeKASKOs->value());
    m[QStringLiteral("To")] = vlt::text::dateInWords(d->DBDateTimeKASKOpo->value());

    const Party holder = partyOf(q, QStringLiteral("t1_"));
    const Party beneficiary = partyOf(q, QStringLiteral("t2_"));
    const PartyLines h = holderLines(holder);
    m[QStringLiteral("HolderName")] = h.name;
    m[QStringLiteral("HolderDoc")] = h.document;
    m[QStringLiteral("HolderIssued")] = h.issued;
    m[QStringLiteral("HolderAddress")] = h.address;
    m[QStringLiteral("HolderSameAddr")] = x(holder.sameAddress);
    m[QStringLiteral("HolderPhone")] = holder.phone;
    const bool bank = d->DBL_Banks->keyValue().toInt() != 0;
    Dataset* banks = DataModule20->ADOTableBanks;
    const QString wording = banks->isActive() && !banks->isEmpty() ? banks->text(QStringLiteral("Vig")) : QString();
    const bool benefBank = vlt::settings::load(ProgPath).isBenefBank(beneficiary.inn);
    const PartyLines ben = beneficiaryLines(holder, beneficiary, bank, benefBank, wording);
    m[QStringLiteral("BenName")] = ben.name;
    m[QStringLiteral("BenDoc")] = ben.document;
    m[QStringLiteral("BenIssued")] = ben.issued;
    m[QStringLiteral("BenAddress")] = ben.address;
    // With a creditor bank the address mark has nothing to say: it is left blank.
    m[QStringLiteral("BenSameAddr")] = bank ? QString() : x(beneficiary.sameAddress);

    m[QStringLiteral("Ts")] = q->text(QStringLiteral("TS"));
    m[QStringLiteral("RegZnak")] = q->text(QStringLiteral("RegZnak")).toUpper();
    m[QStringLiteral("GodV")] = q->text(QStringLiteral("GodV"));
    m[QStringLiteral("Vin")] = q->text(QStringLiteral("VIN"));
    m[QStringLiteral("Pts")] = q->text(QStringLiteral("PTS_S")) + QStringLiteral("  ") + q->text(QStringLiteral("PTS_N"));
    m[QStringLiteral("Svid")] = q->text(QStringLiteral("Svid_S")) + QStringLiteral("  ") + q->text(QStringLiteral("Svid_N"));
    m[QStringLiteral("Do")] = c->CheckBox5->isChecked() ? d->Edit60->text() : dashes(51);

    auto row = [d](int r) {
        auto g = [d, r](int col) { return d->StringGridKASKO->cell(col, r); };
        return DriverRow{g(TKaskoDataPage::ColFio), g(TKaskoDataPage::ColStaz), g(TKaskoDataPage::ColDataStaz),
                         g(TKaskoDataPage::ColLicence), g(TKaskoDataPage::ColDataR), g(TKaskoDataPage::ColKbm)};
    };
    for (int r = 1; r <= 5; ++r) {
        const DriverRow dr = row(r);
        const DriverLine l = r == 1 ? firstDriverLine(dr, issued) : otherDriverLine(dr);
        for (int k = 0; k < 5; ++k)
            m[QStringLiteral("Drv%1_%2").arg(r).arg(k)] = l[k];
        m[QStringLiteral("AdvDriver%1").arg(r)] = admissionDriverLine(dr);
    }

    m[QStringLiteral("MarkTheft")] = x(c->ComboBox14->currentIndex() == 0);
    if (c->CheckBox9->isChecked()) {
        m[QStringLiteral("VehSum")] = QStringLiteral("Согласно дополнительному соглашению от ") + vlt::text::date(issued);
        f.smallSum = true;
    } else {
        m[QStringLiteral("VehSum")] = amount(c->Edit5->text());
    }
    m[QStringLiteral("VehTariff")] = c->LabelT->text() + QStringLiteral(" %");
    m[QStringLiteral("VehPremium")] = amount(c->LabelSpKO->text());
    const bool eq = c->CheckBox5->isChecked();
    m[QStringLiteral("DoMark")] = x(eq);
    m[QStringLiteral("DoSum")] = eq ? amount(c->Edit71->text()) : dashes(5);
    m[QStringLiteral("DoTariff")] = eq ? c->Edit37->text() : dashes(5);
    m[QStringLiteral("DoPremium")] = eq ? vlt::text::grouped(number(c->Edit37->text()) * number(c->Edit71->text()) * 0.01) : dashes(5);

    const int variant = c->DBL_VarStrah->keyValue().toInt();
    m[QStringLiteral("VarEconom")] = x(variant == 0);
    m[QStringLiteral("VarStandart")] = x(variant == 1 || variant == 4);
    m[QStringLiteral("VarElita")] = x(variant != 0 && variant != 1 && variant != 4);
    const bool aggregate = c->RadioGroup6->itemIndex() == 1;
    m[QStringLiteral("SumAggregate")] = x(aggregate);
    m[QStringLiteral("SumNonAggregate")] = x(!aggregate);
    m[QStringLiteral("SumChangeable")] = x(c->CheckBox9->isChecked());
    m[QStringLiteral("SumFixed")] = x(!c->CheckBox9->isChecked());
    const int use = c->DBL_CelIsp->keyValue().toInt();
    m[QStringLiteral("UseTraining")] = x(use == 1);
    m[QStringLiteral("UseRent")] = x(use == 2);
    m[QStringLiteral("UseTaxi")] = x(use == 3);
    m[QStringLiteral("UsePersonal")] = x(use < 1 || use > 3);
    const bool noWear = c->RadioGroup2->itemIndex() == 1;
    m[QStringLiteral("NoWear")] = x(noWear);
    m[QStringLiteral("Wear")] = x(!noWear);
    const bool noUts = c->RG_UTS->itemIndex() == 1;
    m[QStringLiteral("NoUts")] = x(noUts);
    m[QStringLiteral("Uts")] = x(!noUts);
    m[QStringLiteral("GapMark")] = x(c->CheckBox44->isChecked());
    m[QStringLiteral("Keys")] = d->Edit68->text();
    const bool byHolder = c->RadioGroup7->itemIndex() == 1;
    m[QStringLiteral("PayHolder")] = x(byHolder);
    m[QStringLiteral("PayInsurer")] = x(!byHolder);
    if (c->CheckBox29->isChecked())
        m[QStringLiteral("ExtraDeductible")] = QStringLiteral(" Согласно Дополнительному Соглашению");
    else if (!c->Label39->text().isEmpty())
        m[QStringLiteral("ExtraDeductible")] = QStringLiteral(" Согласно разделу \"Особые условия\"");
    else if (c->Label35->isVisibleTo(c->Label35->parentWidget()) && !c->Label35->text().isEmpty())
        m[QStringLiteral("ExtraDeductible")] = QStringLiteral(" ") + c->Label35->text();
    else
        m[QStringLiteral("ExtraDeductible")] = dashes(51);
    m[QStringLiteral("Pus")] = d->Edit73->text().isEmpty() ? dashes(51) : d->Edit73->text();
    m[QStringLiteral("PusMark")] = c->RadioGroupPUS->itemIndex() >= 0
            && c->RadioGroupPUS->items().value(c->RadioGroupPUS->itemIndex()) == QLatin1String("НЕ соответствуют")
        ? QStringLiteral("Х")
        : QStringLiteral("-");
    const bool inspection = d->RadioGroup9->itemIndex() == 0;
    m[QStringLiteral("InspRequired")] = inspection ? QStringLiteral("Х") : QStringLiteral("-");
    m[QStringLiteral("InspNotRequired")] = inspection ? QStringLiteral("-") : QStringLiteral("X");
    const bool ns = c->CheckBoxNSK->isChecked();
    m[QStringLiteral("NsMark")] = x(ns);
    m[QStringLiteral("NsDisability")] = x(ns);
    m[QStringLiteral("NsDeath")] = x(ns);
    m[QStringLiteral("NsSum")] = ns ? c->DBL_KNS->currentText() : dashes(5);
    m[QStringLiteral("NsTariff")] = ns ? c->DBEditKNS->text() : dashes(5);
    m[QStringLiteral("NsPremium")] = ns ? amount(c->LabelNSK->text()) : dashes(5);
    m[QStringLiteral("Total")] = amount(c->LabelSpK->text());
    m[QStringLiteral("OsUs1")] = banks->isActive() && !banks->isEmpty() ? banks->text(QStringLiteral("OsUs1")) : QString();
    QStringList conditions = d->Memo12->toPlainText().split(QLatin1Char('\n'));
    if (d->Memo12->toPlainText().isEmpty())
        conditions.clear();
    for (const QString& l : d->Memo2->toPlainText().split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            conditions << l;
    m[QStringLiteral("Conditions")] = conditions.join(QLatin1Char('\n'));
    Dataset* sub = DataModule20->ADOQueryNastroyki;
    m[QStringLiteral("Predstav")] = sub->isEmpty() ? QString() : sub->text(QStringLiteral("Predstav"));

    // The admission request.
    m[QStringLiteral("AdvPolicy")] = d->EditSerKASKO->text() + QStringLiteral(" № ") + d->EditNumKASKO->text();
    const AdmissionParties a = admissionParties(holder, beneficiary, bank);
    m[QStringLiteral("AdvHolder")] = a.holder;
    m[QStringLiteral("AdvHolderId")] = a.holderId;
    m[QStringLiteral("AdvAddress")] = a.address;
    m[QStringLiteral("AdvOwner")] = a.owner;
    m[QStringLiteral("AdvVehicle")] = q->text(QStringLiteral("TS")) + QStringLiteral(", ") + q->text(QStringLiteral("RegZnak")).toUpper();
    m[QStringLiteral("AdvYear")] = q->text(QStringLiteral("GodV"));
    m[QStringLiteral("AdvDocs")] = QStringLiteral("ПТС: ") + q->text(QStringLiteral("PTS_S")) + QStringLiteral("  № ")
        + q->text(QStringLiteral("PTS_N")) + QStringLiteral(", Свид. о регистрации: ") + q->text(QStringLiteral("Svid_S"))
        + QStringLiteral("  № ") + q->text(QStringLiteral("Svid_N"));
    m[QStringLiteral("AdvVin")] = q->text(QStringLiteral("VIN")) + QStringLiteral(", ") + q->text(QStringLiteral("NomerDvig"));
    return f;
}

bool savedOnTab(TForm1* form)
{
    Dataset* t = DataModule20->ADOTableDogovorKASKO;
    return t->isActive() && !t->isEmpty() && t->asString(QStringLiteral("Num")) == form->kasko->data->EditNumKASKO->text();
}

} // namespace

void printKaskoApplication(TForm1* form)
{
    TKaskoDataPage* d = form->kasko->data;
    const QString refusal = applicationRefusal(d->EditNumKASKO->text(), savedOnTab(form), PrEdit.KASKO);
    if (!refusal.isEmpty()) {
        vlt::dlg::message(refusal);
        return;
    }
    if (form->kasko->calc->CheckBoxNSK->isChecked() && vlt::dlg::yesNo(kApplicationAccidentQuestion)) {
        const QString path = vlt::help::documentPath(ProgPath, QStringLiteral("MTD/NSPravKASKO.doc"));
        if (path.isEmpty())
            vlt::dlg::message(kApplicationNoExtract);
        else
            vlt::shell::openFile(path);
    }
    Dataset* q = DataModule20->ADOQueryKASKO;
    q->close();
    q->setParam(QStringLiteral("pDS_Kod"), DataModule20->ADOTableDogovorKASKO->value(QStringLiteral("Kod")));
    q->open();
    if (q->isEmpty())
        throw vlt::Error(QStringLiteral("Договор КАСКО не найден в БД"));
    const ApplicationLayout layout = applicationLayout(kaskoforms::branch(), kaskoforms::subdivision());
    if (layout == ApplicationLayout::None) {
        vlt::dlg::message(kApplicationSamara);
        return;
    }
    Report& application = layout == ApplicationLayout::Spb ? FSpbKZ() : FRznKZ();
    const ApplicationFill f = readApplication(form, q);
    fillApplication(application, f);
    PrintRasKASKO(form);
    fillAdmission(FSpbADV(), f);
    kaskoforms::previewPages(application, FSpbKR());
    preview(FSpbADV());
}

namespace {

ApplicationFill sample(const QString& branch)
{
    ApplicationFill f;
    f.header = kaskoforms::sampleHeader(branch);
    f.header.version = QStringLiteral("Версия БД: 208384   Дата расчета: 28.12.2026   Дата печати: 29.12.2026");
    QMap<QString, QString>& m = f.items;
    m = {{QStringLiteral("Series"), QStringLiteral("КСП")}, {QStringLiteral("Number"), QStringLiteral("00012345")},
         {QStringLiteral("Issued"), QStringLiteral("10:15   29 декабря 2026 г.")},
         {QStringLiteral("From"), QStringLiteral("30 декабря 2026 г.")}, {QStringLiteral("To"), QStringLiteral("29 декабря 2027 г.")},
         {QStringLiteral("HolderName"), QStringLiteral("Константинопольская Александра Владимировна")},
         {QStringLiteral("HolderDoc"), QStringLiteral("4001  123456")},
         {QStringLiteral("HolderIssued"), QStringLiteral("ТП №12 отдела УФМС России по г. Образцову 01.02.2010")},
         {QStringLiteral("HolderAddress"), QStringLiteral("190000, г. Образцов, ул. Пробная, 15, 2, 117")},
         {QStringLiteral("HolderSameAddr"), QStringLiteral("X")}, {QStringLiteral("HolderPhone"), QStringLiteral("+7 900 000-00-00")},
         {QStringLiteral("BenName"), QStringLiteral("ПАО \"Образцовый Банк\"")}, {QStringLiteral("BenDoc"), dashes(26)},
         {QStringLiteral("BenIssued"), dashes(26)}, {QStringLiteral("BenAddress"), dashes(26)},
         {QStringLiteral("Ts"), QStringLiteral("Образец Седан 1.6")}, {QStringLiteral("RegZnak"), QStringLiteral("А123ВС78")},
         {QStringLiteral("GodV"), QStringLiteral("2024")}, {QStringLiteral("Vin"), QStringLiteral("XTA21000000000001")},
         {QStringLiteral("Pts"), QStringLiteral("78УХ  123456")}, {QStringLiteral("Svid"), QStringLiteral("7800  654321")},
         {QStringLiteral("Do"), dashes(51)},
         {QStringLiteral("MarkTheft"), QStringLiteral("X")}, {QStringLiteral("VehSum"), QStringLiteral("1 250 000,00")},
         {QStringLiteral("VehTariff"), QStringLiteral("4,25 %")}, {QStringLiteral("VehPremium"), QStringLiteral("53 125,00")},
         {QStringLiteral("DoMark"), QStringLiteral("-")}, {QStringLiteral("DoSum"), dashes(5)},
         {QStringLiteral("DoTariff"), dashes(5)}, {QStringLiteral("DoPremium"), dashes(5)},
         {QStringLiteral("Keys"), QStringLiteral("2")}, {QStringLiteral("ExtraDeductible"), QStringLiteral(" Согласно разделу \"Особые условия\"")},
         {QStringLiteral("Pus"), QStringLiteral("Сигнализация с обратной связью, иммобилайзер")},
         {QStringLiteral("NsMark"), QStringLiteral("X")}, {QStringLiteral("NsSum"), QStringLiteral("100 000")},
         {QStringLiteral("NsTariff"), QStringLiteral("0,5")}, {QStringLiteral("NsPremium"), QStringLiteral("500,00")},
         {QStringLiteral("Total"), QStringLiteral("53 625,00")}, {QStringLiteral("OsUs1"), QStringLiteral("Выгодоприобретатель по рискам Угон и Ущерб (полная гибель) - Банк")},
         {QStringLiteral("Conditions"), QStringLiteral("Франшиза по риску Ущерб - 15 000 руб.\nРемонт на СТОА по направлению Страховщика")},
         {QStringLiteral("Predstav"), QStringLiteral("Иванова Мария Петровна")},
         {QStringLiteral("AdvPolicy"), QStringLiteral("КСП № 00012345")},
         {QStringLiteral("AdvHolder"), QStringLiteral("Константинопольская Александра Владимировна")},
         {QStringLiteral("AdvHolderId"), QStringLiteral("01.05.1980")},
         {QStringLiteral("AdvAddress"), QStringLiteral("190000, г. Образцов, ул. Пробная, 15, 2, 117 ,тел: +7 900 000-00-00")},
         {QStringLiteral("AdvOwner"), QStringLiteral("Константинопольская Александра Владимировна, 01.05.1980")},
         {QStringLiteral("AdvVehicle"), QStringLiteral("Образец Седан 1.6, А123ВС78")}, {QStringLiteral("AdvYear"), QStringLiteral("2024")},
         {QStringLiteral("AdvDocs"), QStringLiteral("ПТС: 78УХ  № 123456, Свид. о регистрации: 7800  № 654321")},
         {QStringLiteral("AdvVin"), QStringLiteral("XTA21000000000001, 21126-1234567")}};
    const DriverRow first{QStringLiteral("Константинопольская Александра Владимировна"), QStringLiteral("26"),
                          QStringLiteral("01.01.2000"), QStringLiteral("78AB 123456"), QStringLiteral("01.05.1980"), QStringLiteral("9")};
    const DriverLine l1 = firstDriverLine(first, QDate(2026, 12, 29));
    const DriverRow second{QStringLiteral("Петрова Анна Сергеевна"), QStringLiteral("21"), QStringLiteral("01.06.2005"),
                           QStringLiteral("78CD 654321"), QStringLiteral("01.02.1985"), QString()};
    const DriverLine l2 = otherDriverLine(second);
    for (int k = 0; k < 5; ++k) {
        m[QStringLiteral("Drv1_%1").arg(k)] = l1[k];
        m[QStringLiteral("Drv2_%1").arg(k)] = l2[k];
        for (int r = 3; r <= 5; ++r)
            m[QStringLiteral("Drv%1_%2").arg(r).arg(k)] = otherDriverLine({})[k];
    }
    m[QStringLiteral("AdvDriver1")] = admissionDriverLine(first);
    m[QStringLiteral("AdvDriver2")] = admissionDriverLine(second);
    for (int r = 3; r <= 5; ++r)
        m[QStringLiteral("AdvDriver%1").arg(r)] = admissionDriverLine({});
    for (const char* k : {"VarElita", "SumNonAggregate", "SumFixed", "UsePersonal", "Wear", "Uts", "PayInsurer", "NsDisability", "NsDeath"})
        m[QLatin1String(k)] = QStringLiteral("X");
    for (const char* k : {"VarEconom", "VarStandart", "SumAggregate", "SumChangeable", "UseTraining", "UseRent", "UseTaxi", "NoWear",
                          "NoUts", "GapMark", "PayHolder", "PusMark", "InspNotRequired", "BenSameAddr"})
        m[QLatin1String(k)] = QStringLiteral("-");
    m[QStringLiteral("InspRequired")] = QStringLiteral("Х");
    return f;
}

Prepared prepareSample(bool spb)
{
    Report r = applicationLayout(spb);
    fillApplication(r, sample(spb ? QStringLiteral("Spb") : QStringLiteral("Ekb")));
    return prepare(r);
}

const FormEntry sampleSpb("FSpbKZ", [] { return prepareSample(true); });
const FormEntry sampleRzn("FRznKZ", [] { return prepareSample(false); });
const FormEntry sampleAdv("FSpbADV", [] {
    Report r = admissionLayout();
    fillAdmission(r, sample(QStringLiteral("Spb")));
    return prepare(r);
});

} // namespace

} // namespace vlt::printing
