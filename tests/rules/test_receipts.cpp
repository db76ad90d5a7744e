// The premium receipts: the form by tab and branch, the refusals, the amount split and the
// texts of the three forms.
#include "rules/printing/receipts.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vlt::printing;

namespace {

QString textOf(const ItemFills& f, const char* name)
{
    const ItemFill* i = fillOf(f, QLatin1String(name));
    return i ? i->text : QStringLiteral("<none>");
}

TEST(Receipts, FormChoice)
{
    const struct {
        int tab, filial;
        const char* branch;
        bool pr5;
        ReceiptForm form;
    } cases[] = {
        {0, 1, "Spb", false, ReceiptForm::SpbKv},  {0, 10, "Ekb", false, ReceiptForm::SpbKv},
        {0, 11, "Spb", false, ReceiptForm::EkbKv}, {0, 3, "Ekb", true, ReceiptForm::EkbKv},
        {2, 11, "Spb", false, ReceiptForm::SpbKv}, {2, 10, "Ekb", false, ReceiptForm::EkbKv},
        {4, 6, "Sam", true, ReceiptForm::EkbKv},   {5, 1, "Spb", true, ReceiptForm::SpbKv},
        {3, 1, "Spb", true, ReceiptForm::SpbKv},   {3, 6, "Sam", true, ReceiptForm::SamKvB},
        {3, 6, "Sam", false, ReceiptForm::EkbKv},  {7, 4, "Msk", true, ReceiptForm::SamKvB},
        {7, 2, "Spb", true, ReceiptForm::SpbKv},   {6, 4, "Msk", false, ReceiptForm::EkbKv},
    };
    for (const auto& c : cases)
        EXPECT_EQ(receiptForm(c.tab, c.filial, QString::fromUtf8(c.branch), c.pr5), c.form)
            << c.tab << " " << c.filial << " " << c.branch;
}

TEST(Receipts, RefusalsByTab)
{
    EXPECT_EQ(receiptNumberRefusal(3, QStringLiteral("000")), QStringLiteral("Введите номер полиса ВЗР!"));
    EXPECT_EQ(receiptNumberRefusal(7, QString()), QStringLiteral("Введите номер квитанции!"));
    EXPECT_TRUE(receiptNumberRefusal(0, QStringLiteral("000")).isEmpty()); // only the VZR number starts so
    EXPECT_EQ(receiptSavedRefusal(7, false), QStringLiteral("Перед печатью необходимо сохранить квитанцию в БД!"));
    EXPECT_EQ(receiptSavedRefusal(2, false), QStringLiteral("Перед печатью необходимо сохранить договор в БД!"));
    for (int tab : {0, 2, 3, 4})
        EXPECT_FALSE(receiptCashlessRefusal(tab, true).isEmpty()) << tab;
    for (int tab : {5, 6, 7})
        EXPECT_TRUE(receiptCashlessRefusal(tab, true).isEmpty()) << tab;

    // The travel receipt asks for the e-mail, not the telephone; AVIA and RJD for neither.
    const QString mail = receiptContactRefusal(3, QStringLiteral("+7911"), QString());
    EXPECT_TRUE(mail.contains(QStringLiteral("адрес электронной почты")));
    EXPECT_TRUE(receiptContactRefusal(3, QString(), QStringLiteral("a@b.ru")).isEmpty());
    for (int tab : {0, 2, 4, 7})
        EXPECT_TRUE(receiptContactRefusal(tab, QString(), QStringLiteral("a@b.ru")).contains(QStringLiteral("мобильный телефон")))
            << tab;
    for (int tab : {5, 6})
        EXPECT_TRUE(receiptContactRefusal(tab, QString(), QString()).isEmpty()) << tab;
}

TEST(Receipts, AmountSplitAndWords)
{
    const ReceiptAmount a = receiptAmount(QStringLiteral("1500,5"));
    EXPECT_EQ(a.roubles, QStringLiteral("1500"));
    EXPECT_EQ(a.kopecks, QStringLiteral("50"));
    EXPECT_EQ(a.grouped, QStringLiteral("1 500,50"));
    EXPECT_EQ(a.words, QStringLiteral("Одна тысяча  пятьсот   рублей  50 коп."));
    const ReceiptAmount round = receiptAmount(QStringLiteral("1234567"));
    EXPECT_EQ(round.roubles, QStringLiteral("1234567"));
    EXPECT_EQ(round.kopecks, QStringLiteral("00"));
    EXPECT_THROW(receiptAmount(QStringLiteral("abc")), std::invalid_argument);
    EXPECT_THROW(receiptAmount(QStringLiteral("1000000000")), std::range_error);
    EXPECT_THROW(receiptAmount(QStringLiteral("-5")), std::range_error);
}

TEST(Receipts, KindAndPolicyLine)
{
    EXPECT_EQ(receiptKindOfPayment(QStringLiteral("КАСКО"), QStringLiteral("2")), QStringLiteral("КАСКО (2 взнос)"));
    EXPECT_EQ(receiptKindOfPayment(QStringLiteral("КАСКО"), QStringLiteral("доплата")), QStringLiteral("КАСКО (доплата)"));
    EXPECT_EQ(receiptPolicyLine(QStringLiteral("123"), QStringLiteral("AB"), QDate(2026, 3, 5), false),
              QStringLiteral("123 AB от 5 марта 2026г."));
    EXPECT_EQ(receiptPolicyLine(QStringLiteral("123"), QStringLiteral("AB"), QDate(2026, 3, 5), true),
              QStringLiteral("123 AB от 5 марта 2026г. (1 взнос)"));
}

TEST(Receipts, FillsOfTheForms)
{
    ReceiptInput in;
    in.tab = 3;
    in.fio = QStringLiteral("Ivanov Ivan");
    in.fioKvit = QStringLiteral("Иванов Иван");
    in.holderKind = 1;
    in.inn = QStringLiteral("7800000000");
    in.email = QStringLiteral("a@b.ru");
    in.mobile = QStringLiteral("+7911");
    in.amount = QStringLiteral("1500,5");
    in.issued = QDate(2026, 3, 5);
    in.printed = QDateTime(QDate(2026, 3, 5), QTime(9, 7));
    in.receiptNumber = QStringLiteral("210500");

    const ItemFills spb = receiptSpbKv(in);
    EXPECT_EQ(textOf(spb, "QRLabel1"), QStringLiteral("Иванов Иван")); // the travel contract's payer
    EXPECT_EQ(textOf(spb, "QRLabel15"), QStringLiteral("7800000000"));
    EXPECT_EQ(textOf(spb, "QRLabel36"), QStringLiteral("(Одна тысяча  пятьсот   рублей  50 коп.)"));
    EXPECT_EQ(textOf(spb, "QRLabel39"), QStringLiteral("05/03/2026 09:07"));
    EXPECT_EQ(textOf(spb, "QRLabel41"), QString());
    EXPECT_TRUE(fillOf(spb, QStringLiteral("QRImageBar"))->printed);

    // No receipt number: no barcode at all, never an earlier receipt's.
    in.receiptNumber.clear();
    const ItemFills bare = receiptSpbKv(in);
    EXPECT_FALSE(fillOf(bare, QStringLiteral("QRImageBar"))->printed);
    EXPECT_FALSE(fillOf(bare, QStringLiteral("QRImageBar2"))->printed);

    in.tab = 7;
    in.typedTime = true;
    in.time = QStringLiteral("14:20");
    in.duplicate = true;
    in.replacedNumber = QStringLiteral("210499");
    in.replacedDate = QDate(2026, 3, 1);
    const ItemFills dup = receiptSpbKv(in);
    EXPECT_EQ(textOf(dup, "QRLabel1"), QStringLiteral("Ivanov Ivan"));
    EXPECT_EQ(textOf(dup, "QRLabel39"), QStringLiteral("05/03/2026 14:20"));
    EXPECT_EQ(textOf(dup, "QRLabel41"), QStringLiteral("выдана взамен квитанции серия СПБ № 210499 от 01/03/2026"));

    const ItemFills ekb = receiptEkbKv(in);
    EXPECT_EQ(textOf(ekb, "QRLabel4"), QStringLiteral("1 500,50 (Одна тысяча  пятьсот   рублей  50 коп.)"));
    EXPECT_EQ(textOf(ekb, "QRLabel10"), QStringLiteral("5 марта 2026 г."));
    const ItemFills sam = receiptSamKvB(in);
    EXPECT_EQ(textOf(sam, "QRLabel1"), QStringLiteral("Иванов Иван")); // always the payer's name
    EXPECT_EQ(textOf(sam, "QRLabel7"), QStringLiteral("a@b.ru +7911"));
    EXPECT_EQ(textOf(sam, "QRLabel5"), QStringLiteral("Акционерное общество «Велтара»"));
}

} // namespace
