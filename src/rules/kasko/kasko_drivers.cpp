#include "rules/kasko/kasko_drivers.h"

#include "rules/shell/date_routines.h"

#include <algorithm>

namespace vlt::calc::kasko {

DriversLock driversLock(Branch branch, int driversIndex, bool experienceReadOnly, bool ageReadOnly)
{
    DriversLock r;
    const bool spb = branch == Branch::Spb;
    if (driversIndex != LimitedList) {
        r.locked = true;
        experienceReadOnly = ageReadOnly = true;
        if (!spb)
            r.kbmKey = 5;
        else if (driversIndex == Unlimited)
            r.message = kSpbUnlimitedNote;
        else
            r.kbmKey = 6;
    } else {
        experienceReadOnly = ageReadOnly = false;
    }
    if (experienceReadOnly) {
        switch (branch) {
        case Branch::Msk: r.experienceKey = 1; break;
        case Branch::Spb:
        case Branch::NN: r.experienceKey = 2; break;
        case Branch::Ekb:
        case Branch::Sam: r.experienceKey = 4; break;
        case Branch::Ufa: r.experienceKey = 8; break;
        case Branch::Unknown: break;
        }
    }
    if (ageReadOnly)
        r.ageKey = spb ? 3 : 4;
    return r;
}

bool conditionOffered(bool bandAllows, int purposeKey) { return bandAllows && purposeKey <= 0; }

QString addDriverRefusal(const DriverCandidate& d, const AddDriverContext& c)
{
    const QString prefix = QStringLiteral("Невозможно добавить водителя - ");
    if (d.dataStaz.isNull())
        return prefix + QStringLiteral("не введена дата начала стажа водителя!");
    if (d.dataR.isNull())
        return prefix + QStringLiteral("не введена дата рождения водителя!");
    if (d.serVU.isEmpty())
        return prefix + QStringLiteral("не введена серия водительского удостоверения!");
    if (d.vodUdostov.isEmpty())
        return prefix + QStringLiteral("не введен номер водительского удостоверения!");
    if (d.dataVU.isNull())
        return prefix + QStringLiteral("не введена дата выдачи водительского удостоверения!");
    if (FullYears(c.start, d.dataStaz) < c.minExperience)
        return prefix + QStringLiteral("неверно установлен минимальный стаж вождения на закладке \"Расчет\"!");
    if (FullYears(c.start, d.dataR) < c.minAge)
        return prefix + QStringLiteral("неверно установлен минимальный возраст на закладке \"Расчет\"!");
    if (c.firstContract) {
        if (!d.kbm)
            return prefix + QStringLiteral("не введен класс выплат в данные контрагента!");
        if (c.chosenKbm > *d.kbm)
            return prefix
                + QStringLiteral("неверно установлен минимальный класс Кбм по ОСАГО на закладке \"Расчет\"!");
    }
    return {};
}

QString compulsoryDeductible(const DeductibleFacts& f, const BandQuery& band)
{
    const auto part = [&](bool byAge, int condition, std::optional<int> years) -> double {
        if (f.creditTerm || condition != 1 || !years)
            return 0;
        const std::optional<DeductibleBand> b = band(byAge, *years);
        if (!b)
            return 0;
        const double share = f.vehicleValue * b->perF / 100;
        return f.withMinimum ? std::max(share, b->fran) : share;
    };
    return vlt::text::general(part(true, f.ageCondition, f.age) + part(false, f.experienceCondition, f.experience));
}

QStringList driverCells(const DriverPerson& p, int age, std::optional<int> experience, const QString& deductible)
{
    const QString licence = !p.serVU.isEmpty() && !p.vodUdostov.isEmpty()
        ? p.serVU + QStringLiteral(" № ") + p.vodUdostov
        : QString();
    return {p.fio,
            QString::number(age),
            experience ? QString::number(*experience) : QString(),
            deductible,
            QString::number(p.kod),
            p.dataStaz,
            licence,
            p.dataR,
            p.kbm,
            p.klass};
}

QList<QStringList> deleteDriverRow(QList<QStringList> rows, int selected, int columns)
{
    const int i = selected - 1;
    if (i < 0 || i >= rows.size())
        return rows;
    rows.removeAt(i);
    QStringList empty;
    for (int c = 0; c < columns; ++c)
        empty << QString();
    rows.append(empty);
    return rows;
}

} // namespace vlt::calc::kasko
