// The KASKO report forms' rules: the offer's variant rows with their floors and the added
// tariff, the deductible cells and alternatives by branch; the calculation sheet's notes and
// programme rows by branch; the application's layout, beneficiary, owner and drivers.
#include "rules/printing/kasko_application.h"
#include "rules/printing/kasko_offer.h"
#include "rules/printing/kasko_sheet.h"

#include <gtest/gtest.h>

using namespace vlt::printing;

namespace {

// Every factor 1, all variants' Kh 1, a sum of 1 000 000.
OfferInput plainOffer(const char* branch, double baseTariff)
{
    OfferInput in;
    in.branch = QString::fromUtf8(branch);
    in.baseTariff = baseTariff;
    in.sum = 1000000;
    in.kh = {{0, 1}, {1, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
    in.chosenVariant = 2;
    return in;
}

TEST(KaskoOffer, VariantRowsRaiseTheirTariffToTheFloorThenAddKa)
{
    struct Case {
        double base;
        OfferBlock block;
        const char* tariff;
        const char* premium;
    } cases[] = {
        {2.49, Elita, "2,8", "28 000,00"},       // 2,49 below 2,5
        {2.49, ElitaProfi, "2,79", "27 900,00"}, // 2,49 above 1,9
        {1.85, ElitaProfi, "2,2", "22 000,00"},  // 1,85 below 1,9
        {1.85, Standart, "2,2", "22 000,00"},
        {1.85, StandartPlus, "2,8", "28 000,00"},
        {1.85, Econom, "2,2", "22 000,00"},
        {3.456, ElitaPlus, "3,76", "37 600,00"}, // 3,456 rounds to 3,46
    };
    for (const Case& c : cases) {
        OfferInput in = plainOffer("Spb", c.base);
        in.noDeductibleTotal = true;
        in.factors.insert(QStringLiteral("Edit69"), 0.3);
        const OfferCell& cell = commercialOffer(in).blocks[c.block];
        EXPECT_EQ(cell.tariff, QString::fromUtf8(c.tariff)) << c.base << " block " << c.block;
        EXPECT_EQ(cell.premium, QString::fromUtf8(c.premium)) << c.base << " block " << c.block;
    }
}

TEST(KaskoOffer, KaIsDroppedFromKeyFourOnAndWithoutTheBox)
{
    OfferInput in = plainOffer("Spb", 4);
    in.noDeductibleTotal = true;
    in.factors.insert(QStringLiteral("Edit69"), 0.5);
    in.accidentPremium = 500;
    EXPECT_EQ(commercialOffer(in).blocks[Elita].tariff, QStringLiteral("4,5"));
    EXPECT_EQ(commercialOffer(in).blocks[Elita].premium, QStringLiteral("45 500,00"));
    for (int key : {4, 5, 6}) {
        in.chosenVariant = key;
        for (OfferBlock b : {Elita, ElitaPlus, Standart, Econom})
            EXPECT_EQ(commercialOffer(in).blocks[b].tariff, QStringLiteral("4")) << key;
    }
    in.chosenVariant = 1;
    in.noDeductibleTotal = false;
    EXPECT_EQ(commercialOffer(in).blocks[Standart].tariff, QStringLiteral("4"));
}

TEST(KaskoOffer, RepairFactorCountsInTheProductAndAgainPerVariant)
{
    // Outside St Petersburg Кр is the variant factor as well: 4 × 0,9 × 0,9.
    OfferInput msk = plainOffer("Msk", 4);
    msk.factors.insert(QStringLiteral("Edit16"), 0.9);
    EXPECT_EQ(commercialOffer(msk).blocks[Elita].tariff, QStringLiteral("3,24"));
    // St Petersburg with the repair box: 0,85 on top of Кр for ЭЛИТА and СТАНДАРТ, not ЭКОНОМ.
    OfferInput spb = plainOffer("Spb", 4);
    spb.factors.insert(QStringLiteral("Edit16"), 0.9);
    spb.repairOutsideDealer = true;
    const OfferTexts t = commercialOffer(spb);
    EXPECT_EQ(t.blocks[Elita].tariff, QStringLiteral("3,06"));
    EXPECT_EQ(t.blocks[Standart].tariff, QStringLiteral("3,06"));
    EXPECT_EQ(t.blocks[Econom].tariff, QStringLiteral("3,6"));
}

TEST(KaskoOffer, EconomDeductibleInStPetersburg)
{
    OfferInput in = plainOffer("Spb", 4);
    in.mandatoryDeductible = QStringLiteral("15000,00");
    EXPECT_EQ(commercialOffer(in).blocks[Econom].deductible, QStringLiteral("30 000,00"));
    EXPECT_EQ(commercialOffer(in).blocks[Elita].deductible, QStringLiteral("15 000,00"));
    in.ageCondition = kMandatoryDeductible;
    EXPECT_EQ(commercialOffer(in).blocks[Econom].deductible, QStringLiteral("45 000,00"));
    in.ageCondition.clear();
    in.experienceCondition = kMandatoryDeductible;
    EXPECT_EQ(commercialOffer(in).blocks[Econom].deductible, QStringLiteral("45 000,00"));
    in.chosenVariant = 0;
    EXPECT_EQ(commercialOffer(in).blocks[Econom].deductible, QStringLiteral("15 000,00"));
    // The half-price programme drops the mandatory deductible everywhere.
    in.chosenVariant = 2;
    in.halfPrice = true;
    EXPECT_EQ(commercialOffer(in).blocks[Elita].deductible, QStringLiteral("0,00"));
    OfferInput ekb = plainOffer("Ekb", 4);
    ekb.mandatoryDeductible = QStringLiteral("15000,00");
    EXPECT_EQ(commercialOffer(ekb).blocks[Econom].deductible, QStringLiteral("15 000,00"));
}

TEST(KaskoOffer, AlternativesByBranch)
{
    const QList<DeductibleRow> rows{{0.9, 0.01, 20000}, {0.8, 0.02, 40000}};
    auto listed = [&rows](const char* branch) {
        OfferInput in = plainOffer(branch, 4);
        in.spbRows1 = in.spbRows3 = in.bandRows = rows;
        const OfferTexts t = commercialOffer(in);
        QList<OfferBlock> with;
        for (int b = 0; b < OfferBlocks; ++b)
            if (!t.blocks[b].premiumLines.isEmpty())
                with << OfferBlock(b);
        return with;
    };
    EXPECT_EQ(listed("Msk"), (QList<OfferBlock>{Elita, Standart}));
    EXPECT_EQ(listed("Sam"), (QList<OfferBlock>{Elita, Standart}));
    EXPECT_EQ(listed("Ekb"), (QList<OfferBlock>{Elita, ElitaPlus, Standart, StandartPlus}));
    EXPECT_EQ(listed("NN"), (QList<OfferBlock>{Elita, ElitaPlus, ElitaProfi, Standart, StandartPlus}));
    EXPECT_EQ(listed("Spb"), (QList<OfferBlock>{Elita, ElitaPlus, ElitaProfi, ElitaProfiPlus, Standart, StandartPlus}));

    // St Petersburg lines: the per cent and the deductible over the mandatory one; the tariff
    // raised to 1,9.
    OfferInput spb = plainOffer("Spb", 2);
    spb.mandatoryDeductible = QStringLiteral("5000");
    spb.spbRows3 = rows;
    const OfferCell& elita = commercialOffer(spb).blocks[Elita];
    EXPECT_EQ(elita.deductibleLines, (QStringList{QStringLiteral("(1%)     15 000,00"), QStringLiteral("(2%)     25 000,00")}));
    EXPECT_EQ(elita.premiumLines, (QStringList{QStringLiteral("19 000,00"), QStringLiteral("19 000,00")}));
}

TEST(KaskoOffer, AlternativeBelowTheMinimumPremiumPrintsKhTimesM)
{
    OfferInput in = plainOffer("Msk", 2);
    in.sum = 100000;
    in.kh = {{1, 1.2}};
    in.mspo = 10000;
    in.mspi = 20000;
    in.accidentPremium = 500;
    in.bandRows = {{0.5, 0, 10000}, {1, 0, 0}};
    OfferTexts t = commercialOffer(in);
    // СТАНДАРТ: round2(2 × 1,2 × 0,5) = 1,2 % of 100 000 = 1 200, below 1,2 × 10 000.
    EXPECT_EQ(t.blocks[Standart].premiumLines, (QStringList{QStringLiteral("12 500,00"), QStringLiteral("12 500,00")}));
    EXPECT_EQ(t.blocks[Standart].deductibleLines, (QStringList{QStringLiteral("10 000,00"), QStringLiteral("0,00")}));
    EXPECT_EQ(t.blocks[Elita].premiumLines.first(), QStringLiteral("10 500,00"));
    in.domestic = false;
    t = commercialOffer(in);
    EXPECT_EQ(t.blocks[Elita].premiumLines.first(), QStringLiteral("20 500,00"));
    // The variant rows themselves know no minimum.
    EXPECT_EQ(t.blocks[Standart].premium, QStringLiteral("2 900,00"));
}

TEST(KaskoOffer, ValueBandSevenTakesTheRowsOfSix)
{
    EXPECT_EQ(deductibleBand(7), 6);
    EXPECT_EQ(deductibleBand(6), 6);
    EXPECT_EQ(deductibleBand(0), 0);
    EXPECT_EQ(deductibleBand(3), 3);
}

TEST(KaskoOffer, HalfPriceSummaryAndAntiTheft)
{
    OfferInput in = plainOffer("Spb", 4);
    in.kff = 0.5;
    in.experienceK = 1.1;
    in.ageK = 1;
    in.accidentPremium = 500;
    // round2(0,5 × 1,1 × 4) = 2,2: 1 000 000 × 2,2 / 200.
    EXPECT_EQ(commercialOffer(in).blocks[HalfPrice].deductible, QStringLiteral("11 000,00"));
    EXPECT_EQ(commercialOffer(in).blocks[HalfPrice].premium, QStringLiteral("11 500,00"));
    in.halfPrice = true;
    in.finalTariff = QStringLiteral("2,5");
    EXPECT_EQ(commercialOffer(in).blocks[HalfPrice].deductible, QStringLiteral("25 000,00"));

    in.chosenVariantText = QStringLiteral("ЭЛИТА");
    in.premiumShown = QStringLiteral("25 500,00 руб.");
    in.optionalDeductible = QStringLiteral("10000,00");
    in.mandatoryDeductible = QStringLiteral("5000,00");
    EXPECT_EQ(commercialOffer(in).summary,
              (QStringList{QStringLiteral("Расчет произведен по варианту страхования ЭЛИТА"),
                           QStringLiteral("Итоговый тариф - 2,5%   Страховая премия - 25 500,00 руб."),
                           QStringLiteral("Франшиза - 15 000,00 руб.")}));
    in.optionalDeductible.clear();
    in.mandatoryDeductible.clear();
    EXPECT_EQ(commercialOffer(in).summary.size(), 2);

    for (int i = 1; i <= 27; ++i)
        in.antiTheft << QString::number(i);
    const OfferTexts t = commercialOffer(in);
    EXPECT_EQ(t.antiTheft1.size(), 25);
    EXPECT_EQ(t.antiTheft2, (QStringList{QStringLiteral("26"), QStringLiteral("27")}));
}

TEST(KaskoOffer, RefusalsInOrder)
{
    EXPECT_EQ(offerRefusal(true, kLastYearTariff), kOfferRefusalCredit);
    EXPECT_EQ(offerRefusal(false, kLastYearTariff), kOfferRefusalLastYear);
    EXPECT_EQ(offerRefusal(false, QStringLiteral("по текущим тарифам")), QString());
}

SheetInput sheet(const char* branch, bool extra)
{
    SheetInput in;
    in.branch = QString::fromUtf8(branch);
    in.extraServices = extra;
    in.sum = QStringLiteral("600000");
    in.tariff = QStringLiteral("4,25");
    in.premium = QStringLiteral("25500,00");
    in.total = QStringLiteral("26000,00");
    in.methodTariff = in.baseTariff = QStringLiteral("5,32");
    return in;
}

TEST(KaskoSheet, DiscountNoteOnlyBelowTheCap)
{
    SheetInput in = sheet("Spb", false);
    for (double k : {0.55, 0.0, 0.6})
        EXPECT_EQ((in.kItog = k, calculationSheet(in).noteDiscount), QString()) << k;
    in.kItog = 0.5;
    EXPECT_EQ(calculationSheet(in).noteDiscount,
              QStringLiteral("Установлена максимальная скидка - 45%. Расчетная база (произведение поправочных коэффициентов) - 0,5"));
    EXPECT_EQ(calculationSheet(in).noteTariff, QString());
    in.methodTariff = QStringLiteral("5,5");
    EXPECT_EQ(calculationSheet(in).noteTariff, QStringLiteral("Базовый тариф введен вручную! Тариф по методике - 5,5%"));
    in.prolongation = true;
    in.previousSeries = QStringLiteral("КСП");
    in.previousNumber = QStringLiteral("12");
    in.previousDate = QDate(2025, 12, 1);
    EXPECT_EQ(calculationSheet(in).noteProlongation, QStringLiteral("Предыдущий полис серии КСП № 12 от 01.12.2025"));
}

TEST(KaskoSheet, ProgrammeRowsByBranchAndExtraServices)
{
    struct Case {
        const char* branch;
        bool extra;
        bool a, b, c, tow, storage;
        const char* towText;
    } cases[] = {
        {"Spb", false, false, true, true, false, false, ""},
        {"Spb", true, false, true, true, true, true, "Возмещение затрат по оплате услуг эвакуатора в размере 4000 рублей на каждый страховой случай"},
        {"Msk", true, true, false, false, true, true, "Возмещение затрат по оплате услуг эвакуатора в размере 4000 рублей на каждый страховой случай"},
        {"Ekb", true, false, false, true, true, false, "Оплата расходов на эвакуацию с места ДТП в размере не превышающем 1500 руб. по каждому страховому случаю"},
        {"NN", false, false, false, true, false, false, ""},
        {"Ufa", true, true, false, false, true, false, "Оплата расходов на эвакуацию с места ДТП в размере не превышающем 1500 руб. по каждому страховому случаю"},
        {"Sam", true, true, false, false, true, true, "Возмещение затрат по оплате услуг эвакуатора в размере 2600 рублей на каждый страховой случай"},
    };
    for (const Case& c : cases) {
        const SheetTexts s = calculationSheet(sheet(c.branch, c.extra));
        EXPECT_EQ(s.rowsA, c.a) << c.branch;
        EXPECT_EQ(s.rowsB, c.b) << c.branch;
        EXPECT_EQ(s.rowsC, c.c) << c.branch;
        EXPECT_EQ(s.tow, c.tow) << c.branch << c.extra;
        EXPECT_EQ(s.storage, c.storage) << c.branch << c.extra;
        if (c.tow)
            EXPECT_EQ(s.towText, QString::fromUtf8(c.towText)) << c.branch;
    }
    EXPECT_EQ(calculationSheet(sheet("Sam", true)).storageText,
              QStringLiteral("Возмещение затрат по хранению автомобиля в размере 2600 рублей на каждый страховой случай"));
    EXPECT_TRUE(calculationSheet(sheet("Ekb", false)).text3.endsWith(QStringLiteral("включая противоправные действия третьих лиц")));
    EXPECT_TRUE(calculationSheet(sheet("Ufa", false)).text3.endsWith(QStringLiteral("кроме ПДТЛ")));
    EXPECT_EQ(calculationSheet(sheet("Msk", false)).kspCaption, QStringLiteral(" Ксп - несоответствие ПУС"));
    EXPECT_EQ(calculationSheet(sheet("NN", false)).kspCaption, QStringLiteral(" Ксп - спутн. сигнализация"));
}

TEST(KaskoSheet, RiskRowsWithoutTheAddOnsAndWithACreditTerm)
{
    SheetInput in = sheet("Spb", false);
    SheetTexts s = calculationSheet(in);
    EXPECT_EQ(s.damageTheft.mark, QStringLiteral("X"));
    EXPECT_EQ(s.damage.mark, QStringLiteral("-"));
    EXPECT_EQ(s.damage.sum, QStringLiteral("600 000,00"));
    EXPECT_EQ(s.damage.tariff, QStringLiteral("4,25 %"));
    EXPECT_EQ(s.equipment.mark, QStringLiteral("-"));
    EXPECT_EQ(s.equipment.premium, QStringLiteral("-----"));
    EXPECT_EQ(s.accident.sum, QStringLiteral("-----"));
    in.equipment = true;
    in.equipmentSum = QStringLiteral("40000");
    in.equipmentTariff = QStringLiteral("2,5");
    in.creditTerm = true;
    in.creditYears = 3;
    EXPECT_EQ(calculationSheet(in).equipment.premium, QStringLiteral("3 000,00"));
    in.total = QStringLiteral("abc");
    EXPECT_THROW(calculationSheet(in), std::invalid_argument);
}

TEST(KaskoApplication, LayoutByBranchAndSubdivision)
{
    struct Case {
        const char* branch;
        int subdivision;
        ApplicationLayout layout;
    } cases[] = {
        {"Spb", 1, ApplicationLayout::Spb}, {"Spb", 7, ApplicationLayout::Spb},   {"Sam", 3, ApplicationLayout::Spb},
        {"Msk", 19, ApplicationLayout::Spb}, {"NN", 20, ApplicationLayout::Spb},  {"Sam", 5, ApplicationLayout::None},
        {"Ekb", 5, ApplicationLayout::Other}, {"Msk", 4, ApplicationLayout::Other}, {"Ufa", 2, ApplicationLayout::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applicationLayout(QString::fromUtf8(c.branch), c.subdivision), c.layout) << c.branch << c.subdivision;
    EXPECT_EQ(applicationRefusal(QString(), false, false), kApplicationNoNumber);
    EXPECT_EQ(applicationRefusal(QStringLiteral("1"), false, false), kApplicationNotSaved);
    EXPECT_EQ(applicationRefusal(QStringLiteral("1"), true, true), kApplicationNotSaved);
    EXPECT_EQ(applicationRefusal(QStringLiteral("1"), true, false), QString());
}

Party holder()
{
    Party p;
    p.kind = 2;
    p.fio = QStringLiteral("Иванов Иван");
    p.birth = QStringLiteral("01.05.1980");
    p.passportSeries = QStringLiteral("4001");
    p.passportNumber = QStringLiteral("123456");
    p.issuedBy = QStringLiteral("ОВД");
    p.issuedOn = QStringLiteral("01.01.2005");
    p.address = {QStringLiteral("190000"), QStringLiteral("г. Образцов"), QStringLiteral("ул. Пробная"), QStringLiteral("1"),
                 QString(), QStringLiteral("5")};
    p.phone = QStringLiteral("+7 900");
    return p;
}

TEST(KaskoApplication, BeneficiaryAndOwnerOfABankContract)
{
    Party bank;
    bank.kind = 1;
    bank.fio = QStringLiteral("ПАО Банк");
    bank.inn = QStringLiteral("7700000002");
    const QString dashes26(26, QLatin1Char('-'));
    PartyLines b = beneficiaryLines(holder(), bank, true, false, QStringLiteral("ПАО Банк по рискам Угон и Ущерб"));
    EXPECT_EQ(b.name, QStringLiteral("ПАО Банк по рискам Угон и Ущерб"));
    EXPECT_EQ(b.document, dashes26);
    EXPECT_EQ(b.issued, dashes26);
    EXPECT_EQ(b.address, dashes26);
    EXPECT_EQ(beneficiaryLines(holder(), bank, true, true, QStringLiteral("x")).name, QStringLiteral("Иванов Иван"));
    b = beneficiaryLines(holder(), bank, false, false, QString());
    EXPECT_EQ(b.name, QStringLiteral("ПАО Банк"));
    EXPECT_EQ(b.document, QStringLiteral("7700000002"));

    const AdmissionParties withBank = admissionParties(holder(), bank, true);
    EXPECT_EQ(withBank.owner, QStringLiteral("Иванов Иван, 01.05.1980"));
    EXPECT_EQ(withBank.holderId, QStringLiteral("01.05.1980"));
    EXPECT_EQ(withBank.address, QStringLiteral("190000, г. Образцов, ул. Пробная, 1, , 5 ,тел: +7 900"));
    EXPECT_EQ(admissionParties(holder(), bank, false).owner, QStringLiteral("ПАО Банк, ИНН 7700000002"));
    const PartyLines h = holderLines(holder());
    EXPECT_EQ(h.document, QStringLiteral("4001  123456"));
    EXPECT_EQ(h.issued, QStringLiteral("ОВД 01.01.2005"));
}

TEST(KaskoApplication, DriverLines)
{
    const QDate issued(2026, 12, 29);
    DriverRow r{QStringLiteral("Иванов Иван"), QStringLiteral("20"), QStringLiteral("01.01.2006"), QStringLiteral("78AB 1"),
                QStringLiteral("01.05.1980"), QString()};
    EXPECT_EQ(firstDriverLine(r, issued), (DriverLine{QStringLiteral("Страхователь, имеющий в/у на 29/12/2026"), QStringLiteral("78AB 1"),
                                                      QStringLiteral("---"), QStringLiteral("01.05.1980"), QStringLiteral("20")}));
    DriverRow noStart = r;
    noStart.experienceStart.clear();
    EXPECT_EQ(firstDriverLine(noStart, issued),
              (DriverLine{QStringLiteral("Страхователь к управлению не допущен, в/у на дату 29/12/2026 не имеет"),
                          QStringLiteral("----------"), QStringLiteral("---"), QStringLiteral("01.05.1980"), QStringLiteral("---")}));
    EXPECT_EQ(firstDriverLine({}, issued)[0], QString(25, QLatin1Char('-')));
    r.klass = QStringLiteral("9");
    EXPECT_EQ(otherDriverLine(r), (DriverLine{QStringLiteral("Иванов Иван (стаж с 01.01.2006)"), QStringLiteral("78AB 1"),
                                              QStringLiteral("9"), QStringLiteral("01.05.1980"), QStringLiteral("20")}));
    EXPECT_EQ(otherDriverLine({})[0], QString(51, QLatin1Char('-')));
    EXPECT_EQ(admissionDriverLine(r), QStringLiteral("Иванов Иван (стаж с 01.01.2006) - 01.05.1980"));
    EXPECT_EQ(admissionDriverLine({}), QString(51, QLatin1Char('-')));
}

} // namespace
