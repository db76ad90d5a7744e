#pragma once
// The KASKO premium as a plain calculation: the factors of GroupBox3, the final tariff, the
// compulsory and optional deductibles, the two floors (minimum premium, minimum tariff), the
// credit-term tariff and the refusals. The tab reads its controls and the current rows of its
// tables into KaskoPremiumInput, runs kaskoPremium, shows the notes in order and writes the
// result back; nothing here touches a widget, a table or a message box.
//
// Factors travel as the texts of their edits (decimal comma), because saving, printing and the
// export store and read those texts: a table field arrives as the data set shows it and is
// written unchanged; a computed figure is written in the shortest form ("4,2", not "4,20").
#include "rules/kasko/kasko_vehicle.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace vlt::calc::kasko {

// ---- Texts ------------------------------------------------------------------------------

inline const QString kNoteNoValue = QStringLiteral("Введите стоимость транспортного средства!");
inline const QString kNoteEconomyAntiTheft = QStringLiteral(
    "Внимание! При страховании а/м иностранного производства стоимостью свыше 1 500 000 руб. по "
    "варианту «Эконом» противоугонные системы должны соответствовать не ниже 3-ей группы по "
    "требованиям ПУС!");
inline const QString kNoteOtherRegions = QStringLiteral(
    "Внимание! Для автомобилей, зарегистрированных в других регионах (не в Санкт-Петербурге и "
    "Ленинградской области), противоугонные системы должны соответствовать не ниже 3 группы по "
    "требованиям противоугонной защиты, а также в случае регистрации собственника/страхователя "
    "в другом регионе применяется повышающий коэффициент! 82 регион приравнивается к "
    "Санкт-Петербургу и ЛО.");
inline const QString kNoteApplicationMissing = QStringLiteral(
    "Не обнаружен файл предварительной заявки на заключение договора страхования КАСКО!");
inline const QString kNoteDiscountCap =
    QStringLiteral("Скидка не должна превышать 60%. Установлена максимальная скидка!");
inline const QString kNoteKbmRefusal =
    QStringLiteral("Отказ в заключении договора при классе Кбм по ОСАГО менее 3!");
inline const QString kNoteNoFloors =
    QStringLiteral("Внимание, проверка на минимальную страховую премию и тариф не производится!");

// The inspection question of subdivision 1, with the insurer's address for applications.
QString inspectionQuestion(const QString& applicationsMail);
// Moscow: the sum insured above the limit of the vehicle's year.
QString valueLimitNote(qint64 limit);
QString minimumPremiumNote(double minimum);
QString minimumTariffNote(double minimum);
// A control that holds no number ends the computation with this message.
QString badNumberNote(const QString& caption, const QString& text);

// The preliminary application opened by a Yes to the inspection question, under ProgPath.
inline const QString kApplicationFile = QStringLiteral("MTD/KASKOPredZSpb.docx");

// ---- Factor edits -------------------------------------------------------------------------

// Texts of the factor edits by object name: the twenty-five of GroupBox3 (Edit1 ... Edit157,
// Edit155 Кт and Edit69 Та among them) and the three manual ones (Edit70 Кпр, Edit156 Ккс,
// Edit76 Ккв).
using FactorTexts = QMap<QString, QString>;

// The twenty factors of the product P, in the order they are multiplied.
const QStringList& productFactors();
// What the credit term, the last-year tariff and "Тотальное КАСКО" set to "1": the product's
// twenty with Кх, Кс and Кф. Кт (Edit155) is spared, being written only by the branch layout,
// and Та (Edit69) is set by every ordinary computation.
const QStringList& resetFactors();
// The caption beside an edit ("Кпр" for Edit70); the edit's name when it has none.
QString factorCaption(const QString& edit);

// ---- Input --------------------------------------------------------------------------------

// Coefficients of the user's subdivision (the Organization fields of ADOQueryNastroyki) as
// the data set shows them; the two minimum premiums as numbers (an empty field is 0).
struct SubdivisionCoefficients {
    QString Knov, Kfv, Kss, Kr, Kb, Kz, Kp, Krf, Kff, Ki;
    double mspo = 0;
    double mspi = 0;
};

// A driver-band row of Staz or Age.
struct DriverBand {
    QString k;       // K as the data set shows it
    double fran = 0; // minimum deductible, roubles
    double perF = 0; // deductible, per cent of the value
};

struct PurposeRow {  // CelIsp
    bool usl = false;
    QString kc;
    double fran = 0; // per cent of the value
};

struct RegionRow {   // RegSobst
    QString krs;
    double fran = 0; // roubles
};

struct KbmRow {      // KbmKASKO
    QString ko;
    QString kvk2017;
};

struct OptionalDeductibleRow { // NFran
    QString kf;
    double fran = 0;  // roubles
    double prF = 0;   // share of the value
    int vidTS = 0;
};

struct TermRow {     // SrokStrah
    int key = 0;
    bool credit = false;
    QString ks;
    int years = 0;
};

struct MessageFlags {
    bool skid = false; // PrMsgSkidKASKO: discount cap note shown
    bool reg = false;  // PrMsgRegKASKO: other-regions warning shown
    bool pred = false; // PrMsgPredKASKO: inspection question asked
    bool min = false;  // PrMsgMinKASKO: no-floor notice shown
    bool operator==(const MessageFlags&) const = default;
};

struct KaskoPremiumInput {
    Branch branch = Branch::Unknown;   // MFil
    int filial = 0;                    // Nastroyki.Filial
    bool officeMode = false;           // Nastroyki.PR1: no floors
    QString applicationsMail;          // the insurer's address for applications
    SubdivisionCoefficients org;
    MessageFlags flags;

    // Vehicle
    QString value;                     // Edit5
    int riskIndex = -1;                // ComboBox14: 0 "КАСКО", 1 "УЩЕРБ"
    int producerIndex = -1;            // ComboBox16: 0 domestic, 1 foreign
    int yearIndex = -1;                // ComboBox3
    bool newVehicle = false;           // CheckBox28
    int wearIndex = 1;                 // RadioGroup2: 0 with wear
    QString requiredGroup;             // DBEdit3 (PUS.GPP)
    int category = 0;                  // TS.CatTS of the model (0 when none)
    QString modelGroup;                // GrModel: the model's tariff group before banding
    GpRow gpRow;                       // current GP row
    QString labelB;                    // LabelB as the computation finds it
    bool satelliteAlarm = false;       // CheckBox38
    int pusIndex = -1;                 // RadioGroupPUS: 1 "НЕ соответствуют"
    bool repairOutsideDealer = false;  // CheckBox10
    bool repairAtDealer = false;       // CheckBox2
    bool rightHandDrive = false;       // CheckBox25
    bool refrigerator = false;         // CheckBox27
    bool autostart = false;            // CheckBoxAZ
    bool autostartRefused = false;     // the autostart refusal: no base tariff

    // Terms
    int contractSign = 0;              // CB_Priznak: 0 first, 1 prolongation, 2 change
    int variantKey = -1;               // DBL_VarStrah key; -1 none
    QString variantKh;                 // VarStrah.Kh of the chosen variant
    int paymentKey = 0;                // DBL_Rass key
    QString paymentKe;                 // Rass.Ke
    TermRow term;                      // SrokStrah of DBL_SrokStrah
    bool economyNoDeductible = false;  // CheckBox3
    int sumKindIndex = 0;              // RadioGroup6: 1 "- агрегатная"
    int lossOfValueIndex = 1;          // RG_UTS: 0 "с учетом УТС"
    int compensationIndex = 0;         // RadioGroup7: 1 "Страхователем"
    PurposeRow purpose;                // CelIsp
    RegionRow region;                  // RegSobst
    int regionConditionIndex = 0;      // ComboBoxRSU: 1 "обязательная франшиза"
    bool transfer = false;             // CheckBox11
    int kbmKey = 0;                    // DBL_KbmKASKO key
    KbmRow kbm;

    // Drivers
    int driversIndex = 0;              // ComboBox11: 0 list, 1 unlimited, 2 waybill
    DriverBand experience;             // Staz
    int experienceConditionIndex = 0;  // ComboBox17: 1 "обязательная франшиза"
    DriverBand age;                    // Age
    int ageConditionIndex = 0;         // ComboBox23: 1 "обязательная франшиза"

    // Programmes and options of PanSkid
    bool totalKasko = false;           // CheckBox6
    bool winter2017 = false;           // CheckBox7
    bool untilFirstLoss = false;       // CheckBox8
    bool halfPrice = false;            // CheckBox29
    bool forParents = false;           // CheckBox46
    bool noDeductibleTotalTheft = false; // CheckBox44
    bool changeableSum = false;        // CheckBox9
    bool coverZone = false;            // CheckBox1
    int zoneIndex = -1;                // ComboBox2
    bool prolongationFactor = false;   // CheckBox45 (Edit70)
    bool commercialFactor = false;     // CheckBox20 (Edit156)
    bool commissionFactor = false;     // CheckBox47 (Edit76)

    // Optional deductible (CheckBox16 and the deductible window)
    bool optionalDeductible = false;   // CheckBox16
    OptionalDeductibleRow nfran;       // current NFran row
    QString manualDeductible;          // EditFran
    bool manualDeductibleShown = false; // EditFran is shown (the typed-amount groups)
    QString label35;                   // Label35 as the deductible window left it

    // Prolongation panel
    int prolongationVariant = 0;       // CB_VarProl: 1 "тариф прошлого года"
    int prolongationCategory = 0;      // CB_CatProl: 3 "C"
    int previousVariant = -1;          // CB_VarDS: 0 ЭКОНОМ, 1 СТАНДАРТ, 2 ЭЛИТА
    int previousPayment = 0;           // CB_VarOpl: 0 "единовременно"
    QString previousDeductible;        // Edit86

    FactorTexts factors;               // the edits as they stand before the run
};

// ---- Result -------------------------------------------------------------------------------

enum class NoteKind {
    Message,
    Warning,
    // The Yes/No inspection question: Yes opens kApplicationFile, or says it is missing.
    ApplicationQuestion,
};

struct Note {
    NoteKind kind = NoteKind::Message;
    QString text;
    bool operator==(const Note&) const = default;
};

enum class Outcome {
    Premium,           // a premium was computed (0 for a vehicle the base tariff refused)
    NoValue,           // Edit5 empty: nothing changes
    BadNumber,         // a control held no number: nothing is written
    UnlimitedDrivers,  // St Petersburg, unlimited drivers: tariff "0", premium "0 руб."
    KbmRefusal,        // Ко "0": refusal, premium 0
};

struct KaskoPremiumResult {
    Outcome outcome = Outcome::Premium;
    QList<Note> notes;        // messages and questions, in the order they are shown
    MessageFlags flags;       // the message flags after the run

    // Writes; an unset member leaves its control as it is.
    FactorTexts factors;      // every factor edit's text after the run (also the unchanged)
    std::optional<QString> labelB, editTK;
    std::optional<QString> labelT, label39, label35, label9;
    std::optional<QString> labelSpKO, labelSpK;
    std::optional<double> kItog;   // KItogKASKO
    std::optional<double> premium; // PremKASKO
    // Moscow category groups put the variant on "СТАНДАРТ"; the tab sets DBL_VarStrah to it.
    std::optional<int> variantKey;
    bool clearInstalments = false; // Edit81, Edit82, Edit33, Edit34 emptied
    bool enablePrinting = false;   // print picture, print menu items, PrRasKASKO

    bool writes() const { return outcome != Outcome::NoValue && outcome != Outcome::BadNumber; }
};

KaskoPremiumResult kaskoPremium(const KaskoPremiumInput& in);

// ---- Pieces with rules of their own -------------------------------------------------------

// Moscow: the largest sum insured for the year index of ComboBox3.
qint64 moscowValueLimit(int yearIndex);

struct FloorInput {
    Branch branch = Branch::Unknown;
    double premium = 0;          // PremKASKO before the floors
    double tariff = 0;           // the number in LabelT
    double value = 0;            // S
    double ks = 1;               // Кс
    double kkv = 1;              // Ккв
    int producerIndex = -1;
    int riskIndex = -1;
    int variantKey = -1;
    int category = 0;
    bool credit = false;
    bool optionalDeductible = false;
    bool halfPrice = false;
    double mspo = 0;
    double mspi = 0;
};

struct FloorResult {
    double premium = 0;
    std::optional<QString> labelT; // set when the tariff floor raised it
    QList<Note> notes;
};

// The premium floor and the tariff floor, after the ordinary or the last-year computation;
// the caller has already handled a base tariff of "0" and the office and last-year skips.
FloorResult applyFloors(const FloorInput& in);

} // namespace vlt::calc::kasko
