// The policies' rules: the shared checks in order, the version rule, the form of each branch,
// and the texts of the KASKO, DAGO, NS, AVIA and RJD policies for the branches of each rule.
#include "rules/printing/accident_policies.h"
#include "rules/printing/dago_policy.h"
#include "rules/printing/kasko_policy.h"
#include "rules/printing/policy_checks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace vlt::printing;
using vlt::text::Money;

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(PolicyChecks, RefusalsInTheirOrderPerTab)
{
    const struct { int tab; bool party; const char* number; bool row; const char* rowNumber; bool changing; const char* refusal; } cases[] = {
        {0, false, "", false, "", false, "Не заполнены поля на закладке Данные КАСКО!"},
        {0, true, "", true, "", false, "Введите номер полиса КАСКО!"},
        {2, false, "1", true, "1", false, "Не заполнены данные Страхователя!"},
        {2, true, "", true, "", false, "Введите номер полиса ДАГО!"},
        {3, true, "000", true, "000", false, "Введите номер полиса ВЗР!"},
        {4, true, "", true, "", false, "Введите номер полиса НС!"},
        {5, true, "", true, "", false, "Введите номер полиса АВИА!"},
        {6, true, "", true, "", false, "Введите номер полиса РЖД!"},
        {0, true, "00012345", true, "00012344", false, "Перед печатью необходимо сохранить договор в БД!"},
        {4, true, "77", false, "", false, "Перед печатью необходимо сохранить договор в БД!"},
        {5, true, "77", true, "77", true, "Перед печатью необходимо сохранить договор в БД!"},
        {6, true, "77", true, "77", false, ""},
        {1, false, "", false, "", false, ""}, // cargo and receipts: nothing to check or print
        {7, false, "", false, "", false, ""},
    };
    for (const auto& c : cases) {
        const PolicyTabState s{c.tab, c.party, u(c.number), c.row, u(c.rowNumber), c.changing};
        EXPECT_EQ(policyRefusal(s), u(c.refusal)) << c.tab << " " << c.number;
    }
    EXPECT_FALSE(tabHasPolicy(1));
    EXPECT_FALSE(tabHasPolicy(7));
    EXPECT_TRUE(tabHasPolicy(3));
}

TEST(PolicyChecks, VersionRuleComparesTheInstant)
{
    const QDateTime rnw(QDate(2026, 12, 20), QTime(12, 0, 0));
    EXPECT_TRUE(versionRefuses(rnw, rnw.addSecs(-1)));   // saved a second before the update
    EXPECT_FALSE(versionRefuses(rnw, rnw));              // at the same instant
    EXPECT_FALSE(versionRefuses(rnw, rnw.addSecs(1)));
    EXPECT_FALSE(versionRefuses(QDateTime(), rnw.addDays(-100))); // no DateRnw never refuses
    EXPECT_TRUE(versionRefusalMessage().contains(u("нажмите на кнопку \"Изменить\"")));
}

TEST(PolicyChecks, KaskoFormOfBranchAndSubdivision)
{
    const struct { const char* mfil; int filial; KaskoPolicyForm form; } cases[] = {
        {"Spb", 1, KaskoPolicyForm::FSpbKP}, {"Spb", 7, KaskoPolicyForm::FSpbKP},
        {"Sam", 19, KaskoPolicyForm::FSpbKP}, {"Msk", 3, KaskoPolicyForm::FSpbKP},
        {"Ekb", 20, KaskoPolicyForm::FSpbKP}, {"Sam", 5, KaskoPolicyForm::NotYet},
        {"Msk", 4, KaskoPolicyForm::FRznKP}, {"Ekb", 2, KaskoPolicyForm::FRznKP},
        {"NN", 8, KaskoPolicyForm::FRznKP},  {"Ufa", 9, KaskoPolicyForm::FRznKP},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kaskoPolicyForm(u(c.mfil), c.filial), c.form) << c.mfil << " " << c.filial;
}

KaskoPolicyInput kasko()
{
    KaskoPolicyInput in;
    in.number = u("00012345");
    in.issued = QDate(2026, 12, 29);
    in.holder.fio = u("Иванов Иван Иванович");
    in.beneficiary.fio = u("Петрова Мария Сергеевна");
    in.beneficiary.kind = 1;
    in.beneficiary.inn = u("7800000001");
    in.bankWording = u("ПАО \"Банк Образец\"");
    in.first = Money::fromDouble(1000);
    in.second = Money::fromDouble(2000.5);
    in.third = Money::fromDouble(3000);
    in.fourth = Money::fromDouble(4000);
    in.secondDue = QDate(2027, 3, 29);
    in.thirdDue = QDate(2027, 6, 29);
    in.fourthDue = QDate(2027, 9, 29);
    return in;
}

TEST(KaskoPolicy, BankKeysZeroAndThirtyPrintTheBeneficiaryOfTheContract)
{
    for (int key : {0, 30, 32}) {
        KaskoPolicyInput in = kasko();
        in.bank = key;
        const FormFill f = kaskoPolicy(in);
        const bool bank = key == 32;
        EXPECT_EQ(f.text(u("Ben")), bank ? u("ПАО \"Банк Образец\"") : u("Петрова Мария Сергеевна")) << key;
        EXPECT_EQ(f.text(u("BenDoc")), bank ? QString() : u("7800000001")) << key;
        for (const char* cell : {"BenDoc", "BenIssued", "BenAddress", "BenAdrMatch", "BenDocCap", "BenAddressCap"})
            EXPECT_EQ(f.shown(u(cell)), !bank) << key << cell;
        const BeneficiaryHeights h = beneficiaryHeights(bank);
        EXPECT_NEAR(h.heading, (bank ? 60 : 18) * 25.4 / 96, 1e-9);
        EXPECT_NEAR(h.name, (bank ? 58 : 16) * 25.4 / 96, 1e-9);
    }
}

TEST(KaskoPolicy, InstalmentsOneTwoAndFour)
{
    const struct { int key; bool third; const char* order; const char* cells[6]; } cases[] = {
        {0, true, "единовременно", {"----------", "----------", "----------", "----------", "----------", "----------"}},
        {1, false, "в рассрочку", {"2 000,50", "29.03.2027", "----------", "----------", "----------", "----------"}},
        {2, true, "в рассрочку", {"2 000,50", "29.03.2027", "3 000,00", "29.06.2027", "4 000,00", "29.09.2027"}},
    };
    const char* const names[] = {"Inst2", "Due2", "Inst3", "Due3", "Inst4", "Due4"};
    for (const auto& c : cases) {
        KaskoPolicyInput in = kasko();
        in.instalments = c.key;
        in.thirdGiven = c.third;
        const FormFill f = kaskoPolicy(in);
        EXPECT_EQ(f.text(u("PayOrder")), u(c.order));
        EXPECT_EQ(f.text(u("Inst1")), u("1 000,00"));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f.text(u(names[i])), u(c.cells[i])) << c.key << names[i];
    }
}

TEST(KaskoPolicy, FirstDriverRowThreeCases)
{
    const struct { const char* fio; const char* from; const char* licence; std::array<const char*, 4> line; } cases[] = {
        {"", "01.06.2005", "78АА 1", {"-------------------------", "----------", "---", "----------"}},
        {"Иванов И.И.", "01.06.2005", "78АА 1", {"Страхователь, имеющий в/у на 01.06.2005", "78АА 1", "3", "15.04.1980"}},
        {"Иванов И.И.", "01.06.2005", "",
         {"Страхователь к управлению не допущен, в/у на дату 01.06.2005 не имеет", "----------", "---", "15.04.1980"}},
        {"Иванов И.И.", "", "78АА 1",
         {"Страхователь к управлению не допущен, в/у на дату  не имеет", "----------", "---", "15.04.1980"}},
    };
    for (const auto& c : cases) {
        const PolicyDriver d{u(c.fio), u(c.from), u(c.licence), u("15.04.1980"), u("3")};
        const std::array<QString, 4> line = firstDriverLine(d);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(line[size_t(i)], u(c.line[size_t(i)])) << c.fio << "/" << c.licence << " cell " << i;
    }
    // Later rows: the name with the experience, or dashes.
    KaskoPolicyInput in = kasko();
    in.drivers[1] = {u("Иванова А.П."), u("10.10.2010"), u("78ВВ 2"), u("20.05.1985"), QString()};
    const FormFill f = kaskoPolicy(in);
    EXPECT_EQ(f.text(u("Driver2")), u("Иванова А.П. (стаж с 10.10.2010)"));
    EXPECT_EQ(f.text(u("Kbm2")), u("---"));
    EXPECT_EQ(f.text(u("Driver3")), QString(51, QLatin1Char('-')));
}

TEST(KaskoPolicy, MarksOptionsAndSigners)
{
    KaskoPolicyInput in = kasko();
    in.sign = 2; // "изменение условий"
    in.variant = 4;
    in.inspection = 3;
    in.antiTheftFits = 1;
    in.filial = 1;
    FormFill f = kaskoPolicy(in);
    EXPECT_EQ(f.text(u("SignFirst")), u("-"));
    EXPECT_EQ(f.text(u("SignProl")), u("X"));
    EXPECT_EQ(f.text(u("VarStandard")), u("X"));
    EXPECT_EQ(f.text(u("VarElite")), u("-"));
    EXPECT_EQ(f.text(u("Inspection")), u("не требуется: безубыточный переход из другой СК"));
    EXPECT_EQ(f.text(u("AntiTheftMark")), u("Х")); // Cyrillic
    EXPECT_EQ(f.text(u("AntiTheft")), QString(51, QLatin1Char('-')));
    EXPECT_FALSE(f.shown(u("SignAck"))); // subdivision 1 signs nothing on FSpbKP
    in.variant = 3;
    in.filial = 3;
    f = kaskoPolicy(in);
    EXPECT_EQ(f.text(u("VarElite")), u("X"));
    EXPECT_TRUE(f.shown(u("SignAck")));
    in.spb = false;
    in.printSigners = false;
    EXPECT_FALSE(kaskoPolicy(in).shown(u("SignInsurer"))); // FRznKP: by PR2
    in.changeableSum = true;
    in.vehicleValue = Money::fromDouble(1250000);
    EXPECT_EQ(kaskoPolicy(in).text(u("VehicleSum")), u("1 250 000,00")); // the agreement is FSpbKP's
    in.spb = true;
    EXPECT_EQ(kaskoPolicy(in).text(u("VehicleSum")), u("Согласно дополнительному соглашению от 29.12.2026"));
}

TEST(KaskoPolicy, DeductibleTextByPrecedence)
{
    KaskoPolicyInput in = kasko();
    EXPECT_EQ(kaskoPolicy(in).text(u("Deductible")), QString(51, QLatin1Char('-')));
    in.optionalDeductible = true;
    in.optionalDeductibleText = u("15000");
    EXPECT_EQ(kaskoPolicy(in).text(u("Deductible")), u(" 15000"));
    in.deductibleText = u("15000");
    EXPECT_EQ(kaskoPolicy(in).text(u("Deductible")), u(" Согласно разделу \"Особые условия\""));
    in.halfPrice = true;
    EXPECT_EQ(kaskoPolicy(in).text(u("Deductible")), u(" Согласно Дополнительному Соглашению"));
}

TEST(DagoPolicy, TimeCells)
{
    const struct { const char* time; std::array<const char*, 4> cells; } cases[] = {
        {"05:30", {"0", "5", "3", "0"}}, {"23:59", {"2", "3", "5", "9"}}, {" 5:30", {"0", "5", "3", "0"}},
        {"10:00", {"1", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        const std::array<QString, 4> cells = timeCells(u(c.time));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(cells[size_t(i)], u(c.cells[size_t(i)])) << c.time << " " << i;
    }
    EXPECT_THROW(timeCells(u("  :30")), std::invalid_argument);
}

DagoPolicyInput dago()
{
    DagoPolicyInput in;
    in.startTime = u("05:30");
    in.from = QDate(2019, 3, 5);
    in.issued = QDate(2019, 3, 4);
    in.osagoNumber = u("12345678");
    in.kind = 1;
    in.inn = u("7800000001");
    in.documentName = u("Паспорт");
    in.series = u("4010");
    in.number = u("123456");
    in.flat = u("кв. 15");
    in.homePhone = u("123-45-67");
    in.premium = u("4500,00");
    in.premiumAmount = Money::fromDouble(4500);
    in.sumInsured = u("500000");
    return in;
}

TEST(DagoPolicy, CellsOfDatesAndOsagoNumber)
{
    const FormFill f = dagoPolicy(dago());
    EXPECT_EQ(f.text(u("FromD1")), u("0"));
    EXPECT_EQ(f.text(u("FromD2")), u("5"));
    EXPECT_EQ(f.text(u("FromY1")), u("1"));
    EXPECT_EQ(f.text(u("FromY2")), u("9"));
    EXPECT_EQ(f.text(u("OsNum8")), u("8"));
    EXPECT_EQ(f.text(u("OsNum9")), QString()); // an eight-character number leaves two cells empty
    EXPECT_EQ(f.text(u("OsNum10")), QString());
    EXPECT_EQ(f.text(u("IssueD")), u("04"));
    EXPECT_EQ(f.text(u("IssueY")), u("19"));
}

TEST(DagoPolicy, DocumentAndSumByBranch)
{
    DagoPolicyInput in = dago();
    FormFill f = dagoPolicy(in);
    EXPECT_TRUE(f.text(u("DocAddress")).startsWith(u("ИНН 7800000001, Адрес: ")));
    EXPECT_TRUE(f.text(u("DocAddress")).endsWith(u("кв. 15, 123-45-67, ")));
    EXPECT_EQ(f.text(u("SumText")), u("500 000-00 (Пятьсот тысяч) рублей"));
    EXPECT_EQ(f.text(u("Premium")), u("4500,00 (Четыре тысячи  пятьсот   рублей  00 коп.)"));
    // The text follows the chosen value, whatever the list starts with.
    for (const auto& [value, text] : {std::pair{"600000", "600 000-00 (Шестьсот тысяч) рублей"},
                                      std::pair{"1000000", "1 000 000-00 (Один миллион) рублей"}, std::pair{"450000", ""}}) {
        in.sumInsured = u(value);
        EXPECT_EQ(dagoPolicy(in).text(u("SumText")), u(text)) << value;
    }
    in.ekb = true;
    in.sumInsured = u("700000");
    in.experience = 0;
    f = dagoPolicy(in);
    EXPECT_EQ(f.text(u("Doc")), u("Паспорт серия 4010 № 123456")); // the document even for a firm
    EXPECT_EQ(f.text(u("Grid21")), u("V"));
    EXPECT_EQ(f.text(u("Grid22")), QString());
    EXPECT_EQ(f.text(u("Grid23")), u("V"));
    EXPECT_EQ(f.text(u("Grid11")), QString());
}

TEST(NsPolicy, PaidAtOnceOrInHalves)
{
    NsPolicyInput in;
    in.premium = Money::fromDouble(1500.5);
    in.premiumText = u("1500,50");
    in.firstHalf = in.secondHalf = Money::fromDouble(750.25);
    in.secondDue = QDate(2027, 3, 9);
    FormFill f = nsPolicy(in);
    EXPECT_EQ(f.text(u("PayOnce")), u("V"));
    EXPECT_EQ(f.text(u("PayHalves")), u("-"));
    EXPECT_EQ(f.text(u("Inst1")), u("1 500,50"));
    EXPECT_EQ(f.text(u("Inst2")), u("--------"));
    EXPECT_EQ(f.text(u("Due2D")), u("--"));
    EXPECT_EQ(f.text(u("Sum1")), u("--------"));
    EXPECT_EQ(f.text(u("PremiumWords")), u("1500,50 (Одна тысяча  пятьсот   рублей  50 коп.)"));
    in.payment = 1;
    f = nsPolicy(in);
    EXPECT_EQ(f.text(u("PayOnce")), u("-"));
    EXPECT_EQ(f.text(u("PayHalves")), u("V"));
    EXPECT_EQ(f.text(u("Inst1")), u("750,25"));
    EXPECT_EQ(f.text(u("Inst2")), u("750,25"));
    EXPECT_EQ(f.text(u("Due2D")), u("09"));
    EXPECT_EQ(f.text(u("Due2M")), u("03"));
    EXPECT_EQ(f.text(u("Due2Y")), u("27"));
}

TEST(TravelPolicy, TransportTextsFollowTheTab)
{
    TravelPolicyInput in;
    in.death = u("500000");
    in.premium = Money::fromDouble(1250);
    in.issued = QDate(2026, 1, 2);
    FormFill f = travelPolicy(in);
    EXPECT_EQ(f.text(u("TripCaption")), u("№ рейса самолета:"));
    EXPECT_TRUE(f.shown(u("AirText")));
    EXPECT_FALSE(f.shown(u("RailText")));
    EXPECT_EQ(f.text(u("Death")), u("500000 рублей")); // as typed
    EXPECT_EQ(f.text(u("Premium")), u("1 250,00 руб.")); // grouped
    EXPECT_EQ(f.text(u("DateY")), u("2026"));
    in.rail = true;
    f = travelPolicy(in);
    EXPECT_EQ(f.text(u("TripCaption")), u("№ поезда:"));
    EXPECT_FALSE(f.shown(u("AirText")));
    EXPECT_TRUE(f.shown(u("RailText")));
}

} // namespace
