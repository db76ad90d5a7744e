#include "rules/printing/dago_policy.h"

#include "rules/printing/amount_words.h"

#include <iterator>
#include <stdexcept>

namespace vlt::printing {

namespace {

// Day, month and year of a date in two cells each: item + "D1", "D2", "M1", "M2", "Y1", "Y2".
void dateCells(FormFill& f, const QString& item, const QDate& d)
{
    const std::array<QString, 2> day = twoDigitCells(d.day());
    const std::array<QString, 2> month = twoDigitCells(d.month());
    const QString year = QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
    f.set(item + QStringLiteral("D1"), d.isValid() ? day[0] : QString());
    f.set(item + QStringLiteral("D2"), d.isValid() ? day[1] : QString());
    f.set(item + QStringLiteral("M1"), d.isValid() ? month[0] : QString());
    f.set(item + QStringLiteral("M2"), d.isValid() ? month[1] : QString());
    f.set(item + QStringLiteral("Y1"), d.isValid() ? year.mid(2, 1) : QString());
    f.set(item + QStringLiteral("Y2"), d.isValid() ? year.mid(3, 1) : QString());
}

// One character per cell, item + "1" ... item + n; cells past the text stay empty.
void characterCells(FormFill& f, const QString& item, const QString& t, int n)
{
    for (int i = 0; i < n; ++i)
        f.set(item + QString::number(i + 1), i < t.size() ? QString(t[i]) : QString());
}

} // namespace

std::array<QString, 2> twoDigitCells(int value)
{
    if (value > 9)
        return {QString::number(value / 10 % 10), QString::number(value % 10)};
    return {QStringLiteral("0"), QString::number(value % 10)};
}

std::array<QString, 4> timeCells(const QString& time)
{
    const QString hourText = time.left(2);
    bool ok = false;
    const int hour = hourText.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("\"%1\" не является целым числом").arg(hourText).toStdString());
    auto at = [&time](int i) { return i < time.size() ? QString(time[i]) : QString(); };
    if (hour > 9)
        return {at(0), at(1), at(3), at(4)};
    return {QStringLiteral("0"), at(1), at(3), at(4)};
}

namespace {

const struct {
    const char* value;
    const char* text;
} kSums[] = {
    {"500000", "500 000-00 (Пятьсот тысяч) рублей"},
    {"600000", "600 000-00 (Шестьсот тысяч) рублей"},
    {"700000", "700 000-00 (Семьсот тысяч) рублей"},
    {"800000", "800 000-00 (Восемьсот тысяч) рублей"},
    {"900000", "900 000-00 (Девятьсот тысяч) рублей"},
    {"1000000", "1 000 000-00 (Один миллион) рублей"},
};

} // namespace

int dagoSumRow(const QString& value)
{
    for (int i = 0; i < int(std::size(kSums)); ++i)
        if (value == QLatin1String(kSums[i].value))
            return i;
    return -1;
}

QString dagoSumText(const QString& value)
{
    const int row = dagoSumRow(value);
    return row < 0 ? QString() : QString::fromUtf8(kSums[row].text);
}

FormFill dagoPolicy(const DagoPolicyInput& in)
{
    FormFill f;
    const std::array<QString, 4> time = timeCells(in.startTime);
    for (int i = 0; i < 4; ++i)
        f.set(QStringLiteral("Time") + QString::number(i + 1), time[size_t(i)]);
    dateCells(f, QStringLiteral("From"), in.from);
    dateCells(f, QStringLiteral("To"), in.to);
    dateCells(f, QStringLiteral("OsFrom"), in.osagoFrom);
    dateCells(f, QStringLiteral("OsTo"), in.osagoTo);
    dateCells(f, QStringLiteral("OsDate"), in.osagoDate);
    f.set(QStringLiteral("OsSeries"), in.osagoSeries);
    characterCells(f, QStringLiteral("OsNum"), in.osagoNumber, 10);
    f.set(QStringLiteral("OsInsurer"), in.osagoInsurer);
    f.set(QStringLiteral("Holder"), in.fio);
    f.set(QStringLiteral("Vehicle"), in.vehicle);
    characterCells(f, QStringLiteral("Vin"), in.vin, 17);
    f.set(QStringLiteral("Plate"), in.plate.toUpper());
    f.set(QStringLiteral("Representative"), in.representative);
    f.set(QStringLiteral("IssueDate"), text::dateInWords(in.issued));

    const QString passport = in.documentName + QStringLiteral(" серия ") + in.series + QStringLiteral(" № ") + in.number;
    if (in.ekb) {
        f.set(QStringLiteral("Doc"), passport);
        f.set(QStringLiteral("DocIssued"), QStringLiteral("выдан ") + in.issuedBy + QLatin1Char(' ') + in.issuedOn);
        f.set(QStringLiteral("Address"), QStringList{in.index, in.region, in.district, in.town, in.street, in.house,
                                                     in.block, in.flat}.join(QStringLiteral(", ")));
        f.set(QStringLiteral("Phones"), in.homePhone + QStringLiteral(", ") + in.mobile);
        for (int row = 0; row < 6; ++row)
            for (int col = 1; col <= 3; ++col) {
                const bool chosen = row == dagoSumRow(in.sumInsured)
                    && (col == 1 || (col == 2 && in.experience == 1) || (col == 3 && in.experience == 0));
                f.set(QStringLiteral("Grid%1%2").arg(row).arg(col), chosen ? QStringLiteral("V") : QString());
            }
        return f;
    }
    const QString document = in.kind == 1
        ? QStringLiteral("ИНН ") + in.inn
        : passport + QStringLiteral(",выдан ") + in.issuedBy + QLatin1Char(' ') + in.issuedOn;
    f.set(QStringLiteral("DocAddress"),
          document + QStringLiteral(", Адрес: ")
              + QStringList{in.index, in.region, in.district, in.town, in.street, in.house, in.block, in.flat,
                            in.homePhone, in.mobile}.join(QStringLiteral(", ")));
    f.set(QStringLiteral("SumText"), dagoSumText(in.sumInsured));
    f.set(QStringLiteral("Premium"), in.premium + QStringLiteral(" (") + AmountToWords(in.premiumAmount) + QLatin1Char(')'));
    const std::array<QString, 2> day = twoDigitCells(in.issued.day());
    const std::array<QString, 2> month = twoDigitCells(in.issued.month());
    f.set(QStringLiteral("IssueD"), day[0] + day[1]);
    f.set(QStringLiteral("IssueM"), month[0] + month[1]);
    f.set(QStringLiteral("IssueY"), QString::number(in.issued.year() % 100).rightJustified(2, QLatin1Char('0')));
    f.set(QStringLiteral("IssueDate2"), text::dateInWords(in.issued));
    return f;
}

} // namespace vlt::printing
