#pragma once
// What the premium receipts print and when they are refused: the form by tab, branch and
// settings, the checks in their order, the amount split into roubles and kopecks or grouped
// with its words, and the fills of the three receipt forms. Tabs are numbered as the page
// control numbers them: 0 KASKO, 2 DAGO, 3 VZR, 4 NS, 5 AVIA, 6 RJD, 7 receipts.
#include "rules/printing/report_fill.h"

#include <QDateTime>
#include <QString>

namespace vlt::printing {

enum class ReceiptForm { SpbKv, EkbKv, SamKvB };
ReceiptForm receiptForm(int tab, int filial, const QString& branch, bool pr5);
QString receiptFormName(ReceiptForm form); // "FSpbKv", ...

// The checks in their order; each gives its message or an empty text. The contact check
// runs after the print query is open.
QString receiptNumberRefusal(int tab, const QString& number);
QString receiptSavedRefusal(int tab, bool saved);
QString receiptCashlessRefusal(int tab, bool cashless);
QString receiptContactRefusal(int tab, const QString& mobile, const QString& email);

// "КАСКО", "ДАГО", ... of a product tab.
QString receiptKindOfTab(int tab);
// The receipts tab: "КАСКО (2 взнос)", or "КАСКО (доплата)" for the additional payment.
QString receiptKindOfPayment(const QString& kind, const QString& instalment);

struct ReceiptAmount {
    QString roubles, kopecks; // of the amount with two decimals and no grouping
    QString grouped;          // "1 500,50"
    QString words;            // AmountToWords
};
// A text that is not a number throws std::invalid_argument naming it; an amount that has no
// words (negative, or from a thousand million on) throws std::range_error with the message.
ReceiptAmount receiptAmount(const QString& shown);

struct ReceiptInput {
    int tab = 0;
    QString fio, fioKvit;            // the policyholder's name and the payer's name
    int holderKind = 0;              // TipKontragenta: 1 legal entity
    QString inn, passportSeries, passportNumber, email, mobile;
    QString series, number;          // the paid policy
    QString kind;                    // receiptKindOfTab or receiptKindOfPayment
    QString amount;                  // as shown on the tab
    QDate issued;                    // the tab's issue date (receipts tab: the receipt date)
    bool firstOfSeveral = false;     // KASKO: the scheme has a second instalment
    QString receiptNumber;
    QString representative;          // Predstav
    QString address;                 // AdressO
    QString feedback;                // Nastroyki.Mail
    QDateTime printed;               // now
    bool typedTime = false;          // receipts tab with PR1: the receipt date and its typed time
    QString time;                    // MaskEditKvit
    bool duplicate = false;          // receipts tab: "выдача взамен (дубликат) квитанции"
    QString replacedNumber;
    QDate replacedDate;
};

ItemFills receiptSpbKv(const ReceiptInput& in);
ItemFills receiptEkbKv(const ReceiptInput& in);
ItemFills receiptSamKvB(const ReceiptInput& in);

// "12345 ААА от 5 марта 2026г." (a KASKO first of several instalments: "г. (1 взнос)").
QString receiptPolicyLine(const QString& number, const QString& series, const QDate& date, bool firstOfSeveral);

} // namespace vlt::printing
