#pragma once
// What the KASKO commercial offer prints: the current calculation recomputed for each of the
// seven programme variants with its floor, the deductible cells, the optional-deductible
// alternatives of the branch, the half-price block, the anti-theft columns and the summary.
// The handler reads the tab, the settings and the tariff rows into OfferInput.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

namespace vlt::printing {

inline const QString kOfferRefusalCredit =
    QStringLiteral("Печать коммерческого предложения на многолетний полис КАСКО не возможна!");
inline const QString kOfferRefusalLastYear =
    QStringLiteral("Печать коммерческого предложения при пролонгации по тарифу прошлого года невозможна!");
inline const QString kLastYearTariff = QStringLiteral("тариф прошлого года");
inline const QString kMandatoryDeductible = QStringLiteral("обязательная франшиза");

// Refusal before anything else, or empty.
QString offerRefusal(bool creditTerm, const QString& prolongationVariant);

// The blocks of the variant table; the order is the one the rows are computed in.
enum OfferBlock { Elita, ElitaPlus, ElitaProfi, ElitaProfiPlus, Standart, StandartPlus, Econom, HalfPrice, OfferBlocks };

// One row of the optional-deductible table NFran as the offer reads it.
struct DeductibleRow {
    double kf = 1;   // Kf
    double prf = 0;  // PrF (St Petersburg)
    double fran = 0; // Fran (other branches)
};

struct OfferInput {
    QString branch;                 // MFil
    QMap<QString, double> factors;  // factor edits by object name (Edit155 ... Edit156)
    bool kprTicked = false;         // CheckBox45 (Edit70)
    bool kkvTicked = false;         // CheckBox47 (Edit76)
    bool kksTicked = false;         // CheckBox20 (Edit156)
    double baseTariff = 0;          // LabelB
    double sum = 0;                 // Edit5
    bool noDeductibleTotal = false; // CheckBox44
    int chosenVariant = 0;          // key of DBL_VarStrah
    QString chosenVariantText;      // its text
    double accidentPremium = 0;     // LabelNSK when CheckBoxNSK is ticked, else 0
    QString mandatoryDeductible;    // Label39
    QString optionalDeductible;     // Label35 (empty when not shown)
    bool halfPrice = false;         // CheckBox29
    bool repairOutsideDealer = false; // CheckBox10
    bool domestic = true;           // ComboBox16 at its first item
    double mspo = 0, mspi = 0, kff = 0;
    QMap<int, double> kh;           // VarStrah.Kh by Kod of the branch
    QString experienceCondition;    // ComboBox17
    QString ageCondition;           // ComboBox23
    double experienceK = 1;         // Staz.K of the current row
    double ageK = 1;                // Age.K of the current row
    QString finalTariff;            // LabelT
    QString premiumShown;           // Label9
    QStringList antiTheft;          // lines of Memo1
    int valueBand = 0;              // GrStoim
    // Deductible rows: St Petersburg VidTS 3 and VidTS 1; other branches the value band's.
    QList<DeductibleRow> spbRows3, spbRows1, bandRows;
};

// GrStoimFran: the band of the deductible rows, the value band with 7 taken as 6.
int deductibleBand(int valueBand);

struct OfferCell {
    QString deductible, premium, tariff;
    QStringList deductibleLines, premiumLines;
};

struct OfferTexts {
    std::array<OfferCell, OfferBlocks> blocks;
    QStringList antiTheft1, antiTheft2;
    QStringList summary;
};

OfferTexts commercialOffer(const OfferInput& in);

} // namespace vlt::printing
