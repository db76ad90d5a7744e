#pragma once
// What may keep a marked counterparty or vehicle from being erased: the rows of other tables
// that name it. A marked contract or receipt that names it goes with it; a live one keeps it.
#include <QList>
#include <QString>
#include <QStringList>

namespace vlt::rules::deletion {

enum class Holder { Contract, Receipt };

struct Reference {
    int kind = 0;          // VidDS key of the contract's product; 0 for receipts
    QString table;
    QStringList columns;   // the columns that name the candidate
    QString label;         // "ДС КАСКО", "квитанции"
    Holder holder = Holder::Contract;
};

// Every contract table (by the policyholder, beneficiary, second person or insured person
// columns), then the receipts by their payer. Person rows (Lica.Kontr) are consulted besides.
QList<Reference> counterpartyReferences();
// KASKO and DAGO contracts by their insured vehicle.
QList<Reference> vehicleReferences();

// "ДС КАСКО" for a product's contracts, empty for a kind without a contract table.
QString contractLabel(int kind);

QStringList refusal(const QString& what, const QString& where, const QString& series, const QString& number);
QString erasedContract(const QString& label, const QString& series, const QString& number);
QString erasedReceipt(const QString& series, const QString& number);
QString erasedCounterparty(const QString& name);
QString erasedVehicle(const QString& name);

inline const QString kCounterpartiesStatus = QStringLiteral("Обработка справочника КОНТРАГЕНТЫ...");
inline const QString kVehiclesStatus = QStringLiteral("Обработка справочника ОБЪЕКТЫ СТРАХОВАНИЯ...");

} // namespace vlt::rules::deletion
