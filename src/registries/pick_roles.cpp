#include "registries/pick_roles.h"

#include "platform/text.h"

#include <algorithm>

int KontrSelMode = 0;
int ObjSelMode = 0;
bool KontrIsNew = false;
QString KontrOldFIO;
bool StrahInVod = false;

namespace vlt::registries {

CounterpartyRole roleOf(int mode)
{
    switch (mode) {
    case Policyholder:
    case Beneficiary:
    case NsBeneficiary:
    case AviaInsured:
    case RjdInsured:
        return CounterpartyRole(mode);
    default:
        return Browse;
    }
}

QString policyholderRefusal(const PolicyholderFacts& p, bool limited, bool vzr)
{
    if (p.type == LegalEntity) {
        if (p.innEmpty)
            return QStringLiteral("Не введен ИНН страхователя!");
        // A travel policy of a legal entity needs its address only for an open drivers list.
        if (p.domREmpty && !(limited && vzr))
            return QStringLiteral("Не введен адрес регистрации страхователя!");
        if (vzr)
            return {};
        if (p.nomerPEmpty)
            return QStringLiteral("Не введен номер свидетельства о регистрации страхователя!");
        if (p.vidanPEmpty)
            return QStringLiteral("Не введен орган, выдавший свидетельство о регистрации страхователя!");
        if (p.dataVPEmpty)
            return QStringLiteral("Не введена дата выдачи свидетельства о регистрации страхователя!");
        return {};
    }
    if (p.type == NaturalPerson && limited) {
        if (p.dataREmpty)
            return QStringLiteral("Не введена дата рождения страхователя!");
        if (p.age < 18)
            return QStringLiteral("Страхователь не может быть младше 18 лет!");
        if (p.domREmpty && !vzr)
            return QStringLiteral("Не введен адрес регистрации страхователя!");
        if (p.nomerPEmpty)
            return QStringLiteral("Не введен документ, удостоверяющий личность страхователя!");
        if (p.vidanPEmpty && !vzr)
            return QStringLiteral("Не введен орган, выдавший документ, удостоверяющий личность страхователя!");
        if (p.dataVPEmpty && !vzr)
            return QStringLiteral("Не введена дата выдачи документа, удостоверяющего личность страхователя!");
    }
    return {};
}

QString driverOneRefusal(const DriverOneFacts& d)
{
    if (!d.experience)
        return {};
    if (d.age < d.minAge)
        return QStringLiteral("Невозможно добавить страхователя - неверно установлен минимальный возраст на "
                              "закладке \"Расчет\"!");
    if (*d.experience < d.minExperience)
        return QStringLiteral("Невозможно добавить страхователя - неверно установлен минимальный стаж вождения на "
                              "закладке \"Расчет\"!");
    if (!d.kbm)
        return QStringLiteral("Невозможно добавить страхователя - не введен класс выплат в данные контрагента!");
    if (d.chosenKbm > *d.kbm)
        return QStringLiteral("Невозможно добавить страхователя - неверно установлен минимальный класс Кбм по ОСАГО "
                              "на закладке \"Расчет\"!");
    return {};
}

QString driverDeductible(const DeductibleFacts& f, const BandQuery& band)
{
    if (!f.experience)
        return QStringLiteral("0");
    return vlt::calc::kasko::compulsoryDeductible(f, band);
}

bool forcesLimitedDrivers(const QString& mfil, int type, int driversChoice)
{
    return mfil == QLatin1String("Spb") && type == NaturalPerson && driversChoice != 0;
}

bool bankRefusesBeneficiary(qlonglong bankKey, int type) { return bankKey > 0 && type == NaturalPerson; }

} // namespace vlt::registries
