#pragma once
// The checks a product tab's contract must pass before it is written, as plain functions: the
// save command reads the tab into a snapshot, adds the office settings, the flags, the clock,
// the time server's offset and the duplicate-number answer, and acts on the verdict. The
// checks run in a fixed order per tab; the first that fails gives the verdict.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace vlt::save {

// What the screen does after a refusal's message.
struct Action {
    int kaskoPage = -1;   // KASKO page to show: 0 calculation, 1 data; -1 leaves it
    int scrollTo = -1;    // position of the data page's ScrollBox1; -1 leaves it
    QString focus;        // object name of the input at fault; empty for none
};

enum class Outcome {
    Write,          // every check passed
    Refuse,         // show the text, nothing is written
    NewCalculation, // the contract was just saved as new: show the text, start anew
};

struct Verdict {
    Outcome outcome = Outcome::Write;
    QString text;
    Action action;
    bool passed() const { return outcome == Outcome::Write; }
};

// What every tab's checks read besides the tab.
struct Context {
    int filial = 0;             // Nastroyki.Filial
    QString mfil;               // branch code of the subdivision
    bool pr1 = false;           // office mode: a receipt may carry an earlier date
    bool pr3 = false;           // clock check against the time server
    std::int64_t kvitMin = 210001; // receipt numbers of subdivision 1
    std::int64_t kvitMax = 260000;
    QDateTime now;              // the PC clock
    // The time server's clock minus the PC clock; none when no server time could be had.
    std::optional<std::int64_t> serverOffsetMs;
    // Another not-deleted row of the tab's table has the tab's series and number (in change
    // mode the contract's own row does not count).
    bool duplicate = false;
    bool prSave = false;        // the tab's contract was saved as new in this run
    bool prEdit = false;        // a saved contract is being changed
    bool prProlVZR = false;     // the VZR contract was entered on the basis of a saved one
    // Num of the tab's table's current row; none when it has no current row.
    std::optional<QString> currentRowNum;
};

// The premium paid by transfer or to a partner's cash desk, else the receipt's number.
struct Receipt {
    bool cashDesk = false;      // CB_Kassa...
    QString number;             // EditKvit...
};

struct KaskoSnapshot {
    QString premium;            // Label9
    QString number;             // EditNumKASKO
    bool policyholder = false;  // DBLookupStrahovatel shows an entry
    bool beneficiary = false;   // DBLookupPriobretatel
    bool vehicle = false;       // DBLookupObject
    int driverMode = -1;        // ComboBox11: 0 limited list
    int drivers = 0;            // filled rows 1..5 of StringGridKASKO
    QString firstLicence;       // StringGridKASKO column 6, row 1
    QString bank;               // DBL_Banks, shown text
    int antiTheftConformity = -1; // RadioGroupPUS
    QString keys;               // Edit68
    int contractSign = -1;      // CB_Priznak: 1 prolongation
    QString previousNumber;     // EditOsnKASKO
    QDate previousDate;         // DBDTOsnKASKO
    QString regZnak;            // RegZnak of the contract's vehicle row
    Receipt receipt;            // CB_KassaKASKO, EditKvitKASKO
    QString antiTheft;          // Edit73
    QDate issueDate;            // DBDateTimeKASKODate
    QTime issueTime;            // MaskEdit3
    QDate startDate;            // DBDateTimeKASKOs
};

struct DagoSnapshot {
    QString premium;            // Label29
    bool policyholder = false;
    QString number;             // EditNumDAGO
    bool vehicle = false;
    QString osagoNumber;        // Edit148
    QString osagoInsurer;       // Edit149
    Receipt receipt;            // CB_KassaDAGO, EditKvitDAGO
    QDate issueDate;            // DBDateTimeDAGODate
    QDate startDate;            // DBDateTimeDAGOs
    QTime startTime;            // MaskEdit2
};

struct VzrSnapshot {
    QString total;              // Label196
    bool policyholder = false;
    QString number;             // EditNumVZR
    QString premium;            // LabelSpV
    Receipt receipt;            // CB_KassaVZR, EditKvitVZR
    QDate issueDate;            // DBDateTimeVZRDate
    QDate startDate;            // DBDateTimeVZRs
    QDate endDate;              // DBDateTimeVZRpo
    int variant = -1;           // RadioGroup13: 2 group
    QString firstPerson;        // StringGridVZR row 1, name
};

struct NsSnapshot {
    QString premium;            // LabelNS
    bool policyholder = false;
    QString number;             // EditNumNS
    bool beneficiary = false;   // DBLookupVigNS
    QString firstPerson;        // StringGridNS row 1, name
    Receipt receipt;            // CB_KassaNS, EditKvitNS
};

// AVIA and RJD: one passenger's accident cover.
struct TravelAccidentSnapshot {
    bool rail = false;          // RJD; else AVIA
    QString premium;            // LabelAVIA / LabelRJD
    bool policyholder = false;
    QString number;             // EditNumAVIA / EditNumRJD
    bool insured = false;       // DBLookupZastrAVIA / DBLookupZastrRJD
    Receipt receipt;
};

struct VznSnapshot {
    QString amount;             // LabelVzn
    QString amountTyped;        // Edit42
    QString number;             // EditNumVzn
    QString policyNumber;       // Edit44
    int polisNumLen = 0;        // characters the policy number must have
    bool policyholder = false;
    QDate issueDate;            // DBDateTimeVznDate
    QString policySeries;       // Edit43
};

Verdict checkKasko(const KaskoSnapshot& s, const Context& c);
Verdict checkDago(const DagoSnapshot& s, const Context& c);
Verdict checkVzr(const VzrSnapshot& s, const Context& c);
Verdict checkNs(const NsSnapshot& s, const Context& c);
Verdict checkTravelAccident(const TravelAccidentSnapshot& s, const Context& c);
Verdict checkVzn(const VznSnapshot& s, const Context& c);

// A receipt number as a checked 64-bit integer: digits only; none for anything else
// (empty, a sign, a blank, too many digits).
std::optional<std::int64_t> receiptNumber(const QString& text);

// Whole hours between the time server's clock and the PC's.
std::int64_t wholeHours(std::int64_t offsetMs);

// The message of a clock check that got no time, naming the server's host.
QString noServerTimeMessage(const QString& host);

// The duplicate-number statement of a tab (parameters pDS_Ser, pDS_Num and pOwn, the key of
// the contract's own row or 0); the cargo tab has none (empty). Series and number compare
// without regard to case, Cyrillic included.
QString duplicateSql(int tab, bool ranged);

} // namespace vlt::save
