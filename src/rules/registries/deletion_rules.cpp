#include "rules/registries/deletion_rules.h"

#include "rules/registries/journal_rules.h"

namespace vlt::rules::deletion {

namespace j = vlt::rules::journal;

QString contractLabel(int kind)
{
    switch (kind) {
    case j::KASKO: return QStringLiteral("ДС КАСКО");
    case j::DAGO: return QStringLiteral("ДС ДАГО");
    case j::VZR: return QStringLiteral("ДС ВЗР");
    case j::NS: return QStringLiteral("ДС НС");
    case j::AVIA: return QStringLiteral("ДС АВИА");
    case j::RJD: return QStringLiteral("ДС РЖД");
    default: return {};
    }
}

QList<Reference> counterpartyReferences()
{
    const auto contract = [](int kind, QStringList columns) {
        return Reference{kind, j::tableOf(kind), std::move(columns), contractLabel(kind), Holder::Contract};
    };
    const QString holder = QStringLiteral("Kontragent");
    return {contract(j::KASKO, {holder, QStringLiteral("Vigodopriobretatel")}),
            contract(j::DAGO, {holder}),
            contract(j::VZR, {holder}),
            contract(j::NS, {holder, QStringLiteral("Vigodopriobretatel")}),
            contract(j::AVIA, {holder, QStringLiteral("Zastr")}),
            contract(j::RJD, {holder, QStringLiteral("Zastr")}),
            Reference{0, QStringLiteral("Vznos"), {holder}, QStringLiteral("квитанции"), Holder::Receipt}};
}

QList<Reference> vehicleReferences()
{
    return {Reference{j::KASKO, j::tableOf(j::KASKO), {QStringLiteral("Object")}, contractLabel(j::KASKO), Holder::Contract},
            Reference{j::DAGO, j::tableOf(j::DAGO), {QStringLiteral("Object")}, contractLabel(j::DAGO), Holder::Contract}};
}

QStringList refusal(const QString& what, const QString& where, const QString& series, const QString& number)
{
    return {QStringLiteral("*** Удаление не произведено ***"), what,
            QStringLiteral("присутствует в %1 %2 № %3").arg(where, series, number), QString()};
}

QString erasedContract(const QString& label, const QString& series, const QString& number)
{
    return QStringLiteral("Удален %1 %2 № %3").arg(label, series, number);
}

QString erasedReceipt(const QString& series, const QString& number)
{
    return QStringLiteral("Удалена квитанция %1 № %2").arg(series, number);
}

QString erasedCounterparty(const QString& name) { return QStringLiteral("Удален контрагент ") + name; }
QString erasedVehicle(const QString& name) { return QStringLiteral("Удалено ТС ") + name; }

} // namespace vlt::rules::deletion
