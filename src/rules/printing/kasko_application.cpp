#include "rules/printing/kasko_application.h"

#include "platform/text.h"

namespace vlt::printing {

QString dashes(int n)
{
    return QString(n, QLatin1Char('-'));
}

QString applicationRefusal(const QString& number, bool saved, bool beingChanged)
{
    if (number.isEmpty())
        return kApplicationNoNumber;
    if (!saved || beingChanged)
        return kApplicationNotSaved;
    return {};
}

ApplicationLayout applicationLayout(const QString& branch, int subdivision)
{
    if (branch == QLatin1String("Spb") || subdivision == 3 || subdivision == 19 || subdivision == 20)
        return ApplicationLayout::Spb;
    if (branch == QLatin1String("Sam"))
        return ApplicationLayout::None;
    return ApplicationLayout::Other;
}

PartyLines holderLines(const Party& p)
{
    PartyLines l;
    l.name = p.fio;
    l.document = p.kind == 1 ? p.inn : p.passportSeries + QStringLiteral("  ") + p.passportNumber;
    l.issued = p.issuedBy + QLatin1Char(' ') + p.issuedOn;
    l.address = p.address.join(QStringLiteral(", "));
    return l;
}

PartyLines beneficiaryLines(const Party& holder, const Party& beneficiary, bool bankChosen, bool benefBank,
                            const QString& bankWording)
{
    if (!bankChosen)
        return holderLines(beneficiary);
    PartyLines l;
    l.name = benefBank ? holder.fio : bankWording;
    l.document = l.issued = l.address = dashes(26);
    return l;
}

DriverLine firstDriverLine(const DriverRow& r, const QDate& issued)
{
    const QString klass = r.klass.isEmpty() ? QStringLiteral("---") : r.klass;
    if (r.name.isEmpty())
        return {dashes(25), dashes(10), dashes(3), dashes(10), dashes(3)};
    const QString date = issued.toString(QStringLiteral("dd/MM/yyyy"));
    if (r.experienceStart.isEmpty() || r.licence.isEmpty())
        return {QStringLiteral("Страхователь к управлению не допущен, в/у на дату ") + date + QStringLiteral(" не имеет"),
                dashes(10), dashes(3), r.birth, dashes(3)};
    return {QStringLiteral("Страхователь, имеющий в/у на ") + date, r.licence, klass, r.birth, r.experience};
}

DriverLine otherDriverLine(const DriverRow& r)
{
    if (r.name.isEmpty())
        return {dashes(51), dashes(10), dashes(3), dashes(10), dashes(3)};
    return {r.name + QStringLiteral(" (стаж с ") + r.experienceStart + QLatin1Char(')'), r.licence,
            r.klass.isEmpty() ? QStringLiteral("---") : r.klass, r.birth, r.experience};
}

QString admissionDriverLine(const DriverRow& r)
{
    if (r.name.isEmpty())
        return dashes(51);
    return r.name + QStringLiteral(" (стаж с ") + r.experienceStart + QStringLiteral(") - ") + r.birth;
}

AdmissionParties admissionParties(const Party& holder, const Party& beneficiary, bool bankChosen)
{
    AdmissionParties a;
    a.holder = holder.fio;
    a.holderId = holder.kind == 1 ? holder.inn : holder.birth;
    a.address = holder.address.join(QStringLiteral(", ")) + QStringLiteral(" ,тел: ") + holder.phone;
    const Party& owner = bankChosen ? holder : beneficiary;
    a.owner = owner.fio + (owner.kind == 1 ? QStringLiteral(", ИНН ") + owner.inn : QStringLiteral(", ") + owner.birth);
    return a;
}

} // namespace vlt::printing
