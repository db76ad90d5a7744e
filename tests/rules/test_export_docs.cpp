// The export documents byte by byte against files checked by hand, and the value rules.
#include "rules/exchange/export_docs.h"
#include "rules/exchange/export_rules.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace vlt::exchange;

namespace {

QByteArray golden(const char* name)
{
    const QString path = QStringLiteral(VLT_RULES_TESTS_DIR "/golden/") + QLatin1String(name);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "no golden file " << path.toStdString();
    return f.readAll();
}

// Writes what was built beside the golden file when asked, to look at a difference.
void expectGolden(const QByteArray& got, const char* name)
{
    if (qEnvironmentVariableIsSet("VLT_WRITE_GOLDEN")) {
        QFile f(QStringLiteral(VLT_RULES_TESTS_DIR "/golden/") + QLatin1String(name) + QStringLiteral(".new"));
        f.open(QIODevice::WriteOnly);
        f.write(got);
    }
    EXPECT_TRUE(got == golden(name)) << name << " differs from its golden file";
}

void expectWellFormed(const QByteArray& bytes)
{
    QXmlStreamReader r(bytes);
    while (!r.atEnd())
        r.readNext();
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << " at line " << r.lineNumber();
}

// The document's file as its golden file, well-formed, listing the rows' keys in order.
void expectDocument(const Document& d, const char* goldenName, const QList<qint64>& keys)
{
    const QByteArray bytes = fileBytes(d.text);
    expectGolden(bytes, goldenName);
    expectWellFormed(bytes);
    EXPECT_EQ(d.keys, keys) << goldenName;
}

// A contract's policy: its key, series and number, issue day and term.
template <class Contract>
void policy(Contract& c, qint64 kod, const QString& seriya, const char* num, QDate date, QDate from, QDate to)
{
    c.kod = kod;
    c.seriya = seriya;
    c.num = QString::fromUtf8(num);
    c.date = date;
    c.srokSDate = from;
    c.srokPo = to;
}

Party legal(const QString& fio, const QString& inn, qint64 kod)
{
    Party p;
    p.kod = kod;
    p.fio = fio;
    p.tip = 1;
    p.inn = inn;
    p.indexR = QStringLiteral("190000");
    p.nasPunktR = QStringLiteral("Санкт-Петербург");
    p.streetR = QStringLiteral("Невский пр.");
    p.domR = QStringLiteral("1");
    p.telD = QStringLiteral("(812) 000-00-00");
    p.telMob = QStringLiteral("+7 900 000-00-01");
    p.email = QStringLiteral("office@example.org");
    return p;
}

Party person(const QString& fio, qint64 kod)
{
    Party p;
    p.kod = kod;
    p.fio = fio;
    p.tip = 2;
    p.dataR = QDate(1980, 2, 29);
    p.docKind = QStringLiteral("Паспорт гражданина РФ");
    p.seriyaP = QStringLiteral("40 05");
    p.nomerP = QStringLiteral("123 456");
    p.vidanP = QStringLiteral("ТП № 1 отдела УФМС");
    p.dataVP = QDate(2005, 1, 31);
    p.indexR = QStringLiteral("620000");
    p.nasPunktR = QStringLiteral("Екатеринбург");
    p.rayonR = QStringLiteral("Ленинский");
    p.streetR = QStringLiteral("ул. Ленина");
    p.domR = QStringLiteral("5");
    p.korpusR = QStringLiteral("2");
    p.kvartiraR = QStringLiteral("17");
    p.telD = QStringLiteral("343-000-00-00");
    p.telMob = QStringLiteral("+7 912 000-00-00");
    return p;
}

void tariffs(KaskoContract& c)
{
    c.bazTarif = 4.2; c.itogTarif = 3.9816; c.kh = 1; c.kk = 1.1; c.kss = 1; c.kr = 0.95; c.ke = 1.05;
    c.kv = 1; c.ks = 1; c.kc = 1; c.kProl = 0.9; c.kb = 1; c.kz = 1; c.krs = 1; c.kfv = 1; c.kf = 0.85;
    c.komSkidka = 1; c.ki = 1; c.kp = 1; c.kff = 1; c.krf = 1; c.ku = 1.2; c.kus = 1; c.kkv = 1; c.kd = 1;
    c.ko = 0.95;
}

// A legal-entity owner with a bank beneficiary and four instalments; a natural person with
// an empty passport series paying at once; a third paying by an arbitrary schedule.
QList<KaskoContract> kaskoRows()
{
    KaskoContract a;
    policy(a, 11, QStringLiteral("78/КА"), "000123", QDate(2020, 2, 3), QDate(2020, 3, 1), QDate(2021, 2, 28));
    a.priznakDog = 1;
    a.serOsn = QStringLiteral("Т5");
    a.osn = QStringLiteral("000101");
    a.dateOsn = QDate(2019, 2, 28);
    a.srokSTime = QTime(9, 5);
    a.risk = 0;
    a.varStrah = 7;
    a.vidSS = 1;
    a.bezubyt = true;
    a.nsk = true;
    a.indNSK = 1;
    a.iznos = 1;
    a.formaVozm = 0;
    a.celIspolz = 3;
    a.oFranshiza = 15000;
    a.strahSum = 1250000;
    a.amort = true;
    a.stoDilera = false;
    a.zonaPokr = true;
    a.prRul = false;
    a.refr = true;
    a.sootvPUS = true;
    a.pus1 = QStringLiteral("Сигнализация <Pandora>");
    a.regS = 4;
    a.kbm = 3;
    tariffs(a);
    a.strahPrem = 49770.5;
    a.rass = 2;
    a.sp1 = 12442.63; a.sp2 = 12442.63; a.sp2Date = QDate(2020, 5, 31);
    a.sp3 = 12442.62; a.sp3Date = QDate(2020, 8, 31); a.sp4 = 12442.62; a.sp4Date = QDate(2020, 11, 30);
    a.priznakDO = true;
    a.do1 = QStringLiteral("Магнитола & колонки");
    a.sumDO = 35000;
    a.bank = 3;
    a.bankName = QStringLiteral("АО \"Банк & Ко\"");
    a.bankInn = QStringLiteral("7700000001");
    a.kvit = QStringLiteral("215001");
    a.str = legal(QStringLiteral("ООО \"Ромашка & Сыновья\" <Сервис>"), QStringLiteral("7801000002"), 501);
    a.vig = legal(QStringLiteral("ООО \"Без ИНН\""), QString(), 502);
    a.vin = QStringLiteral("XTA21099000000001");
    a.ts = QStringLiteral("Прицеп МЗСА 817711");
    a.godV = QStringLiteral("2018");
    a.regZnak = QStringLiteral("АО 1234 78");
    a.ptsS = QStringLiteral("78 ОК");
    a.ptsN = QStringLiteral("123 456");
    a.ptsV = QDate(2018, 12, 31);
    a.svidS = QStringLiteral("78 12");
    a.svidN = QString();
    a.massaMax = 1850.5;
    a.mestKolvo = QString();
    a.catTS = 5;
    a.drivers = {{QStringLiteral("Петров Пётр Петрович"), QDate(1975, 1, 31), QStringLiteral("78 АА"), QStringLiteral("123 456"), QDate(2015, 6, 30), QDate(1995, 7, 1)},
                 {QStringLiteral("Без удостоверения"), QDate(1990, 1, 1), QString(), QStringLiteral("1"), QDate(), QDate()},
                 {QStringLiteral("Сидорова Анна"), QDate(1988, 12, 31), QStringLiteral("66ВВ"), QStringLiteral("654321"), QDate(2010, 3, 31), QDate(2007, 3, 31)}};

    KaskoContract b;
    policy(b, 12, QStringLiteral("78/КА"), "000124", QDate(2020, 1, 31), QDate(2020, 2, 1), QDate(2021, 1, 31));
    b.srokSTime = QTime(23, 59);
    b.risk = 1;
    b.varStrah = 0;
    b.celIspolz = 2;
    b.regS = 2;
    b.kbm = 1;
    tariffs(b);
    b.strahPrem = 0.1 + 0.2;
    b.rass = 0;
    b.sp1 = 0.1 + 0.2;
    b.bank = 0;
    b.str = person(QStringLiteral("Ивaнов Иван Иванович"), 601); // the "а" of the first name is Latin
    b.str.seriyaP.clear();
    b.vig = person(QStringLiteral("Ивaнов Иван Иванович"), 601);
    b.vig.seriyaP.clear();
    b.ts = QStringLiteral("Лада Веста");
    b.godV = QStringLiteral("2019");
    b.kuzov = QStringLiteral("XTA000BODY");
    b.nomerShassi = QStringLiteral("ОТСУТСТВУЕТ");
    b.svidS = QStringLiteral("66 ТТ");
    b.svidN = QStringLiteral("000 111");
    b.svidV = QDate(2019, 4, 30);
    b.mestKolvo = QStringLiteral("5");
    b.catTS = 2;

    KaskoContract c = b;
    c.kod = 15;
    c.num = QStringLiteral("000125");
    c.celIspolz = 1;
    c.varStrah = 6;
    c.rass = 5;
    c.sp1 = 1000; c.sp2 = 2000; c.sp2Date = QDate(2020, 12, 31);
    c.nFranshiza = 0.5;
    c.oFranshiza.reset();
    c.kbm = 0;
    c.regS = 0;
    c.catTS = 6;
    c.str = person(QStringLiteral("Кузнецова Мария"), 602);
    c.vig = c.str;
    c.drivers = {{QStringLiteral("Без серии"), QDate(1999, 9, 9), QString(), QStringLiteral("0"), QDate(), QDate()}};
    return {a, b, c};
}

TEST(ExportKasko, GoldenDocument)
{
    const Document d = buildKasko(kaskoRows(), QStringLiteral("Б"));
    ASSERT_FALSE(d.refusal);
    expectDocument(d, "kasko.xml", {11, 12, 15});
    EXPECT_DOUBLE_EQ(d.sumPrem, 49770.5 + (0.1 + 0.2) + (0.1 + 0.2));
    EXPECT_DOUBLE_EQ(d.sumSP1, 12442.63 + (0.1 + 0.2) + 1000);
}

TEST(ExportKasko, EmptyListIsAnEmptyDocument)
{
    const Document d = buildKasko({}, {});
    EXPECT_EQ(d.text, kDeclaration + QStringLiteral("\r\n<PolicyKASKO xmlns=\"vlt-ins/zht-21/schema-0.1\">\r\n"
                                                     "<PoliciesKASKOPart>\r\n</PoliciesKASKOPart>\r\n</PolicyKASKO>"));
}

TEST(ExportKasko, TaxpayerNumberRefusals)
{
    struct Case { const char* what; QString ownerInn; int bank; QString vigInn; bool refused; bool beneficiary; };
    const Case cases[] = {
        {"owner without a number", QString(), 0, QStringLiteral("7801000003"), true, false},
        {"owner with nine digits", QStringLiteral("780100000"), 3, QString(), true, false},
        {"beneficiary without a number", QStringLiteral("7801000002"), 1, QString(), true, true},
        {"bank in place of the beneficiary", QStringLiteral("7801000002"), 2, QString(), false, false},
        {"both with ten digits", QStringLiteral("7801000002"), 0, QStringLiteral("7801000003"), false, false},
    };
    for (const Case& c : cases) {
        QList<KaskoContract> rows = kaskoRows();
        KaskoContract& k = rows[1];
        k.str = legal(QStringLiteral("ООО Первое"), c.ownerInn, 701);
        k.vig = legal(QStringLiteral("ООО Второе"), c.vigInn, 702);
        k.bank = c.bank;
        const Document d = buildKasko(rows, {});
        ASSERT_EQ(bool(d.refusal), c.refused) << c.what;
        if (!c.refused)
            continue;
        EXPECT_EQ(d.refusal->beneficiary, c.beneficiary) << c.what;
        EXPECT_EQ(d.refusal->kontragent, c.beneficiary ? 702 : 701) << c.what;
        EXPECT_EQ(d.refusal->fio, c.beneficiary ? QStringLiteral("ООО Второе") : QStringLiteral("ООО Первое")) << c.what;
        EXPECT_TRUE(d.text.isEmpty() && d.keys.isEmpty()) << c.what;
    }
}

QList<VzrContract> vzrRows()
{
    VzrContract a;
    policy(a, 21, QStringLiteral("VZR"), "0012345", QDate(2021, 1, 31), QDate(2021, 2, 1), QDate(2021, 2, 28));
    a.dni = 28;
    a.territoriya = 7;
    a.ter = QStringLiteral("Шенген");
    a.valName = QStringLiteral("EUR");
    a.kurs = 75.5;
    a.v5 = true;
    a.riskA = 2;
    a.strahSumA = 30000;
    a.kruise = 0;
    a.v4 = false;
    a.tarifA = 0.8;
    for (int k = 0; k < 8; ++k)
        a.ka[k] = 1 + k / 10.0;
    a.ka[3].reset();
    a.aStrahPremRUB = 5074.36;
    a.usloviyaA = QStringLiteral("Без франшизы & <особые>");
    a.priznakV = true;
    a.v1 = false;
    a.v2 = true;
    a.strahSumV = 100000;
    a.vItogTarif = 3.5;
    a.vStrahPremRUB = 3500;
    a.priznakB = true;
    a.strahSumB = 500;
    a.tarifB = 2;
    a.bStrahPremUE = 10;
    a.bStrahPremRUB = 755;
    a.g = true;
    a.tarifG = 1.5;
    a.gStrahPremRUB = 375;
    a.d = true;
    a.strahSumD = 1000.01;
    a.dStrahPremUE = 3;
    a.dStrahPremRUB = 226.5;
    a.kv3 = 0.9;
    a.kolvoLic = 3;
    a.strahPrem = 0.1 + 0.2;
    a.kvit = QStringLiteral("215002");
    a.cdate = QDateTime(QDate(2021, 1, 31), QTime(18, 7, 9));
    a.str = legal(QStringLiteral("ООО \"Турист\""), QStringLiteral("7801000004"), 801);
    a.str.docKind = QStringLiteral("Свидетельство");
    const VzrPerson p1{QStringLiteral("Иванов Иван"), QDate(1980, 2, 29), QStringLiteral("Загранпаспорт"), QStringLiteral("75"), QStringLiteral("1234567"), QStringLiteral("МИД"), QDate(2019, 12, 31), QStringLiteral("Москва"), 1, 1.3, 2537.18};
    VzrPerson p2 = p1;
    p2.fio = QStringLiteral("Иванова Мария");
    p2.ka2 = 1.5;
    p2.sp.reset();
    VzrPerson p3 = p1;
    p3.fio = QStringLiteral("Иванов Пётр");
    p3.dataR = QDate();
    a.persons = {p1, p2, p3};

    VzrContract b;
    policy(b, 22, QStringLiteral("VZR"), "0012346", QDate(2021, 3, 31), QDate(2021, 4, 1), QDate(2021, 4, 10));
    b.dni = 10;
    b.territoriya = 2;
    b.ter = QStringLiteral("Весь мир");
    b.kurs = 0;
    b.v5 = true;
    b.riskA = 6;
    b.strahSumA = 50000;
    b.priznakV = true;
    b.strahSumV = 1000;
    b.g = true;
    b.d = true;
    b.strahSumD = 2000;
    b.strahPrem = 1234.5;
    b.cdate = QDateTime(QDate(2021, 3, 31), QTime(0, 0));
    b.str = person(QStringLiteral("Смирнов Олег"), 802);
    b.persons = {p1};

    VzrContract c = b;
    c.kod = 23;
    c.num = QStringLiteral("0012347");
    c.v5 = c.priznakV = c.priznakB = c.g = c.d = false;
    c.kurs = 90;
    c.persons = {p2, p3};
    return {a, b, c};
}

TEST(ExportVzr, GoldenDocument)
{
    QList<int> progress;
    const Document d = buildVzr(vzrRows(), [&](int p) { progress << p; });
    expectDocument(d, "vzr.xml", {21, 22, 23});
    EXPECT_EQ(progress, (QList<int>{33, 67, 100}));
    EXPECT_DOUBLE_EQ(d.sumPrem, (0.1 + 0.2) + 1234.5 + 1234.5);
}

TEST(ExportVznos, GoldenDocument)
{
    VznosReceipt a{31, QStringLiteral("Б"), QStringLiteral("215003"), QDate(2020, 3, 5), QTime(14, 30, 59),
                   QStringLiteral("78/КА"), QStringLiteral("000123"), QDate(2020, 2, 29), 12442.63};
    VznosReceipt b{32, QStringLiteral("Б"), QStringLiteral("215004"), QDate(2020, 12, 31), QTime(),
                   QStringLiteral("VZR"), QStringLiteral("0012345"), QDate(), 0.1 + 0.2};
    QList<int> progress;
    const Document d = buildVznos({a, b}, QStringLiteral("ООО \"Агент & Партнёры\""), QStringLiteral("7801000009"),
                                  [&](int p) { progress << p; });
    expectDocument(d, "vznos.xml", {31, 32});
    EXPECT_EQ(progress, (QList<int>{50, 100}));
}

TEST(ExportValues, TwoDecimalsTiesToEven)
{
    const struct { double v; const char* text; } cases[] = {
        {25000 / 75.5, "331,13"}, {75.5 * 30000, "2265000"}, {0.125, "0,12"}, {0.135, "0,14"},
        {2.675, "2,68"}, // the double is 2,67499..., the value as shown is 2,675
        {1.005, "1"},    // 1,005 ties to the even 1,00
        {-0.125, "-0,12"}, {0.1 + 0.2, "0,3"}, {1000.0 / 3, "333,33"}, {0, "0"}, {1e-7, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sum2(c.v), QString::fromUtf8(c.text)) << c.v;
}

TEST(ExportValues, DatesAndAmounts)
{
    EXPECT_EQ(isoDate(QDate()), QStringLiteral("1899-12-30"));
    EXPECT_EQ(isoDate(QDate(2020, 2, 29)), QStringLiteral("2020-02-29"));
    EXPECT_EQ(isoDateMinute(QDate(2020, 2, 3), QTime(9, 5, 59)), QStringLiteral("2020-02-03T09:05:00"));
    EXPECT_EQ(amount(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(amount(1234567.5), QStringLiteral("1234567.5"));
    EXPECT_EQ(amount(std::nullopt), QString());
    // One CR LF closes the file; text the code page lacks becomes '?'.
    EXPECT_EQ(fileBytes(QStringLiteral("Ёж€\r\nz")), QByteArray("\xA8\xE6\x88\r\nz\r\n"));
    EXPECT_EQ(fileBytes(QStringLiteral("日")), QByteArray("?\r\n"));
}

TEST(ExportFileNames, Pattern)
{
    const QDateTime at(QDate(2021, 1, 5), QTime(7, 3, 59));
    const struct { QString agent; int kind; QString num; QString computer; const char* name; } cases[] = {
        {QStringLiteral("7801000009"), 1, {}, QStringLiteral("DESK-1"), "7801000009KASKO20210105_0703_DESK-1_208384.xml"},
        {QStringLiteral("7801000009"), 4, {}, QStringLiteral("DESK-1"), "7801000009VZR20210105_0703_DESK-1_208384.xml"},
        {QStringLiteral("7801000009"), 8, {}, QStringLiteral("DESK-1"), "7801000009VZNOS20210105_0703_DESK-1_208384.xml"},
        {QStringLiteral("7801000009"), 1, QStringLiteral("000123"), QStringLiteral("PC"), "7801000009KASKO_000123_PC_208384.xml"},
        {QStringLiteral("7801000009"), 4, QStringLiteral("0012345"), QStringLiteral("PC"), "7801000009VZR_0012345_PC_208384.xml"},
        {QStringLiteral("7801000009"), 8, QStringLiteral("215003"), QStringLiteral("PC"), "7801000009VZNOS_215003_PC_208384.xml"},
        {QStringLiteral("78/01"), 1, {}, QStringLiteral("PC"), ""},
        {QStringLiteral("7801000009"), 1, QStringLiteral("..\\x"), QStringLiteral("PC"), ""},
        {QStringLiteral("7801000009"), 1, QStringLiteral("12"), QStringLiteral("P\nC"), ""},
        {QStringLiteral("7801000009"), 1, QStringLiteral("1..2"), QStringLiteral("PC"), ""},
        {QStringLiteral("7801000009"), 2, {}, QStringLiteral("PC"), ""},
    };
    for (const auto& c : cases) {
        const FileName f = exportFileName({c.agent, c.kind, c.num, at, c.computer, 208384});
        EXPECT_EQ(f.name, QString::fromUtf8(c.name)) << c.agent.toStdString() << " " << c.num.toStdString();
        EXPECT_EQ(f.error.isEmpty(), !f.name.isEmpty());
    }
}

TEST(ExportFileNames, CollisionTakesTheNextFreeMinute)
{
    const QDateTime at(QDate(2021, 1, 31), QTime(23, 59));
    const QStringList taken{QStringLiteral("1KASKO20210131_2359_PC_1.xml"), QStringLiteral("1KASKO20210201_0000_PC_1.xml")};
    const auto exists = [&](const QString& n) { return taken.contains(n); };
    EXPECT_EQ(freeExportFileName({QStringLiteral("1"), 1, {}, at, QStringLiteral("PC"), 1}, exists).name,
              QStringLiteral("1KASKO20210201_0001_PC_1.xml"));
    // A contract sent again replaces its own file.
    EXPECT_EQ(freeExportFileName({QStringLiteral("1"), 1, QStringLiteral("5"), at, QStringLiteral("PC"), 1},
                                 [](const QString&) { return true; }).name,
              QStringLiteral("1KASKO_5_PC_1.xml"));
}

TEST(ExportReminder, DueRules)
{
    const QDateTime now(QDate(2021, 3, 10), QTime(9, 0));
    EXPECT_TRUE(reminderDue(true, 1, QDate(2021, 3, 10), now));
    EXPECT_FALSE(reminderDue(true, 0, QDate(), now));
    EXPECT_FALSE(reminderDue(false, 5, QDate(2021, 3, 6), now)); // 4 days
    EXPECT_TRUE(reminderDue(false, 0, QDate(2021, 3, 5), now));  // 5 days
    EXPECT_TRUE(reminderDue(false, 0, QDate(), now));
    EXPECT_FALSE(reminderDue(false, 0, QDate(2021, 3, 20), now)); // a period ending later
}

} // namespace
