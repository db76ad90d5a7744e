// Every policy and receipt form of this folder prepared on sample data of its branch, for the
// tools that render the program's forms (render_windows).
#include "platform/report/forms.h"
#include "printing/form_fill.h"
#include "printing/form_spb_vp.h"
#include "printing/form_vzr_band.h"
#include "printing/receipt_forms.h"
#include "rules/printing/receipts.h"
#include "rules/printing/vzr_policy.h"

namespace vlt::printing {

namespace {

using vlt::report::Prepared;
using vlt::report::Report;

VzrPolicyInput sampleTrip(const QString& branch, int filial)
{
    VzrPolicyInput in;
    in.number = QStringLiteral("00090101");
    in.version = QStringLiteral("1.0");
    in.createdText = QStringLiteral("10.03.2026 09:30:00");
    in.today = QDate(2026, 3, 10);
    in.from = QDate(2026, 3, 12);
    in.to = QDate(2026, 3, 21);
    in.issued = QDate(2026, 3, 10);
    in.days = QStringLiteral("10");
    in.territory = QStringLiteral("SCHENGEN");
    in.currency = QStringLiteral("EUR");
    in.variant = 1;
    in.personsCount = QStringLiteral("3");
    in.persons = {VzrPerson{QStringLiteral("IVANOV IVAN"), QStringLiteral("01.06.1995"), QStringLiteral("4010 111111")},
                  VzrPerson{QStringLiteral("IVANOVA OLGA"), QStringLiteral("01.06.1996"), QStringLiteral("4011 222222")},
                  VzrPerson{QStringLiteral("IVANOV MIKHAIL"), QStringLiteral("01.06.2020"), QStringLiteral("")},
                  VzrPerson{}};
    in.a = {true, QStringLiteral("30000"), QStringLiteral("2400")};
    in.b = {true, QStringLiteral("60000"), QStringLiteral("1200")};
    in.c = {true, QStringLiteral("500"), QStringLiteral("150")};
    in.d = {false, QString(), QString()};
    in.e = {true, QStringLiteral("500000"), QStringLiteral("327,8")};
    in.total = 4077.8;
    in.special = QStringLiteral("A2 STANDARD 30000 (K2=2)");
    in.fio = QStringLiteral("Иванов Иван Иванович");
    in.birth = QStringLiteral("01.06.1995");
    in.town = QStringLiteral("Санкт-Петербург, ул. Образцовая, д. 1, кв. 1");
    in.passportSeries = QStringLiteral("4010");
    in.passportNumber = QStringLiteral("111111");
    in.mobile = QStringLiteral("+79110000001");
    in.representative = QStringLiteral("Агентова Анна Андреевна");
    in.address = QStringLiteral("190000, г. Санкт-Петербург, ул. Образцовая, д. 1");
    in.agentName = QStringLiteral("Агентова А. А.");
    in.powerOfAttorney = QStringLiteral("№ 15 от 01.02.2026");
    in.branch = branch;
    in.filial = filial;
    in.freeCallPhone = vzrFreeCallPhone();
    return in;
}

Prepared band(VzrForm form, const QString& branch, int filial)
{
    Report r = layoutVzrBand(form, 0);
    applyFill(r, vzrPolicyBand(form, sampleTrip(branch, filial)));
    return prepare(r);
}

ReceiptInput samplePayment(int tab)
{
    ReceiptInput in;
    in.tab = tab;
    in.fio = QStringLiteral("Иванов Иван Иванович");
    in.fioKvit = QStringLiteral("Иванов Иван Иванович");
    in.passportSeries = QStringLiteral("4010");
    in.passportNumber = QStringLiteral("111111");
    in.email = QStringLiteral("ivanov@example.org");
    in.mobile = QStringLiteral("+79110000001");
    in.series = QStringLiteral("01/Т");
    in.number = QStringLiteral("12345678");
    in.kind = receiptKindOfPayment(QStringLiteral("КАСКО"), QStringLiteral("2"));
    in.amount = QStringLiteral("21500,5");
    in.issued = QDate(2026, 3, 10);
    in.receiptNumber = QStringLiteral("210500");
    in.representative = QStringLiteral("Агентова Анна Андреевна");
    in.address = QStringLiteral("443000, г. Самара, ул. Условная, д. 6");
    in.feedback = QStringLiteral("feedback@example.org");
    in.printed = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
    return in;
}

const vlt::report::FormEntry spbVP("FSpbVP", [] {
    VzrPolicyInput in = sampleTrip(QStringLiteral("Spb"), 1);
    in.number = QStringLiteral("00090100");
    Report r = layoutFSpbVP(0);
    fillFSpbVP(r, vzrSpbVP(in));
    return prepare(r);
});
const vlt::report::FormEntry spbVPN("FSpbVPN", [] { return band(VzrForm::SpbVPN, QStringLiteral("Spb"), 1); });
const vlt::report::FormEntry samVPE("FSamVPE", [] { return band(VzrForm::SamVPE, QStringLiteral("Msk"), 4); });
const vlt::report::FormEntry samVPN("FSamVPN", [] { return band(VzrForm::SamVPN, QStringLiteral("Sam"), 6); });
const vlt::report::FormEntry samVP("FSamVP", [] { return band(VzrForm::SamVP, QStringLiteral("Ekb"), 3); });
const vlt::report::FormEntry samVPE1("FSamVPE1", [] {
    Report r = layoutFSamVPE1();
    applyFill(r, vzrDeclarations(sampleTrip(QStringLiteral("Sam"), 6)));
    return prepare(r);
});
const vlt::report::FormEntry spbKv("FSpbKv", [] {
    Report r = layoutFSpbKv(0);
    applyFill(r, receiptSpbKv(samplePayment(7)));
    return prepare(r);
});
const vlt::report::FormEntry ekbKv("FEkbKv", [] {
    Report r = layoutFEkbKv(0);
    applyFill(r, receiptEkbKv(samplePayment(7)));
    return prepare(r);
});
const vlt::report::FormEntry samKvB("FSamKvB", [] {
    Report r = layoutFSamKvB(0);
    applyFill(r, receiptSamKvB(samplePayment(3)));
    return prepare(r);
});

} // namespace

void linkFormSamples() {}

} // namespace vlt::printing
