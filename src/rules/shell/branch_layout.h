#pragma once
// The main window's layout for the branch of the user's subdivision, as plain data: Panels
// reads the settings and the contract kinds into an Input, asks layoutFor what the branch
// wants, sets the main window's own part and hands the answer to every product tab, which
// applies its controls and tariff tables.
// A branch code the program does not know is laid out as Samara, the last alternative of
// every rule; only the tariff filters keep the code as it is, so its tables stay its own.
#include "rules/kasko/kasko_vehicle.h"
#include "rules/printing/form_offsets.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vlt::shell::branch {

using vlt::calc::kasko::Branch;
using vlt::calc::kasko::BoxChange;

// One row of VidDS: the kind's series prefix and the top offset of its policy form.
struct Kind {
    QString prefix;
    int offsetMm = 0;
};

// Kinds of contract, VidDS.Kod.
enum KindCode { KASKO = 1, Cargo, DAGO, VZR, NS, AVIA, RJD, Receipt };

struct Input {
    QString mfil;                     // Organization.MFil of the subdivision
    int filial = 0;                   // Nastroyki.Filial
    QString gorod;                    // Organization.Gorod
    QString predstav;                 // Nastroyki.Predstav
    QString orgPrefix;                // Organization.Prefix
    QString territoryFactor;          // Organization.Kt
    QString mail;                     // Nastroyki.Mail
    bool manualDagoPremium = false;   // Nastroyki.A
    bool receiptDateEditable = false; // Nastroyki.PR1
    std::array<Kind, 8> kinds;        // VidDS rows 1..8 at 0..7
    const Kind& kind(int code) const { return kinds[size_t(code - 1)]; }
    Kind& kind(int code) { return kinds[size_t(code - 1)]; }
};

// A caption with the hint of its control.
struct Caption {
    QString text;
    QString hint;
    bool operator==(const Caption&) const = default;
};

// The vehicle age list (ComboBox3 with Label4).
struct AgeList {
    Caption label;
    QStringList items;
};

// The KASKO factor display of the calculation page.
struct FactorDisplay {
    bool shown = true;      // the factor edits with their captions and the branch controls
    QStringList fiveLabels; // captions of Edit4, Edit13, Edit1, Edit77, Edit30 in this order
    QString zoneCaption;    // CheckBox1
};

// The value the tariff tables are filtered by, and the look-ups' default rows.
struct Tariffs {
    QString branchCode;             // MFil of VarStrah, Staz, Age, CelIsp, Rass, KbmKASKO
    int subdivision = 0;            // Fil of RegSobst
    QString accidentBranch;         // MFil of KASKONS: "Spb" or "Sam"
    int varStrahKey = 0;
    int varStrahRows = 0;           // rows of the drop-down list
    std::optional<int> celIspKey;   // none: the key is left as it is
    int kbmKey = 0;
    int accidentKey = 0;
    int accidentRows = 0;
    // Staz, Age, Rass and RegSobst always start on key 0.
};

// The branch switches of the KASKO, DAGO and VZR tabs.
struct Switches {
    BoxChange satelliteAlarm;             // CheckBox38
    bool halfPriceEnabled = false;        // CheckBox29
    Caption changeFactor;                 // Label316 with the hint of Edit88
    bool ownerRegionShown = false;        // LabelRS, DBL_RegS
    Caption ownerRegion;                  // LabelRS with the hint of DBL_RegS, when shown
    bool regionConditionShown = false;    // LabelRSU, ComboBoxRSU
    bool experienceConditionShown = false; // ComboBox17, Label302
    bool ageConditionShown = false;       // ComboBox23, Label304 (DBL_Age is always shown)
    bool psoHelpShown = false;            // PanPSO
    bool fixedSumOptionsShown = false;    // CheckBox44, CheckBox9, DSISS, CheckBox46
    std::optional<bool> newAtDealerEnabled; // CheckBox28; none: left as it is
    QString inspectionMenuItem;           // M_A
    QString inspectionLink;               // Label154
    bool wearEnabled = false;             // RadioGroup2, Label110, Edit74
    bool economyOptionShown = false;      // CheckBox3, PanPUS, Pan_Det
    bool dagoTaxiEnabled = false;         // CheckBox39, CheckBox40
    bool accidentAddOn = false;           // CheckBoxNSK ticked or cleared
    QStringList dagoExperienceItems;      // RadioGroup12
    bool worstKbmShown = false;           // Label313, Edit78
    bool programmeA3Offered = false;      // ComboBox18 keeps its sixth item
};

// The switches of the settings.
struct SettingsSwitches {
    bool manualDagoPremium = false;  // CheckBox41 enabled (else cleared and disabled)
    bool receiptDateReadOnly = true; // DBDateTimeVznDate
    bool vzrIssueDateReadOnly = true; // DBDateTimeVZRDate
};

// The series of every product.
struct Series {
    QString prefixOrg;   // PrefixOrg
    QString prefixKASKO; // PrefixKASKO
    QString cargo;       // EditSerGruz
    QString dago;        // EditSerDAGO
    QString vzr;         // EditSerVZR
    QString ns;          // EditSerNS
    QString avia;        // EditSerAVIA
    QString rjd;         // EditSerRJD
    QString receipt;     // EditSerVzn
};

struct Layout {
    Branch branch = Branch::Unknown;
    QString caption;              // the main window's title
    QString territoryFactor;      // Edit155
    QString mail;                 // EditMail
    AgeList ageList;
    QString tsGroupColumn;        // DBEdit33
    QString tsRequirementColumn;  // DBEdit34
    FactorDisplay factors;
    Tariffs tariffs;
    Switches switches;
    SettingsSwitches settings;
    Series series;
    vlt::printing::FormOffsets offsets;
};

// The one subdivision whose VZR issue date may be changed.
constexpr int kVzrIssueDateSubdivision = 13;

Layout layoutFor(const Input& in);

// Years of manufacture, newest first (ComboBox3 where the branch lists years).
QStringList manufactureYears();

// The items of ComboBox18 for the branch, from the full list St Petersburg shows.
QStringList programmeAItems(const QStringList& full, bool a3Offered);

} // namespace vlt::shell::branch
