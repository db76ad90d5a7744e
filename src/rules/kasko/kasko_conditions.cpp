#include "rules/kasko/kasko_conditions.h"

#include <algorithm>

namespace vlt::calc::kasko {

namespace {

const QString t1 = QStringLiteral(
    "Количество допущенных лиц с Российским водительским удостоверением – без ограничений. Минимальный стаж "
    "вождения – более 3 лет.");
QString t2(const QString& a) { return QStringLiteral("Установлена условная франшиза в размере ") + a + QStringLiteral(" руб."); }
QString t3(const QString& a) { return QStringLiteral("Применяется безусловная франшиза в размере ") + a + QStringLiteral(" руб."); }
const QString t4 = QStringLiteral("Выплата по ущербу осуществляется согласно п. 6.7 Договора в размере 2% от страховой суммы.");
const QString t5 = QStringLiteral("Выплата в порядке п. 6.7 Договора - в размере реального ущерба.");
const QString dynamicFirst = QStringLiteral(
    "По настоящему договору, начиная со 2-го заявления о наступлении страхового случая, устанавливается "
    "безусловная вычитаемая «Динамическая» франшиза на каждый страховой");
const QStringList t6 = {
    dynamicFirst,
    QStringLiteral("случай в размере 2% от страховой суммы. Размер такой «Динамической» франшизы увеличивается в "
                   "дальнейшем на 1% для каждого последующего страхового случая."),
    QStringLiteral("«Динамическая» франшиза суммируется с франшизой, указанной в Страховом полисе и иными франшизами, "
                   "предусмотренными Договором. По программе «ЭЛИТА-ПРОФИ»."),
};
const QString noDepreciation = QStringLiteral(
    "Выплата по рискам «Угон» и «Ущерб ЗТС» (при гибели ЗТС или в порядке пункта 6.15.2 Договора) без учета "
    "амортизации. По программе ");
const QString t7 = noDepreciation + QStringLiteral("«СТАНДАРТ+».");
const QString t8 = noDepreciation + QStringLiteral("«ЭЛИТА+».");
const QStringList t9 = {
    dynamicFirst,
    QStringLiteral("случай в размере 2% от страховой суммы. Размер такой «Динамической» франшизы увеличивается в "
                   "дальнейшем на 1% для каждого последующего страхового случая. «Динамическая»"),
    QStringLiteral("франшиза суммируется с франшизой, указанной в Страховом полисе и иными франшизами, "
                   "предусмотренными Договором."),
    noDepreciation + QStringLiteral("«ЭЛИТА-ПРОФИ+»."),
};
const QString t10 = QStringLiteral("Ремонт ЗТС осуществляется на дилерской СТО.");
const QString t11 = QStringLiteral("Ремонт ЗТС осуществляется не на дилерской СТО.");
const QString t12 = QStringLiteral("Применяются Правила страхования от несчастных случаев и болезней от 17.06.2015г.");
const QString t13 = QStringLiteral("По программе \"КАСКО за полцены\".");
const QString t14 = QStringLiteral("Установлена безусловная франшиза (см. Соглашение). Программа \"КАСКО за полцены\".");
const QString t15 = QStringLiteral("Установлена безусловная франшиза (см. Соглашение).");
const QStringList t16 = {
    QStringLiteral("Программа страхования Тотальное КАСКО. Настоящим договором установлена условная франшиза в размере "
                   "70% от страховой суммы. Указанная франшиза не распространяется"),
    QStringLiteral("на случаи, когда стоимость восстановительного ремонта поврежденного имущества (без учета износа) "
                   "превышает 70% его стоимости на момент страхового случая."),
    QStringLiteral("Договор прекращает свое действие при наступлении страхового случая, влекущего выплату страхового "
                   "возмещения согласно условиям настоящего договора."),
};
const QString t17 = QStringLiteral("Программа \"Зима КАСКО 2017\".");
QStringList t18(const QString& a)
{
    return {QStringLiteral("Программа страхования \"До первого случая\". Настоящий договор досрочно прекращает свое "
                           "действие с момента наступления страхового случая, в связи с которым Страховщику"),
            QStringLiteral("поступило первое обращение за выплатой страхового возмещения. Установлена условная "
                           "франшиза в размере ")
                + a + QStringLiteral(" руб. Пункты 6.5, 6.6, 6.7, 6.7.1 ДС исключить.")};
}
QString t19(const QString& a)
{
    return QStringLiteral("Обязательная безусловная франшиза на все события и в отношении всех водителей, допущенных к "
                          "управлению, в размере ")
        + a + QStringLiteral(" руб.");
}
QString t20(const QString& fio, const QString& a)
{
    return QStringLiteral("Обязательная безусловная франшиза на каждый страховой случай по риску \"Ущерб\" при ДТП с "
                          "участием ")
        + fio + QStringLiteral(" в размере ") + a + QStringLiteral(" руб.");
}
QString t21(const QString& a)
{
    return QStringLiteral("Обязательная безусловная франшиза на каждый страховой случай в размере ") + a + QStringLiteral(" руб.");
}
const QString t22 = QStringLiteral(
    "Данная франшиза не распространяется на ДТП, в результате которого повреждено только лобовое стекло автомобиля.");
const QString t23 = QStringLiteral(
    "Безусловная франшиза на каждый страховой случай в размере 3% от страховой суммы (по варианту страхования "
    "\"ЭКОНОМ\").");
const QString t24 = QStringLiteral(
    "Безусловная франшиза на каждый страховой случай в размере 3% от страховой суммы (по категории С).");
const QStringList t25 = {
    QStringLiteral("Страховщик имеет право при определении размера страхового возмещения не применять предусмотренную "
                   "договором страхования безусловную франшизу, если ответственность"),
    QStringLiteral("за убытки, причиненные в результате страхового случая, несет третье лицо, ответственность которого "
                   "застрахована в соответствии с Федеральным законом № 40-ФЗ «Об"),
    QStringLiteral("обязательном страховании гражданской ответственности владельцев транспортных средств»."),
};
const QString t26 = QStringLiteral("Все установленные настоящим договором франшизы суммируются.");
QString t27(const ConditionDriver& d)
{
    return QStringLiteral("В перечень лиц, допущенных к управлению, также включены: ") + d.fio
        + QStringLiteral(", возраст - ") + d.age + QStringLiteral(", стаж с ") + d.dataStaz;
}
const QString t28 = QStringLiteral(
    "Лица, допущенные к управлению - \"Согласно путевого листа\" или доверенности, выданной страхователем.");
const QStringList t29 = {
    QStringLiteral("ТС не осмотрено. Основание: заключение договора на новый срок после безубыточного договора. "
                   "Страхователь дает страховщику заверения (ст. 431.2 ГК РФ), что застрахованное"),
    QStringLiteral("ТС на момент заключения настоящего договора не имеет повреждений. Страхователь уведомлен, что "
                   "страхование, обусловленное настоящим договором не распространяется на элементы,"),
    QStringLiteral("узлы и агрегаты, оборудование ЗТС, имевшие повреждения на момент заключения настоящего договора."),
};

double number(const QString& s) { return vlt::text::parseNumber(s).valueOr(0); }

bool positive(const QString& s) { return number(s) > 0; }

bool filledDeductible(const QString& s) { return !s.isEmpty() && s != QLatin1String("0"); }

} // namespace

ConditionsResult specialConditions(const ConditionsInput& in)
{
    ConditionsResult r;
    QStringList& m = r.lines;
    const bool spb = in.branch == Branch::Spb;
    const bool msk = in.branch == Branch::Msk;
    const int group = vlt::text::parseInteger(in.modelGroup).valueOr(0);
    int c = 0;

    // 1.-2. Without a bank, and the bank's own lines.
    if (in.bankKey == 0) {
        if (msk) {
            if (in.driversIndex == 1 && in.category >= 2 && in.category <= 4)
                m << t1;
            if (in.variantKey == 2) {
                m << t5;
            } else if (in.variantKey == 1) {
                if (group == 41 || group == 42)
                    m << t2(in.label39);
                else if (group == 43 || group == 44)
                    m << t3(in.label39);
                else
                    m << t4;
            }
        } else if (in.filial == 10) {
            m << t5;
        }
    } else {
        if (!in.bankText.isEmpty())
            m << in.bankText.split(QLatin1Char('&'));
        if (msk ? in.variantKey == 2 : (in.filial == 10 && in.bankKey != 12))
            m << t5;

        // 3. Corrections.
        if (in.allowCorrection && in.bankKey == 12 && in.variantKey == 0) {
            r.correction = BankCorrection::EconomyToStandard;
            r.message = kVtbEconomyNote;
            return r;
        }
        if (in.allowCorrection && in.bankKey == 30) {
            const bool optionalOk = in.label35.isEmpty() || number(in.label35) <= 29999;
            if (!(in.riskIndex <= 0 && in.sumKindIndex <= 0 && in.paymentKey <= 0 && optionalOk)) {
                r.correction = BankCorrection::Defaults;
                r.message = kCreditEuropeNote;
                return r;
            }
        }
    }

    // 4. Variant texts.
    if (spb || in.branch == Branch::Ufa || in.branch == Branch::NN) {
        switch (in.variantKey) {
        case 3: m << t6; break;
        case 4: m << t7; break;
        case 5: m << t8; break;
        case 6: m << t9; break;
        default: break;
        }
    }
    // 5.-8. Repairs, accident, programmes.
    if (in.dealerRepair)
        m << t10;
    if (spb && in.outsideDealer)
        m << t11;
    if (in.accident)
        m << t12;
    if (in.halfPrice)
        m << (spb ? t13 : in.branch == Branch::Ekb ? t14 : t15);
    if (in.totalKasko)
        m << t16;
    if (in.winter2017)
        m << t17;
    // 9. "До первого случая": 2 % of the value, at least 20 000.
    if (in.untilFirstLoss) {
        const double d8 = std::max(vlt::text::roundHalfAway(number(in.value) * 0.02, 2), 20000.0);
        m << t18(vlt::text::general(d8));
    }

    // 10. Compulsory deductibles.
    double d = 0;
    if (!in.label39.isEmpty() && !in.halfPrice) {
        if (in.prolongationVariant == 1) {
            if (filledDeductible(in.previousDeductible)) {
                m << t21(in.previousDeductible);
                c = 1;
            }
        } else if (in.driversIndex != 0) {
            if (in.variantKey != 0) {
                m << t21(in.label39);
                c = 1;
            }
        } else {
            std::optional<ConditionDriver> young;
            if (spb)
                for (const auto& row : in.drivers)
                    if (row && positive(row->deductible) && number(row->age) < 26 && number(row->experience) < 6)
                        young = row;
            if (young) {
                d = number(young->deductible);
                m << t19(young->deductible);
                c = 1;
            } else {
                for (const auto& row : in.drivers)
                    if (row && positive(row->deductible)) {
                        m << t20(row->fio, row->deductible);
                        d += number(row->deductible);
                    }
            }
            if (in.purposeKey == 3) {
                m << t21(in.label39);
                ++c;
            }
        }
        if (spb && d > 0)
            m << t22;
        if (spb && in.variantKey == 0 && !in.economyNoDeductible) {
            m << t23;
            ++c;
        }
        if (spb && in.prolongationCategory == 3 && in.prolongationVariant == 1) {
            m << t24;
            ++c;
        }
    }
    // 11. Optional deductible by its kind.
    if (!in.label35.isEmpty()) {
        if (in.deductibleKind == 0) {
            m << t3(in.label35);
            ++c;
        } else if (in.deductibleKind == 2) {
            m << t2(in.label35);
            ++c;
        } else {
            m << t25;
        }
    }
    if (c >= 2)
        m << t26;
    // 13.-15. The fifth driver, waybill drivers, no inspection.
    if (!spb && in.drivers.size() >= 5 && in.drivers[4] && !in.drivers[4]->fio.isEmpty())
        m << t27(*in.drivers[4]);
    if (in.driversIndex == 2)
        m << t28;
    if (in.inspectionIndex == 3)
        m << t29;
    return r;
}

} // namespace vlt::calc::kasko
