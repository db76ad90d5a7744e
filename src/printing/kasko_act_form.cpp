#include "printing/kasko_act_form.h"

#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/dialogs.h"
#include "platform/report/forms.h"
#include "platform/report/preview.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "printing/report_hooks.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/help.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace vlt::printing {

using namespace vlt::report;
using kaskoforms::cell;
using kaskoforms::inverse;

namespace {

constexpr double kWidth = 180;

using Items = std::vector<Item>;

// A box to tick by hand with its caption after it.
void option(Items& items, double x, double y, const QString& text, double width)
{
    items.push_back(shape({}, {x, y + 0.5, 3.5, 3.5}));
    items.push_back(label({}, {x + 4.5, y, width - 4.5, 4.5}, text, Font{.pt = 8}));
}

// A caption, then a line to write on.
void blank(Items& items, double x, double y, const QString& caption, double captionWidth, double width)
{
    items.push_back(label({}, {x, y, captionWidth, 4.5}, caption, Font{.pt = 8}));
    items.push_back(shape({}, {x + captionWidth, y + 4.3, width - captionWidth, 0.2}, ShapeKind::HorizontalLine, 0.15));
}

void signatures(Items& items, double y)
{
    for (int k = 0; k < 2; ++k) {
        const double x = k * 92;
        items.push_back(inverse({}, {x, y, 88, 5}, k == 0 ? QStringLiteral("Страхователь") : QStringLiteral("от Страховщика"), 8,
                                Align::Center));
        items.push_back(cell({}, {x, y + 5, 88, 12}, {}));
        items.push_back(label({}, {x, y + 17.5, 88, 4}, QStringLiteral("ФИО, подпись"), Font{.pt = 7, .italic = true}, Align::Center));
    }
}

Items page1Title()
{
    Items i;
    i.push_back(label({}, {0, 1, kWidth, 7}, QStringLiteral("АКТ  ПРЕДСТРАХОВОЙ  ЭКСПЕРТИЗЫ"), Font{.pt = 13, .bold = true}, Align::Center));
    i.push_back(inverse({}, {0, 9, 62, 5}, QStringLiteral(" К договору страхования наземного ТС")));
    i.push_back(label({}, {64, 9, 12, 5}, QStringLiteral("серия"), Font{.pt = 8}, Align::Right));
    i.push_back(cell(QStringLiteral("Series"), {77, 9, 20, 5}, {}, 9, Align::Center, true));
    i.push_back(label({}, {98, 9, 13, 5}, QStringLiteral("номер"), Font{.pt = 8}, Align::Right));
    i.push_back(cell(QStringLiteral("Number"), {112, 9, 24, 5}, {}, 9, Align::Center, true));
    i.push_back(label({}, {137, 9, 23, 5}, QStringLiteral("дата договора"), Font{.pt = 8}, Align::Right));
    i.push_back(cell(QStringLiteral("ContractDate"), {136, 15, 44, 5}, {}, 8, Align::Center));
    i.push_back(inverse({}, {0, 15, 32, 5}, QStringLiteral(" Место осмотра")));
    i.push_back(cell({}, {32, 15, 102, 5}, {}));
    i.push_back(inverse({}, {0, 21, 32, 5}, QStringLiteral(" Время осмотра")));
    i.push_back(cell({}, {32, 21, 40, 5}, {}));
    i.push_back(inverse({}, {74, 21, 30, 5}, QStringLiteral(" Дата осмотра")));
    i.push_back(cell({}, {104, 21, 76, 5}, {}));
    return i;
}

Items page1Detail()
{
    Items i;
    auto add = [&i](Item it) { i.push_back(std::move(it)); };
    double y = 1;
    add(inverse({}, {0, y, kWidth, 5}, QStringLiteral("Транспортное средство"), 8, Align::Center));
    y += 5.5;
    const char* const first[][3] = {{"Модель", "Model", "76"}, {"Год выпуска", "Year", "20"}, {"Рег. знак", "Plate", "28"}};
    const char* const second[][3] = {{"VIN", "Vin", "56"}, {"ПТС", "Passport", "36"}, {"Свид. о рег.", "Certificate", "32"}};
    for (const auto* row : {first, second}) {
        double x = 0;
        for (int k = 0; k < 3; ++k) {
            const double w = QByteArray(row[k][2]).toDouble();
            add(label({}, {x, y, 17, 5}, QString::fromUtf8(row[k][0]), Font{.pt = 7}, Align::Right));
            add(cell(QLatin1String(row[k][1]), {x + 18, y, w - 0.5, 5}, {}, 8, Align::Left, true));
            x += 18 + w;
        }
        y += 5.5;
    }
    y += 1;
    blank(i, 0, y, QStringLiteral(" Шины"), 30, 88);
    blank(i, 92, y, QStringLiteral(" Колесные диски"), 30, 88);
    y += 6;
    add(inverse({}, {0, y, kWidth, 5}, QStringLiteral("Стандартная (базовая) комплектация ТС"), 8, Align::Center));
    y += 6;
    struct Choice {
        const char* caption;
        std::vector<const char*> options;
    };
    const Choice choices[] = {
        {" Окраска кузова", {"обычная", "комбинированная", "металлик", "перламутр"}},
        {" Радиоаппаратура", {"CD-плеер", "CD-ченджер", "MP3-плеер", "иное (указать)"}},
        {" Отделка сидений", {"кожа", "велюр"}},
    };
    for (const Choice& c : choices) {
        add(inverse({}, {0, y, 36, 4.5}, QString::fromUtf8(c.caption)));
        double x = 38;
        for (const char* o : c.options) {
            option(i, x, y, QString::fromUtf8(o), 35);
            x += 35.5;
        }
        y += 6;
    }
    add(inverse({}, {0, y, 48, 4.5}, QStringLiteral("Кол-во компл. ориг. ключей")));
    double x = 50;
    for (const char* o : {"у страхователя", "предъявлено", "сфотографировано"}) {
        add(label({}, {x, y, 28, 4.5}, QString::fromUtf8(o), Font{.pt = 8}, Align::Right));
        add(cell({}, {x + 29, y, 13, 4.5}, {}));
        x += 43.3;
    }
    y += 6.5;
    const char* const equipment[] = {"противотуманные фары", "иммобилайзер", "система сигнализ.",
                                     "стеклоподъемники с эл. приводом", "люк", "подножки",
                                     "кондиционер", "климат-контроль", "зеркала заднего вида с электроприводом"};
    for (int k = 0; k < 9; ++k)
        option(i, (k % 3) * 60, y + (k / 3) * 5, QString::fromUtf8(equipment[k]), 60);
    y += 16;
    add(inverse({}, {0, y, kWidth, 5}, QStringLiteral("Дополнительно установленное противоугонное и иное (кроме аудио/видео) оборудование"),
                8, Align::Center));
    y += 5;
    add(cell({}, {0, y, 50, 4.5}, {}, 7));
    add(cell({}, {50, y, 85, 4.5}, QStringLiteral("марка, модель"), 7, Align::Center));
    add(cell({}, {135, y, 45, 4.5}, QStringLiteral("страховая стоимость"), 7, Align::Center));
    y += 4.5;
    for (const char* d : {" Поисковая система ТС", " Система сигнализации", " Иммобилайзер", " Мех. средства защиты"}) {
        add(cell({}, {0, y, 50, 5.5}, QString::fromUtf8(d), 8));
        add(cell({}, {50, y, 85, 5.5}, {}));
        add(cell({}, {135, y, 45, 5.5}, {}));
        y += 5.5;
    }
    y += 2;
    add(inverse({}, {0, y, kWidth, 5}, QStringLiteral("Дополнительно установлено и застраховано аудио/видео оборудование ТС"), 8,
                Align::Center));
    y += 5;
    const char* const heads[] = {"наименование", "марка", "модель", "страховая стоимость"};
    for (int k = 0; k < 4; ++k)
        add(cell({}, {k * 45.0, y, 45, 4.5}, QString::fromUtf8(heads[k]), 7, Align::Center));
    y += 4.5;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k)
            add(cell({}, {k * 45.0, y, 45, 5.5}, {}));
        y += 5.5;
    }
    y += 2;
    add(inverse({}, {0, y, kWidth, 5}, QStringLiteral("Дополнительная информация"), 8, Align::Center));
    add(cell({}, {0, y + 5, kWidth, 22}, {}));
    y += 29;
    signatures(i, y);
    return i;
}

// A car seen from above and from both sides, for marking the damage by hand.
QImage outline()
{
    static const QImage picture = [] {
        QImage img(1400, 800, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 5));
        auto side = [&p](double y, bool mirrored) {
            QPainterPath body;
            const double l = 150, r = 1250;
            body.moveTo(l, y + 150);
            body.lineTo(l, y + 90);
            body.quadTo(l + 20, y + 70, l + 250, y + 60);
            body.lineTo(l + 400, y);
            body.lineTo(l + 750, y);
            body.lineTo(l + 920, y + 60);
            body.quadTo(r, y + 70, r, y + 110);
            body.lineTo(r, y + 150);
            body.closeSubpath();
            p.save();
            if (mirrored) {
                p.translate(1400, 0);
                p.scale(-1, 1);
            }
            p.drawPath(body);
            p.drawEllipse(QPointF(l + 200, y + 150), 60, 60);
            p.drawEllipse(QPointF(r - 200, y + 150), 60, 60);
            p.drawLine(QPointF(l + 575, y + 5), QPointF(l + 575, y + 150));
            p.restore();
        };
        side(40, false);
        side(560, true);
        p.drawRoundedRect(QRectF(200, 300, 1000, 200), 60, 60);
        p.drawRect(QRectF(500, 320, 350, 160));
        return img;
    }();
    return picture;
}

Items page2Detail()
{
    Items i;
    option(i, 0, 2, QStringLiteral("   ТС не имеет повреждений"), 88);
    option(i, 92, 2, QStringLiteral("         ТС имеет повреждения"), 88);
    i.push_back(inverse({}, {0, 9, kWidth, 5}, QStringLiteral("Описание характера имеющихся повреждений"), 8, Align::Center));
    i.push_back(cell({}, {0, 14, kWidth, 40}, {}));
    i.push_back(image(QStringLiteral("Outline"), {15, 58, 150, 86}, outline()));
    i.push_back(label({}, {0, 146, kWidth, 4.5}, QStringLiteral("На рисунке отображаются повреждения только для легковых ТС."),
                      Font{.pt = 8, .italic = true}, Align::Center));
    i.push_back(memo({}, {0, 153, kWidth, 14},
                     QStringLiteral("Страхователь предупрежден, что повреждения ТС, зафиксированные в настоящем акте, не "
                                    "подлежат возмещению по договору страхования до их устранения и повторного осмотра ТС "
                                    "представителем Страховщика."),
                     Font{.pt = 8, .bold = true}, Align::Justify));
    signatures(i, 170);
    return i;
}

double bottomOf(const Items& items)
{
    double b = 0;
    for (const Item& i : items)
        b = std::max(b, i.mm.bottom());
    return b + 1;
}

Report page(const QString& name, Items title, Items detail)
{
    Report r;
    r.name = name;
    r.title = QStringLiteral("Акт осмотра КАСКО");
    r.margins = {3, 5, 15, 15};
    r.bands.push_back(Band{.kind = BandKind::PageHeader, .name = QStringLiteral("PageHeaderBand1"),
                           .heightMm = kaskoforms::kHeaderHeightMm, .items = kaskoforms::headerItems(kWidth)});
    if (!title.empty()) {
        const double h = bottomOf(title);
        r.bands.push_back(Band{.kind = BandKind::Title, .name = QStringLiteral("TitleBand1"), .heightMm = h, .items = std::move(title)});
    }
    const double h = bottomOf(detail);
    r.bands.push_back(Band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = h, .items = std::move(detail)});
    attachFormHandlers(r);
    return r;
}

Report layout1() { return page(QStringLiteral("FSpbKA1"), page1Title(), page1Detail()); }
Report layout2() { return page(QStringLiteral("FSpbKA2"), {}, page2Detail()); }

} // namespace

Report& FSpbKA1()
{
    static Report form = layout1();
    return form;
}

Report& FSpbKA2()
{
    static Report form = layout2();
    return form;
}

void fillAct(Report& page1, Report& page2, const ActFill& f)
{
    kaskoforms::setHeader(page1, f.header);
    kaskoforms::setHeader(page2, f.header);
    const std::pair<const char*, QString> items[] = {
        {"Series", f.series}, {"Number", f.number},   {"ContractDate", f.date},      {"Model", f.model},     {"Year", f.year},
        {"Plate", f.plate},   {"Vin", f.vin},         {"Passport", f.passport},      {"Certificate", f.certificate},
    };
    for (const auto& [name, text] : items)
        page1.item(QLatin1String(name)).text = text;
}

void M_AClick(TForm1* form)
{
    if (kaskoforms::branch() == QLatin1String("Spb")) {
        const QString path = vlt::help::documentPath(ProgPath, QStringLiteral("MTD/KASKOPredZSpb.doc"));
        if (path.isEmpty())
            vlt::dlg::message(QStringLiteral("Не обнаружен файл предварительной заявки на заключение договора страхования КАСКО!"));
        else
            vlt::shell::openFile(path);
        return;
    }
    TKaskoDataPage* d = form->kasko->data;
    // The act takes the contract row that is current, saved or not: a new row has no
    // vehicle yet and prints its items empty.
    vlt::data::Dataset* q = DataModule20->ADOQueryKASKO;
    q->close();
    q->setParam(QStringLiteral("pDS_Kod"), DataModule20->ADOTableDogovorKASKO->value(QStringLiteral("Kod")));
    q->open();
    auto v = [q](const char* name) { return q->isEmpty() ? QString() : q->text(QLatin1String(name)); };
    ActFill f;
    f.header = kaskoforms::currentHeader();
    f.series = d->EditSerKASKO->text();
    f.number = d->EditNumKASKO->text();
    f.date = vlt::text::dateInWords(d->DBDateTimeKASKODate->value());
    f.model = v("TS");
    f.year = v("GodV");
    f.plate = v("RegZnak").toUpper();
    f.vin = v("VIN");
    f.passport = v("PTS_S") + QStringLiteral("  ") + v("PTS_N");
    f.certificate = v("Svid_S") + QStringLiteral("  ") + v("Svid_N");
    fillAct(FSpbKA1(), FSpbKA2(), f);
    kaskoforms::previewPages(FSpbKA1(), FSpbKA2());
}

namespace {

Prepared prepareSample(int pageNo)
{
    Report p1 = layout1();
    Report p2 = layout2();
    ActFill f;
    f.header = kaskoforms::sampleHeader(QStringLiteral("Msk"));
    f.series = QStringLiteral("КММ");
    f.number = QStringLiteral("00012345");
    f.date = QStringLiteral("29 декабря 2026 г.");
    f.model = QStringLiteral("Образец Седан 1.6");
    f.year = QStringLiteral("2024");
    f.plate = QStringLiteral("А123ВС77");
    f.vin = QStringLiteral("XTA21000000000001");
    f.passport = QStringLiteral("77УХ  123456");
    f.certificate = QStringLiteral("7700  654321");
    fillAct(p1, p2, f);
    return prepare(pageNo == 1 ? p1 : p2);
}

const FormEntry sample1("FSpbKA1", [] { return prepareSample(1); });
const FormEntry sample2("FSpbKA2", [] { return prepareSample(2); });

} // namespace

} // namespace vlt::printing
