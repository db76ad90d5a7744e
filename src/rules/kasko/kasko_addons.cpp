#include "rules/kasko/kasko_addons.h"

#include "rules/shell/date_routines.h"

namespace vlt::calc::kasko {

using vlt::text::Money;

AddOnResult addOnCovers(const AddOnInput& in)
{
    AddOnResult r;
    if (in.labelB == QLatin1String("0")) {
        r.premKasko = 0;
        return r;
    }
    const auto sum = vlt::text::parseNumber(in.equipmentSum);
    r.badEquipmentSum = sum.isInvalid();
    if (sum.ok()) {
        if (in.creditTerm) {
            r.equipmentTariff = in.finalTariff;
            r.premDO = vlt::text::parseNumber(in.finalTariff).valueOr(0) * sum.value * 0.01 * in.years;
        } else {
            const int tariff = in.branch == Branch::Spb ? 15 : 12;
            r.equipmentTariff = QString::number(tariff);
            r.premDO = tariff * sum.value / 100;
        }
        r.labelDO = vlt::text::fixed(r.premDO);
    }
    if (in.accident) {
        r.premNS = in.accidentSum * in.accidentTariff / 100;
        if (in.creditTerm)
            r.premNS *= in.years;
        r.labelNSK = vlt::text::fixed(r.premNS);
    }
    r.labelSpK = vlt::text::fixed(in.premKasko + r.premDO + r.premNS);
    return r;
}

bool autostartRefused(Branch branch, bool autostart, int producerIndex, const QString& requiredGroup)
{
    static const QStringList groups = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    return autostart && branch == Branch::Spb && producerIndex == 1 && groups.contains(requiredGroup);
}

InstalmentResult instalments(const InstalmentInput& in)
{
    InstalmentResult r;
    const Money total = vlt::text::parseMoney(in.total).valueOr(Money());
    auto share = [&](double k) { return total.times(k).roundedToKopecks(); };
    auto due = [&](int months) { return IncMesDate(in.start, months); };
    if (in.row.m2 == 0) {
        r.first = total.fixed2();
        return r;
    }
    const Money first = share(in.row.k1);
    r.first = first.fixed2();
    r.second.shown = true;
    if (in.row.m3 != 0) {
        const Money second = share(in.row.k2);
        const Money third = share(in.row.k3);
        r.second = {second.fixed2(), due(in.row.m2), true};
        r.third = {third.fixed2(), due(in.row.m3), true};
        r.fourth = {(total - first - second - third).fixed2(), due(in.row.m4), true};
    } else {
        r.second = {(total - first).fixed2(), due(in.row.m2), true};
    }
    return r;
}

} // namespace vlt::calc::kasko
