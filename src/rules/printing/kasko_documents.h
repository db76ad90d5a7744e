#pragma once
// What the KASKO office documents say: the placeholders of the Word agreements and contract,
// the cells of the Excel agreement and invoice, and the refusals that come before them, in
// their order. Plain inputs in, texts out; the handlers read the tab and the print query.
#include "platform/text.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace vlt::printing {

// Placeholder names (no percent signs) or cell references with their values, in the order
// they are to be written.
using Fill = QList<QPair<QString, QString>>;

// The policyholder's columns (t1) of the KASKO print query.
struct Policyholder {
    int kind = 0; // TipKontragenta: 1 legal entity
    QString fio, inn, ulFio, ulDocum;
    QString index, town, street, house, block, flat; // registration address
    QString passportSeries, passportNumber;
};

// The subdivision's columns of the settings query.
struct Subdivision {
    QString branch; // MFil
    QString town, director, directorGenitive, powerOfAttorney, address, phone, inn, kpp, ogrn;
};

// Texts of the installation that stand in the documents.
struct Insurer {
    QString branchNameOpening; // "Филиал акционерного общества "Велтара" в г. "
};

// "%Strahovschik%": the signatory in the genitive and the power of attorney, both trimmed.
QString insurerSignatory(const Subdivision& s);
// "%Strahovatel%": the name, with ", ИНН " and the number for a legal entity.
QString policyholderName(const Policyholder& p);
// "%PredstavStrah%": "в лице ..." for a legal entity with a representative, else empty.
QString policyholderRepresentative(const Policyholder& p);

// Half-price programme agreement (DopsKASKO50): the deductible as shown and in words.
struct HalfPriceInput {
    QString series, number;
    QDate issued;
    QDate today;
    QString deductible;        // Label39 as shown
    text::Money deductibleAmount;
    Policyholder holder;
    Subdivision subdivision;
};
Fill halfPriceAgreement(const HalfPriceInput& in);

// Creditor bank's agreement (DopsKASKOMBBR).
struct BankAgreementInput {
    QString series, number;
    QDate issued;
    QDate today;
    Policyholder holder;
    Subdivision subdivision;
};
Fill bankAgreement(const BankAgreementInput& in);

// KASKO contract (DogovorKASKO).
struct ContractInput {
    QString series, number;
    QDate today;
    Policyholder holder;
    Subdivision subdivision;
    Insurer insurer;
};
Fill kaskoContract(const ContractInput& in);

// Changeable sum insured agreement (DopsKASKOISS): number, policyholder, vehicle value text.
Fill changeableSumAgreement(const QString& number, const QString& fio, const QString& vehicleValue);

// Invoice (Schet): today as a short date, the payer, the line, the first instalment as shown
// and in words.
struct InvoiceInput {
    QDate today;
    QString fio, series, number;
    QString firstInstalment;   // Edit81 as shown
    text::Money firstInstalmentAmount;
};
Fill invoice(const InvoiceInput& in);

// The refusal that stops a document, or an empty text when it may be made; the checks stand
// in their order. saved: the tab shows the saved contract (its number is the row's).
struct DocumentState {
    QString number;        // EditNumKASKO
    bool saved = false;
    QString branch;        // MFil
    bool halfPrice = false;      // CheckBox29
    bool changeableSum = false;  // CheckBox9
    bool cashless = false;       // CB_KassaKASKO
};
QString halfPriceRefusal(const DocumentState& s);
QString changeableSumRefusal(const DocumentState& s);
QString contractRefusal(const DocumentState& s);
QString invoiceRefusal(const DocumentState& s);

} // namespace vlt::printing
