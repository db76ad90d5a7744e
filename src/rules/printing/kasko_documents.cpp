#include "rules/printing/kasko_documents.h"

#include "rules/printing/amount_words.h"

#include <QStringList>

namespace vlt::printing {

namespace {

const QString kSpb = QStringLiteral("Spb");
const QString kNoNumber = QStringLiteral("Введите номер полиса КАСКО!");
const QString kNotSaved = QStringLiteral("Перед печатью необходимо сохранить договор в БД!");

QString policyLine(const QString& series, const QString& number)
{
    return series + QStringLiteral(" № ") + number;
}

// Numbers, dates and the wording of the signatories are the same in every Word document.
Fill parties(const Policyholder& holder, const Subdivision& sub)
{
    return {{QStringLiteral("Strahovschik"), insurerSignatory(sub)},
            {QStringLiteral("Strahovatel"), policyholderName(holder)},
            {QStringLiteral("PredstavStrah"), policyholderRepresentative(holder)}};
}

} // namespace

QString insurerSignatory(const Subdivision& s)
{
    return s.directorGenitive.trimmed() + QStringLiteral(" действующего на основании доверенности №")
        + s.powerOfAttorney.trimmed();
}

QString policyholderName(const Policyholder& p)
{
    return p.kind == 1 ? p.fio + QStringLiteral(", ИНН ") + p.inn : p.fio;
}

QString policyholderRepresentative(const Policyholder& p)
{
    if (p.kind == 1 && !p.ulFio.isEmpty())
        return QStringLiteral("в лице ") + p.ulFio + QStringLiteral(" действующего на основании доверенности ") + p.ulDocum;
    return {};
}

Fill halfPriceAgreement(const HalfPriceInput& in)
{
    const bool spb = in.subdivision.branch == kSpb;
    Fill f = {{QStringLiteral("Polis"), policyLine(in.series, in.number) + QStringLiteral(" от ") + text::date(in.issued)},
              {QStringLiteral("Gorod"), in.subdivision.town},
              {QStringLiteral("Data"), text::dateInWords(in.today)}};
    f += parties(in.holder, in.subdivision);
    f += {QStringLiteral("Franshiza"), in.deductible + QStringLiteral(" (") + AmountToWords(in.deductibleAmount) + QLatin1Char(')')};
    if (spb) {
        f += {{QStringLiteral("P5"), QStringLiteral("5.1.3")},
              {QStringLiteral("P3"), QStringLiteral("3.3")},
              {QStringLiteral("Uslovie"),
               QStringLiteral("подписания Страховщиком и Страхователем Дополнительного соглашения (считая более позднюю "
                              "из двух дат), если иное не будет указано в Дополнительном соглашении")},
              {QStringLiteral("P8"), QStringLiteral("риску «Ущерб» или выплаты страхового возмещения по риску «Угон» по "
                                                    "настоящему договору, при условии уплаты страхователем франшизы, ")},
              {QStringLiteral("P8a"),
               QStringLiteral("установленной п. 3.3 договора страхования. К уплате франшизы так же приравнивается удержание "
                              "Страховщиком суммы франшизы, в размере, установленном договором, из суммы выплаченного "
                              "Страхователю страхового возмещения")}};
    } else {
        // The double blanks are the clause texts as the insurer keeps them.
        f += {{QStringLiteral("P5"), QStringLiteral("5.11")},
              {QStringLiteral("P3"), QStringLiteral("3.3 и 2.4.28")},
              {QStringLiteral("Uslovie"), QStringLiteral("получения  Страховщиком  указанного  сообщения  Страхователя")},
              {QStringLiteral("P8"), QStringLiteral("рискам  «Угон»  или  «Ущерб»  по  настоящему  договору")},
              {QStringLiteral("P8a"), QString()}};
    }
    f += {QStringLiteral("Predstav"), in.subdivision.director};
    return f;
}

Fill bankAgreement(const BankAgreementInput& in)
{
    Fill f = {{QStringLiteral("Polis"), policyLine(in.series, in.number) + QStringLiteral(" от ") + text::date(in.issued)},
              {QStringLiteral("Gorod"), in.subdivision.town},
              {QStringLiteral("Data"), text::dateInWords(in.today)}};
    f += parties(in.holder, in.subdivision);
    f += {QStringLiteral("Predstav"), in.subdivision.director};
    return f;
}

Fill kaskoContract(const ContractInput& in)
{
    const Policyholder& h = in.holder;
    const Subdivision& s = in.subdivision;
    Fill f = {{QStringLiteral("Polis"), policyLine(in.series, in.number)},
              {QStringLiteral("Data"), text::dateInWords(in.today)}};
    f += parties(h, s);
    // Empty parts of the address keep their separators, as on the policy.
    f += {{QStringLiteral("Strahovat"), h.fio},
          {QStringLiteral("AdressStrah"), QStringLiteral("Адрес: ")
                                              + QStringList{h.index, h.town, h.street, h.house, h.block, h.flat}.join(
                                                  QStringLiteral(", "))},
          {QStringLiteral("PaspStrah"), h.kind == 1 ? QStringLiteral("ИНН: ") + h.inn
                                                    : QStringLiteral("Паспорт: серия ") + h.passportSeries
                                                          + QStringLiteral(" номер ") + h.passportNumber},
          {QStringLiteral("NameFil"), in.insurer.branchNameOpening + s.town},
          {QStringLiteral("AdressFil"), s.address},
          {QStringLiteral("TelFil"), s.phone},
          {QStringLiteral("INNFil"), s.inn + QLatin1Char('/') + s.kpp},
          {QStringLiteral("OGRNFil"), s.ogrn},
          {QStringLiteral("Predstav"), s.director}};
    return f;
}

Fill changeableSumAgreement(const QString& number, const QString& fio, const QString& vehicleValue)
{
    return {{QStringLiteral("S8"), number}, {QStringLiteral("F15"), fio}, {QStringLiteral("O37"), vehicleValue}};
}

Fill invoice(const InvoiceInput& in)
{
    return {{QStringLiteral("Y13"), text::date(in.today)},
            {QStringLiteral("F19"), in.fio},
            {QStringLiteral("D22"), QStringLiteral("Страховая премия по полису серия ") + policyLine(in.series, in.number)},
            {QStringLiteral("Z22"), in.firstInstalment},
            {QStringLiteral("AF22"), in.firstInstalment},
            {QStringLiteral("AF24"), in.firstInstalment},
            {QStringLiteral("L26"), AmountToWords(in.firstInstalmentAmount)}};
}

QString halfPriceRefusal(const DocumentState& s)
{
    if (s.number.isEmpty())
        return kNoNumber;
    if (!s.halfPrice)
        return QStringLiteral("Не выбрана программа \"КАСКО за полцены\"!");
    if (!s.saved)
        return kNotSaved;
    return {};
}

QString changeableSumRefusal(const DocumentState& s)
{
    if (s.number.isEmpty())
        return kNoNumber;
    if (!s.changeableSum)
        return QStringLiteral("Не выбрана изменяемая страховая сумма!");
    if (!s.saved)
        return kNotSaved;
    return {};
}

QString contractRefusal(const DocumentState& s)
{
    if (s.number.isEmpty())
        return kNoNumber;
    if (!s.saved)
        return kNotSaved;
    if (s.branch == kSpb)
        return QStringLiteral("Внимание! Печать договора КАСКО не требуется. Используйте выданный Вам типографский "
                              "бланк договора.");
    return {};
}

QString invoiceRefusal(const DocumentState& s)
{
    if (s.number.isEmpty())
        return kNoNumber;
    if (s.branch != QLatin1String("Msk"))
        return QStringLiteral("Печать счета актуальна только для Московской дирекции ВЛТ!");
    if (!s.saved)
        return kNotSaved;
    if (!s.cashless)
        return QStringLiteral("Печать счета не требуется! Установлен признак наличной оплаты.");
    return {};
}

} // namespace vlt::printing
