#pragma once
// The KASKO add-on covers (additional equipment "ДО", accident cover "НС") and the split of
// the total into instalments, as plain functions. The tab reads LabelB, the equipment sum,
// the accident row and the payment row into these inputs and writes the texts back.
#include "rules/kasko/kasko_vehicle.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vlt::calc::kasko {

// ---- Add-on covers (SummDO) ---------------------------------------------------------------

struct AddOnInput {
    Branch branch = Branch::Unknown;
    QString labelB;              // base tariff; "0" is a vehicle the base tariff refused
    double premKasko = 0;        // PremKASKO
    QString equipmentSum;        // Edit71
    QString finalTariff;         // LabelT, the equipment tariff of a credit term
    bool creditTerm = false;     // SrokStrah.Kred
    int years = 0;               // SrokStrah.Let
    bool accident = false;       // CheckBoxNSK
    double accidentSum = 0;      // KASKONS.StrSum of the chosen row
    double accidentTariff = 0;   // KASKONS.Tarif, per cent
};

struct AddOnResult {
    double premDO = 0;
    double premNS = 0;
    std::optional<double> premKasko;     // set when the refused vehicle zeroes it
    std::optional<QString> equipmentTariff; // Edit37, when an equipment sum is typed
    QString labelDO = QStringLiteral("0,00");
    QString labelNSK = QStringLiteral("0,00");
    std::optional<QString> labelSpK;     // the total; untouched for a refused vehicle
    bool badEquipmentSum = false;        // Edit71 holds no number: counted as no sum
};

AddOnResult addOnCovers(const AddOnInput& in);

// ---- Autostart ----------------------------------------------------------------------------

// St Petersburg does not insure a foreign vehicle of the anti-theft groups 4, 5 and 6 with an
// autostart device: while the box stays ticked every computation finds no base tariff.
bool autostartRefused(Branch branch, bool autostart, int producerIndex, const QString& requiredGroup);

// ---- Instalments (RassKASKO) --------------------------------------------------------------

struct PaymentRow {                      // Rass
    double k1 = 1, k2 = 0, k3 = 0;       // shares of the total for instalments 1 to 3
    int m2 = 0, m3 = 0, m4 = 0;          // months from the start to instalments 2 to 4
};

struct InstalmentInput {
    QString total;                       // LabelSpK
    PaymentRow row;
    QDate start;                         // DBDateTimeKASKOs
};

struct Instalment {
    QString amount;                      // "" for an instalment that is cleared
    QDate due;                           // null for the first and for a hidden one
    bool shown = false;
};

struct InstalmentResult {
    QString first;                       // Edit81
    Instalment second, third, fourth;    // Edit82, Edit33, Edit34 with their dates
};

// The last instalment always takes what the shown amounts leave of the shown total, so the
// amounts add up to the total to the kopeck.
InstalmentResult instalments(const InstalmentInput& in);

} // namespace vlt::calc::kasko
