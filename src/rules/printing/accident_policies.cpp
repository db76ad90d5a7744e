#include "rules/printing/accident_policies.h"

#include "rules/printing/amount_words.h"

namespace vlt::printing {

namespace {

QString amount(text::Money m) { return m.grouped(QLatin1Char(' ')); }
const QString kEight = dashes(8);

} // namespace

QString AddressParts::joined() const
{
    return QStringList{town, street, house, block, flat, phone}.join(QStringLiteral(", "));
}

void dateBoxes(FormFill& f, const QString& item, const QDate& d, bool fourDigitYear)
{
    const bool ok = d.isValid();
    f.set(item + QStringLiteral("D"), ok ? QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')) : QString());
    f.set(item + QStringLiteral("M"), ok ? QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) : QString());
    f.set(item + QStringLiteral("Y"), !ok ? QString()
                                          : fourDigitYear ? QString::number(d.year())
                                                          : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')));
}

FormFill nsPolicy(const NsPolicyInput& in)
{
    FormFill f;
    f.set(QStringLiteral("NameO"), in.subdivision);
    f.set(QStringLiteral("AdressO"), in.subdivisionAddress);
    dateBoxes(f, QStringLiteral("Iss"), in.issued);
    f.set(QStringLiteral("Holder"), in.holder);
    f.set(QStringLiteral("HolderAddress"), in.holderAddress.joined());
    f.set(QStringLiteral("Insured"), in.insured);
    f.set(QStringLiteral("InsuredAddress"), in.insuredAddress + QStringLiteral(", ") + in.insuredPhone);
    f.set(QStringLiteral("Second"), in.second);
    f.set(QStringLiteral("SecondAddress"), in.secondAddress.joined());
    for (int row = 1; row <= 3; ++row) {
        f.set(QStringLiteral("Sum%1").arg(row), kEight);
        f.set(QStringLiteral("Prem%1").arg(row), kEight);
    }
    f.set(QStringLiteral("Sum4"), amount(in.sumInsured));
    f.set(QStringLiteral("Prem4"), amount(in.premium));
    f.set(QStringLiteral("PremiumWords"), in.premiumText + QStringLiteral(" (") + AmountToWords(in.premium) + QLatin1Char(')'));
    dateBoxes(f, QStringLiteral("Pay"), in.issued);
    f.set(QStringLiteral("Receipt"), in.receipt);
    const bool halves = in.payment == 1;
    f.set(QStringLiteral("PayOnce"), halves ? QStringLiteral("-") : QStringLiteral("V"));
    f.set(QStringLiteral("PayHalves"), halves ? QStringLiteral("V") : QStringLiteral("-"));
    f.set(QStringLiteral("Inst1"), amount(halves ? in.firstHalf : in.premium));
    if (halves) {
        f.set(QStringLiteral("Inst2"), amount(in.secondHalf));
        dateBoxes(f, QStringLiteral("Due2"), in.secondDue);
    } else {
        f.set(QStringLiteral("Inst2"), kEight);
        for (const char* box : {"Due2D", "Due2M", "Due2Y"})
            f.set(QLatin1String(box), QStringLiteral("--"));
    }
    dateBoxes(f, QStringLiteral("From"), in.from);
    dateBoxes(f, QStringLiteral("To"), in.to);
    f.set(QStringLiteral("Special"), in.special.join(QLatin1Char('\n')));
    return f;
}

FormFill travelPolicy(const TravelPolicyInput& in)
{
    FormFill f;
    f.set(QStringLiteral("Insurer"), QStringLiteral("Страховщик: ") + in.insurer);
    f.set(QStringLiteral("WebSite"), in.webSite);
    f.set(QStringLiteral("AdressO"), in.address);
    f.set(QStringLiteral("TelO"), in.phone);
    f.set(QStringLiteral("Delivered"), text::date(in.issued));
    f.set(QStringLiteral("Number"), in.series + QStringLiteral(" № ") + in.number);
    f.set(QStringLiteral("Holder"), in.holder);
    f.set(QStringLiteral("Insured"), in.insured);
    f.set(QStringLiteral("Birth"), in.birth);
    f.set(QStringLiteral("Document"), in.passportSeries + QStringLiteral(" № ") + in.passportNumber);
    f.set(QStringLiteral("TripCaption"), in.rail ? QStringLiteral("№ поезда:") : QStringLiteral("№ рейса самолета:"));
    f.set(QStringLiteral("Trip"), in.trip);
    f.set(QStringLiteral("Departure"), text::date(in.departure) + QString(8, QLatin1Char(' ')) + in.departureTime);
    f.set(QStringLiteral("Ticket"), in.ticket);
    f.set(QStringLiteral("Death"), in.death + QStringLiteral(" рублей"));
    f.set(QStringLiteral("Disability"), in.disability + QStringLiteral(" рублей"));
    f.set(QStringLiteral("Injury"), in.injury + QStringLiteral(" рублей"));
    f.set(QStringLiteral("Premium"), amount(in.premium) + QStringLiteral(" руб."));
    f.set(QStringLiteral("Premium2"), amount(in.premium) + QStringLiteral(" руб."));
    // Both states every time: the form prints both products.
    f.show(QStringLiteral("AirText"), !in.rail);
    f.show(QStringLiteral("RailText"), in.rail);
    dateBoxes(f, QStringLiteral("Date"), in.issued, true);
    return f;
}

} // namespace vlt::printing
