#include "printing/form_vzr_band.h"

#include "printing/form_fill.h"
#include "printing/report_hooks.h"

namespace vlt::printing {

using namespace vlt::report;

namespace {

constexpr double kCopy = 98; // mm of one copy when three share the sheet

Report pageOf(const QString& name, int topOffsetMm)
{
    Report r;
    r.name = name;
    r.title = QStringLiteral("Полис ВЗР");
    r.margins = {double(topOffsetMm), 1, 5, 5};
    return r;
}

// Items placed with the copy's vertical scale (two copies on a sheet get the room of three).
struct Placer {
    std::vector<Item>& items;
    double k = 1;
    void fixed(double x, double y, double w, double h, const QString& text, double pt = 6, bool bold = false,
               Align a = Align::Left)
    {
        items.push_back(cell({}, x, y * k, w, h, text, pt, bold, a));
    }
    void value(const char* name, double x, double y, double w, double h, double pt = 7, Align a = Align::Left)
    {
        Item i = cell(QLatin1String(name), x, y * k, w, h, QString(), pt, true, a);
        i.frame = Frame{.bottom = true, .widthMm = 0.1};
        items.push_back(i);
    }
    void box(const QString& name, double x, double y, double w, double h, double pt = 7)
    {
        Item i = cell(name, x, y * k, w, h, QString(), pt, true, Align::Center);
        i.frame = Frame::box(0.1);
        items.push_back(i);
    }
};

void dateBoxes(Placer& p, const char* prefix, double x, double y)
{
    p.box(QLatin1String(prefix) + QLatin1Char('D'), x, y, 6, 3.3);
    p.box(QLatin1String(prefix) + QLatin1Char('M'), x + 6.5, y, 6, 3.3);
    p.box(QLatin1String(prefix) + QLatin1Char('Y'), x + 13, y, 10, 3.3);
}

} // namespace

int vzrBandCopies(VzrForm form)
{
    return form == VzrForm::SamVPN ? 2 : 3;
}

Report layoutVzrBand(VzrForm form, int topOffsetMm)
{
    Report r = pageOf(vzrFormName(form), topOffsetMm);
    const int copies = vzrBandCopies(form);
    Band band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = 3 * kCopy / copies,
              .repeat = copies};
    Placer p{band.items, 3.0 / copies};
    const bool own = form == VzrForm::SamVPE;

    if (own) {
        p.fixed(0, 0, 110, 3.3, QStringLiteral("КОМПЛЕКСНОЕ СТРАХОВАНИЕ ГРАЖДАН, ВЫЕЗЖАЮЩИХ"), 7, true);
        p.fixed(0, 3.3, 110, 3.3, QStringLiteral("ЗА ПРЕДЕЛЫ ПОСТОЯННОГО МЕСТА ЖИТЕЛЬСТВА"), 7, true);
        p.fixed(0, 6.6, 110, 3.3, QStringLiteral("INTERNATIONAL INSURANCE POLICY"), 7, true);
        p.fixed(0, 9.9, 12, 3.8, QStringLiteral("ВЗР"), 8, true);
        p.fixed(80, 0, 46, 2.6, QStringLiteral("Действительно во всех странах мира"), 5.5);
        p.fixed(80, 2.6, 46, 2.6, QStringLiteral("и странах Шенгенского соглашения"), 5.5);
        p.fixed(80, 5.2, 46, 2.6, QStringLiteral("Valid for all over the world and"), 5.5);
        p.fixed(80, 7.8, 46, 2.6, QStringLiteral("for countries of Schengen Community"), 5.5);
    }
    p.items.push_back(cell(QStringLiteral("PolicyNumber"), 12, 9.9 * p.k, 50, 3.8, QString(), 8, true));
    p.items.push_back(cell(QStringLiteral("Address"), 126, 0, 74, 6, QString(), 5.5, false, Align::Right));
    p.items.back().wordWrap = true;
    p.items.push_back(cell(QStringLiteral("Phone"), 126, 6.2 * p.k, 74, 3, QString(), 6, true, Align::Right));

    p.fixed(0, 14, 34, 3.3, QStringLiteral("Страхователь / Policy holder"));
    p.value("Holder", 34, 14, 76, 3.3);
    p.fixed(112, 14, 30, 3.3, QStringLiteral("Дата рожд. / Date of birth"));
    p.value("HolderBirth", 142, 14, 58, 3.3);
    p.fixed(0, 17.8, 34, 3.3, QStringLiteral("Адрес, телефон / Address, Phone"));
    p.value("HolderAddress", 34, 17.8, 76, 3.3);
    p.fixed(112, 17.8, 30, 3.3, QStringLiteral("№ Паспорта / Passport №"));
    p.value("HolderPassport", 142, 17.8, 58, 3.3);

    p.fixed(0, 21.8, 90, 3.3, QStringLiteral("Список застрахованных / List of insured"), 6, true);
    for (int i = 1; i <= 4; ++i) {
        const double y = 25.1 + 3.5 * (i - 1);
        p.box(QStringLiteral("PersonNo%1").arg(i), 0, y, 4, 3.3, 6);
        p.items.push_back(cell(QStringLiteral("PersonName%1").arg(i), 5, y * p.k, 72, 3.3, QString(), 7, true));
        p.items.push_back(cell(QStringLiteral("PersonBirthCaption%1").arg(i), 78, y * p.k, 32, 3.3, QString(), 5.5));
        p.items.push_back(cell(QStringLiteral("PersonBirth%1").arg(i), 110, y * p.k, 20, 3.3, QString(), 7, true));
        p.items.push_back(cell(QStringLiteral("PersonPassportCaption%1").arg(i), 131, y * p.k, 27, 3.3, QString(), 5.5));
        p.items.push_back(cell(QStringLiteral("PersonPassport%1").arg(i), 158, y * p.k, 42, 3.3, QString(), 7, true));
    }

    p.fixed(0, 39.6, 56, 3.3, QStringLiteral("Период страхования с / Period of insurance from"));
    dateBoxes(p, "From", 56, 39.6);
    p.fixed(81, 39.6, 10, 3.3, QStringLiteral("по / to"), 6, false, Align::Center);
    dateBoxes(p, "To", 91, 39.6);
    p.fixed(120, 39.6, 45, 3.3, QStringLiteral("Количество дней / Quantity of days"));
    p.box(QStringLiteral("Days"), 165, 39.6, 15, 3.3);
    p.fixed(0, 43.5, 56, 3.3, QStringLiteral("Территория страхования / Territory of insurance"));
    p.value("Territory", 56, 43.5, 144, 3.3);

    // The programmes' table.
    const double cols[] = {0, 80, 125, 142, 182, 200};
    const char* heads[] = {"Страховые программы / Insurance plane", "Страховая сумма / Sum insured", "Вал. / Currency",
                           "Страх. премия / Insurance premium", "Вал. / Currency"};
    for (int c = 0; c < 5; ++c) {
        Item h = cell({}, cols[c], 47.4 * p.k, cols[c + 1] - cols[c], 3.3, QString::fromUtf8(heads[c]), 5.5, true,
                      c == 0 ? Align::Left : Align::Center);
        h.frame = Frame::box(0.1);
        p.items.push_back(h);
    }
    const struct {
        const char* suffix;
        const char* caption;
    } rows[] = {
        {"A", "Медицинские и иные расходы / Medical other expenses"},
        {"C", "Утрата багажа / Loss of luggage"},
        {"B", "Несостоявшаяся поездка / Not taken place trip"},
        {"D", "Задержка отправления / Delay of departure"},
        {"E", "Несчастный случай / Accident"},
    };
    for (int k = 0; k < 5; ++k) {
        const double y = (50.7 + 3.3 * k) * p.k;
        const QString s = QLatin1String(rows[k].suffix);
        const QString names[] = {QString(), QStringLiteral("Sum") + s, QStringLiteral("Cur") + s, QStringLiteral("Prem") + s,
                                 QStringLiteral("PremCur") + s};
        for (int c = 0; c < 5; ++c) {
            Item i = cell(names[c], cols[c], y, cols[c + 1] - cols[c], 3.3, c == 0 ? QString::fromUtf8(rows[k].caption) : QString(),
                          c == 0 ? 6 : 7, c != 0, c == 0 ? Align::Left : Align::Center);
            i.frame = Frame::box(0.1);
            p.items.push_back(i);
        }
    }
    Item total = cell({}, 0, 67.2 * p.k, 142, 3.3, QStringLiteral("Итого / Total premium"), 6, true, Align::Right);
    p.items.push_back(total);
    p.box(QStringLiteral("Total"), 142, 67.2, 40, 3.3);
    p.box(QStringLiteral("TotalCur"), 182, 67.2, 18, 3.3);

    p.fixed(0, 71, 200, 3.3, QStringLiteral("С правилами страхования ознакомлен на сайте компании / Familiar with insurance rules"));
    p.fixed(0, 74.5, 45, 3.3, QStringLiteral("Особые условия / Additional conditions"));
    Item special = cell(QStringLiteral("Special"), 45, 74.5 * p.k, 155, 6.6, QString(), 6, false);
    special.kind = ItemKind::Memo;
    special.wordWrap = true;
    special.vertical = Qt::AlignTop;
    special.frame = Frame{.bottom = true, .widthMm = 0.1};
    p.items.push_back(special);

    if (form == VzrForm::SpbVPN)
        p.fixed(0, 82, 70, 3.3, QStringLiteral("Представитель страховщика / Representative of the insurer"));
    p.value("Representative", 70, 82, 80, 3.3);
    if (own) {
        p.fixed(0, 82, 30, 3.3, QStringLiteral("СТРАХОВАТЕЛЬ"), 6.5, true);
        p.fixed(0, 85.3, 30, 3.3, QStringLiteral("POLICY HOLDER"), 6.5, true);
        p.fixed(30, 85.3, 30, 3.3, QStringLiteral("Подпись / Signature"), 5.5);
        p.fixed(100, 82, 30, 3.3, QStringLiteral("СТРАХОВЩИК"), 6.5, true);
        p.fixed(100, 85.3, 30, 3.3, QStringLiteral("INSURER"), 6.5, true);
        p.fixed(130, 85.3, 30, 3.3, QStringLiteral("Подпись / Signature"), 5.5);
        p.items.push_back(shape({}, {30, 85 * p.k, 28, 0.2}, ShapeKind::HorizontalLine, 0.1));
        p.items.push_back(shape({}, {130, 85 * p.k, 28, 0.2}, ShapeKind::HorizontalLine, 0.1));
    }
    p.fixed(own ? 60 : 0, own ? 82 : 89, 12, 3.3, QStringLiteral("Дата"), 6, true);
    dateBoxes(p, "Issued", own ? 70 : 12, own ? 82 : 89);
    p.value("AgentName", 40, 89, 80, 3.3);
    p.value("PowerOfAttorney", 122, 89, 78, 3.3);
    // The stamps share one place; the design keeps both hidden and the fill shows one.
    for (const char* stamp : {"QRImageMsk", "QRImagePtz"}) {
        Item i = image(QLatin1String(stamp), {170, 74 * p.k, 28, 16}, QImage());
        i.printed = false;
        p.items.push_back(i);
    }

    r.bands = {std::move(band)};
    attachFormHandlers(r);
    return r;
}

Report layoutFSamVPE1()
{
    Report r = pageOf(QStringLiteral("FSamVPE1"), 0);
    Band band{.kind = BandKind::Detail, .name = QStringLiteral("DetailBand1"), .heightMm = kCopy, .repeat = 3};
    Placer p{band.items};
    Item text = cell({}, 0, 2, 200, 40,
                     QStringLiteral(
                         "Страхователь подтверждает, что вся информация, сообщенная Страховщику при заключении договора, "
                         "является полной и достоверной. Страхователь в соответствии с Федеральным законом «О персональных "
                         "данных» дает согласие на обработку своих персональных данных и персональных данных "
                         "застрахованных лиц Страховщиком в целях исполнения договора страхования, а также согласие на "
                         "информирование его Страховщиком о страховых продуктах и услугах. Страхователь подтверждает, что "
                         "ознакомлен с Правилами комплексного страхования граждан, выезжающих за пределы постоянного места "
                         "жительства, согласен с ними и обязуется их выполнять."),
                     7);
    text.kind = ItemKind::Memo;
    text.wordWrap = true;
    text.vertical = Qt::AlignTop;
    text.align = Align::Justify;
    p.items.push_back(text);
    p.fixed(0, 44, 200, 4, QStringLiteral("Договор и Правила (условия страхования) получил."), 7, true);
    p.fixed(0, 52, 35, 3.5, QStringLiteral("СТРАХОВАТЕЛЬ"), 7, true);
    p.fixed(0, 55.5, 35, 3.5, QStringLiteral("POLICY HOLDER"), 7, true);
    p.items.push_back(shape({}, {40, 58, 50, 0.2}, ShapeKind::HorizontalLine, 0.1));
    p.fixed(40, 58.5, 50, 3, QStringLiteral("Подпись / Signature"), 5.5, false, Align::Center);
    p.fixed(0, 65, 35, 3.5, QStringLiteral("ФИО представителя"), 7);
    p.value("AgentName", 35, 65, 90, 3.5);
    p.fixed(0, 70, 35, 3.5, QStringLiteral("Доверенность"), 7);
    p.value("PowerOfAttorney", 35, 70, 90, 3.5);
    Item insurer = cell({}, 0, 80, 200, 10, vzrInsurerDetails(), 6);
    insurer.kind = ItemKind::Memo;
    insurer.wordWrap = true;
    p.items.push_back(insurer);
    r.bands = {std::move(band)};
    attachFormHandlers(r);
    return r;
}

} // namespace vlt::printing
