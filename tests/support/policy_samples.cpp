#include "support/policy_samples.h"

namespace vlttest {

using namespace vlt::printing;
using vlt::text::Money;

namespace {

PolicyPerson person(const char* fio)
{
    PolicyPerson p;
    p.fio = QString::fromUtf8(fio);
    p.series = QStringLiteral("4010");
    p.number = QStringLiteral("123456");
    p.issuedBy = QStringLiteral("ТП № 12 отдела УФМС по Санкт-Петербургу в Приморском р-не");
    p.issuedOn = QStringLiteral("12.03.2010");
    p.index = QStringLiteral("197000");
    p.town = QStringLiteral("г. Санкт-Петербург");
    p.street = QStringLiteral("ул. Пробная");
    p.house = QStringLiteral("д. 4");
    p.block = QStringLiteral("к. 2");
    p.flat = QStringLiteral("кв. 15");
    p.phone = QStringLiteral("+7 921 000-00-00");
    p.addressMatches = true;
    return p;
}

} // namespace

KaskoPolicyInput kaskoPolicySample(bool spb)
{
    KaskoPolicyInput in;
    in.spb = spb;
    in.filial = spb ? 3 : 4;
    in.printSigners = true;
    in.number = QStringLiteral("00012345");
    in.series = QStringLiteral("01/Т");
    in.version = QStringLiteral("2.08.384");
    in.created = QDateTime(QDate(2026, 12, 29), QTime(10, 15, 0));
    in.today = QDate(2026, 12, 29);
    in.issueTime = QStringLiteral("10:15");
    in.issued = QDate(2026, 12, 29);
    in.from = QDate(2026, 12, 30);
    in.to = QDate(2027, 12, 29);
    in.holder = person("Иванов Иван Иванович");
    in.beneficiary = person("Петрова Мария Сергеевна");
    in.bankWording = QStringLiteral("ПАО \"Банк Образец\" в части задолженности Страхователя по кредитному договору, в "
                                    "остальной части - Страхователь");
    in.bankCondition = QStringLiteral("Выплата по риску \"Угон\" - Выгодоприобретателю");
    in.vehicle = QStringLiteral("Ладога 2110");
    in.plate = QStringLiteral("а123вс78");
    in.year = QStringLiteral("2024");
    in.vin = QStringLiteral("XTA21100000000001");
    in.ptsSeries = QStringLiteral("78ОО");
    in.ptsNumber = QStringLiteral("123456");
    in.certSeries = QStringLiteral("7801");
    in.certNumber = QStringLiteral("654321");
    in.equipment = true;
    in.equipmentText = QStringLiteral("Магнитола, парктроник");
    in.equipmentSum = Money::fromDouble(50000);
    in.equipmentTariff = QStringLiteral("3,5");
    in.equipmentPremium = Money::fromDouble(1750);
    in.drivers[0] = {QStringLiteral("Иванов Иван Иванович"), QStringLiteral("01.06.2005"), QStringLiteral("78АА 123456"),
                     QStringLiteral("15.04.1980"), QStringLiteral("3")};
    in.drivers[1] = {QStringLiteral("Иванова Анна Петровна"), QStringLiteral("10.10.2010"), QStringLiteral("78ВВ 654321"),
                     QStringLiteral("20.05.1985"), QString()};
    in.drivers[2] = {QStringLiteral("Иванов Петр Иванович"), QStringLiteral("01.09.2020"), QStringLiteral("78СС 111222"),
                     QStringLiteral("01.01.2001"), QStringLiteral("5")};
    in.risk = 0;
    in.vehicleValue = Money::fromDouble(1250000);
    in.tariff = QStringLiteral("4,75");
    in.vehiclePremium = Money::fromDouble(59375);
    in.accident = true;
    in.accidentLimit = QStringLiteral("100000");
    in.accidentTariff = QStringLiteral("0,5");
    in.accidentPremium = Money::fromDouble(500);
    in.total = Money::fromDouble(61625);
    in.instalments = 2;
    in.first = Money::fromDouble(15406.25);
    in.second = in.third = in.fourth = in.first;
    in.thirdGiven = true;
    in.secondDue = QDate(2027, 3, 29);
    in.thirdDue = QDate(2027, 6, 29);
    in.fourthDue = QDate(2027, 9, 29);
    in.variant = 1;
    in.aggregate = 1;
    in.keys = QStringLiteral("2");
    in.antiTheft = QStringLiteral("Сигнализация с обратной связью, GPS-маяк");
    in.conditions = {QStringLiteral("1. Франшиза по риску \"Ущерб\" - 15 000 рублей по каждому страховому случаю."),
                     QStringLiteral("2. Ремонт на СТОА по направлению Страховщика.")};
    in.moreConditions = {QString(), QStringLiteral("3. Хранение ТС на охраняемой стоянке в ночное время.")};
    in.purpose = QStringLiteral("личная");
    in.inspection = 0;
    in.representative = QStringLiteral("Сидоров С.С.");
    in.insurer = QStringLiteral("АО \"Велтара\"");
    return in;
}

ReferralInput referralSample()
{
    return {QStringLiteral("Иванов Иван Иванович"), QStringLiteral("Ладога 2110"), QStringLiteral("XTA21100000000001"),
            QStringLiteral("а123вс78"), QStringLiteral("01/Т № 00012345"), QStringLiteral("Сидоров С.С."),
            QStringLiteral("29.12.2026"), QStringLiteral("Диспетчер осмотров: +7 812 000-00-00, osmotr@veltara.example")};
}

DagoPolicyInput dagoPolicySample(bool ekb)
{
    DagoPolicyInput in;
    in.ekb = ekb;
    in.startTime = QStringLiteral("05:30");
    in.from = QDate(2026, 12, 30);
    in.to = QDate(2027, 12, 29);
    in.issued = QDate(2026, 12, 29);
    in.osagoSeries = QStringLiteral("ХХХ");
    in.osagoNumber = QStringLiteral("0123456789");
    in.osagoInsurer = QStringLiteral("АО \"Велтара\"");
    in.osagoDate = QDate(2026, 12, 20);
    in.osagoFrom = QDate(2026, 12, 21);
    in.osagoTo = QDate(2027, 12, 20);
    in.fio = QStringLiteral("Иванов Иван Иванович");
    in.vehicle = QStringLiteral("Ладога 2110");
    in.vin = QStringLiteral("XTA21100000000001");
    in.plate = QStringLiteral("а123вс66");
    in.representative = QStringLiteral("Сидоров С.С.");
    in.documentName = QStringLiteral("Паспорт гражданина РФ");
    in.series = QStringLiteral("6510");
    in.number = QStringLiteral("123456");
    in.issuedBy = QStringLiteral("ОУФМС по Свердловской обл.");
    in.issuedOn = QStringLiteral("12.03.2010");
    in.index = QStringLiteral("620000");
    in.region = QStringLiteral("Свердловская обл.");
    in.town = QStringLiteral("г. Екатеринбург");
    in.street = QStringLiteral("ул. Пробная");
    in.house = QStringLiteral("д. 4");
    in.flat = QStringLiteral("кв. 15");
    in.homePhone = QStringLiteral("343-000-00-00");
    in.mobile = QStringLiteral("+7 912 000-00-00");
    in.sumInsured = QStringLiteral("700000");
    in.experience = 1;
    in.premium = QStringLiteral("4500,00");
    in.premiumAmount = Money::fromDouble(4500);
    return in;
}

NsPolicyInput nsPolicySample(bool halves)
{
    NsPolicyInput in;
    in.subdivision = QStringLiteral("Филиал в г. Самара");
    in.subdivisionAddress = QStringLiteral("443000, г. Самара, ул. Пробная, д. 1");
    in.issued = QDate(2026, 12, 29);
    in.from = QDate(2026, 12, 30);
    in.to = QDate(2027, 12, 29);
    in.holder = QStringLiteral("Иванов Иван Иванович");
    in.holderAddress = {QStringLiteral("г. Самара"), QStringLiteral("ул. Пробная"), QStringLiteral("д. 4"), QString(),
                        QStringLiteral("кв. 15"), QStringLiteral("+7 927 000-00-00")};
    in.insured = QStringLiteral("Иванова Анна Ивановна");
    in.insuredAddress = QStringLiteral("г. Самара, ул. Пробная, д. 4, кв. 15");
    in.insuredPhone = QStringLiteral("+7 927 111-11-11");
    in.second = QStringLiteral("Иванов Петр Иванович");
    in.secondAddress = in.holderAddress;
    in.sumInsured = Money::fromDouble(300000);
    in.premium = Money::fromDouble(1500.5);
    in.premiumText = QStringLiteral("1500,50");
    in.receipt = QStringLiteral("0004567");
    in.payment = halves ? 1 : 0;
    in.firstHalf = in.secondHalf = Money::fromDouble(750.25);
    in.secondDue = QDate(2027, 3, 29);
    in.special = {QStringLiteral("Страхование действует 24 часа в сутки."), QStringLiteral("Спортивные риски не застрахованы.")};
    return in;
}

TravelPolicyInput travelPolicySample(bool rail)
{
    TravelPolicyInput in;
    in.rail = rail;
    in.address = QStringLiteral("101000, г. Москва, ул. Пробная, д. 4");
    in.phone = QStringLiteral("+7 495 000-00-00");
    in.issued = QDate(2026, 12, 29);
    in.departure = QDate(2027, 1, 5);
    in.series = rail ? QStringLiteral("РЖ") : QStringLiteral("АВ");
    in.number = QStringLiteral("0001234");
    in.holder = QStringLiteral("Иванов Иван Иванович");
    in.insured = QStringLiteral("Иванова Анна Ивановна");
    in.birth = QStringLiteral("20.05.1985");
    in.passportSeries = QStringLiteral("4510");
    in.passportNumber = QStringLiteral("654321");
    in.trip = rail ? QStringLiteral("020У") : QStringLiteral("SU 1234");
    in.departureTime = QStringLiteral("07:45");
    in.ticket = QStringLiteral("5551234567890");
    in.death = QStringLiteral("500000");
    in.disability = QStringLiteral("500000");
    in.injury = QStringLiteral("250000");
    in.premium = Money::fromDouble(1250);
    in.insurer = QStringLiteral("АО \"Велтара\"");
    in.webSite = QStringLiteral("https://www.veltara.example/");
    return in;
}

} // namespace vlttest
