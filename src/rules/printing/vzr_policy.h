#pragma once
// What the travel policy forms print: which blank the subdivision and the number take, and
// the text and visibility of every filled item, from the tab's values as shown. Plain inputs
// in, item fills out; the forms lay the items out and the handler reads the tab.
#include "rules/printing/report_fill.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace vlt::printing {

enum class VzrForm { SpbVP, SpbVPN, SamVPE, SamVPN, SamVP };

struct VzrFormChoice {
    VzrForm form = VzrForm::SpbVP;
    bool declarations = false; // FSamVPE1 follows
    bool operator==(const VzrFormChoice&) const = default;
};

// Subdivision 1 by the number (up to 90100 the old blank); elsewhere the blanks setting wins
// over the TOUR blanks. A number of subdivision 1 that is not an integer: nullopt (the
// handler says so, as the conversion error did).
std::optional<VzrFormChoice> vzrFormChoice(int filial, const QString& number, bool bso, bool pr6);
// The form's variable name: "FSpbVP", ...
QString vzrFormName(VzrForm form);

struct VzrPerson {
    QString name, birth, passport; // grid columns 0, 1 and 6 as shown
};

struct VzrProgramme {
    bool ticked = false;
    QString sum;     // as the tab shows it (A: VZRSS.SSum in the general format)
    QString premium; // as the tab shows it
};

struct VzrPolicyInput {
    // contract and tab
    QString number;           // EditNumVZR
    QString version;          // ADOQueryNastroyki.Version
    QString createdText;      // DogovorVZR.CDate as the field's default text
    QDate today;
    QDate from, to, issued;
    QString days;             // Edit131
    QString territory;        // DBL_VZR shown text
    QString currency;         // DBL_Val shown text
    int variant = 0;          // RadioGroup13: 0 personal, 1 family, 2 group
    QString personsCount;     // Edit136
    std::array<VzrPerson, 4> persons;
    VzrProgramme a, b, c, d, e;
    int kindA = 0;            // ComboBox18 index
    double total = 0;         // DogovorVZR.StrahPrem
    QString special;          // Edit27
    // policyholder (ADOQueryVZR)
    QString fio, birth, town, passportSeries, passportNumber, mobile;
    // subdivision and settings
    QString representative;   // Predstav
    QString address;          // AdressO
    QString agentName;        // Mail: the representative's name
    QString powerOfAttorney;  // Dover
    QString branch;           // MFil
    int filial = 0;
    QString freeCallPhone;    // the insurer's free-call number of the deployment
};

// TFSpbVP: every item once, by its name within a section (the form writes it into the three).
// Amount texts that are not numbers while their programme is ticked throw
// std::invalid_argument naming the text.
ItemFills vzrSpbVP(const VzrPolicyInput& in);
// TFSpbVPN, TFSamVPE, TFSamVPN and TFSamVP: the shared band.
ItemFills vzrPolicyBand(VzrForm form, const VzrPolicyInput& in);
// TFSamVPE1: only the representative's name.
ItemFills vzrDeclarations(const VzrPolicyInput& in);

// The currency cell of TFSpbVP: euros and US dollars by their full names, any other as shown.
QString vzrSpbCurrency(const QString& shown);

} // namespace vlt::printing

namespace vlt::printing {

// Texts the deployment sets: the insurer's free-call number after "тел: " and the insurer's
// details line of the declarations page.
QString vzrFreeCallPhone();
QString vzrInsurerDetails();

} // namespace vlt::printing
