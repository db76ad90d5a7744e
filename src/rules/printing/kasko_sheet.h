#pragma once
// What the KASKO calculation sheet prints besides the tab's texts copied as they stand: the
// risk rows, the notes, the Ксп caption and the programme table's branch texts and rows.
#include <QDate>
#include <QString>

namespace vlt::printing {

struct SheetInput {
    QString branch;          // MFil
    bool extraServices = false; // Nastroyki.Dop_Uslugi
    double kItog = 0;        // KItogKASKO
    QString methodTariff;    // EditTK
    QString baseTariff;      // LabelB
    bool prolongation = false; // CB_Priznak at its second item
    QString previousSeries, previousNumber;
    QDate previousDate;
    // Risk rows.
    bool damageOnly = false; // ComboBox14 "УЩЕРБ"
    QString sum, tariff, premium, total; // Edit5, LabelT, LabelSpKO, LabelSpK
    bool equipment = false;  // CheckBox5
    QString equipmentSum, equipmentTariff; // Edit71, Edit37
    bool creditTerm = false; // SrokStrah.Kred
    int creditYears = 0;     // SrokStrah.Let
    bool accident = false;   // CheckBoxNSK
    QString accidentSum, accidentTariff, accidentPremium; // DBL_KNS, DBEditKNS, LabelNSK
};

struct RiskRow {
    QString mark, sum, tariff, premium;
};

struct SheetTexts {
    RiskRow damage, damageTheft, equipment, accident;
    QString total;
    QString kspCaption;
    QString noteTariff, noteDiscount, noteProlongation;
    QString text2, text3;        // payment without certificates within 2 % and 3 %
    QString towText, storageText;
    bool rowsA = false, rowsB = false, rowsC = false, tow = false, storage = false;
};

// Throws std::invalid_argument naming the text when an amount of the tab is not a number.
SheetTexts calculationSheet(const SheetInput& in);

} // namespace vlt::printing
