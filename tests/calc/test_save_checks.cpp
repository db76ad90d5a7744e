// The save checks of every tab as tables: from one contract that passes, each row changes one
// thing and names the refusal that must come (or that none comes); pairs of faults show
// which check comes first.
#include "calc/frame/save_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::save;

// Tuesday, 10 March 2026, 10:15:30 on the PC's clock.
const QDate kToday(2026, 3, 10);
const QDateTime kNow(kToday, QTime(10, 15, 30));
constexpr std::int64_t kMinute = 60'000, kHour = 60 * kMinute;

const QString kNoPolicyholder = QStringLiteral("Сохранение отменено! Не введен страхователь!");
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
const QString kPassed; // no refusal

Context context()
{
    Context c;
    c.filial = 1;
    c.mfil = QStringLiteral("Spb");
    c.now = kNow;
    return c;
}

KaskoSnapshot kasko()
{
    KaskoSnapshot s;
    s.premium = QStringLiteral("136 860,00 руб.");
    s.number = QStringLiteral("12345678");
    s.policyholder = s.beneficiary = s.vehicle = true;
    s.driverMode = 0;
    s.drivers = 1;
    s.firstLicence = QStringLiteral("78АА123456");
    s.bank = QStringLiteral("Нет");
    s.antiTheftConformity = 0;
    s.keys = QStringLiteral("2");
    s.contractSign = 0;
    s.previousDate = QDate(2013, 1, 1);
    s.regZnak = QStringLiteral("А123ВС78");
    s.receipt = {false, QStringLiteral("210500")};
    s.antiTheft = QStringLiteral("штатная");
    s.issueDate = kToday;
    s.issueTime = QTime(23, 59);
    s.startDate = kToday.addDays(1);
    return s;
}

DagoSnapshot dago()
{
    DagoSnapshot s;
    s.premium = QStringLiteral("1 200,00 руб.");
    s.policyholder = s.vehicle = true;
    s.number = QStringLiteral("123456");
    s.osagoNumber = QStringLiteral("0123456789");
    s.osagoInsurer = QStringLiteral("ВЛТ");
    s.receipt = {false, QStringLiteral("210500")};
    s.issueDate = kToday;
    s.startDate = kToday.addDays(1);
    s.startTime = QTime(0, 1);
    return s;
}

VzrSnapshot vzr()
{
    VzrSnapshot s;
    s.total = QStringLiteral("2 450,00 руб.");
    s.policyholder = true;
    s.number = QStringLiteral("12345678");
    s.premium = QStringLiteral("2450,00");
    s.receipt = {false, QStringLiteral("210500")};
    s.issueDate = kToday;
    s.startDate = kToday.addDays(1);
    s.endDate = kToday.addDays(8);
    s.variant = 0;
    s.firstPerson = QStringLiteral("Петров Пётр Петрович");
    return s;
}

NsSnapshot ns()
{
    NsSnapshot s;
    s.premium = QStringLiteral("3 000,00 руб.");
    s.policyholder = s.beneficiary = true;
    s.number = QStringLiteral("00001234");
    s.firstPerson = QStringLiteral("Петров Пётр Петрович");
    s.receipt = {false, QStringLiteral("210500")};
    return s;
}

TravelAccidentSnapshot travel(bool rail)
{
    TravelAccidentSnapshot s;
    s.rail = rail;
    s.premium = QStringLiteral("150,00 руб.");
    s.policyholder = s.insured = true;
    s.number = QStringLiteral("00004321");
    s.receipt = {false, QStringLiteral("210500")};
    return s;
}

VznSnapshot vzn()
{
    VznSnapshot s;
    s.amount = QStringLiteral("1 000,00 руб.");
    s.number = QStringLiteral("210500");
    s.policyNumber = QStringLiteral("12345678");
    s.polisNumLen = 8;
    s.policyholder = true;
    s.issueDate = kToday;
    s.policySeries = QStringLiteral("01/Т");
    return s;
}

template <class S>
struct Row {
    const char* what;
    std::function<void(S&, Context&)> change;
    QString text; // empty: the contract still passes
    int page = -1;
    int scroll = -1;
};

template <class S>
void expectTable(const S& base, Verdict (*check)(const S&, const Context&), const std::vector<Row<S>>& rows)
{
    ASSERT_TRUE(check(base, context()).passed()) << check(base, context()).text.toStdString();
    for (const Row<S>& r : rows) {
        SCOPED_TRACE(r.what);
        S s = base;
        Context c = context();
        r.change(s, c);
        const Verdict v = check(s, c);
        if (r.text.isEmpty()) {
            EXPECT_TRUE(v.passed()) << v.text.toStdString();
            continue;
        }
        EXPECT_EQ(v.outcome, Outcome::Refuse);
        EXPECT_EQ(v.text, r.text);
        EXPECT_EQ(v.action.kaskoPage, r.page);
        EXPECT_EQ(v.action.scrollTo, r.scroll);
    }
}

// A clock check that got this offset from the server (server minus PC).
void serverOffset(Context& c, std::int64_t ms)
{
    c.pr3 = true;
    c.serverOffsetMs = ms;
}

TEST(SaveChecks, Kasko)
{
    using K = KaskoSnapshot;
    const QString cancelled = QStringLiteral("Сохранение отменено! ");
    const QString drivers = cancelled
        + QStringLiteral("Не внесены лица, допущенные к управлению или не заполнены данные ВУ у внесенных лиц!");
    const QString previous = cancelled + QStringLiteral("Не заполнены данные предыдущего ДС!");
    const QString regZnak = cancelled + QStringLiteral("Не заполнен регистрационный знак ТС!");
    const QString issueTime = cancelled + QStringLiteral("Время выдачи полиса не может быть менее текущего.");
    auto prolongation = [](K& s) {
        s.contractSign = 1;
        s.previousNumber = QStringLiteral("87654321");
        s.previousDate = QDate(2025, 3, 11);
    };
    expectTable<K>(kasko(), checkKasko, {
        {"no premium", [](K& s, Context&) { s.premium.clear(); },
         QStringLiteral("Не произведен расчет стоимости полиса КАСКО!")},
        {"no number", [](K& s, Context&) { s.number.clear(); }, cancelled + QStringLiteral("Введите номер полиса КАСКО!")},
        {"7 characters in Spb", [](K& s, Context&) { s.number = QStringLiteral("1234567"); },
         cancelled + QStringLiteral("Номер полиса содержит менее 8 знаков!")},
        {"7 characters in Msk", [](K& s, Context& c) { s.number = QStringLiteral("1234567"); c.mfil = QStringLiteral("Msk"); }, kPassed},
        {"no policyholder", [](K& s, Context&) { s.policyholder = false; }, kNoPolicyholder},
        {"duplicate", [](K&, Context& c) { c.duplicate = true; }, kDuplicate},
        {"duplicate in change mode", [](K&, Context& c) { c.duplicate = c.prEdit = true; }, kDuplicate},
        {"no beneficiary", [](K& s, Context&) { s.beneficiary = false; },
         cancelled + QStringLiteral("Не введен выгодоприобретатель!")},
        {"no vehicle", [](K& s, Context&) { s.vehicle = false; }, cancelled + QStringLiteral("Не введен объект страхования!")},
        {"one driver without licence", [](K& s, Context&) { s.firstLicence.clear(); }, drivers},
        {"no driver", [](K& s, Context&) { s.drivers = 0; s.firstLicence.clear(); }, drivers},
        {"two drivers without licences", [](K& s, Context&) { s.drivers = 2; s.firstLicence.clear(); }, kPassed},
        {"unlimited drivers, none entered", [](K& s, Context&) { s.driverMode = 1; s.drivers = 0; s.firstLicence.clear(); }, kPassed},
        {"no bank", [](K& s, Context&) { s.bank.clear(); },
         QStringLiteral("Выберите параметр в поле \"Банк кредитор\" на закладке \"Данные КАСКО\"!")},
        {"no anti-theft conformity", [](K& s, Context&) { s.antiTheftConformity = -1; },
         cancelled + QStringLiteral("Не указано соответствие противоугонных систем (ПУС) требованиям Страховщика на закладке \"Расчет\"!"),
         0},
        {"no keys in Spb", [](K& s, Context&) { s.keys.clear(); },
         cancelled + QStringLiteral("Не внесено количество ключей от ЗТС!"), 1, 140},
        {"no keys in Ekb", [](K& s, Context& c) { s.keys.clear(); c.mfil = QStringLiteral("Ekb"); }, kPassed},
        {"prolongation", [&](K& s, Context&) { prolongation(s); }, kPassed},
        {"prolongation without previous number", [&](K& s, Context&) { prolongation(s); s.previousNumber.clear(); }, previous, 1, 0},
        {"prolongation with the default previous date", [&](K& s, Context&) { prolongation(s); s.previousDate = QDate(2013, 1, 1); },
         previous, 1, 0},
        {"prolongation without previous date", [&](K& s, Context&) { prolongation(s); s.previousDate = QDate(); }, previous, 1, 0},
        {"prolongation with the default previous date in Ekb",
         [&](K& s, Context& c) { prolongation(s); s.previousDate = QDate(2013, 1, 1); c.mfil = QStringLiteral("Ekb"); }, kPassed},
        {"prolongation without plate", [&](K& s, Context&) { prolongation(s); s.regZnak.clear(); }, regZnak},
        {"primary contract without plate", [](K& s, Context&) { s.regZnak.clear(); }, kPassed},
        {"no receipt", [](K& s, Context&) { s.receipt.number.clear(); }, kNoReceipt, 1, 0},
        {"receipt 210000", [](K& s, Context&) { s.receipt.number = QStringLiteral("210000"); }, kBadReceipt, 1, 0},
        {"receipt 210001", [](K& s, Context&) { s.receipt.number = QStringLiteral("210001"); }, kPassed},
        {"receipt 260000", [](K& s, Context&) { s.receipt.number = QStringLiteral("260000"); }, kPassed},
        {"receipt 260001", [](K& s, Context&) { s.receipt.number = QStringLiteral("260001"); }, kBadReceipt, 1, 0},
        {"receipt of 15 digits", [](K& s, Context&) { s.receipt.number = QStringLiteral("000000000210500"); }, kPassed},
        {"receipt of 15 digits out of range", [](K& s, Context&) { s.receipt.number = QStringLiteral("123456789012345"); },
         kBadReceipt, 1, 0},
        {"receipt beyond 64 bits", [](K& s, Context&) { s.receipt.number = QStringLiteral("99999999999999999999"); },
         kBadReceipt, 1, 0},
        {"receipt with a sign", [](K& s, Context&) { s.receipt.number = QStringLiteral("+210500"); }, kBadReceipt, 1, 0},
        {"no receipt, paid at a partner", [](K& s, Context&) { s.receipt = {true, QString()}; }, kPassed},
        {"no receipt in subdivision 2", [](K& s, Context& c) { s.receipt.number.clear(); c.filial = 2; }, kPassed},
        {"receipt 5 in subdivision 2", [](K& s, Context& c) { s.receipt.number = QStringLiteral("5"); c.filial = 2; }, kPassed},
        {"no anti-theft systems", [](K& s, Context&) { s.antiTheft.clear(); },
         cancelled + QStringLiteral("Не внесены противоугонные системы! По умолчанию, должна быть вписана штатная ПУС.")},
        {"PC 2:59:59 behind", [](K&, Context& c) { serverOffset(c, 3 * kHour - 1000); }, kPassed},
        {"PC 3:00 behind", [](K&, Context& c) { serverOffset(c, 3 * kHour); }, kFraud},
        {"PC 2:59:59 ahead", [](K&, Context& c) { serverOffset(c, -(3 * kHour - 1000)); }, kPassed},
        {"PC 3:00 ahead", [](K&, Context& c) { serverOffset(c, -3 * kHour); }, kFraud},
        {"no server time", [](K&, Context& c) { c.pr3 = true; }, kFraud},
        {"no server time, clock check off", [](K&, Context&) {}, kPassed},
        {"issued yesterday", [](K& s, Context&) { s.issueDate = kToday.addDays(-1); },
         cancelled + QStringLiteral("Дата оформления не может быть ранее текущей даты.")},
        {"starting yesterday", [](K& s, Context&) { s.startDate = kToday.addDays(-1); }, kStartBeforeToday},
        {"issued a minute ago", [](K& s, Context&) { s.issueTime = QTime(10, 14); }, issueTime},
        {"issued this minute", [](K& s, Context&) { s.issueTime = QTime(10, 15); }, kPassed},
        {"issued tomorrow at a past hour", [](K& s, Context&) { s.issueDate = s.startDate; s.issueTime = QTime(9, 0); }, kPassed},
        {"issue time not a time", [](K& s, Context&) { s.issueTime = QTime(); }, issueTime},
        // 30.4375 days = 30 days 10:30 from the start day's midnight.
        {"31 days ahead at 13:29:59", [](K& s, Context& c) { s.startDate = kToday.addDays(31); c.now.setTime(QTime(13, 29, 59)); },
         kOneMonth},
        {"31 days ahead at 13:30:01", [](K& s, Context& c) { s.startDate = kToday.addDays(31); c.now.setTime(QTime(13, 30, 1)); },
         kPassed},
        {"40 days ahead in Ekb", [](K& s, Context& c) { s.startDate = kToday.addDays(40); c.mfil = QStringLiteral("Ekb"); }, kOneMonth},
        {"40 days ahead in Msk", [](K& s, Context& c) { s.startDate = kToday.addDays(40); c.mfil = QStringLiteral("Msk"); }, kPassed},
        // 2.5 months = 76 days 02:15 from the start day's midnight.
        {"77 days ahead in Msk at 21:44:59",
         [](K& s, Context& c) { s.startDate = kToday.addDays(77); c.mfil = QStringLiteral("Msk"); c.now.setTime(QTime(21, 44, 59)); },
         kTwoAndAHalfMonths},
        {"77 days ahead in Msk at 21:45:01",
         [](K& s, Context& c) { s.startDate = kToday.addDays(77); c.mfil = QStringLiteral("Msk"); c.now.setTime(QTime(21, 45, 1)); },
         kPassed},
    });
}

TEST(SaveChecks, Dago)
{
    using D = DagoSnapshot;
    const QString cancelled = QStringLiteral("Сохранение отменено! ");
    const QString osago = cancelled + QStringLiteral("Не заполнены данные полиса ОСАГО!");
    const QString startTime = cancelled + QStringLiteral("Время начала действия полиса не может быть менее текущего.");
    expectTable<D>(dago(), checkDago, {
        {"no premium", [](D& s, Context&) { s.premium.clear(); }, QStringLiteral("Не произведен расчет стоимости полиса ДАГО!")},
        {"no policyholder", [](D& s, Context&) { s.policyholder = false; }, kNoPolicyholder},
        {"no number", [](D& s, Context&) { s.number.clear(); }, cancelled + QStringLiteral("Введите номер полиса ДАГО!")},
        {"no vehicle", [](D& s, Context&) { s.vehicle = false; }, cancelled + QStringLiteral("Не введен объект страхования!")},
        {"no OSAGO number", [](D& s, Context&) { s.osagoNumber.clear(); }, osago},
        {"no OSAGO insurer", [](D& s, Context&) { s.osagoInsurer.clear(); }, osago},
        {"no receipt", [](D& s, Context&) { s.receipt.number.clear(); }, kNoReceipt},
        {"receipt 260001", [](D& s, Context&) { s.receipt.number = QStringLiteral("260001"); }, kBadReceipt},
        {"duplicate", [](D&, Context& c) { c.duplicate = true; }, kDuplicate},
        {"duplicate in change mode", [](D&, Context& c) { c.duplicate = c.prEdit = true; }, kDuplicate},
        {"PC 1:59:59 behind", [](D&, Context& c) { serverOffset(c, 2 * kHour - 1000); }, kPassed},
        {"PC 2:00 behind", [](D&, Context& c) { serverOffset(c, 2 * kHour); }, kFraud},
        {"PC 1:59:59 ahead", [](D&, Context& c) { serverOffset(c, -(2 * kHour - 1000)); }, kPassed},
        {"PC 2:00 ahead", [](D&, Context& c) { serverOffset(c, -2 * kHour); }, kFraud},
        {"PC 2:30 ahead", [](D&, Context& c) { serverOffset(c, -(2 * kHour + 30 * kMinute)); }, kFraud},
        {"no server time", [](D&, Context& c) { c.pr3 = true; }, kFraud},
        {"issued yesterday", [](D& s, Context&) { s.issueDate = kToday.addDays(-1); },
         cancelled + QStringLiteral("Дата выдачи полиса не может быть ранее текущей даты.")},
        {"starting yesterday", [](D& s, Context&) { s.startDate = kToday.addDays(-1); }, kStartBeforeToday},
        {"starting today a minute ago", [](D& s, Context&) { s.startDate = kToday; s.startTime = QTime(10, 14); }, startTime},
        {"starting today this minute", [](D& s, Context&) { s.startDate = kToday; s.startTime = QTime(10, 15); }, kPassed},
        {"31 days ahead", [](D& s, Context&) { s.startDate = kToday.addDays(31); }, kOneMonth},
        {"31 days ahead in Msk", [](D& s, Context& c) { s.startDate = kToday.addDays(31); c.mfil = QStringLiteral("Msk"); }, kOneMonth},
        {"30 days ahead", [](D& s, Context&) { s.startDate = kToday.addDays(30); }, kPassed},
    });
}

TEST(SaveChecks, Vzr)
{
    using V = VzrSnapshot;
    const QString issued = QStringLiteral("Дата выдачи полиса не может быть ранее текущей даты!");
    const QString started = QStringLiteral("Дата начала страхования не может быть ранее текущей даты!");
    auto yesterday = [](V& s) { s.issueDate = s.startDate = kToday.addDays(-1); };
    expectTable<V>(vzr(), checkVzr, {
        {"no total", [](V& s, Context&) { s.total.clear(); }, QStringLiteral("Не произведен расчет стоимости полиса ВЗР!")},
        {"zero total", [](V& s, Context&) { s.total = QStringLiteral("0,00 руб."); },
         QStringLiteral("Не произведен расчет стоимости полиса ВЗР!")},
        {"no policyholder", [](V& s, Context&) { s.policyholder = false; }, QStringLiteral("Не введен страхователь!")},
        {"number 000", [](V& s, Context&) { s.number = QStringLiteral("000"); }, QStringLiteral("Введите номер полиса ВЗР!")},
        {"7 characters", [](V& s, Context&) { s.number = QStringLiteral("1234567"); },
         QStringLiteral("Номер не может быть менее 8 символов!")},
        {"no premium", [](V& s, Context&) { s.premium.clear(); }, QStringLiteral("Не введена страховая премия ВЗР!")},
        {"duplicate", [](V&, Context& c) { c.duplicate = true; }, kDuplicate},
        {"no receipt", [](V& s, Context&) { s.receipt.number.clear(); }, kNoReceipt},
        {"issued yesterday", [](V& s, Context&) { s.issueDate = kToday.addDays(-1); }, issued},
        {"starting yesterday", [](V& s, Context&) { s.startDate = kToday.addDays(-1); }, started},
        {"yesterday in subdivision 13", [&](V& s, Context& c) { yesterday(s); c.filial = 13; }, kPassed},
        {"yesterday in change mode", [&](V& s, Context& c) { yesterday(s); c.prEdit = true; }, kPassed},
        {"yesterday on the basis of a saved one", [&](V& s, Context& c) { yesterday(s); c.prProlVZR = true; }, kPassed},
        {"no clock check on VZR", [](V&, Context& c) { c.pr3 = true; }, kPassed},
        {"ending before the start", [](V& s, Context&) { s.endDate = s.startDate.addDays(-1); },
         QStringLiteral("Дата окончания страхования не может быть ранее даты начала!")},
        {"ending on the start day", [](V& s, Context&) { s.endDate = s.startDate; }, kPassed},
        {"no insured persons", [](V& s, Context&) { s.firstPerson.clear(); }, QStringLiteral("Не введены застрахованные лица!")},
        {"group without insured persons", [](V& s, Context&) { s.firstPerson.clear(); s.variant = 2; }, kPassed},
    });
}

TEST(SaveChecks, Ns)
{
    using N = NsSnapshot;
    const QString cancelled = QStringLiteral("Сохранение отменено! ");
    expectTable<N>(ns(), checkNs, {
        {"no premium", [](N& s, Context&) { s.premium.clear(); }, cancelled + QStringLiteral("Не произведен расчет стоимости полиса НС!")},
        {"no policyholder", [](N& s, Context&) { s.policyholder = false; }, kNoPolicyholder},
        {"no number", [](N& s, Context&) { s.number.clear(); }, cancelled + QStringLiteral("Введите номер полиса НС!")},
        {"no beneficiary", [](N& s, Context&) { s.beneficiary = false; }, cancelled + QStringLiteral("Не введен выгодоприобретатель!")},
        {"no insured persons", [](N& s, Context&) { s.firstPerson.clear(); }, cancelled + QStringLiteral("Не введены застрахованные лица!")},
        {"receipt 210000", [](N& s, Context&) { s.receipt.number = QStringLiteral("210000"); }, kBadReceipt},
        {"duplicate", [](N&, Context& c) { c.duplicate = true; }, kDuplicate},
    });
}

TEST(SaveChecks, AviaAndRjd)
{
    using T = TravelAccidentSnapshot;
    const QString cancelled = QStringLiteral("Сохранение отменено! ");
    for (const bool rail : {false, true}) {
        const QString product = rail ? QStringLiteral("РЖД") : QStringLiteral("АВИА");
        SCOPED_TRACE(product.toStdString());
        expectTable<T>(travel(rail), checkTravelAccident, {
            {"no premium", [](T& s, Context&) { s.premium.clear(); },
             QStringLiteral("Не произведен расчет стоимости полиса %1!").arg(product)},
            {"no policyholder", [](T& s, Context&) { s.policyholder = false; }, kNoPolicyholder},
            {"no number", [](T& s, Context&) { s.number.clear(); }, cancelled + QStringLiteral("Введите номер полиса %1!").arg(product)},
            {"no insured person", [](T& s, Context&) { s.insured = false; }, cancelled + QStringLiteral("Не введено застрахованное лицо!")},
            {"no receipt", [](T& s, Context&) { s.receipt.number.clear(); }, kNoReceipt},
            {"duplicate", [](T&, Context& c) { c.duplicate = true; }, kDuplicate},
        });
    }
}

TEST(SaveChecks, PremiumReceipt)
{
    using R = VznSnapshot;
    const QString cancelled = QStringLiteral("Сохранение отменено! ");
    const QString tooShort = cancelled + QStringLiteral("Номер квитанции содержит менее 6 символов!");
    expectTable<R>(vzn(), checkVzn, {
        {"no amount", [](R& s, Context&) { s.amount.clear(); }, cancelled + QStringLiteral("Не введена сумма взноса!")},
        {"no number", [](R& s, Context&) { s.number.clear(); },
         cancelled + QStringLiteral("Не введен номер квитанции на получение страховой премии!")},
        {"210000", [](R& s, Context&) { s.number = QStringLiteral("210000"); }, kBadReceipt},
        {"210001", [](R& s, Context&) { s.number = QStringLiteral("210001"); }, kPassed},
        {"260000", [](R& s, Context&) { s.number = QStringLiteral("260000"); }, kPassed},
        {"260001", [](R& s, Context&) { s.number = QStringLiteral("260001"); }, kBadReceipt},
        {"15 digits", [](R& s, Context&) { s.number = QStringLiteral("999999999999999"); }, kBadReceipt},
        // Subdivision 1 refuses a short number by its range first.
        {"5 digits in subdivision 1", [](R& s, Context&) { s.number = QStringLiteral("21050"); }, kBadReceipt},
        {"5 digits in subdivision 2", [](R& s, Context& c) { s.number = QStringLiteral("12345"); c.filial = 2; }, tooShort},
        {"6 digits out of range in subdivision 2", [](R& s, Context& c) { s.number = QStringLiteral("123456"); c.filial = 2; }, kPassed},
        {"policy number of 7", [](R& s, Context&) { s.policyNumber = QStringLiteral("1234567"); },
         cancelled + QStringLiteral("Номер полиса должен содержать 8 символов!")},
        {"policy number of 8 where 10 are needed", [](R& s, Context&) { s.polisNumLen = 10; },
         cancelled + QStringLiteral("Номер полиса должен содержать 10 символов!")},
        {"no policyholder", [](R& s, Context&) { s.policyholder = false; }, kNoPolicyholder},
        {"issued yesterday", [](R& s, Context&) { s.issueDate = kToday.addDays(-1); },
         cancelled + QStringLiteral("Дата выдачи квитанции не может быть ранее текущей даты.")},
        {"issued yesterday in office mode", [](R& s, Context& c) { s.issueDate = kToday.addDays(-1); c.pr1 = true; }, kPassed},
        {"no policy series", [](R& s, Context&) { s.policySeries.clear(); }, QStringLiteral("Не заполнена серия полиса страхования!")},
        {"duplicate", [](R&, Context& c) { c.duplicate = true; },
         QStringLiteral("Квитанция с таким номером уже существует в БД! Для редактирования выберите пункт меню "
                        "\"Договор - Изменить\" или воспользуйтесь кнопкой \"Изменить\".")},
    });
}

// Two faults at once: the tab's own order decides which one the user reads.
TEST(SaveChecks, TheFirstFailingCheckOfTheTabsOrderSpeaks)
{
    Context c = context();
    KaskoSnapshot k = kasko();
    k.number.clear();
    k.policyholder = false;
    EXPECT_EQ(checkKasko(k, c).text, QStringLiteral("Сохранение отменено! Введите номер полиса КАСКО!"));

    DagoSnapshot d = dago();
    d.number.clear();
    d.policyholder = false;
    EXPECT_EQ(checkDago(d, c).text, kNoPolicyholder);

    // DAGO asks for the receipt before the duplicate, VZR the other way round.
    c.duplicate = true;
    d = dago();
    d.receipt.number.clear();
    EXPECT_EQ(checkDago(d, c).text, kNoReceipt);
    VzrSnapshot v = vzr();
    v.receipt.number.clear();
    EXPECT_EQ(checkVzr(v, c).text, kDuplicate);
}

// The contract saved as new a moment ago: saving it again offers a new calculation instead;
// a change of it saves.
TEST(SaveChecks, ResaveGuardOffersANewCalculationForANewContractOnly)
{
    const struct {
        const char* what;
        bool prSave, prEdit;
        std::optional<QString> currentRowNum; // "#": the tab's own number
        bool guard;
    } cases[] = {
        {"just saved", true, false, QStringLiteral("#"), true},
        {"saved, then changed", true, true, QStringLiteral("#"), false},
        {"saved, another number typed", true, false, QStringLiteral("99999999"), false},
        {"not saved yet", false, false, QStringLiteral("#"), false},
        {"no current row", true, false, std::nullopt, false},
    };
    const struct {
        QString guardText;
        std::function<Verdict(Context&)> check;
        QString number;
    } tabs[] = {
        {QStringLiteral("Для создания нового договора КАСКО необходимо произвести новый расчет!"),
         [](Context& c) { return checkKasko(kasko(), c); }, kasko().number},
        {QStringLiteral("Для создания нового договора ДАГО необходимо произвести новый расчет!"),
         [](Context& c) { return checkDago(dago(), c); }, dago().number},
        {QStringLiteral("Для создания нового договора ВЗР необходимо произвести новый расчет!"),
         [](Context& c) { return checkVzr(vzr(), c); }, vzr().number},
        {QStringLiteral("Для создания нового договора НС необходимо произвести новый расчет!"),
         [](Context& c) { return checkNs(ns(), c); }, ns().number},
        {QStringLiteral("Для создания нового договора АВИА необходимо произвести новый расчет!"),
         [](Context& c) { return checkTravelAccident(travel(false), c); }, travel(false).number},
        {QStringLiteral("Для создания нового договора РЖД необходимо произвести новый расчет!"),
         [](Context& c) { return checkTravelAccident(travel(true), c); }, travel(true).number},
        {QStringLiteral("Для создания нового взноса необходимо нажать на кнопку \"Новый расчет\"!"),
         [](Context& c) { return checkVzn(vzn(), c); }, vzn().number},
    };
    for (const auto& t : tabs) {
        for (const auto& k : cases) {
            SCOPED_TRACE(t.guardText.toStdString() + " / " + k.what);
            Context c = context();
            c.prSave = k.prSave;
            c.prEdit = k.prEdit;
            if (k.currentRowNum)
                c.currentRowNum = *k.currentRowNum == QLatin1String("#") ? t.number : *k.currentRowNum;
            const Verdict v = t.check(c);
            EXPECT_EQ(v.outcome, k.guard ? Outcome::NewCalculation : Outcome::Write);
            EXPECT_EQ(v.text, k.guard ? t.guardText : QString());
        }
    }
}

TEST(SaveChecks, ReceiptNumbersAreCheckedSixtyFourBitIntegers)
{
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"210500", 210500},
        {"000000000210500", 210500},
        {"9223372036854775807", INT64_C(9223372036854775807)},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"-210500", std::nullopt},
        {" 210500", std::nullopt},
        {"2105O0", std::nullopt},
        {"٢١٠٥٠٠", std::nullopt}, // digits of another script
    };
    for (const auto& c : cases)
        EXPECT_EQ(receiptNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

} // namespace
