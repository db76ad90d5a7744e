#pragma once
// The merge of another calculator database: per kind of row what is set one by one and from
// which column on the rest is copied by name, the texts of the log, and the searches that
// find a counterparty or vehicle already in the target (with the values they are run with).
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace vlt::rules::merge {

enum class Kind { KASKO, DAGO, Receipts };

struct KindPlan {
    QString table;
    QStringList keys;      // the keys re-pointed to the target's rows; every other column but
                           // Kod comes over by name
    QString status;        // LabelInf while the kind runs
    QString noneFound;     // no undeleted source rows
    QString rowPrefix;     // "Договор КАСКО "
    QString summarySuffix; // " договоров КАСКО"
};
KindPlan plan(Kind kind);

// A search of the target with its bound values.
struct Search {
    QString sql;
    QVariantMap params;
};
// The policyholder: a legal entity (type 1) by taxpayer number alone, anyone else by name and
// passport series and number. Beneficiary: a legal entity by name and taxpayer number. Driver:
// always by name and passport. None when the values cannot match anything (an empty taxpayer
// number never matches; a NULL never equals anything).
enum class Role { Holder, Beneficiary, Driver };
std::optional<Search> counterpartySearch(Role role, const QVariantMap& source);
// A vehicle by an equal VIN, or by equal body number and plate together; an empty VIN never
// matches.
std::optional<Search> vehicleSearch(const QVariantMap& source);

// The columns NewKontr copies: always, and for a natural person (type 2) also, the dates of
// which come over only when they hold a value.
const QStringList& counterpartyColumns();
const QStringList& personColumns();
// The columns NewTS copies.
const QStringList& vehicleColumns();

// The contract table a receipt's VidDog (its position in the receipts tab) names; empty
// for cargo and unknown kinds.
QString receiptContractTable(const QVariant& vidDog);

// The duplicate test of a receipt: by series and number; one without a number is compared
// on its other columns, so that two different receipts without numbers are both kept.
Search receiptDuplicate(const QVariantMap& source);
// The duplicate test of a contract by series and number (a NULL series equals a NULL one).
Search contractDuplicate(const QString& table, const QVariantMap& source);

// Log and message texts.
QString sourceVersionLine(const QVariant& version);
QString targetVersionLine(const QVariant& version);
inline const QString kVersionsDiffer = QStringLiteral(
    "Объединение БД невозможно - несоответствие версий базы данных приемника и источника! "
    "Запустите программу с локальной копией БД и обновите БД до актуальной версии!");
inline const QString kSameFile =
    QStringLiteral("Невозможно выполнить действие - файл источника и приемника совпадает!");
QString notCalculatorDatabase(const QString& file);
QString backupLine(const QString& backup);
QString backupFailed(const QString& backup, const QString& why);
QString present(const KindPlan& p, const QString& series, const QString& number);
QString added(const KindPlan& p, const QString& series, const QString& number);
QString summary(const KindPlan& p, int count);
QString counterpartyAdded(const QString& name);
QString vehicleAdded(const QString& name, const QString& vin);
QString driverLine(const QString& name, const QString& series, const QString& number);
QString unknownKey(const QString& what, const QVariant& key, const QString& rowPrefix, const QString& series,
                   const QString& number);
QString receiptUnlinked(const QString& series, const QString& number, const QString& serDS, const QString& numDS);
QString stopped(const QString& rowPrefix, const QString& series, const QString& number, const QString& why);
inline const QString kDone = QStringLiteral("Обработка завершена!");
inline const QString kReportFile = QStringLiteral("bdreport.txt");

// The tables a calculator database has, and so the source must have.
const QStringList& requiredTables();

} // namespace vlt::rules::merge
