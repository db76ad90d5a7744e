#pragma once
// Which inputs of a product tab saving still needs, as plain functions: each tab's routine
// reads its controls into the tab's state, gets one mark per input and paints it. The marks
// only inform; saving makes the refusals.
#include "platform/widgets/required_mark.h"

#include <QList>
#include <QString>

#include <utility>

namespace vlt::calc::required {

// Light green (filled), light pink (required and empty), white (not required).
using Mark = vlt::widgets::RequiredMark;
using vlt::widgets::colorOf;

// One mark per input, by the input's object name, in the order the rules list them.
class Marks {
public:
    void add(const QString& input, Mark m) { items_.append({input, m}); }
    const QList<std::pair<QString, Mark>>& items() const { return items_; }
    // The mark of an input; throws vlt::Error for an input the rules do not list.
    Mark of(const QString& input) const;

private:
    QList<std::pair<QString, Mark>> items_;
};

// A receipt number paid at the partner's cash desk is not asked for.
struct Receipt {
    bool cashDesk = false; // CB_Kassa... ticked
    QString number;        // EditKvit...
};

struct KaskoState {
    QString series, number;            // EditSerKASKO, EditNumKASKO
    QString sign;                      // CB_Priznak
    QString previousSeries, previous;  // EditOsnSerKASKO, EditOsnKASKO
    Receipt receipt;                   // CB_KassaKASKO, EditKvitKASKO
    QString policyholder, beneficiary, vehicle; // shown texts of the look-ups
    QString driversChoice;             // ComboBox11
    QString firstDriver;               // StringGridKASKO, row 1 name
    bool pledgeEnabled = false;        // Edit152
    QString pledge;
    bool extraEquipment = false;       // CheckBox5
    QString equipmentName, equipmentSum; // Edit60, Edit71
    QString keys;                      // Edit68
    QString mfil;                      // branch code of the subdivision
};

struct DagoState {
    QString series, number;            // EditSerDAGO, EditNumDAGO
    QString sign;                      // RadioGroup17, the chosen item
    QString previous;                  // EditOsnDAGO
    Receipt receipt;                   // CB_KassaDAGO, EditKvitDAGO
    bool sumChosen = false;            // ComboBox8
    QString policyholder, vehicle;     // shown texts
    QString osagoSeries, osagoNumber, osagoInsurer; // Edit154, Edit148, Edit149
};

struct VzrState {
    QString series, number;            // EditSerVZR, EditNumVZR
    Receipt receipt;                   // CB_KassaVZR, EditKvitVZR
    QString days;                      // Edit131
    QString territory, sumInsured, policyholder; // DBL_VZR, DBL_VZRSS, DBLookupStrahovatel
    bool optionChosen = false;         // ComboBox18
    bool group = false;                // RadioGroup13 on "ГРУППОВОЙ"
    QString count;                     // Edit136
    QString firstPerson;               // StringGridVZR, row 1 name
};

struct NsState {
    QString series, number, sumInsured; // EditSerNS, EditNumNS, EditSSNS
    Receipt receipt;                    // CB_KassaNS, EditKvitNS
    bool productChosen = false;         // ComboBoxNSProg
    bool kindChosen = false;            // CB_NSVidDog
    QString policyholder, beneficiary;  // DBLookupStrahovatel, DBLookupVigNS
    QString firstPerson;                // StringGridNS, row 1 name
};

// AVIA and RJD have the same inputs under their own names.
enum class Passenger { AVIA, RJD };

struct PassengerState {
    QString series, number;             // EditSer..., EditNum...
    Receipt receipt;                    // CB_Kassa..., EditKvit...
    QString journey, ticket;            // Edit...NumReis, Edit...NumTick
    QString departure;                  // MaskEdit...TimeReis, "hh:mm"
    bool programmeChosen = false;       // ComboBox...Prog
    QString policyholder, insured;      // DBLookupStrahovatel, DBLookupZastr...
};

struct VznState {
    QString series, policySeries, amount; // EditSerVzn, Edit43, Edit42
    QString number;                       // EditNumVzn
    bool kindChosen = false;              // CB_VidStrah
    QString policyNumber;                 // Edit44
    QString policyholder;                 // DBLookupStrahovatel
};

// Texts of the choices the rules test.
extern const QString kProlongation;   // CB_Priznak "пролонгация"
extern const QString kLimitedDrivers; // ComboBox11 "ограниченный список"
extern const QString kPrimary;        // RadioGroup17 "первичный"
// Least lengths of the numbers.
constexpr int kVzrNumberLength = 8;
constexpr int kReceiptNumberLength = 6;
constexpr int kPolicyNumberLength = 8;

Marks kasko(const KaskoState& s);
Marks dago(const DagoState& s);
Marks vzr(const VzrState& s);
Marks ns(const NsState& s);
Marks passenger(Passenger which, const PassengerState& s);
Marks vzn(const VznState& s);

} // namespace vlt::calc::required
