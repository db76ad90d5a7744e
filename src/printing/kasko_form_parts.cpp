#include "printing/kasko_form_parts.h"

#include "platform/clock.h"
#include "platform/report/preview.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "app/globals.h"

#include <QPainter>

namespace vlt::printing::kaskoforms {

using namespace vlt::report;

namespace {

// The insurer's mark, drawn so that no picture file is needed.
QImage logo()
{
    static const QImage picture = [] {
        QImage img(420, 220, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x4e, 0x9a));
        p.drawRoundedRect(QRectF(4, 4, 412, 212), 30, 30);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(120);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("ВЛТ"));
        return img;
    }();
    return picture;
}

vlt::data::Dataset* subdivisionRow()
{
    vlt::data::Dataset* q = DataModule20->ADOQueryNastroyki;
    q->open();
    return q;
}

vlt::data::Dataset* settingsRow()
{
    vlt::data::Dataset* t = DataModule20->ADOTableNastroyki;
    t->open();
    return t;
}

QString field(vlt::data::Dataset* d, const char* name)
{
    return d->isEmpty() ? QString() : d->text(QLatin1String(name));
}

} // namespace

std::vector<Item> headerItems(double widthMm)
{
    const double x = 42, w = widthMm - x;
    return {
        image(QStringLiteral("Logo"), {0, 1, 36, 19}, logo()),
        label(QStringLiteral("HeadInsurer"), {x, 0, w, 5}, QString(), Font{.pt = 11, .bold = true}, Align::Right),
        label(QStringLiteral("HeadNameO"), {x, 5, w, 4}, QString(), Font{.pt = 8}, Align::Right),
        label(QStringLiteral("HeadAdressO"), {x, 9, w, 4}, QString(), Font{.pt = 8}, Align::Right),
        label(QStringLiteral("HeadTelO"), {x, 13, w, 4}, QString(), Font{.pt = 8}, Align::Right),
        label(QStringLiteral("HeadWeb"), {x, 17, w, 4}, QString(), Font{.pt = 8, .bold = true}, Align::Right),
        label(QStringLiteral("HeadVersion"), {x, 21, w, 4}, QString(), Font{.pt = 7}, Align::Right),
        shape({}, {0, 25.5, widthMm, 0.5}, ShapeKind::HorizontalLine, 0.3),
    };
}

HeaderTexts currentHeader(const QString& middle)
{
    const vlt::settings::Settings s = vlt::settings::load(ProgPath);
    vlt::data::Dataset* q = subdivisionRow();
    return {s.insurerName, field(q, "NameO"), field(q, "AdressO"), field(q, "TelO"), s.webSite,
            QStringLiteral("Версия БД: ") + field(q, "Version") + middle + QStringLiteral("   Дата печати: ")
                + vlt::text::date(vlt::clk::today())};
}

HeaderTexts sampleHeader(const QString& branch)
{
    const vlt::settings::Settings s = vlt::settings::defaults();
    return {s.insurerName, QStringLiteral("Образец: подразделение ") + branch,
            QStringLiteral("190000, г. Образцов, ул. Пробная, д. 1"), QStringLiteral("(800) 000-00-00"), s.webSite,
            QStringLiteral("Версия БД: 208384   Дата печати: 29.12.2026")};
}

void setHeader(Report& r, const HeaderTexts& h)
{
    r.item(QStringLiteral("HeadInsurer")).text = h.insurer;
    r.item(QStringLiteral("HeadNameO")).text = h.name;
    r.item(QStringLiteral("HeadAdressO")).text = h.address;
    r.item(QStringLiteral("HeadTelO")).text = h.phone;
    r.item(QStringLiteral("HeadWeb")).text = h.web;
    r.item(QStringLiteral("HeadVersion")).text = h.version;
}

Item inverse(const QString& name, QRectF mm, const QString& text, double pt, Align align)
{
    Item i = label(name, mm, text, Font{.pt = pt, .bold = true}, align);
    i.hint = QStringLiteral("EcTon");
    i.colour = Qt::white;
    i.background = Qt::black;
    i.vertical = Qt::AlignVCenter;
    return i;
}

Item cell(const QString& name, QRectF mm, const QString& text, double pt, Align align, bool bold)
{
    Item i = label(name, mm, text, Font{.pt = pt, .bold = bold}, align);
    i.frame = Frame::box(0.2);
    i.vertical = Qt::AlignVCenter;
    return i;
}

Item boxMemo(const QString& name, QRectF mm, const QString& text, double pt)
{
    Item i = memo(name, mm, text, Font{.pt = pt});
    i.frame = Frame::box(0.2);
    return i;
}

QString branch()
{
    return field(subdivisionRow(), "MFil");
}

int subdivision()
{
    vlt::data::Dataset* t = settingsRow();
    return t->isEmpty() ? 0 : int(t->asInt(QStringLiteral("Filial")));
}

bool separateWindows()
{
    vlt::data::Dataset* t = settingsRow();
    return !t->isEmpty() && t->asBool(QStringLiteral("Red"));
}

void previewPages(Report& first, Report& second)
{
    if (separateWindows()) {
        preview(first);
        preview(second);
        return;
    }
    Composite c{QStringLiteral("Печать"), {&first, &second}};
    preview(c);
}

} // namespace vlt::printing::kaskoforms
