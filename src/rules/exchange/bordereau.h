#pragma once
// The agent's bordereau and act of work done for the travel contracts of an export, as the
// cells their spreadsheet templates receive, and the texts of the act form of KASKO and
// receipts. The commission of the total is computed on the total, not summed from the rows.
#include "rules/exchange/export_docs.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vlt::exchange {

// The agency contract as the settings and the user's subdivision hold it.
struct AgencyTerms {
    QString agent;     // Nastroyki.Agent, the agent's signature
    QString dogAg;     // number of the agency contract
    QString dateDogAg; // its date, as its text
    QString fioAg;     // the agent's director
    QString predstav;  // the agent's name in the text
    QString nameO;     // the subdivision
    QString gorod;
    QString director;
    QString directorR;
    int filial = 0;
    int kmAg = 0;      // commission, per cent (VidDS row 4)
};

struct Cell {
    QString ref; // "Q3"
    QString text;
};

// One workbook: the cells in the order written. Before each contract after the first, the
// row `firstRow + i` (columns A to lastColumn) is inserted, bordered, the template's rows
// below it moving down; the cells already account for that.
struct Workbook {
    QString templateFile; // under MTD/
    QString missingMessage;
    int firstRow = 0;
    int contracts = 0;
    QChar lastColumn;
    QList<Cell> cells;
};

// premium × kmAg ÷ 100, halves away from zero at the kopeck.
double commission(double premium, int kmAg);

Workbook vzrBordereau(const AgencyTerms& t, const QList<VzrContract>& rows, double sumPrem,
                      const QDate& from, const QDate& to, const QDate& today);
Workbook vzrAct(const AgencyTerms& t, const QList<VzrContract>& rows, double sumPrem,
                const QDate& from, const QDate& to, const QDate& today);

// A line of the act form's table: number, series, number, date, policyholder, object, term
// from and to, days, sum insured, premium, instalment label, payment date, receipt number,
// instalment. A column the kind lacks stays empty.
using ActLine = QStringList;
QList<ActLine> actLines(const QList<KaskoContract>& rows);
QList<ActLine> actLines(const QList<VznosReceipt>& rows);

// QRLabel20 of the act form of KASKO and receipts.
QString actFormText(const AgencyTerms& t);
// "за период с 01.01.2021г. по 31.01.2021г.", "г. Санкт-Петербург", "29.12.2026 г."
QString periodLine(const QDate& from, const QDate& to);
QString placeLine(const AgencyTerms& t);
QString dateLine(const QDate& today);

} // namespace vlt::exchange
