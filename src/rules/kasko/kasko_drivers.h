#pragma once
// The KASKO drivers as plain functions: what the drivers choice locks, the ordered checks of a
// driver being added, the driver's compulsory deductible, the grid's rows and the deletion
// that closes the gap.
#include "rules/kasko/kasko_vehicle.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vlt::calc::kasko {

// ---- Drivers choice (KolVod) --------------------------------------------------------------

enum DriversIndex { LimitedList = 0, Unlimited = 1, Waybill = 2 };

inline const QString kSpbUnlimitedNote = QStringLiteral(
    "Транспортные средства, собственником и страхователем которых является физическое лицо, не "
    "принимаются на страхование с неограниченным количеством лиц, допущенных к управлению!");

struct DriversLock {
    bool locked = false;             // bands read-only, conditions, grid and buttons disabled
    std::optional<int> kbmKey;       // DBL_KbmKASKO set to this key
    std::optional<QString> message;
    std::optional<int> experienceKey; // DBL_Staz, while it is read-only
    std::optional<int> ageKey;        // DBL_Age, while it is read-only
};

// bandsReadOnly: DBL_Staz / DBL_Age stay read-only under a waybill purpose even for a list,
// which the caller tells apart; here the keys follow the read-only state after the choice.
DriversLock driversLock(Branch branch, int driversIndex, bool experienceReadOnly, bool ageReadOnly);

// ---- Condition drop-downs (Staz, Vozr) ----------------------------------------------------

// The compulsory-deductible alternative is offered for a band that allows it (Usl) under the
// ordinary purpose of use only.
bool conditionOffered(bool bandAllows, int purposeKey);

// ---- Adding a driver ----------------------------------------------------------------------

struct DriverCandidate {
    QDate dataStaz;      // null when empty
    QDate dataR;
    QString serVU;
    QString vodUdostov;
    QDate dataVU;
    std::optional<qlonglong> kbm; // none when empty
};

struct AddDriverContext {
    QDate start;         // DBDateTimeKASKOs
    int minExperience = 0; // MinS of the chosen Staz row
    int minAge = 0;        // MinA of the chosen Age row
    bool firstContract = true; // CB_Priznak 0
    qlonglong chosenKbm = 0;   // key of DBL_KbmKASKO
};

// The first failed check's message, or "" when the candidate may be added.
QString addDriverRefusal(const DriverCandidate& d, const AddDriverContext& c);

// ---- Compulsory deductible of a driver ----------------------------------------------------

// One row of the deductible query: the first (lowest PerF) band reached.
struct DeductibleBand {
    double fran = 0; // minimum amount
    double perF = 0; // per cent of the vehicle value
};
struct DeductibleFacts {
    double vehicleValue = 0;
    bool creditTerm = false;     // SrokStrah.Kred of the chosen term
    int ageCondition = 0;        // ComboBox23: 1 = "обязательная франшиза"
    int experienceCondition = 0; // ComboBox17: likewise
    int age = 0;
    std::optional<int> experience;
    // Adding takes the larger of the share and the band's fixed minimum; changing a driver
    // takes the share alone.
    bool withMinimum = true;
};
// Runs the band query: by age (byAge) or by experience, for these years; none when no row.
using BandQuery = std::function<std::optional<DeductibleBand>(bool byAge, int years)>;
// The deductible as the shortest number text: the age part plus the experience part. Without
// a start of experience the experience part is 0 (no years to look up).
QString compulsoryDeductible(const DeductibleFacts& f, const BandQuery& band);

// ---- Grid rows ----------------------------------------------------------------------------

// The person as the drivers grid shows it.
struct DriverPerson {
    QString fio;
    qlonglong kod = 0;
    QString dataStaz; // texts as the dataset gives them ("" when empty)
    QString serVU;
    QString vodUdostov;
    QString dataR;
    QString kbm;
    QString klass;
};
// A row of StringGridKASKO, columns 0 to 9.
QStringList driverCells(const DriverPerson& p, int age, std::optional<int> experience, const QString& deductible);

// The grid's rows 1 to 5 after deleting `selected` (1 to 5): the rows below move up and the
// last is cleared. rows holds rows 1 to 5 (index 0 is row 1).
QList<QStringList> deleteDriverRow(QList<QStringList> rows, int selected, int columns);

} // namespace vlt::calc::kasko
