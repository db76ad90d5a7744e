// FSpbKv: the St Petersburg receipt, drawn whole; the loop band prints the receipt twice.
#include "printing/form_fill.h"
#include "printing/receipt_forms.h"
#include "printing/report_hooks.h"

#include <QPrinter>

namespace vlt::printing {

using namespace vlt::report;

namespace {

constexpr double kWidth = 200;

struct Copy {
    std::vector<Item>& items;
    void text(double x, double y, double w, double h, const QString& t, double pt = 9, Align a = Align::Left)
    {
        items.push_back(cell({}, x, y, w, h, t, pt, true, a));
    }
    // A value on its rule with the tiny caption under it.
    void value(const QString& name, double x, double y, double w, const QString& caption, const QString& fixed = {})
    {
        Item v = cell(name, x, y, w, 5, fixed, 9, true, Align::Center);
        v.frame = Frame{.bottom = true, .widthMm = 0.2};
        items.push_back(v);
        if (!caption.isEmpty()) {
            Item c = cell({}, x, y + 5.2, w, 2.2, caption, 4, true, Align::Center);
            c.vertical = Qt::AlignTop;
            items.push_back(c);
        }
    }
};

} // namespace

Report layoutFSpbKv(int topOffsetMm)
{
    Report r;
    r.name = QStringLiteral("FSpbKv");
    r.title = QStringLiteral("Квитанция");
    r.margins = {double(topOffsetMm), 0, 5, 5};
    r.printer = {int(QPrinter::FormSource), 300, true};

    Band copy{.kind = BandKind::Detail, .name = QStringLiteral("LoopBand1"), .heightMm = 108, .repeat = 2};
    Copy c{copy.items};
    copy.items.push_back(barcode(QStringLiteral("QRImageBar"), {(kWidth - 40.5) / 2, 2, 40.5, 11.4}, QString(), Font{.pt = 7}));
    c.text(120, 2, 80, 3.5, QStringLiteral("Утверждена приказом АО \"ВЛТ\""), 7, Align::Right);
    c.text(120, 5.5, 80, 3.5, QStringLiteral("от 25.06.2019 № С-206"), 7, Align::Right);
    copy.items.push_back(cell(QStringLiteral("QRLabel41"), 0, 15, kWidth, 4, QString(), 8, true, Align::Center));

    c.text(0, 20, 30, 5, QStringLiteral("Страховщик"));
    c.value({}, 30, 20, 170, QStringLiteral("полное наименование страховщика"),
            QStringLiteral("Филиал Акционерного Общества \"Велтара\" в г. Санкт-Петербург"));
    c.text(0, 29, 30, 5, QStringLiteral("Страхователь"));
    c.value(QStringLiteral("QRLabel1"), 30, 29, 170, QStringLiteral("фамилия, имя, отчество гражданина"));
    c.text(0, 38, 32, 5, QStringLiteral("Страховой полис"));
    c.value(QStringLiteral("QRLabel2"), 32, 38, 68, QStringLiteral("серия и номер страхового полиса"));
    c.text(102, 38, 30, 5, QStringLiteral("Вид страхования"));
    c.value(QStringLiteral("QRLabel13"), 132, 38, 68, QStringLiteral("вид страхования"));
    c.text(0, 47, 38, 5, QStringLiteral("Данные страхователя"));
    c.value(QStringLiteral("QRLabel15"), 38, 47, 54, QStringLiteral("серия и номер паспорта или ИНН"));
    c.value(QStringLiteral("QRLabel19"), 94, 47, 60, QStringLiteral("адрес электронной почты"));
    c.value(QStringLiteral("QRLabel20"), 156, 47, 44, QStringLiteral("абонентский номер"));
    c.text(0, 56, 64, 5, QStringLiteral("Получена страховая премия (взнос)"));
    Item cash = cell({}, 0, 61.2, 64, 2.2, QStringLiteral("наличными денежными средствами"), 4, true, Align::Center);
    cash.vertical = Qt::AlignTop;
    copy.items.push_back(cash);
    c.value(QStringLiteral("QRLabel17"), 66, 56, 34, QStringLiteral("руб."));
    c.value(QStringLiteral("QRLabel47"), 102, 56, 14, QStringLiteral("коп."));
    c.value(QStringLiteral("QRLabel36"), 0, 65, kWidth, QStringLiteral("сумма прописью"));
    c.text(0, 76, 20, 5, QStringLiteral("Получил"));
    c.value(QStringLiteral("QRLabel22"), 20, 76, 130, {});
    Item who = cell({}, 20, 81.2, 130, 4.5,
                    QStringLiteral("представитель страховщика/страховой брокер - фамилия, имя, отчество, должность, "
                                   "наименование страхового агента/страхового брокера, юридического лица"),
                    4, true, Align::Center);
    who.vertical = Qt::AlignTop;
    who.wordWrap = true;
    copy.items.push_back(who);
    c.value({}, 156, 76, 44, QStringLiteral("подпись"));
    c.text(0, 88, 20, 5, QStringLiteral("Оплатил"));
    c.value(QStringLiteral("QRLabel25"), 20, 88, 90, QStringLiteral("фамилия, имя, отчество гражданина"));
    c.text(112, 88, 12, 5, QStringLiteral("Дата"));
    c.value(QStringLiteral("QRLabel39"), 124, 88, 34, QStringLiteral("дата расчета"));
    c.value({}, 160, 88, 40, QStringLiteral("подпись"));
    copy.items.push_back(shape({}, {0, 104, kWidth, 0.2}, ShapeKind::HorizontalLine, 0.1));

    Item invitation = cell({}, 0, 2, 150, 18,
                           QStringLiteral("Страхование путешественников - оформите полис на сайте страховщика за несколько минут!"),
                           10, true, Align::Center);
    invitation.wordWrap = true;
    invitation.frame = Frame::box(0.3);
    r.bands = {
        Band{.kind = BandKind::PageHeader, .name = QStringLiteral("PageHeaderBand1"), .heightMm = 2},
        std::move(copy),
        Band{.kind = BandKind::PageFooter, .name = QStringLiteral("PageFooterBand1"), .heightMm = 24,
             .items = {invitation, barcode(QStringLiteral("QRImageBar2"), {157, 4, 40.5, 11.4}, QString(), Font{.pt = 7})}},
    };
    attachFormHandlers(r);
    return r;
}

} // namespace vlt::printing
