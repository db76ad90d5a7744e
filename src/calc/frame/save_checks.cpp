#include "calc/frame/save_checks.h"
#include "rules/saving/number_match.h"

#include "calc/frame/product_unit.h"
#include "calc/frame/tab_state.h"
#include "platform/text.h"

#include <cstdlib>

namespace vlt::save {

namespace {

const QString kCancelled = QStringLiteral("Сохранение отменено! ");
const QString kNoPolicyholder = QStringLiteral("Сохранение отменено! Не введен страхователь!");
const QString kNoBeneficiary = QStringLiteral("Сохранение отменено! Не введен выгодоприобретатель!");
const QString kNoVehicle = QStringLiteral("Сохранение отменено! Не введен объект страхования!");
const QString kDuplicate = QStringLiteral(
    "Договор с таким номером уже существует в БД! Для редактирования выберите пункт меню \"Договор - Изменить\" "
    "или воспользуйтесь кнопкой \"Изменить\".");
const QString kNoReceipt = QStringLiteral(
    "Сохранение отменено! Не введен номер квитанции на получение страховой премии!\n"
    "Если оплата производится через кассу партнера, установите соответствующий признак.");
const QString kBadReceipt =
    QStringLiteral("Сохранение отменено! Неверно указан номер квитанции на получение страховой премии!");
const QString kFraud = QStringLiteral(
    "Внимание, подозрение на мошенничество! Некорректно установлены системные дата или время на Вашем ПК! "
    "Установите правильное время и повторите сохранение.");
const QString kStartBeforeToday =
    QStringLiteral("Сохранение отменено! Установленная дата начала срока страхования ранее текущей даты.");
const QString kOneMonth = QStringLiteral(
    "Сохранение отменено! Заключение договора страхования возможно, не более чем за 1 месяц до даты начала "
    "срока действия договора!");
const QString kTwoAndAHalfMonths = QStringLiteral(
    "Сохранение отменено! Заключение договора страхования возможно, не более чем за 2,5 месяца до даты начала "
    "срока действия договора!");

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kHourMs = 3'600'000;
// A month of 30.4375 days, and two and a half of them, in milliseconds (both whole numbers).
constexpr std::int64_t kMonthMs = 2'629'800'000;
constexpr std::int64_t kTwoAndAHalfMonthsMs = 6'574'500'000;

// Collects the first failing check; later checks are not looked at.
class Checks {
public:
    // Refuses with text when failed, unless an earlier check already did.
    Checks& refuse(bool failed, const QString& text, const QString& focus = {}, int kaskoPage = -1,
                   int scrollTo = -1)
    {
        if (failed && v_.passed()) {
            v_.outcome = Outcome::Refuse;
            v_.text = text;
            v_.action = {kaskoPage, scrollTo, focus};
        }
        return *this;
    }
    Checks& receipt(const Receipt& r, const Context& c, const QString& focus, int kaskoPage = -1, int scrollTo = -1)
    {
        // Only subdivision 1 numbers its receipts from the issued range; a ticked box means
        // the premium does not pass through the agent's cash.
        if (r.cashDesk || c.filial != 1)
            return *this;
        if (r.number.isEmpty())
            return refuse(true, kNoReceipt, focus, kaskoPage, scrollTo);
        const std::optional<std::int64_t> n = receiptNumber(r.number);
        return refuse(!n || *n < c.kvitMin || *n > c.kvitMax, kBadReceipt, focus, kaskoPage, scrollTo);
    }
    // A contract saved as new a moment ago is not saved again as another new one.
    Checks& resaveGuard(const QString& number, const Context& c, const QString& text)
    {
        if (v_.passed() && !c.prEdit && c.prSave && c.currentRowNum && *c.currentRowNum == number) {
            v_.outcome = Outcome::NewCalculation;
            v_.text = text;
        }
        return *this;
    }
    Verdict verdict() const { return v_; }

private:
    Verdict v_;
};

// Milliseconds from now to the start of the start day, either way, as a calendar counts
// them (no daylight-saving shift).
std::int64_t spanToStart(const QDate& start, const QDateTime& now)
{
    const std::int64_t ms = now.date().daysTo(start) * kDayMs - now.time().msecsSinceStartOfDay();
    return std::llabs(ms);
}

bool startTooFarAhead(const QDate& start, const QDateTime& now, std::int64_t bound)
{
    return start.isValid() && spanToStart(start, now) >= bound;
}

// The clock check: with it on, a PC clock that many hours off the server's, or no server
// time at all, is refused.
bool clockOff(const Context& c, std::int64_t hours)
{
    return c.pr3 && (!c.serverOffsetMs || wholeHours(*c.serverOffsetMs) >= hours);
}

// On the day itself, a time already past; the time edits hold hours and minutes only, so
// the whole minute counts. A time that is not a time of day cannot be checked and is refused.
bool timePassed(const QDate& day, const QTime& time, const QDateTime& now)
{
    if (day != now.date())
        return false;
    if (!time.isValid())
        return true;
    const QTime n = now.time();
    return QTime(n.hour(), n.minute()) > QTime(time.hour(), time.minute());
}

bool before(const QDate& d, const QDate& today) { return !d.isValid() || d < today; }

} // namespace

std::optional<std::int64_t> receiptNumber(const QString& text)
{
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    const vlt::text::Parsed<std::int64_t> p = vlt::text::parseInteger(text);
    if (!p.ok())
        return std::nullopt;
    return p.value;
}

std::int64_t wholeHours(std::int64_t offsetMs) { return std::llabs(offsetMs) / kHourMs; }

QString noServerTimeMessage(const QString& host)
{
    return QStringLiteral("Проверка корректности установки системного времени ПК невозможна. Нет соединения с "
                          "Интернет, сервером времени АО \"ВЛТ\" или соединение заблокировано прокси-сервером "
                          "Вашей организации!\n"
                          "Информация для системного администратора: При использовании прокси-сервера, "
                          "необходимо открыть порт 123 (ntp) к серверу ")
        + host;
}

QString duplicateSql(int tab, bool ranged)
{
    const QString table = calc::facts(tab).contractTable;
    if (table.isEmpty())
        return {};
    return QStringLiteral("SELECT Num FROM %1 WHERE %2 AND Kod <> :pOwn")
        .arg(table, saving::sameNumberCondition(ranged));
}

Verdict checkKasko(const KaskoSnapshot& s, const Context& c)
{
    const bool spb = c.mfil == QLatin1String("Spb");
    const bool msk = c.mfil == QLatin1String("Msk");
    const int minLength = spb ? 8 : 0;
    const bool prolongation = s.contractSign == 1;
    const QDate today = c.now.date();
    constexpr int calcPage = 0, dataPage = 1;
    Checks k;
    k.refuse(s.premium.isEmpty(), QStringLiteral("Не произведен расчет стоимости полиса КАСКО!"))
        .refuse(s.number.isEmpty(), kCancelled + QStringLiteral("Введите номер полиса КАСКО!"),
                QStringLiteral("EditNumKASKO"))
        .refuse(s.number.size() < minLength,
                kCancelled + QStringLiteral("Номер полиса содержит менее %1 знаков!").arg(minLength),
                QStringLiteral("EditNumKASKO"))
        .refuse(!s.policyholder, kNoPolicyholder, QStringLiteral("DBLookupStrahovatel"))
        .refuse(c.duplicate, kDuplicate, QStringLiteral("EditNumKASKO"))
        .refuse(!s.beneficiary, kNoBeneficiary, QStringLiteral("DBLookupPriobretatel"))
        .refuse(!s.vehicle, kNoVehicle, QStringLiteral("DBLookupObject"))
        // With two or more drivers their licences are not examined.
        .refuse(s.driverMode == 0 && s.drivers < 2 && s.firstLicence.isEmpty(),
                kCancelled
                    + QStringLiteral("Не внесены лица, допущенные к управлению или не заполнены данные ВУ у "
                                     "внесенных лиц!"),
                QStringLiteral("StringGridKASKO"))
        .refuse(s.bank.isEmpty(),
                QStringLiteral("Выберите параметр в поле \"Банк кредитор\" на закладке \"Данные КАСКО\"!"),
                QStringLiteral("DBL_Banks"))
        .refuse(s.antiTheftConformity < 0,
                kCancelled
                    + QStringLiteral("Не указано соответствие противоугонных систем (ПУС) требованиям "
                                     "Страховщика на закладке \"Расчет\"!"),
                QStringLiteral("RadioGroupPUS"), calcPage)
        .refuse(spb && s.keys.isEmpty(), kCancelled + QStringLiteral("Не внесено количество ключей от ЗТС!"),
                QStringLiteral("Edit68"), dataPage, 140)
        // A date never filled in is as good as the default one.
        .refuse(spb && prolongation
                    && (s.previousNumber.isEmpty() || !s.previousDate.isValid()
                        || s.previousDate == QDate(2013, 1, 1)),
                kCancelled + QStringLiteral("Не заполнены данные предыдущего ДС!"), QStringLiteral("EditOsnKASKO"),
                dataPage, 0)
        .refuse(prolongation && s.regZnak.isEmpty(),
                kCancelled + QStringLiteral("Не заполнен регистрационный знак ТС!"), QStringLiteral("DBLookupObject"))
        .receipt(s.receipt, c, QStringLiteral("EditKvitKASKO"), dataPage, 0)
        .refuse(s.antiTheft.isEmpty(),
                kCancelled
                    + QStringLiteral("Не внесены противоугонные системы! По умолчанию, должна быть вписана "
                                     "штатная ПУС."),
                QStringLiteral("Edit73"))
        .refuse(clockOff(c, 3), kFraud)
        .refuse(before(s.issueDate, today),
                kCancelled + QStringLiteral("Дата оформления не может быть ранее текущей даты."),
                QStringLiteral("DBDateTimeKASKODate"))
        .refuse(before(s.startDate, today), kStartBeforeToday, QStringLiteral("DBDateTimeKASKOs"))
        .refuse(timePassed(s.issueDate, s.issueTime, c.now),
                kCancelled + QStringLiteral("Время выдачи полиса не может быть менее текущего."),
                QStringLiteral("MaskEdit3"))
        .refuse(!msk && startTooFarAhead(s.startDate, c.now, kMonthMs), kOneMonth, QStringLiteral("DBDateTimeKASKOs"))
        .refuse(msk && startTooFarAhead(s.startDate, c.now, kTwoAndAHalfMonthsMs), kTwoAndAHalfMonths,
                QStringLiteral("DBDateTimeKASKOs"))
        .resaveGuard(s.number, c, QStringLiteral("Для создания нового договора КАСКО необходимо произвести новый расчет!"));
    return k.verdict();
}

Verdict checkDago(const DagoSnapshot& s, const Context& c)
{
    const QDate today = c.now.date();
    Checks k;
    k.refuse(s.premium.isEmpty(), QStringLiteral("Не произведен расчет стоимости полиса ДАГО!"))
        .refuse(!s.policyholder, kNoPolicyholder, QStringLiteral("DBLookupStrahovatel"))
        .refuse(s.number.isEmpty(), kCancelled + QStringLiteral("Введите номер полиса ДАГО!"),
                QStringLiteral("EditNumDAGO"))
        .refuse(!s.vehicle, kNoVehicle, QStringLiteral("DBLookupObject"))
        .refuse(s.osagoNumber.isEmpty() || s.osagoInsurer.isEmpty(),
                kCancelled + QStringLiteral("Не заполнены данные полиса ОСАГО!"),
                s.osagoNumber.isEmpty() ? QStringLiteral("Edit148") : QStringLiteral("Edit149"))
        .receipt(s.receipt, c, QStringLiteral("EditKvitDAGO"))
        .refuse(c.duplicate, kDuplicate, QStringLiteral("EditNumDAGO"))
        .refuse(clockOff(c, 2), kFraud)
        .refuse(before(s.issueDate, today),
                kCancelled + QStringLiteral("Дата выдачи полиса не может быть ранее текущей даты."),
                QStringLiteral("DBDateTimeDAGODate"))
        .refuse(before(s.startDate, today), kStartBeforeToday, QStringLiteral("DBDateTimeDAGOs"))
        .refuse(timePassed(s.startDate, s.startTime, c.now),
                kCancelled + QStringLiteral("Время начала действия полиса не может быть менее текущего."),
                QStringLiteral("MaskEdit2"))
        .refuse(startTooFarAhead(s.startDate, c.now, kMonthMs), kOneMonth, QStringLiteral("DBDateTimeDAGOs"))
        .resaveGuard(s.number, c, QStringLiteral("Для создания нового договора ДАГО необходимо произвести новый расчет!"));
    return k.verdict();
}

Verdict checkVzr(const VzrSnapshot& s, const Context& c)
{
    const QDate today = c.now.date();
    // Subdivision 13, a change and a contract on the basis of a saved one may keep past dates.
    const bool pastAllowed = c.filial == 13 || c.prEdit || c.prProlVZR;
    Checks k;
    k.refuse(s.total.isEmpty() || s.total == QStringLiteral("0,00 руб."),
             QStringLiteral("Не произведен расчет стоимости полиса ВЗР!"))
        .refuse(!s.policyholder, QStringLiteral("Не введен страхователь!"), QStringLiteral("DBLookupStrahovatel"))
        .refuse(s.number == QLatin1String("000"), QStringLiteral("Введите номер полиса ВЗР!"),
                QStringLiteral("EditNumVZR"))
        .refuse(s.number.size() < 8, QStringLiteral("Номер не может быть менее 8 символов!"),
                QStringLiteral("EditNumVZR"))
        .refuse(s.premium.isEmpty(), QStringLiteral("Не введена страховая премия ВЗР!"))
        .refuse(c.duplicate, kDuplicate, QStringLiteral("EditNumVZR"))
        .receipt(s.receipt, c, QStringLiteral("EditKvitVZR"))
        .refuse(!pastAllowed && before(s.issueDate, today),
                QStringLiteral("Дата выдачи полиса не может быть ранее текущей даты!"),
                QStringLiteral("DBDateTimeVZRDate"))
        .refuse(!pastAllowed && before(s.startDate, today),
                QStringLiteral("Дата начала страхования не может быть ранее текущей даты!"),
                QStringLiteral("DBDateTimeVZRs"))
        .refuse(!s.endDate.isValid() || s.endDate < s.startDate,
                QStringLiteral("Дата окончания страхования не может быть ранее даты начала!"),
                QStringLiteral("DBDateTimeVZRpo"))
        .refuse(s.variant != 2 && s.firstPerson.isEmpty(), QStringLiteral("Не введены застрахованные лица!"),
                QStringLiteral("StringGridVZR"))
        .resaveGuard(s.number, c, QStringLiteral("Для создания нового договора ВЗР необходимо произвести новый расчет!"));
    return k.verdict();
}

Verdict checkNs(const NsSnapshot& s, const Context& c)
{
    Checks k;
    k.refuse(s.premium.isEmpty(), kCancelled + QStringLiteral("Не произведен расчет стоимости полиса НС!"))
        .refuse(!s.policyholder, kNoPolicyholder, QStringLiteral("DBLookupStrahovatel"))
        .refuse(s.number.isEmpty(), kCancelled + QStringLiteral("Введите номер полиса НС!"),
                QStringLiteral("EditNumNS"))
        .refuse(!s.beneficiary, kNoBeneficiary, QStringLiteral("DBLookupVigNS"))
        .refuse(s.firstPerson.isEmpty(), kCancelled + QStringLiteral("Не введены застрахованные лица!"),
                QStringLiteral("StringGridNS"))
        .receipt(s.receipt, c, QStringLiteral("EditKvitNS"))
        .refuse(c.duplicate, kDuplicate, QStringLiteral("EditNumNS"))
        .resaveGuard(s.number, c, QStringLiteral("Для создания нового договора НС необходимо произвести новый расчет!"));
    return k.verdict();
}

Verdict checkTravelAccident(const TravelAccidentSnapshot& s, const Context& c)
{
    const QString product = s.rail ? QStringLiteral("РЖД") : QStringLiteral("АВИА");
    const QString suffix = s.rail ? QStringLiteral("RJD") : QStringLiteral("AVIA");
    Checks k;
    k.refuse(s.premium.isEmpty(), QStringLiteral("Не произведен расчет стоимости полиса %1!").arg(product))
        .refuse(!s.policyholder, kNoPolicyholder, QStringLiteral("DBLookupStrahovatel"))
        .refuse(s.number.isEmpty(), kCancelled + QStringLiteral("Введите номер полиса %1!").arg(product),
                QStringLiteral("EditNum") + suffix)
        .refuse(!s.insured, kCancelled + QStringLiteral("Не введено застрахованное лицо!"),
                QStringLiteral("DBLookupZastr") + suffix)
        .receipt(s.receipt, c, QStringLiteral("EditKvit") + suffix)
        .refuse(c.duplicate, kDuplicate, QStringLiteral("EditNum") + suffix)
        .resaveGuard(s.number, c,
                     QStringLiteral("Для создания нового договора %1 необходимо произвести новый расчет!").arg(product));
    return k.verdict();
}

Verdict checkVzn(const VznSnapshot& s, const Context& c)
{
    std::optional<std::int64_t> n;
    if (c.filial == 1)
        n = receiptNumber(s.number);
    Checks k;
    k.refuse(vlt::text::parseAmount(s.amountTyped).isInvalid(),
             kCancelled + QStringLiteral("Сумма взноса введена неверно: это не число или в нём больше 14 цифр "
                                         "до запятой!"),
             QStringLiteral("Edit42"))
        .refuse(s.amount.isEmpty(), kCancelled + QStringLiteral("Не введена сумма взноса!"), QStringLiteral("Edit42"))
        .refuse(s.number.isEmpty(),
                kCancelled + QStringLiteral("Не введен номер квитанции на получение страховой премии!"),
                QStringLiteral("EditNumVzn"))
        .refuse(c.filial == 1 && (!n || *n < c.kvitMin || *n > c.kvitMax), kBadReceipt, QStringLiteral("EditNumVzn"))
        .refuse(s.number.size() < 6, kCancelled + QStringLiteral("Номер квитанции содержит менее 6 символов!"),
                QStringLiteral("EditNumVzn"))
        .refuse(s.policyNumber.size() != s.polisNumLen,
                kCancelled + QStringLiteral("Номер полиса должен содержать %1 символов!").arg(s.polisNumLen),
                QStringLiteral("Edit44"))
        .refuse(!s.policyholder, kNoPolicyholder, QStringLiteral("DBLookupStrahovatel"))
        .refuse(!c.pr1 && before(s.issueDate, c.now.date()),
                kCancelled + QStringLiteral("Дата выдачи квитанции не может быть ранее текущей даты."),
                QStringLiteral("DBDateTimeVznDate"))
        .refuse(s.policySeries.isEmpty(), QStringLiteral("Не заполнена серия полиса страхования!"),
                QStringLiteral("Edit43"))
        .refuse(c.duplicate,
                QStringLiteral("Квитанция с таким номером уже существует в БД! Для редактирования выберите пункт "
                               "меню \"Договор - Изменить\" или воспользуйтесь кнопкой \"Изменить\"."),
                QStringLiteral("EditNumVzn"))
        .resaveGuard(s.number, c,
                     QStringLiteral("Для создания нового взноса необходимо нажать на кнопку \"Новый расчет\"!"));
    return k.verdict();
}

} // namespace vlt::save
