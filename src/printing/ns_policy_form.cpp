#include "printing/ns_policy_form.h"

#include "calc/ns/ns_tab.h"
#include "platform/data/dataset.h"
#include "platform/report/preview.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/string_grid.h"
#include "printing/form_items.h"
#include "printing/policy_print.h"
#include "printing/print_values.h"
#include "rules/printing/form_offsets.h"
#include "calc/form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vlt::printing {

using namespace vlt::report;
using namespace vlt::printing::cells;

namespace {

QString n(const char* s) { return QString::fromUtf8(s); }
constexpr double kH = 5;

void boxes(std::vector<Item>& d, const char* item, double x, double y)
{
    d.push_back(field(n(item) + n("D"), {x, y, 8, kH}, 10, Align::Center));
    d.push_back(field(n(item) + n("M"), {x + 10, y, 8, kH}, 10, Align::Center));
    d.push_back(field(n(item) + n("Y"), {x + 20, y, 8, kH}, 10, Align::Center));
}

std::vector<Item> detailItems()
{
    std::vector<Item> d;
    boxes(d, "Iss", 150, 2);
    d.push_back(field(n("Holder"), {45, 12, 145, kH}, 10));
    d.push_back(field(n("HolderAddress"), {45, 18, 145, kH}, 8));
    d.push_back(field(n("Insured"), {45, 28, 145, kH}, 10));
    d.push_back(field(n("InsuredAddress"), {45, 34, 145, kH}, 8));
    d.push_back(field(n("Second"), {45, 44, 145, kH}, 10));
    d.push_back(field(n("SecondAddress"), {45, 50, 145, kH}, 8));
    for (int row = 1; row <= 4; ++row) {
        const double y = 62 + (row - 1) * 6.0;
        d.push_back(field(QStringLiteral("Sum%1").arg(row), {120, y, 33, kH}, 9, Align::Center));
        d.push_back(field(QStringLiteral("Prem%1").arg(row), {157, y, 33, kH}, 9, Align::Center));
    }
    Item words = field(n("PremiumWords"), {45, 120, 145, 10}, 9);
    words.wordWrap = true;
    words.vertical = Qt::AlignTop;
    d.push_back(words);
    boxes(d, "Pay", 45, 134);
    d.push_back(field(n("Receipt"), {110, 134, 40, kH}, 10));
    d.push_back(field(n("PayOnce"), {45, 142, 5, kH}, 10, Align::Center));
    d.push_back(field(n("PayHalves"), {95, 142, 5, kH}, 10, Align::Center));
    d.push_back(field(n("Inst1"), {45, 150, 35, kH}, 9, Align::Center));
    d.push_back(field(n("Inst2"), {95, 150, 35, kH}, 9, Align::Center));
    boxes(d, "Due2", 140, 150);
    boxes(d, "From", 45, 160);
    boxes(d, "To", 110, 160);
    // Fixed marks of the blank.
    for (double x : {45.0, 95.0}) {
        Item v = field({}, {x, 170, 5, kH}, 10, Align::Center);
        v.text = n("V");
        d.push_back(v);
    }
    Item special = memo(n("Special"), {0, 182, 195, 40}, QString(), Font{.pt = 7});
    special.wordWrap = true;
    d.push_back(special);
    return d;
}

} // namespace

Report nsPolicyLayout()
{
    Report r;
    r.name = n("FSamNP00");
    r.title = n("Полис НС00");
    r.margins = {5, 10, 10, 5};
    r.bands = {
        Band{.kind = BandKind::Title, .name = n("TitleBand1"), .heightMm = 18, .items = {
            field(n("NameO"), {45, 3, 145, 6}, 10),
            field(n("AdressO"), {45, 10, 145, 6}, 8)}},
        Band{.kind = BandKind::Detail, .name = n("DetailBand1"), .heightMm = 224, .items = detailItems(), .continues = true},
    };
    return r;
}

Report nsPolicyReport(const NsPolicyInput& in, int offsetMm)
{
    Report r = nsPolicyLayout();
    setTopOffset(r, offsetMm);
    applyFill(r, nsPolicy(in));
    return r;
}

void printNsPolicy(TForm1* form)
{
    vlt::data::Dataset* q = openPolicyQuery(4);
    TNsTab* t = form->ns;
    auto address = [q](const QString& alias) {
        auto f = [q, &alias](const char* c) { return q->text(alias + QLatin1Char('_') + QLatin1String(c)); };
        return AddressParts{f("NasPunktR"), f("StreetR"), f("DomR"), f("KorpusR"), f("KvartiraR"), f("TelMob")};
    };
    NsPolicyInput in;
    in.subdivision = subdivisionText("NameO");
    in.subdivisionAddress = subdivisionText("AdressO");
    in.issued = t->DBDateTimeNSDate->value();
    in.from = t->DBDateTimeNSs->value();
    in.to = t->DBDateTimeNSpo->value();
    in.holder = q->text(QStringLiteral("t1_FIO"));
    in.holderAddress = address(QStringLiteral("t1"));
    in.insured = t->StringGridNS->cell(0, 1);
    in.insuredAddress = t->StringGridNS->cell(4, 1);
    in.insuredPhone = t->StringGridNS->cell(5, 1);
    in.second = q->text(QStringLiteral("t2_FIO"));
    in.secondAddress = address(QStringLiteral("t2"));
    in.sumInsured = amountOf(t->EditSSNS->text());
    in.premiumText = t->LabelSpN->text();
    in.premium = amountOf(in.premiumText);
    in.receipt = t->EditKvitNS->text();
    in.payment = t->ComboBoxNS_Opl->currentIndex();
    if (in.payment == 1) {
        in.firstHalf = amountOf(t->Edit63->text());
        in.secondHalf = amountOf(t->Edit66->text());
        in.secondDue = t->DBDateTimeNSSP2->value();
    }
    const QString special = t->Memo23->toPlainText();
    in.special = special.isEmpty() ? QStringList() : special.split(QLatin1Char('\n'));
    Report policy = nsPolicyReport(in, formOffsets().FSamNP00);
    preview(policy);
}

} // namespace vlt::printing
