#include "rules/printing/receipts.h"

#include "rules/printing/amount_words.h"

#include <stdexcept>

namespace vlt::printing {

namespace {

constexpr int kKasko = 0, kDago = 2, kVzr = 3, kNs = 4, kAvia = 5, kRjd = 6, kVzn = 7;

QString slashed(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString dayInWords(const QDate& d)
{
    return QString::number(d.day()) + QLatin1Char(' ') + text::monthGenitive(d.month()) + QLatin1Char(' ')
        + QString::number(d.year());
}

QString holderDocument(const ReceiptInput& in)
{
    return in.holderKind == 1 ? in.inn : in.passportSeries + QLatin1Char(' ') + in.passportNumber;
}

// The payer on the St Petersburg and blank receipts: the VZR contract names its payer.
QString payer(const ReceiptInput& in) { return in.tab == kVzr ? in.fioKvit : in.fio; }

QString amountText(const ReceiptAmount& a) { return a.grouped + QStringLiteral(" (") + a.words + QLatin1Char(')'); }

} // namespace

ReceiptForm receiptForm(int tab, int filial, const QString& branch, bool pr5)
{
    const bool spb = branch == QLatin1String("Spb");
    if (tab == kKasko)
        return filial == 1 || filial == 10 ? ReceiptForm::SpbKv : ReceiptForm::EkbKv;
    if (spb)
        return ReceiptForm::SpbKv;
    if ((tab == kVzr || tab == kVzn) && pr5)
        return ReceiptForm::SamKvB;
    return ReceiptForm::EkbKv;
}

QString receiptFormName(ReceiptForm form)
{
    switch (form) {
    case ReceiptForm::SpbKv: return QStringLiteral("FSpbKv");
    case ReceiptForm::EkbKv: return QStringLiteral("FEkbKv");
    case ReceiptForm::SamKvB: return QStringLiteral("FSamKvB");
    }
    return {};
}

QString receiptNumberRefusal(int tab, const QString& number)
{
    const bool none = number.isEmpty() || (tab == kVzr && number == QLatin1String("000"));
    if (!none)
        return {};
    switch (tab) {
    case kKasko: return QStringLiteral("Введите номер полиса КАСКО!");
    case 1: return QStringLiteral("Введите номер полиса страхования грузов!");
    case kDago: return QStringLiteral("Введите номер полиса ДАГО!");
    case kVzr: return QStringLiteral("Введите номер полиса ВЗР!");
    case kNs: return QStringLiteral("Введите номер полиса НС!");
    case kAvia: return QStringLiteral("Введите номер полиса АВИА!");
    case kRjd: return QStringLiteral("Введите номер полиса РЖД!");
    case kVzn: return QStringLiteral("Введите номер квитанции!");
    default: return {};
    }
}

QString receiptSavedRefusal(int tab, bool saved)
{
    if (saved)
        return {};
    return tab == kVzn ? QStringLiteral("Перед печатью необходимо сохранить квитанцию в БД!")
                       : QStringLiteral("Перед печатью необходимо сохранить договор в БД!");
}

QString receiptCashlessRefusal(int tab, bool cashless)
{
    const bool checked = tab == kKasko || tab == kDago || tab == kVzr || tab == kNs;
    if (!checked || !cashless)
        return {};
    return QStringLiteral("Печать квитанции не требуется! Установлен признак безналичной оплаты.");
}

QString receiptContactRefusal(int tab, const QString& mobile, const QString& email)
{
    if (tab == kVzr)
        return email.isEmpty() ? QStringLiteral("Печать квитанции невозможна. Необходимо заполнить адрес электронной "
                                                "почты страхователя в справочнике контрагентов!")
                               : QString();
    if ((tab == kKasko || tab == kDago || tab == kNs || tab == kVzn) && mobile.isEmpty())
        return QStringLiteral("Печать квитанции невозможна. Необходимо заполнить мобильный телефон страхователя в "
                              "справочнике контрагентов!");
    return {};
}

QString receiptKindOfTab(int tab)
{
    switch (tab) {
    case kKasko: return QStringLiteral("КАСКО");
    case kDago: return QStringLiteral("ДАГО");
    case kVzr: return QStringLiteral("ВЗР");
    case kNs: return QStringLiteral("НС");
    case kAvia: return QStringLiteral("АВИА");
    case kRjd: return QStringLiteral("РЖД");
    default: return {};
    }
}

QString receiptKindOfPayment(const QString& kind, const QString& instalment)
{
    if (instalment == QStringLiteral("доплата"))
        return kind + QStringLiteral(" (доплата)");
    return kind + QStringLiteral(" (") + instalment + QStringLiteral(" взнос)");
}

ReceiptAmount receiptAmount(const QString& shown)
{
    const text::Money m = amountValue(shown);
    const QString refusal = amountInWordsRefusal(m);
    if (!refusal.isEmpty())
        throw std::range_error(refusal.toStdString());
    const QString plain = m.fixed2();
    const qsizetype comma = plain.indexOf(QLatin1Char(','));
    return {plain.left(comma), plain.mid(comma + 1, 2), m.grouped(), AmountToWords(m)};
}

QString receiptPolicyLine(const QString& number, const QString& series, const QDate& date, bool firstOfSeveral)
{
    return number + QLatin1Char(' ') + series + QStringLiteral(" от ") + dayInWords(date)
        + (firstOfSeveral ? QStringLiteral("г. (1 взнос)") : QStringLiteral("г."));
}

ItemFills receiptSpbKv(const ReceiptInput& in)
{
    const ReceiptAmount a = receiptAmount(in.amount);
    const QString stamp = in.typedTime ? slashed(in.issued) + QLatin1Char(' ') + in.time
                                       : in.printed.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    const bool bars = !in.receiptNumber.isEmpty();
    return {
        {QStringLiteral("QRLabel41"), in.duplicate ? QStringLiteral("выдана взамен квитанции серия СПБ № ") + in.replacedNumber
                                                         + QStringLiteral(" от ") + slashed(in.replacedDate)
                                                   : QString()},
        {QStringLiteral("QRLabel1"), payer(in)},
        {QStringLiteral("QRLabel2"), in.series + QLatin1Char(' ') + in.number},
        {QStringLiteral("QRLabel13"), in.kind},
        {QStringLiteral("QRLabel15"), holderDocument(in)},
        {QStringLiteral("QRLabel19"), in.email},
        {QStringLiteral("QRLabel20"), in.mobile},
        {QStringLiteral("QRLabel17"), a.roubles},
        {QStringLiteral("QRLabel47"), a.kopecks},
        {QStringLiteral("QRLabel36"), QStringLiteral("(") + a.words + QLatin1Char(')')},
        {QStringLiteral("QRLabel22"), in.representative},
        {QStringLiteral("QRLabel25"), payer(in)},
        {QStringLiteral("QRLabel39"), stamp},
        {QStringLiteral("QRImageBar"), in.receiptNumber, bars},
        {QStringLiteral("QRImageBar2"), in.receiptNumber, bars},
    };
}

ItemFills receiptEkbKv(const ReceiptInput& in)
{
    const QString amount = amountText(receiptAmount(in.amount));
    return {
        {QStringLiteral("QRLabel1"), payer(in)},
        {QStringLiteral("QRLabel2"), receiptPolicyLine(in.number, in.series, in.issued, in.firstOfSeveral)},
        {QStringLiteral("QRLabel3"), in.kind},
        {QStringLiteral("QRLabel4"), amount},
        {QStringLiteral("QRLabel5"), amount},
        {QStringLiteral("QRLabel7"), QStringLiteral("------------------------")},
        {QStringLiteral("QRLabel8"), in.representative},
        {QStringLiteral("QRLabel9"), payer(in)},
        {QStringLiteral("QRLabel10"), dayInWords(in.issued) + QStringLiteral(" г.")},
    };
}

ItemFills receiptSamKvB(const ReceiptInput& in)
{
    return {
        {QStringLiteral("QRLabel5"), QStringLiteral("Акционерное общество «Велтара»")},
        {QStringLiteral("QRLabel12"), in.address},
        {QStringLiteral("QRLabel1"), in.fioKvit},
        {QStringLiteral("QRLabel9"), in.fioKvit},
        {QStringLiteral("QRLabel6"), holderDocument(in)},
        {QStringLiteral("QRLabel7"), in.email + QLatin1Char(' ') + in.mobile},
        {QStringLiteral("QRLabel2"), receiptPolicyLine(in.number, in.series, in.issued, in.firstOfSeveral)},
        {QStringLiteral("QRLabel3"), in.kind},
        {QStringLiteral("QRLabel4"), amountText(receiptAmount(in.amount))},
        {QStringLiteral("QRLabel11"), in.feedback},
        {QStringLiteral("QRLabel8"), in.representative},
        {QStringLiteral("QRLabel10"), dayInWords(in.issued) + QStringLiteral(" г.")},
    };
}

} // namespace vlt::printing
