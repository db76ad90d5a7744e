#pragma once
// Pick roles of the registries and the rules a counterparty must meet to be picked into a
// contract. The rules are plain functions of plain facts; the counterparty list reads the
// facts from the current Kontragent row and the main window, and writes the results back.
#include "rules/kasko/kasko_drivers.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Pick role of the counterparty list (vlt::registries::CounterpartyRole); 0 = browse.
extern int KontrSelMode;
// Pick role of the vehicle list: 1 = the vehicle of the current contract, 0 = browse.
extern int ObjSelMode;
// The counterparty card is open on a new record (true) or on an existing one.
extern bool KontrIsNew;
// FIO of the existing record when its card was opened; the card's Exit puts it back.
extern QString KontrOldFIO;
// The policyholder has been put into the KASKO drivers list as driver 1.
extern bool StrahInVod;

namespace vlt::registries {

enum CounterpartyRole {
    Browse = 0,
    Policyholder = 1,   // DBLookupStrahovatel of the current tab
    Beneficiary = 2,    // KASKO DBLookupPriobretatel
    NsBeneficiary = 4,  // DBLookupVigNS
    AviaInsured = 5,    // DBLookupZastrAVIA
    RjdInsured = 6,     // DBLookupZastrRJD
};
// Role 3 is unused: anything outside the table above is browse.
CounterpartyRole roleOf(int kontrSelMode);

enum CounterpartyType { LegalEntity = 1, NaturalPerson = 2 };

// ---- messages
inline const QString kMarkedRefusal = QStringLiteral("Выбор невозможен. Контрагент помечен на удаление!");
inline const QString kDeleteQuestion =
    QStringLiteral("Вы действительно хотите пометить на удаление данного Контрагента?");
inline const QString kMarked = QStringLiteral("Контрагент помечен на удаление!");
inline const QString kNotMarked = QStringLiteral("Операция отменена. Контрагент не помечен на удаление!");
inline const QString kRestored = QStringLiteral("Контрагент восстановлен!");
inline const QString kDriverOneAdded =
    QStringLiteral("В список лиц, допущенных к управлению, 1 пунктом занесен Страхователь!");
inline const QString kSpbUnlimitedRefused = QStringLiteral(
    "Выбор неограниченного количества лиц, допущенных к управлению, для физических лиц недопустим! "
    "Установлено ограниченное количество лиц. Заполните список водителей, допущенных к управлению.");
inline const QString kBankBeneficiaryRefused = QStringLiteral(
    "Выбор невозможен: тип контрагента - физическон лицо! При кредитном договоре Выгодоприобретателем "
    "должен являться Банк. Параметр \"Банк кредитор\" сброшен. Введите наименование Банка и его ИНН.");

// ---- policyholder (role 1)

// What the checks of a policyholder read. A field is empty when its text is empty.
struct PolicyholderFacts {
    int type = 0; // TipKontragenta
    bool innEmpty = true;
    bool domREmpty = true;
    bool nomerPEmpty = true;
    bool vidanPEmpty = true;
    bool dataVPEmpty = true;
    bool dataREmpty = true;
    int age = 0; // whole years from DataR to the KASKO start date (read when DataR is set)
};
// The refusal message, or "" when the policyholder may be picked. limited: the drivers choice
// stands on the limited list; vzr: the VZR tab is current.
QString policyholderRefusal(const PolicyholderFacts& p, bool limited, bool vzr);

// ---- KASKO policyholder as driver 1

struct DriverOneFacts {
    int age = 0;
    std::optional<int> experience; // whole years from DataStaz; none when DataStaz is empty
    int minAge = 0;                // MinA of the chosen age band
    int minExperience = 0;         // MinS of the chosen experience band
    std::optional<qlonglong> kbm;  // the person's class key; none when empty
    qlonglong chosenKbm = 0;       // key chosen in DBL_KbmKASKO
};
// The refusal message, or "" when the policyholder becomes driver 1. Without an experience
// date nothing is checked.
QString driverOneRefusal(const DriverOneFacts& d);

// The deductible band, the facts and the grid row are the KASKO drivers' own.
using vlt::calc::kasko::BandQuery;
using vlt::calc::kasko::DeductibleBand;
using vlt::calc::kasko::DeductibleFacts;
using vlt::calc::kasko::DriverPerson;
// The driver's compulsory deductible: "0" for a policyholder without a start of experience,
// whose age alone is not examined either.
QString driverDeductible(const DeductibleFacts& f, const BandQuery& band);
// Row 1 of StringGridKASKO, columns 0 to 9.
inline QStringList driverOneCells(const DriverPerson& p, int age, std::optional<int> experience, const QString& deductible)
{
    return vlt::calc::kasko::driverCells(p, age, experience, deductible);
}

// ---- St Petersburg and the creditor bank

// A natural person with any drivers choice but the limited list is forced back to it in Spb.
bool forcesLimitedDrivers(const QString& mfil, int type, int driversChoice);
// A natural person cannot be the beneficiary while a creditor bank is chosen.
bool bankRefusesBeneficiary(qlonglong bankKey, int type);

} // namespace vlt::registries
