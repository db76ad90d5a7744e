#include "rules/printing/kasko_sheet.h"

#include "platform/text.h"

#include <stdexcept>

namespace vlt::printing {

namespace {

using vlt::text::grouped;

double number(const QString& shown)
{
    QString t = shown;
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    const auto p = vlt::text::parseNumber(t);
    if (!p.ok())
        throw std::invalid_argument(QStringLiteral("\"%1\" не является числом").arg(shown).toStdString());
    return p.value;
}

const QString kText2Spb = QStringLiteral(
    "Выплаты без справок один раз в пределах 2% от страховой суммы, но не более 50% от страховой премии, кроме ПДТЛ");
const QString kText3Spb = QStringLiteral(
    "Выплаты без справок один раз в пределах 3% от страховой суммы, но не более 50% от страховой премии, включая ПДТЛ");
const QString kText2Ekb = QStringLiteral(
    "Выплаты без справок один раз в пределах 2% от страховой суммы, исключая противоправные действия третьих лиц");
const QString kText3Ekb = QStringLiteral(
    "Выплаты без справок один раз в пределах 3% от страховой суммы, включая противоправные действия третьих лиц");
const QString kText3Msk = QStringLiteral(
    "Выплаты без справок один раз в пределах 3% от страховой суммы, но не более 50% от страховой премии, кроме ПДТЛ");

QString tow(int roubles)
{
    return QStringLiteral("Возмещение затрат по оплате услуг эвакуатора в размере %1 рублей на каждый страховой случай").arg(roubles);
}

QString storage(int roubles)
{
    return QStringLiteral("Возмещение затрат по хранению автомобиля в размере %1 рублей на каждый страховой случай").arg(roubles);
}

} // namespace

SheetTexts calculationSheet(const SheetInput& in)
{
    SheetTexts s;
    const QString sum = grouped(number(in.sum));
    const QString tariff = in.tariff + QStringLiteral(" %");
    const QString premium = grouped(number(in.premium));
    s.damage = {in.damageOnly ? QStringLiteral("X") : QStringLiteral("-"), sum, tariff, premium};
    s.damageTheft = {in.damageOnly ? QStringLiteral("-") : QStringLiteral("X"), sum, tariff, premium};
    const QString none = QStringLiteral("-----");
    if (in.equipment) {
        double p = number(in.equipmentTariff) * number(in.equipmentSum) * 0.01;
        if (in.creditTerm)
            p *= in.creditYears;
        s.equipment = {QStringLiteral("X"), grouped(number(in.equipmentSum)), in.equipmentTariff + QStringLiteral(" %"), grouped(p)};
    } else {
        s.equipment = {QStringLiteral("-"), none, none, none};
    }
    if (in.accident)
        s.accident = {QStringLiteral("X"), in.accidentSum, in.accidentTariff + QStringLiteral(" %"),
                      grouped(number(in.accidentPremium))};
    else
        s.accident = {QStringLiteral("-"), none, none, none};
    s.total = grouped(number(in.total));

    const QString& b = in.branch;
    s.kspCaption = b == QLatin1String("Msk") ? QStringLiteral(" Ксп - несоответствие ПУС") : QStringLiteral(" Ксп - спутн. сигнализация");

    if (in.methodTariff != in.baseTariff)
        s.noteTariff = QStringLiteral("Базовый тариф введен вручную! Тариф по методике - ") + in.methodTariff + QStringLiteral("%");
    if (in.kItog > 0 && in.kItog < 0.55)
        s.noteDiscount = QStringLiteral("Установлена максимальная скидка - 45%. Расчетная база (произведение поправочных "
                                        "коэффициентов) - ")
            + vlt::text::general(in.kItog);
    if (in.prolongation)
        s.noteProlongation = QStringLiteral("Предыдущий полис серии ") + in.previousSeries + QStringLiteral(" № ")
            + in.previousNumber + QStringLiteral(" от ") + vlt::text::date(in.previousDate);

    if (b == QLatin1String("Spb")) {
        s.text2 = kText2Spb;
        s.text3 = kText3Spb;
        s.rowsB = s.rowsC = true;
    } else if (b == QLatin1String("Ekb") || b == QLatin1String("NN")) {
        s.text2 = kText2Ekb;
        s.text3 = kText3Ekb;
        s.rowsC = true;
    } else {
        s.text2 = kText2Spb;
        s.text3 = kText3Msk;
        s.rowsA = true;
    }

    if (in.extraServices) {
        if (b == QLatin1String("Ekb") || b == QLatin1String("NN") || b == QLatin1String("Ufa")) {
            s.tow = true;
            s.towText = QStringLiteral("Оплата расходов на эвакуацию с места ДТП в размере не превышающем 1500 руб. по каждому "
                                       "страховому случаю");
        } else {
            const int roubles = b == QLatin1String("Spb") || b == QLatin1String("Msk") ? 4000 : 2600;
            s.tow = s.storage = true;
            s.towText = tow(roubles);
            s.storageText = storage(roubles);
        }
    }
    return s;
}

} // namespace vlt::printing
