#pragma once
// The special conditions of a KASKO policy ("Особые условия", Memo12) as a plain function: the
// lines in their fixed order from the options, the deductibles and the drivers, and the two
// creditor banks' corrections of inputs they do not accept.
#include "rules/kasko/kasko_vehicle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vlt::calc::kasko {

// A filled row of the drivers grid, as its cells show it.
struct ConditionDriver {
    QString fio;        // column 0
    QString age;        // column 1
    QString experience; // column 2
    QString deductible; // column 3
    QString dataStaz;   // column 5
};

struct ConditionsInput {
    Branch branch = Branch::Unknown;
    int filial = 0;               // Nastroyki.Filial
    int bankKey = 0;              // DBL_Banks; 0 no bank
    QString bankText;             // Banks.OsUsl, lines split at "&"
    int driversIndex = 0;         // ComboBox11
    int category = 0;             // TS.CatTS
    int variantKey = -1;
    QString modelGroup;           // GrModel
    QString label39;              // compulsory deductible
    QString label35;              // optional deductible
    int deductibleKind = 0;       // CB_VidFran: 0 стандартная, 1 льготная, 2 условная
    bool dealerRepair = false;    // CheckBox2
    bool outsideDealer = false;   // CheckBox10
    bool accident = false;        // CheckBoxNSK
    bool halfPrice = false;       // CheckBox29
    bool totalKasko = false;      // CheckBox6
    bool winter2017 = false;      // CheckBox7
    bool untilFirstLoss = false;  // CheckBox8
    QString value;                // Edit5
    int prolongationVariant = 0;  // CB_VarProl
    int prolongationCategory = 0; // CB_CatProl
    QString previousDeductible;   // Edit86
    QList<std::optional<ConditionDriver>> drivers; // rows 1 to 5; none for an empty row
    int purposeKey = 0;           // DBL_CelIsp
    bool economyNoDeductible = false; // CheckBox3
    int inspectionIndex = 0;      // RadioGroup9
    // What bank 30 accepts.
    int riskIndex = -1;           // ComboBox14
    int sumKindIndex = 0;         // RadioGroup6
    int paymentKey = 0;           // DBL_Rass
    bool allowCorrection = true;  // false while a correction is already computing again
};

enum class BankCorrection {
    None,
    EconomyToStandard, // bank 12: variant key 1, then compute again
    Defaults,          // bank 30: risk "КАСКО", non-aggregate sum, single payment, no optional deductible
};

struct ConditionsResult {
    QStringList lines;
    BankCorrection correction = BankCorrection::None;
    QString message;   // the correction's message
};

inline const QString kVtbEconomyNote = QStringLiteral(
    "Для банка ВТБ24 вариант страхования \"ЭКОНОМ\" недопустим. Установлен вариант страхования \"СТАНДАРТ\"!");
inline const QString kCreditEuropeNote = QStringLiteral(
    "При страховании кредитного ТС от Кредит Европа Банка допустим только риск КАСКО (УГОН и УЩЕРБ) с "
    "неагрегатной страховой суммой, франшизой до 30 000 рублей и единовременной оплатой. Установлены "
    "параметры по умолчанию!");

// With a correction the lines stop where it happened: the computation that follows writes
// the conditions again.
ConditionsResult specialConditions(const ConditionsInput& in);

} // namespace vlt::calc::kasko
