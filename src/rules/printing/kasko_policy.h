#pragma once
// The texts of the KASKO policy (FSpbKP, FRznKP) and of the inspection referral (FSpbKO)
// from the KASKO tab and the print query, as plain values.
#include "platform/text.h"
#include "rules/printing/form_fill.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <array>

namespace vlt::printing {

// A counterparty of the print query (t1 the policyholder, t2 the beneficiary).
struct PolicyPerson {
    QString fio;
    int kind = 2;           // TipKontragenta: 1 legal entity, 2 natural person
    QString inn;
    QString series, number; // passport
    QString issuedBy, issuedOn; // VidanP, DataVP as shown
    QString index, town, street, house, block, flat;
    QString phone;          // TelMob
    bool addressMatches = false; // CheckAdr
};

struct PolicyDriver {
    QString fio;
    QString experienceFrom; // grid column 5, as shown
    QString licence;        // column 6
    QString birth;          // column 7
    QString kbm;            // column 9
};

struct KaskoPolicyInput {
    bool spb = true; // FSpbKP; false: FRznKP
    int filial = 0;
    bool printSigners = false; // Nastroyki.PR2 (FRznKP)

    QString number, series;
    QString version;          // ADOQueryNastroyki.Version
    QDateTime created;        // DogovorKASKO.CDate
    QDate today;
    QString issueTime;        // MaskEdit3
    QDate issued, from, to;
    int sign = 0;             // CB_Priznak index

    PolicyPerson holder, beneficiary;
    int bank = 0;             // DBL_Banks key
    QString bankWording;      // Banks.Vig
    QString bankCondition;    // Banks.OsUs1

    QString vehicle, plate, year, vin, ptsSeries, ptsNumber, certSeries, certNumber;

    bool equipment = false;   // CheckBox5
    QString equipmentText;    // Edit60
    text::Money equipmentSum, equipmentPremium; // Edit71, LabelDO
    QString equipmentTariff;  // Edit37

    std::array<PolicyDriver, 5> drivers; // grid rows 1 to 5

    int risk = 0;             // ComboBox14: 0 КАСКО, 1 УЩЕРБ
    text::Money vehicleValue; // Edit5
    bool changeableSum = false; // CheckBox9
    QString tariff;           // LabelT
    text::Money vehiclePremium, total; // LabelSpKO, LabelSpK

    bool accident = false;    // CheckBoxNSK
    QString accidentLimit, accidentTariff; // DBL_KNS, DBEditKNS texts
    text::Money accidentPremium;           // LabelNSK

    int instalments = 0;      // DBL_Rass key
    text::Money first, second, third, fourth; // Edit81, Edit82, Edit33, Edit34
    bool thirdGiven = false;  // Edit33 not empty
    QDate secondDue, thirdDue, fourthDue;

    int variant = 0;          // DBL_VarStrah key
    int wear = 0, valueLoss = 0, aggregate = 0; // RadioGroup2, RG_UTS, RadioGroup6
    bool noDeductible = false; // CheckBox44
    QString keys;             // Edit68
    int payee = 0;            // RadioGroup7
    bool halfPrice = false;   // CheckBox29
    QString deductibleText;   // Label39
    bool optionalDeductible = false; // Label35 visible
    QString optionalDeductibleText;  // Label35
    QString antiTheft;        // Edit73
    int antiTheftFits = 0;    // RadioGroupPUS: 1 does not fit
    QStringList conditions;   // Memo12 lines
    QStringList moreConditions; // Memo2 lines
    QString purpose;          // DBL_CelIsp text
    int inspection = 0;       // RadioGroup9
    QString representative;   // Predstav
    QString insurer;          // the insurer's short name
};

// A stamp as the database field shows it: the date, and the time when it is not midnight.
QString stampText(const QDateTime& stamp);

// The first driver row: the policyholder's own line, licence, bonus-malus and birth cells.
std::array<QString, 4> firstDriverLine(const PolicyDriver& d);

FormFill kaskoPolicy(const KaskoPolicyInput& in);

// Heights of the beneficiary cells in mm: a creditor bank's wording takes three lines.
struct BeneficiaryHeights {
    double heading, name;
};
BeneficiaryHeights beneficiaryHeights(bool creditorBank);
// Keys 0 and 30 are "no bank": the beneficiary prints from the contract.
bool creditorBank(int bankKey);

struct ReferralInput {
    QString holder, vehicle, vin, plate, policy, agent, issued;
    QString dispatcher; // the inspection dispatcher's contacts
};
FormFill inspectionReferral(const ReferralInput& in);

} // namespace vlt::printing
