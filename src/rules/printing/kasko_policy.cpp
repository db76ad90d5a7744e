#include "rules/printing/kasko_policy.h"

namespace vlt::printing {

namespace {

constexpr double kPxMm = 25.4 / 96; // form design units

QString amount(text::Money m) { return m.grouped(QLatin1Char(' ')); }

QString joinParts(std::initializer_list<QString> parts)
{
    QStringList l;
    for (const QString& p : parts)
        l << p;
    return l.join(QStringLiteral(", "));
}

QString documentOf(const PolicyPerson& p)
{
    return p.kind == 1 ? p.inn : p.series + QStringLiteral("  ") + p.number;
}

// The name, document, issue, address and address mark cells of one person.
void person(FormFill& f, const QString& prefix, const PolicyPerson& p)
{
    f.set(prefix, p.fio);
    f.set(prefix + QStringLiteral("Doc"), documentOf(p));
    f.set(prefix + QStringLiteral("Issued"), p.issuedBy + QLatin1Char(' ') + p.issuedOn);
    f.set(prefix + QStringLiteral("Address"), joinParts({p.index, p.town, p.street, p.house, p.block, p.flat}));
    f.set(prefix + QStringLiteral("AdrMatch"), mark(p.addressMatches));
}

QString orDashes(const QString& t, int n) { return t.isEmpty() ? dashes(n) : t; }

} // namespace

QString stampText(const QDateTime& stamp)
{
    if (!stamp.isValid())
        return {};
    if (stamp.time() == QTime(0, 0))
        return text::date(stamp.date());
    return text::date(stamp.date()) + QLatin1Char(' ') + stamp.time().toString(QStringLiteral("HH:mm:ss"));
}

bool creditorBank(int bankKey) { return bankKey != 0 && bankKey != 30; }

BeneficiaryHeights beneficiaryHeights(bool bank)
{
    return bank ? BeneficiaryHeights{60 * kPxMm, 58 * kPxMm} : BeneficiaryHeights{18 * kPxMm, 16 * kPxMm};
}

std::array<QString, 4> firstDriverLine(const PolicyDriver& d)
{
    if (d.fio.isEmpty())
        return {dashes(25), dashes(10), dashes(3), dashes(10)};
    if (!d.experienceFrom.isEmpty() && !d.licence.isEmpty())
        return {QStringLiteral("Страхователь, имеющий в/у на ") + d.experienceFrom, d.licence, orDashes(d.kbm, 3), d.birth};
    return {QStringLiteral("Страхователь к управлению не допущен, в/у на дату ") + d.experienceFrom + QStringLiteral(" не имеет"),
            dashes(10), dashes(3), d.birth};
}

FormFill kaskoPolicy(const KaskoPolicyInput& in)
{
    FormFill f;
    f.set(QStringLiteral("QRImageBar"), in.number);
    f.set(QStringLiteral("Version"), QStringLiteral("Версия БД: ") + in.version + QStringLiteral("   Дата расчета: ")
                                         + stampText(in.created) + QStringLiteral("   Дата печати: ") + text::date(in.today));
    f.set(QStringLiteral("Preamble"),
          QStringLiteral("Настоящий Полис подтверждает, что между ") + in.insurer
              + QStringLiteral(" (Страховщик) и Страхователем на основании заявления Страхователя заключен Договор "
                               "страхования наземного транспортного средства (Договор КАСКО), подписанный обеими "
                               "сторонами, по рискам, указанным в настоящем Полисе, на условиях Договора КАСКО и "
                               "условиях страхования от несчастных случаев."));
    f.set(QStringLiteral("IssueTime"), in.issueTime);
    f.set(QStringLiteral("IssueDate"), text::dateInWords(in.issued));
    f.set(QStringLiteral("SignFirst"), mark(in.sign == 0));
    f.set(QStringLiteral("SignProl"), mark(in.sign != 0));
    f.set(QStringLiteral("TermFrom"), text::dateInWords(in.from));
    f.set(QStringLiteral("TermTo"), text::dateInWords(in.to));

    person(f, QStringLiteral("Holder"), in.holder);
    f.set(QStringLiteral("HolderPhone"), in.holder.phone);

    // A creditor bank is named by its own wording, in a taller cell, without the person's cells.
    const bool bank = creditorBank(in.bank);
    const BeneficiaryHeights h = beneficiaryHeights(bank);
    f.height(QStringLiteral("BenHeading"), h.heading);
    f.height(QStringLiteral("BenFrame"), h.heading);
    f.height(QStringLiteral("Ben"), h.name);
    for (const char* cell : {"BenDoc", "BenIssued", "BenAddress", "BenAdrMatch", "BenDocCap", "BenIssuedCap",
                             "BenAddressCap", "BenAdrMatchCap", "BenNameCap"})
        f.show(QLatin1String(cell), !bank);
    if (bank) {
        f.set(QStringLiteral("Ben"), in.bankWording);
        for (const char* cell : {"BenDoc", "BenIssued", "BenAddress", "BenAdrMatch"})
            f.set(QLatin1String(cell), QString());
    } else {
        person(f, QStringLiteral("Ben"), in.beneficiary);
    }

    f.set(QStringLiteral("Vehicle"), in.vehicle);
    f.set(QStringLiteral("Plate"), in.plate.toUpper());
    f.set(QStringLiteral("Year"), in.year);
    f.set(QStringLiteral("Vin"), in.vin);
    f.set(QStringLiteral("Pts"), in.ptsSeries + QStringLiteral("  ") + in.ptsNumber);
    f.set(QStringLiteral("Cert"), in.certSeries + QStringLiteral("  ") + in.certNumber);
    f.set(QStringLiteral("Equipment"), in.equipment ? in.equipmentText : dashes(51));

    const std::array<QString, 4> first = firstDriverLine(in.drivers[0]);
    f.set(QStringLiteral("Driver1"), first[0]);
    f.set(QStringLiteral("Licence1"), first[1]);
    f.set(QStringLiteral("Kbm1"), first[2]);
    f.set(QStringLiteral("Birth1"), first[3]);
    for (int row = 1; row < 5; ++row) {
        const PolicyDriver& d = in.drivers[size_t(row)];
        const QString n = QString::number(row + 1);
        const bool any = !d.fio.isEmpty();
        f.set(QStringLiteral("Driver") + n, any ? d.fio + QStringLiteral(" (стаж с ") + d.experienceFrom + QLatin1Char(')') : dashes(51));
        f.set(QStringLiteral("Licence") + n, any ? d.licence : dashes(10));
        f.set(QStringLiteral("Kbm") + n, any ? orDashes(d.kbm, 3) : dashes(3));
        f.set(QStringLiteral("Birth") + n, any ? d.birth : dashes(10));
    }

    f.set(QStringLiteral("TheftMark"), mark(in.risk == 0));
    if (in.spb && in.changeableSum) {
        f.set(QStringLiteral("VehicleSum"), QStringLiteral("Согласно дополнительному соглашению от ") + text::date(in.issued));
        f.font(QStringLiteral("VehicleSum"), 5);
    } else {
        f.set(QStringLiteral("VehicleSum"), amount(in.vehicleValue));
        f.font(QStringLiteral("VehicleSum"), 9);
    }
    f.set(QStringLiteral("VehicleTariff"), in.tariff);
    f.set(QStringLiteral("VehiclePremium"), amount(in.vehiclePremium));

    f.set(QStringLiteral("EquipMark"), mark(in.equipment));
    f.set(QStringLiteral("EquipSum"), in.equipment ? amount(in.equipmentSum) : dashes(5));
    f.set(QStringLiteral("EquipTariff"), in.equipment ? in.equipmentTariff : dashes(5));
    f.set(QStringLiteral("EquipPremium"), in.equipment ? amount(in.equipmentPremium) : dashes(5));
    f.set(QStringLiteral("AccMark"), mark(in.accident));
    f.set(QStringLiteral("AccSum"), in.accident ? in.accidentLimit : dashes(5));
    f.set(QStringLiteral("AccTariff"), in.accident ? in.accidentTariff : dashes(5));
    f.set(QStringLiteral("AccPremium"), in.accident ? amount(in.accidentPremium) : dashes(5));
    f.set(QStringLiteral("Total"), amount(in.total));

    f.set(QStringLiteral("PayOrder"), in.instalments == 0 ? QStringLiteral("единовременно") : QStringLiteral("в рассрочку"));
    f.set(QStringLiteral("Inst1"), amount(in.first));
    const bool second = in.instalments != 0;
    f.set(QStringLiteral("Inst2"), second ? amount(in.second) : dashes(10));
    f.set(QStringLiteral("Due2"), second ? text::date(in.secondDue) : dashes(10));
    const bool later = second && in.thirdGiven;
    f.set(QStringLiteral("Inst3"), later ? amount(in.third) : dashes(10));
    f.set(QStringLiteral("Due3"), later ? text::date(in.thirdDue) : dashes(10));
    f.set(QStringLiteral("Inst4"), later ? amount(in.fourth) : dashes(10));
    f.set(QStringLiteral("Due4"), later ? text::date(in.fourthDue) : dashes(10));

    if (in.spb) {
        f.set(QStringLiteral("AccDisability"), mark(in.accident));
        f.set(QStringLiteral("AccDeath"), mark(in.accident));
    }
    f.set(QStringLiteral("AccAggregate"), in.accident ? QStringLiteral("агрегатная") : dashes(10));

    f.set(QStringLiteral("VarEconomy"), mark(in.variant == 0));
    f.set(QStringLiteral("VarStandard"), mark(in.variant == 1 || in.variant == 4));
    f.set(QStringLiteral("VarElite"), mark(in.variant != 0 && in.variant != 1 && in.variant != 4));
    f.set(QStringLiteral("Wear"), in.wear == 0 ? QStringLiteral("с учетом износа") : QStringLiteral("без учета износа"));
    f.set(QStringLiteral("ValueLoss"), in.valueLoss == 0 ? QStringLiteral("с учетом УТС") : QStringLiteral("без учета УТС"));
    f.set(QStringLiteral("Aggregate"), in.aggregate == 0 ? QStringLiteral("неагрегатная") : QStringLiteral("агрегатная"));
    f.set(QStringLiteral("NoDeductible"), mark(in.noDeductible));
    f.set(QStringLiteral("Keys"), in.keys);
    f.set(QStringLiteral("PayInsurer"), mark(in.payee == 0));
    f.set(QStringLiteral("PayHolder"), mark(in.payee == 1));

    QString deductible = dashes(51);
    if (in.halfPrice)
        deductible = QStringLiteral(" Согласно Дополнительному Соглашению");
    else if (!in.deductibleText.isEmpty())
        deductible = QStringLiteral(" Согласно разделу \"Особые условия\"");
    else if (in.optionalDeductible)
        deductible = QLatin1Char(' ') + in.optionalDeductibleText;
    f.set(QStringLiteral("Deductible"), deductible);

    f.set(QStringLiteral("AntiTheft"), orDashes(in.antiTheft, 51));
    f.set(QStringLiteral("AntiTheftMark"), in.antiTheftFits == 1 ? QStringLiteral("Х") : QStringLiteral("-"));
    f.set(QStringLiteral("BankCondition"), in.bankCondition);
    QStringList conditions = in.conditions;
    for (const QString& l : in.moreConditions)
        if (!l.isEmpty())
            conditions << l;
    f.set(QStringLiteral("Conditions"), conditions.join(QLatin1Char('\n')));
    f.set(QStringLiteral("Purpose"), in.purpose);
    static const char* const inspections[] = {
        "обязателен, с составлением акта осмотра", "не требуется: новое ТС в автосалоне",
        "не требуется: непрерывная пролонгация", "не требуется: безубыточный переход из другой СК"};
    f.set(QStringLiteral("Inspection"), in.inspection >= 0 && in.inspection < 4 ? QString::fromUtf8(inspections[in.inspection]) : QString());
    f.set(QStringLiteral("Representative"), in.representative);

    const bool signers = in.spb ? in.filial != 1 : in.printSigners;
    for (const char* item : {"SignInsurer", "SignHolder", "SignFrame1", "SignFrame2", "SignAck"})
        f.show(QLatin1String(item), signers);
    return f;
}

FormFill inspectionReferral(const ReferralInput& in)
{
    FormFill f;
    // The second copy repeats the first one's cells.
    for (const char* copy : {"1", "2"}) {
        const QString c = QLatin1String(copy);
        f.set(QStringLiteral("RefHolder") + c, in.holder);
        f.set(QStringLiteral("RefVehicle") + c, in.vehicle);
        f.set(QStringLiteral("RefVin") + c, in.vin);
        f.set(QStringLiteral("RefPlate") + c, in.plate.toUpper());
        f.set(QStringLiteral("RefPolicy") + c, in.policy);
        f.set(QStringLiteral("RefAgent") + c, in.agent);
        f.set(QStringLiteral("RefIssued") + c, in.issued);
        f.set(QStringLiteral("RefDispatcher") + c, in.dispatcher);
    }
    return f;
}

} // namespace vlt::printing
