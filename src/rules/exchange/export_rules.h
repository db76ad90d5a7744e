#pragma once
// The names of export files and the rule of the undelivered-contracts reminder.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace vlt::exchange {

// "KASKO", "VZR" or "VZNOS" for the kinds 1, 4 and 8; "" for any other.
QString kindWord(int kind);

struct NameParts {
    QString agentCode; // Nastroyki.KodAgenta
    int kind = 0;
    QString num;       // the policy (receipt) number of a single-record run; empty otherwise
    QDateTime at;      // the moment of a date-time name
    QString computer;
    int version = 0;   // Nastroyki.Version
};

struct FileName {
    QString name;  // empty when refused
    QString error; // why it was refused
};

// Single record: agent + word + "_" + num + "_" + computer + "_" + version + ".xml";
// otherwise agent + word + yyyyMMdd_HHmm + "_" + computer + "_" + version + ".xml".
// A part holding "/", "\", a control character or ".." is refused: the name must stay a
// name inside the export folder and on the server.
FileName exportFileName(const NameParts& parts);

// A date-time name that exists() does not know: the moment's own minute, or the first later
// minute that is free, so two exports in one minute never overwrite each other while the
// name keeps the insurer's pattern. Single-record names are returned as they are: a contract
// sent again replaces its own earlier file.
FileName freeExportFileName(NameParts parts, const std::function<bool(const QString&)>& exists);

// The reminder of a kind at start-up. With every contract sent at once (M_M_Raschet): due
// when marked rows are waiting. Otherwise: due when more than 4 whole days passed since the
// end of the last exported period (an empty one counts as long past).
bool reminderDue(bool sendEveryContract, int markedRows, const QDate& lastPeriodEnd, const QDateTime& now);

} // namespace vlt::exchange
