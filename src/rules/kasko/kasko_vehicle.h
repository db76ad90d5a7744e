#pragma once
// The KASKO vehicle block as plain functions: value band and tariff group, the base-tariff
// column of the GP row, and what the vehicle controls' handlers switch on and off. The KASKO
// tab reads its controls into these inputs, calls them and writes the results back; nothing
// here touches a widget, a table or a message box, so every rule can be checked as a table.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "platform/text.h"

namespace vlt::calc::kasko {

// ---- Branch -------------------------------------------------------------------------------

enum class Branch { Spb, Msk, Ekb, NN, Ufa, Sam, Unknown };

// Exact codes of MFil only ("Spb", "Msk", "Ekb", "NN", "Ufa", "Sam"); anything else is Unknown.
Branch branchFromCode(const QString& mfil);
// St Petersburg and Moscow list years of manufacture in ComboBox3; the others list ages.
bool listsYears(Branch b);

// TS columns shown by DBEdit33 (tariff group) and DBEdit34 (anti-theft group); an unknown
// branch gets the Samara columns, as every branch the layout does not name.
QString tsGroupColumn(Branch b);
QString tsRequirementColumn(Branch b);
// The Boolean TSMarka column that offers a make in the branch. None for an unknown code, so
// that a filter is only ever built from one of the six known column names.
std::optional<QString> tsMarkaBranchColumn(Branch b);

// ---- Shared shapes ------------------------------------------------------------------------

// What a rule does to a check box (or any enable-able control): each part is applied only
// when set. Unticking from code runs the box's handler, as the tab's cascades expect.
struct BoxChange {
    std::optional<bool> enabled;
    std::optional<bool> checked;
    bool operator==(const BoxChange&) const = default;
};

// Variant keys of VarStrah.Kod that the vehicle rules test.
constexpr int kVariantEconomy = 0;   // "ЭКОНОМ"
constexpr int kLastPlainVariant = 3; // keys above are the "+" variants

// ---- Vehicle value (Edit5) ----------------------------------------------------------------

// Edit5's text read strictly (digits, at most one decimal comma; ",5" and "5," are numbers).
// Empty, invalid (two commas, a letter) or negative: no value. Exact to a ten-thousandth, so
// 350000,01 is above the bound 350000.
std::optional<vlt::text::Money> parseVehicleValue(const QString& text);

// ---- Value band and tariff group (Edit5Change) --------------------------------------------

struct ValueBandInput {
    Branch branch = Branch::Unknown;
    QString modelGroup;  // GrModel: the model group copied from DBEdit33 at the model change
    QString value;       // Edit5
};

struct ValueBandResult {
    bool hasValue = false;  // Edit5 holds a number
    int grStoim = 0;        // GrStoim, 0..7
    int grStoimFran = 0;    // GrStoimFran: GrStoim capped at 6 (the deductible rows' band)
    // New text of DBEdit33 (model group plus band) where the band applies; none leaves the
    // shown group as it is.
    std::optional<QString> tariffGroup;
    bool prStoimTS = true;  // every change of the value marks it, empty or not
};

ValueBandResult valueBand(const ValueBandInput& in);

// ---- Shown group (DBEdit33Change) ---------------------------------------------------------

// Key of the GP row for the shown group (GP.Gruppa). None for an empty or non-numeric group:
// the tab then shows no tariff row rather than an arbitrary one.
std::optional<qint64> tariffGroupKey(const QString& shownGroup);
// Groups 191..196 are insured in "ЭКОНОМ" only: the tab sets DBL_VarStrah to key 0.
bool forcesEconomy(const QString& shownGroup);

// Pricep: trailers in St Petersburg are insured for unlimited drivers only.
inline const QString kBrandTrailers = QStringLiteral("Прицепы, полуприцепы");
struct DriversChoice {
    std::optional<int> index;  // ComboBox11 index to set
    bool enabled = true;       // ComboBox11 and Label300
    bool operator==(const DriversChoice&) const = default;
};
DriversChoice trailerRule(Branch b, const QString& brandName);

// ---- Brand close-up (DBL_MarkaCloseUp) ----------------------------------------------------

inline const QString kBrandSelfPropelled = QStringLiteral("Самоходные машины");
inline const QString kNoteSelfPropelled = QStringLiteral(
    "Самоходные машины принимаются на страхование только по согласованию с уполномоченным "
    "представителем Страховщика!");
// The information note for the brand, if any.
std::optional<QString> brandNote(Branch b, const QString& brandName);

// ---- Anti-theft display (DBEdit34Change, PUS) ---------------------------------------------

// Key of the PUS row for DBEdit34's group. None for an empty or non-numeric group: the tab
// then shows no requirements rather than those of the previous model.
std::optional<qint64> requirementGroupKey(const QString& requirementGroup);

struct AntiTheftInput {
    Branch branch = Branch::Unknown;
    QString requirementGroup;  // DBEdit34
    QString requirementsText;  // PUS.Opis of the current PUS row
    QString tariffRowMark;     // DBEdit1 (GP.GPT of the current GP row)
    int producerIndex = -1;    // ComboBox16: 0 domestic, 1 foreign
};

struct AntiTheftDisplay {
    QStringList memoLines;      // Memo1: PUS.Opis cut at every '&'
    bool memoVisible = false;   // Memo1 is shown while a tariff row exists
    bool panel8Visible = false; // Panel8: the check-centres button
    BoxChange satelliteAlarm;   // CheckBox38
};

AntiTheftDisplay antiTheftDisplay(const AntiTheftInput& in);

// ---- Year of manufacture or age (ComboBox3Change, while PrOpenKASKO is false) --------------

inline const QString kNoteNoRisk = QStringLiteral("Не выбрано значение в поле \"Риск\"!");
inline const QString kNoteNoModel = QStringLiteral("Необходимо выбрать модель ТС!");

struct YearRulesInput {
    Branch branch = Branch::Unknown;
    int yearIndex = -1;           // ComboBox3
    int riskIndex = -1;           // ComboBox14
    bool modelChosen = false;     // DBL_Model shows a model
    bool wearEnabled = true;      // RadioGroup2 is enabled
    std::optional<int> variantKey; // DBL_VarStrah key
};

struct YearRules {
    QStringList notes;             // shown in order; the handler goes on
    std::optional<int> wearIndex;  // RadioGroup2 index to set
    std::optional<bool> wearEnabled;
    BoxChange repairOutsideDealer; // CheckBox10
    BoxChange repairAtDealer;      // CheckBox2
    BoxChange newVehicle;          // CheckBox28
};

YearRules yearRules(const YearRulesInput& in);

// ---- Insurance variant (DBL_VarStrahChange) -----------------------------------------------

struct VariantRulesInput {
    Branch branch = Branch::Unknown;
    std::optional<int> variantKey; // DBL_VarStrah key
    int yearIndex = -1;            // ComboBox3
};

struct VariantRules {
    // CheckBox16 (optional deductible) is unticked before everything else, always.
    BoxChange optionalDeductible;     // CheckBox16
    BoxChange economyNoDeductible;    // CheckBox3
    std::optional<int> sumKindIndex;  // RadioGroup6 index to set
    bool sumKindEnabled = true;       // RadioGroup6
    BoxChange repairOutsideDealer;    // CheckBox10, St Petersburg only
    BoxChange noDeductibleTotalTheft; // CheckBox44
};

VariantRules variantRules(const VariantRulesInput& in);

// ---- Transfer from another insurer (Perehod) ----------------------------------------------

struct TransferInput {
    QString value;              // Edit5
    std::optional<int> kbmKey;  // DBL_KbmKASKO key
};
// CheckBox11; nothing changes while Edit5 holds no value.
BoxChange transferRule(const TransferInput& in);

// ---- Owner's region (DBL_RegSCloseUp) -----------------------------------------------------

struct RegionCondition {
    bool enabled = false;       // ComboBoxRSU and LabelRSU
    std::optional<int> index;   // ComboBoxRSU index to set
    bool operator==(const RegionCondition&) const = default;
};
RegionCondition regionCondition(bool regionHasCondition /* RegSobst.Usl */);

// ---- Drivers choice (ComboBox11) ----------------------------------------------------------

constexpr int kDriversLimited = 0; // "ограниченный список"

// The experience and age look-ups (DBL_Staz, DBL_Age) take a choice only for a limited list
// of drivers; unlimited drivers and the waybill lock them.
bool experienceAndAgeLocked(int driversIndex);

// ---- Purpose of use (DBL_CelIspCloseUp) ---------------------------------------------------

constexpr int kPurposeOrdinary = 0;
constexpr int kPurposeWaybill = 2;

struct PurposeInput {
    int key = kPurposeOrdinary; // CelIsp.Kod of the chosen row
    QString surchargeText;      // CelIsp.Kc as the data set shows it
    QString deductibleText;     // CelIsp.Fran as the data set shows it
};

struct PurposeRules {
    DriversChoice drivers;               // ComboBox11 and Label300
    bool lockExperienceAndAge = false;   // DBL_Staz and DBL_Age become read-only (the drivers
                                         // rule below then keeps them so)
    std::optional<QString> message;      // information, shown after the controls are set
};

PurposeRules purposeRules(const PurposeInput& in);

// ---- Base tariff (Iznos) ------------------------------------------------------------------

inline const QString kRefusal2009 =
    QStringLiteral("ТС 2009 года выпуска и ранее на страхование не принимаются!");
inline const QString kRefusal2007 =
    QStringLiteral("ТС 2007 года выпуска и ранее на страхование не принимаются!");

// The current GP row: column name -> the field's text as the data set shows it (decimal
// comma). An empty map stands for no tariff row.
using GpRow = QHash<QString, QString>;

struct BaseTariffInput {
    Branch branch = Branch::Unknown;
    int riskIndex = -1;       // ComboBox14: 0 "КАСКО"; any other index counts as "УЩЕРБ"
    bool newVehicle = false;  // CheckBox28
    int yearIndex = -1;       // ComboBox3
    int wearIndex = 1;        // RadioGroup2: 0 with wear; anything else without
    QString previousLabelB;   // LabelB before the run
};

struct BaseTariff {
    std::optional<QString> column;  // GP column read; none on a refusal or with no index
    std::optional<QString> refusal; // message shown (information; the caller goes on)
    QString labelB;                 // LabelB
    QString editTK;                 // EditTK: always LabelB's final text
};

BaseTariff baseTariff(const BaseTariffInput& in, const GpRow& row);

} // namespace vlt::calc::kasko
