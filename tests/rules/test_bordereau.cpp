// The cells of the travel bordereau and act: row positions for one and several contracts,
// the commission of the total taken on the total, the templates and columns of subdivision 13.
#include "rules/exchange/bordereau.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace vlt::exchange;

namespace {

AgencyTerms terms(int filial)
{
    AgencyTerms t;
    t.agent = QStringLiteral(" Агентов А.А. ");
    t.dogAg = QStringLiteral("15/А");
    t.dateDogAg = QStringLiteral("01.02.2020");
    t.fioAg = QStringLiteral("Агентова Б.Б.");
    t.predstav = QStringLiteral("ООО \"Турагент\"");
    t.nameO = QStringLiteral("Филиал в Санкт-Петербурге");
    t.gorod = QStringLiteral("Санкт-Петербург");
    t.director = QStringLiteral("Директоров В.В.");
    t.directorR = QStringLiteral("Директорова В.В.");
    t.filial = filial;
    t.kmAg = 15;
    return t;
}

QList<VzrContract> contracts(int n, double premium)
{
    QList<VzrContract> rows;
    for (int i = 0; i < n; ++i) {
        VzrContract v;
        v.num = QStringLiteral("00%1").arg(i + 1);
        v.date = QDate(2021, 1, 10 + i);
        v.srokSDate = QDate(2021, 2, 1);
        v.srokPo = QDate(2021, 2, 28);
        v.dni = 28;
        v.ter = QStringLiteral("Шенген");
        v.valName = QStringLiteral("EUR");
        v.strahSumA = 30000;
        v.strahPrem = premium;
        v.kvit = i == 0 ? QStringLiteral("215001") : QString();
        v.str.fioKvit = QStringLiteral("Иванова М.");
        v.str.pol = 2;
        v.str.dataR = QDate(1980, 2, 29);
        rows << v;
    }
    return rows;
}

QHash<QString, QString> cells(const Workbook& w)
{
    QHash<QString, QString> out;
    for (const Cell& c : w.cells) {
        EXPECT_FALSE(out.contains(c.ref)) << c.ref.toStdString() << " written twice";
        out.insert(c.ref, c.text);
    }
    return out;
}

const QDate kFrom(2021, 1, 1), kTo(2021, 1, 31), kToday(2021, 2, 1);

TEST(Bordereau, CommissionOfTheTotalIsTakenOnTheTotal)
{
    const auto b = cells(vzrBordereau(terms(1), contracts(3, 1000.03), 3000.09, kFrom, kTo, kToday));
    for (const char* row : {"S13", "S14", "S15"})
        EXPECT_EQ(b.value(QLatin1String(row)), QStringLiteral("150")) << row;
    EXPECT_EQ(b.value(QStringLiteral("O13")), QStringLiteral("1 000,03"));
    EXPECT_EQ(b.value(QStringLiteral("O16")), QStringLiteral("3000,09"));
    EXPECT_EQ(b.value(QStringLiteral("S16")), QStringLiteral("450,01"));
    EXPECT_EQ(b.value(QStringLiteral("C18")), QStringLiteral("3000,09 (Три тысячи     рублей  09 коп.)"));
    EXPECT_EQ(b.value(QStringLiteral("C19")), QStringLiteral("450,01 (Четыреста пятьдесят  рублей  01 коп.)"));
    EXPECT_EQ(commission(1000.03, 15), 150);
    EXPECT_DOUBLE_EQ(commission(3000.09, 15), 450.01);
}

TEST(Bordereau, OneContractFillsTheTemplateRows)
{
    const Workbook w = vzrBordereau(terms(2), contracts(1, 5000), 5000, kFrom, kTo, kToday);
    EXPECT_EQ(w.templateFile, QStringLiteral("VZRBord.xlsx"));
    EXPECT_EQ(w.lastColumn, QLatin1Char('S'));
    const auto b = cells(w);
    EXPECT_EQ(b.value(QStringLiteral("Q3")), QStringLiteral("Приложение 2 к Агентскому Договору № 15/А от 01.02.2020"));
    EXPECT_EQ(b.value(QStringLiteral("A5")), QStringLiteral("за период с 01.01.2021г. по 31.01.2021г."));
    EXPECT_EQ(b.value(QStringLiteral("A6")), QStringLiteral("г. Санкт-Петербург"));
    EXPECT_EQ(b.value(QStringLiteral("Q6")), QStringLiteral("01.02.2021 г."));
    EXPECT_EQ(b.value(QStringLiteral("A8")),
              QStringLiteral(" Мы, нижеподписавшиеся, «Принципал», АО «ВЛТ» Филиал в Санкт-Петербурге. в лице  директора  "
                             "филиала в г. Санкт-Петербург Директорова В.В. и «Агент»  ООО \"Турагент\" в лице директора "
                             "Агентова Б.Б., составили настоящее Бордеро (отчет) в подтверждение того, что за отчётный "
                             "период по Агентскому Договору № 15/А от 01.02.2020 (далее - Договор) Агентом выполнены, а "
                             "Принципалом приняты работы по заключению Агентом договоров страхования, принятию очередных "
                             "страховых взносов:"));
    const QStringList row{QStringLiteral("1"), QStringLiteral("Иванова М."), QStringLiteral("29.02.80"), QStringLiteral("Ж"),
                          QStringLiteral("А"), QStringLiteral("Шенген"), QStringLiteral("001"), QStringLiteral("01.02.21"),
                          QStringLiteral("28.02.21"), QStringLiteral("28"), QStringLiteral("30000"), QStringLiteral("EUR"),
                          QStringLiteral("5 000,00"), QStringLiteral("15%"), QStringLiteral("750")};
    const char* const cols[] = {"A", "B", "C", "D", "F", "H", "I", "J", "K", "L", "M", "N", "O", "R", "S"};
    for (int i = 0; i < row.size(); ++i)
        EXPECT_EQ(b.value(QLatin1String(cols[i]) + QStringLiteral("13")), row[i]) << cols[i];
    EXPECT_EQ(b.value(QStringLiteral("O14")), QStringLiteral("5000"));
    EXPECT_TRUE(b.contains(QStringLiteral("C16")) && b.contains(QStringLiteral("C17")));
    EXPECT_EQ(b.value(QStringLiteral("A23")), QStringLiteral("от Принципала: ______________/Директоров В.В./"));
    EXPECT_EQ(b.value(QStringLiteral("J23")), QStringLiteral("от Агента: ______________/Агентов А.А./"));
    EXPECT_FALSE(b.contains(QStringLiteral("T13")));

    const auto a = cells(vzrAct(terms(2), contracts(1, 5000), 5000, kFrom, kTo, kToday));
    EXPECT_EQ(a.value(QStringLiteral("I10")), QStringLiteral("001"));
    EXPECT_EQ(a.value(QStringLiteral("P10")), QStringLiteral("10.01.21"));
    EXPECT_EQ(a.value(QStringLiteral("Q10")), QStringLiteral("215001"));
    EXPECT_EQ(a.value(QStringLiteral("O11")), QStringLiteral("5000"));
    EXPECT_TRUE(a.value(QStringLiteral("A13")).startsWith(QStringLiteral("Всего выполнено работ на сумму 5000 (Пять тысяч")));
    EXPECT_EQ(a.value(QStringLiteral("A20")), QStringLiteral("от Принципала: ______________/Директоров В.В./"));
    EXPECT_EQ(a.value(QStringLiteral("O20")), QStringLiteral("от Агента: ______________/Агентов А.А./"));
    EXPECT_TRUE(a.value(QStringLiteral("A6")).contains(QStringLiteral(", составили настоящий Акт в подтверждение того")));
}

TEST(Bordereau, SubdivisionThirteenHasTheColumnOfPremiumLessCommission)
{
    const Workbook w = vzrBordereau(terms(13), contracts(2, 1000.03), 2000.06, kFrom, kTo, kToday);
    EXPECT_EQ(w.templateFile, QStringLiteral("VZRBordVC.xlsx"));
    EXPECT_EQ(w.lastColumn, QLatin1Char('T'));
    const auto b = cells(w);
    EXPECT_EQ(b.value(QStringLiteral("T13")), QStringLiteral("850,03"));
    EXPECT_EQ(b.value(QStringLiteral("T15")), QStringLiteral("1700,05")); // 2000,06 less 300,01
    EXPECT_TRUE(b.value(QStringLiteral("C18")).startsWith(QStringLiteral("1700,05 (")));
    EXPECT_TRUE(b.value(QStringLiteral("A8")).startsWith(QStringLiteral(" Мы, нижеподписавшиеся, «Принципал», АО «ВЛТ» . в лице")));
    EXPECT_EQ(vzrAct(terms(13), {}, 0, kFrom, kTo, kToday).templateFile, QStringLiteral("VZRAktVC.xlsx"));
}

} // namespace
