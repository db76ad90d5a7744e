#pragma once
// The values of the DAGO policy blanks FSpbDP and FEkbDP: digit cells of times and dates,
// the OSAGO policy it extends, the policyholder and the sum insured.
#include "platform/text.h"
#include "rules/printing/form_fill.h"

#include <QDate>
#include <array>

namespace vlt::printing {

struct DagoPolicyInput {
    bool ekb = false; // FEkbDP; false: FSpbDP
    QString startTime; // MaskEdit2, "hh:mm"
    QDate from, to, issued;
    QString osagoSeries, osagoNumber, osagoInsurer;
    QDate osagoDate, osagoFrom, osagoTo;
    QString fio, vehicle, vin, plate, representative;
    int kind = 2; // TipKontragenta
    QString inn, documentName, series, number, issuedBy, issuedOn;
    QString index, region, district, town, street, house, block, flat, homePhone, mobile;
    QString sumInsured;   // the chosen value of ComboBox8, "600000"
    int experience = 0;   // RadioGroup12: 1 "более 3 лет"
    QString premium;      // LabelSpD
    text::Money premiumAmount;
};

// The two cells of a day, month or hour: the tens digit ("0" up to 9) and the units digit.
std::array<QString, 2> twoDigitCells(int value);
// The four cells of a start time; throws std::invalid_argument when its hour is no number.
std::array<QString, 4> timeCells(const QString& time);
// The sum insured as the St Petersburg blank prints it, by the chosen value; "" for a value
// the list never offers.
QString dagoSumText(const QString& value);
// The row of the Ekaterinburg blank's sum grid (500 000 at the top, 1 000 000 at the foot)
// for the chosen value, -1 for none: by value, since the list starts at 600 000 with the
// setting DAGO on.
int dagoSumRow(const QString& value);

FormFill dagoPolicy(const DagoPolicyInput& in);

} // namespace vlt::printing
