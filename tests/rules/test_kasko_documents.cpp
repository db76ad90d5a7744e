// The KASKO office documents' texts: placeholders in their order with the branch's clauses,
// the wording of legal entities, the invoice's first instalment, and the refusals in order.
#include "rules/printing/kasko_documents.h"
#include "rules/printing/amount_words.h"

#include <gtest/gtest.h>

using namespace vlt::printing;

namespace {

Subdivision subdivision(const char* branch)
{
    Subdivision s;
    s.branch = QString::fromUtf8(branch);
    s.town = QStringLiteral("Москва");
    s.director = QStringLiteral("Соколов Андрей Викторович");
    s.directorGenitive = QStringLiteral(" Соколова Андрея Викторовича ");
    s.powerOfAttorney = QStringLiteral(" 1/19 от 10.01.2019 ");
    s.address = QStringLiteral("101000, г. Москва, ул. Образцовая, д. 5");
    s.phone = QStringLiteral("(495) 000-00-05");
    s.inn = QStringLiteral("9900000005");
    s.kpp = QStringLiteral("990001005");
    s.ogrn = QStringLiteral("1029900000005");
    return s;
}

Policyholder company()
{
    Policyholder p;
    p.kind = 1;
    p.fio = QStringLiteral("ООО \"Рога & Копыта\"");
    p.inn = QStringLiteral("7800000001");
    p.ulFio = QStringLiteral("Петрова П.П.");
    p.ulDocum = QStringLiteral("№ 5 от 01.02.2026");
    return p;
}

Policyholder person()
{
    Policyholder p;
    p.kind = 2;
    p.fio = QStringLiteral("Ёлкин Пётр Ильич");
    p.inn = QStringLiteral("780000000002");
    p.ulFio = QStringLiteral("не для физического лица");
    p.index = QStringLiteral("190000");
    p.town = QStringLiteral("г. Санкт-Петербург");
    p.street = QStringLiteral("ул. Садовая");
    p.house = QStringLiteral("1");
    p.flat = QStringLiteral("7");
    p.passportSeries = QStringLiteral("40 01");
    p.passportNumber = QStringLiteral("123456");
    return p;
}

QStringList names(const Fill& f)
{
    QStringList out;
    for (const auto& [name, value] : f)
        out << name;
    return out;
}

QString valueOf(const Fill& f, const char* name)
{
    for (const auto& [n, v] : f)
        if (n == QLatin1String(name))
            return v;
    ADD_FAILURE() << "no " << name;
    return {};
}

} // namespace

TEST(KaskoDocuments, HalfPriceAgreementHasTheBranchClausesInOrder)
{
    HalfPriceInput in;
    in.series = QStringLiteral("01/К");
    in.number = QStringLiteral("00012345");
    in.issued = QDate(2026, 3, 5);
    in.today = QDate(2026, 3, 6);
    in.deductible = QStringLiteral("15000");
    in.deductibleAmount = vlt::text::Money::fromDouble(15000);
    in.holder = company();

    in.subdivision = subdivision("Spb");
    const Fill spb = halfPriceAgreement(in);
    EXPECT_EQ(names(spb), (QStringList{"Polis", "Gorod", "Data", "Strahovschik", "Strahovatel", "PredstavStrah",
                                       "Franshiza", "P5", "P3", "Uslovie", "P8", "P8a", "Predstav"}));
    EXPECT_EQ(valueOf(spb, "Polis"), QStringLiteral("01/К № 00012345 от 05.03.2026"));
    EXPECT_EQ(valueOf(spb, "Data"), QStringLiteral("6 марта 2026 г."));
    EXPECT_EQ(valueOf(spb, "Strahovschik"),
              QStringLiteral("Соколова Андрея Викторовича действующего на основании доверенности №1/19 от 10.01.2019"));
    EXPECT_EQ(valueOf(spb, "Strahovatel"), QStringLiteral("ООО \"Рога & Копыта\", ИНН 7800000001"));
    EXPECT_EQ(valueOf(spb, "PredstavStrah"),
              QStringLiteral("в лице Петрова П.П. действующего на основании доверенности № 5 от 01.02.2026"));
    // The words are AmountToWords' own (tested with it).
    EXPECT_EQ(valueOf(spb, "Franshiza"), QStringLiteral("15000 (") + AmountToWords(in.deductibleAmount) + QLatin1Char(')'));
    EXPECT_TRUE(valueOf(spb, "Franshiza").startsWith(QStringLiteral("15000 (Пятнадцать тысяч ")));
    EXPECT_EQ(valueOf(spb, "P5"), QStringLiteral("5.1.3"));
    EXPECT_EQ(valueOf(spb, "P3"), QStringLiteral("3.3"));
    EXPECT_TRUE(valueOf(spb, "P8").endsWith(QStringLiteral("франшизы, ")));
    EXPECT_TRUE(valueOf(spb, "P8a").startsWith(QStringLiteral("установленной п. 3.3")));
    EXPECT_EQ(valueOf(spb, "Predstav"), QStringLiteral("Соколов Андрей Викторович"));

    in.subdivision = subdivision("Msk");
    in.holder = person();
    const Fill msk = halfPriceAgreement(in);
    EXPECT_EQ(names(msk), names(spb));
    EXPECT_EQ(valueOf(msk, "P5"), QStringLiteral("5.11"));
    EXPECT_EQ(valueOf(msk, "P3"), QStringLiteral("3.3 и 2.4.28"));
    EXPECT_EQ(valueOf(msk, "Uslovie"), QStringLiteral("получения  Страховщиком  указанного  сообщения  Страхователя"));
    EXPECT_EQ(valueOf(msk, "P8"), QStringLiteral("рискам  «Угон»  или  «Ущерб»  по  настоящему  договору"));
    EXPECT_EQ(valueOf(msk, "P8a"), QString());
    // A natural person has neither a taxpayer number in the line nor a representative.
    EXPECT_EQ(valueOf(msk, "Strahovatel"), QStringLiteral("Ёлкин Пётр Ильич"));
    EXPECT_EQ(valueOf(msk, "PredstavStrah"), QString());
}

TEST(KaskoDocuments, ContractAndBankAgreementPlaceholders)
{
    ContractInput c;
    c.series = QStringLiteral("02/К");
    c.number = QStringLiteral("00000077");
    c.today = QDate(2026, 1, 1);
    c.holder = person();
    c.holder.block.clear();
    c.subdivision = subdivision("Msk");
    c.insurer.branchNameOpening = QStringLiteral("Филиал акционерного общества \"Велтара\" в г. ");
    const Fill f = kaskoContract(c);
    EXPECT_EQ(names(f), (QStringList{"Polis", "Data", "Strahovschik", "Strahovatel", "PredstavStrah", "Strahovat",
                                     "AdressStrah", "PaspStrah", "NameFil", "AdressFil", "TelFil", "INNFil", "OGRNFil",
                                     "Predstav"}));
    EXPECT_EQ(valueOf(f, "Polis"), QStringLiteral("02/К № 00000077"));
    EXPECT_EQ(valueOf(f, "AdressStrah"), QStringLiteral("Адрес: 190000, г. Санкт-Петербург, ул. Садовая, 1, , 7"));
    EXPECT_EQ(valueOf(f, "PaspStrah"), QStringLiteral("Паспорт: серия 40 01 номер 123456"));
    EXPECT_EQ(valueOf(f, "NameFil"), QStringLiteral("Филиал акционерного общества \"Велтара\" в г. Москва"));
    EXPECT_EQ(valueOf(f, "INNFil"), QStringLiteral("9900000005/990001005"));
    c.holder = company();
    EXPECT_EQ(valueOf(kaskoContract(c), "PaspStrah"), QStringLiteral("ИНН: 7800000001"));
    EXPECT_EQ(valueOf(kaskoContract(c), "Strahovat"), QStringLiteral("ООО \"Рога & Копыта\""));

    BankAgreementInput b;
    b.series = c.series;
    b.number = c.number;
    b.issued = QDate(2026, 12, 31);
    b.today = QDate(2027, 1, 2);
    b.holder = company();
    b.holder.ulFio.clear(); // a legal entity without a representative
    b.subdivision = subdivision("Spb");
    const Fill a = bankAgreement(b);
    EXPECT_EQ(names(a), (QStringList{"Polis", "Gorod", "Data", "Strahovschik", "Strahovatel", "PredstavStrah", "Predstav"}));
    EXPECT_EQ(valueOf(a, "Polis"), QStringLiteral("02/К № 00000077 от 31.12.2026"));
    EXPECT_EQ(valueOf(a, "Data"), QStringLiteral("2 января 2027 г."));
    EXPECT_EQ(valueOf(a, "PredstavStrah"), QString());
}

TEST(KaskoDocuments, InvoiceWritesTheFirstInstalment)
{
    InvoiceInput in;
    in.today = QDate(2026, 3, 10);
    in.fio = QStringLiteral("=ИТОГ()");
    in.series = QStringLiteral("02/К");
    in.number = QStringLiteral("00000077");
    in.firstInstalment = QStringLiteral("34215,00");
    in.firstInstalmentAmount = vlt::text::Money::fromDouble(34215);
    EXPECT_EQ(invoice(in), (Fill{{"Y13", "10.03.2026"},
                                 {"F19", "=ИТОГ()"},
                                 {"D22", "Страховая премия по полису серия 02/К № 00000077"},
                                 {"Z22", "34215,00"},
                                 {"AF22", "34215,00"},
                                 {"AF24", "34215,00"},
                                 {"L26", AmountToWords(in.firstInstalmentAmount)}}));
    EXPECT_TRUE(invoice(in).last().second.startsWith(QStringLiteral("Тридцать четыре тысячи  двести пятнадцать")));
    EXPECT_EQ(changeableSumAgreement("00012345", "Ёлкин", "600000"),
              (Fill{{"S8", "00012345"}, {"F15", "Ёлкин"}, {"O37", "600000"}}));
}

TEST(KaskoDocuments, RefusalsComeInTheirOrder)
{
    // Each row fails every check after the one it names, so only the order can pass it.
    const QString noNumber = QStringLiteral("Введите номер полиса КАСКО!");
    const QString unsaved = QStringLiteral("Перед печатью необходимо сохранить договор в БД!");
    const QString notMsk = QStringLiteral("Печать счета актуальна только для Московской дирекции ВЛТ!");
    const QString cash = QStringLiteral("Печать счета не требуется! Установлен признак наличной оплаты.");
    const QString spbContract = QStringLiteral(
        "Внимание! Печать договора КАСКО не требуется. Используйте выданный Вам типографский бланк договора.");
    const QString noHalf = QStringLiteral("Не выбрана программа \"КАСКО за полцены\"!");
    const QString noIss = QStringLiteral("Не выбрана изменяемая страховая сумма!");
    struct Case {
        const char* number;
        bool saved;
        const char* branch;
        bool options; // half-price, changeable sum and cashless all ticked
        QString invoice, contract, half, iss;
    };
    const Case cases[] = {
        {"", false, "Spb", false, noNumber, noNumber, noNumber, noNumber},
        {"1", false, "Spb", false, notMsk, unsaved, noHalf, noIss},
        {"1", false, "Msk", false, unsaved, unsaved, noHalf, noIss},
        {"1", false, "Msk", true, unsaved, unsaved, unsaved, unsaved},
        {"1", true, "Msk", false, cash, {}, noHalf, noIss},
        {"1", true, "Spb", true, notMsk, spbContract, {}, {}},
        {"1", true, "Ekb", true, notMsk, {}, {}, {}},
        {"1", true, "Msk", true, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        DocumentState s;
        s.number = QString::fromUtf8(c.number);
        s.saved = c.saved;
        s.branch = QString::fromUtf8(c.branch);
        s.halfPrice = s.changeableSum = s.cashless = c.options;
        const std::string at = std::string(c.number) + " " + c.branch + (c.saved ? " saved" : "") + (c.options ? " options" : "");
        EXPECT_EQ(invoiceRefusal(s), c.invoice) << at;
        EXPECT_EQ(contractRefusal(s), c.contract) << at;
        EXPECT_EQ(halfPriceRefusal(s), c.half) << at;
        EXPECT_EQ(changeableSumRefusal(s), c.iss) << at;
    }
}
