#include "printing/dago_policy_form.h"

#include "calc/dago/dago_tab.h"
#include "platform/data/dataset.h"
#include "platform/report/preview.h"
#include "platform/settings.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"
#include "printing/form_items.h"
#include "printing/kasko_policy_form.h"
#include "printing/policy_print.h"
#include "printing/print_values.h"
#include "rules/printing/form_offsets.h"
#include "calc/form1.h"
#include "app/globals.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vlt::printing {

using namespace vlt::report;
using namespace vlt::printing::cells;

namespace {

QString n(const char* s) { return QString::fromUtf8(s); }

constexpr double kDigit = 4.6; // a digit cell of the blank
constexpr double kH = 5.5;

Item digit(const QString& name, double x, double y)
{
    return field(name, {x, y, kDigit, kH}, 10, Align::Center);
}

// Day, month and year cells of a date, the year's first two digits preprinted.
void dateCells(std::vector<Item>& d, const char* item, double x, double y)
{
    const QString p = n(item);
    d.push_back(digit(p + n("D1"), x, y));
    d.push_back(digit(p + n("D2"), x + kDigit, y));
    d.push_back(digit(p + n("M1"), x + 3 * kDigit, y));
    d.push_back(digit(p + n("M2"), x + 4 * kDigit, y));
    d.push_back(digit(p + n("Y1"), x + 7 * kDigit, y));
    d.push_back(digit(p + n("Y2"), x + 8 * kDigit, y));
}

std::vector<Item> titleItems()
{
    std::vector<Item> t;
    for (int i = 0; i < 4; ++i)
        t.push_back(digit(n("Time") + QString::number(i + 1), 60 + i * kDigit + (i >= 2 ? 3 : 0), 28));
    dateCells(t, "From", 90, 28);
    dateCells(t, "To", 140, 28);
    return t;
}

std::vector<Item> detailItems(bool ekb)
{
    std::vector<Item> d;
    d.push_back(field(n("OsSeries"), {40, 6, 20, kH}));
    for (int i = 0; i < 10; ++i)
        d.push_back(digit(n("OsNum") + QString::number(i + 1), 64 + i * kDigit, 6));
    dateCells(d, "OsDate", 130, 6);
    dateCells(d, "OsFrom", 40, 15);
    dateCells(d, "OsTo", 100, 15);
    d.push_back(field(n("OsInsurer"), {40, 24, 145, kH}));
    d.push_back(field(n("Holder"), {40, 34, 145, kH}, 10));
    if (ekb) {
        d.push_back(field(n("Doc"), {40, 42, 145, kH}));
        d.push_back(field(n("DocIssued"), {40, 49, 145, kH}));
        d.push_back(field(n("Address"), {40, 56, 145, kH}));
        d.push_back(field(n("Phones"), {40, 63, 100, kH}));
    } else {
        Item line = field(n("DocAddress"), {40, 42, 145, 16}, 8);
        line.wordWrap = true;
        line.vertical = Qt::AlignTop;
        d.push_back(line);
    }
    d.push_back(field(n("Vehicle"), {40, 72, 95, kH}, 10));
    d.push_back(field(n("Plate"), {150, 72, 35, kH}, 10));
    for (int i = 0; i < 17; ++i)
        d.push_back(digit(n("Vin") + QString::number(i + 1), 40 + i * (kDigit + 0.4), 81));
    if (ekb) {
        for (int row = 0; row < 6; ++row)
            for (int col = 1; col <= 3; ++col)
                d.push_back(field(QStringLiteral("Grid%1%2").arg(row).arg(col), {70 + (col - 1) * 25.0, 92 + row * 6.5, 6, kH},
                                  10, Align::Center));
    } else {
        d.push_back(field(n("SumText"), {40, 92, 145, kH}, 10));
        Item premium = field(n("Premium"), {40, 101, 145, 11}, 9);
        premium.wordWrap = true;
        premium.vertical = Qt::AlignTop;
        d.push_back(premium);
        d.push_back(field(n("IssueD"), {40, 150, 9, kH}, 10, Align::Center));
        d.push_back(field(n("IssueM"), {52, 150, 9, kH}, 10, Align::Center));
        d.push_back(field(n("IssueY"), {64, 150, 9, kH}, 10, Align::Center));
        d.push_back(field(n("IssueDate2"), {40, 228, 80, kH}, 10));
    }
    d.push_back(field(n("Representative"), {40, 140, 110, kH}, 10));
    d.push_back(field(n("IssueDate"), {40, 160, 80, kH}, 10));
    return d;
}

} // namespace

Report dagoPolicyLayout(bool ekb)
{
    Report r;
    r.name = ekb ? n("FEkbDP") : n("FSpbDP");
    r.title = n("Полис ДАГО");
    r.margins = ekb ? Margins{5, 5, 8, 8} : Margins{5, 5, 10, 8};
    r.bands = {
        Band{.kind = BandKind::Title, .name = n("TitleBand1"), .heightMm = 45.5, .items = titleItems()},
        Band{.kind = BandKind::Detail, .name = n("DetailBand1"), .heightMm = 237.6, .items = detailItems(ekb), .continues = true},
    };
    return r;
}

Report dagoPolicyReport(const DagoPolicyInput& in, int offsetMm)
{
    Report r = dagoPolicyLayout(in.ekb);
    setTopOffset(r, offsetMm);
    applyFill(r, dagoPolicy(in));
    return r;
}

void printDagoPolicy(TForm1* form)
{
    vlt::data::Dataset* q = openPolicyQuery(2);
    TDagoTab* t = form->dago;
    auto f = [q](const char* column) { return q->text(QLatin1String(column)); };
    DagoPolicyInput in;
    in.ekb = subdivisionText("MFil") == QLatin1String("Ekb");
    in.startTime = t->MaskEdit2->text();
    in.from = t->DBDateTimeDAGOs->value();
    in.to = t->DBDateTimeDAGOpo->value();
    in.issued = t->DBDateTimeDAGODate->value();
    in.osagoSeries = t->Edit154->text();
    in.osagoNumber = t->Edit148->text();
    in.osagoInsurer = t->Edit149->text();
    in.osagoDate = t->DBDateTimeDAGOOSAGO->value();
    in.osagoFrom = t->DBDateTimeDAGOOSs->value();
    in.osagoTo = t->DBDateTimeDAGOOSpo->value();
    in.fio = f("FIO");
    in.vehicle = f("TS");
    in.vin = f("VIN");
    in.plate = f("RegZnak");
    in.representative = subdivisionText("Predstav");
    in.kind = int(q->asInt(QStringLiteral("TipKontragenta")));
    in.inn = f("INN");
    in.documentName = f("Namevid");
    in.series = f("SeriyaP");
    in.number = f("NomerP");
    in.issuedBy = f("VidanP");
    in.issuedOn = f("DataVP");
    in.index = f("IndexR");
    in.region = f("GosVoR");
    in.district = f("RayonR");
    in.town = f("NasPunktR");
    in.street = f("StreetR");
    in.house = f("DomR");
    in.block = f("KorpusR");
    in.flat = f("KvartiraR");
    in.homePhone = f("TelD");
    in.mobile = f("TelMob");
    in.sumInsured = t->ComboBox8->currentText();
    in.experience = t->RadioGroup12->itemIndex();
    in.premium = t->LabelSpD->text();
    if (!in.ekb)
        in.premiumAmount = amountOf(in.premium);

    const FormOffsets& o = formOffsets();
    Report policy = dagoPolicyReport(in, in.ekb ? o.FEkbDP : o.FSpbDP);
    preview(policy);
    if (in.ekb || settingsRow()->asInt(QStringLiteral("Filial")) != 1 || t->RadioGroup15->itemIndex() != 1)
        return;
    ReferralInput r;
    r.holder = in.fio;
    r.vehicle = in.vehicle;
    r.vin = in.vin;
    r.plate = in.plate;
    r.policy = t->EditSerDAGO->text() + QStringLiteral(" № ") + t->EditNumDAGO->text();
    r.agent = in.representative;
    r.issued = text::date(in.issued);
    r.dispatcher = settings::load(ProgPath).inspectionDispatcher;
    Report referral = referralReport(r);
    preview(referral);
}

} // namespace vlt::printing
