#pragma once
// Merging another calculator database (the source, opened for reading only) into the one the
// program works on: its undeleted KASKO and DAGO contracts and premium receipts, with the
// counterparties, vehicles and drivers they need, matched against the target's own rows.
// Each source row is written whole or not at all; commits are grouped so that a large merge
// does not pay one disk sync per row, and a kill loses at most the last group, never part
// of a contract. Before any write the target is copied to "<target>.bak".
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vlt::data { class Connection; }

namespace vlt::registries::merge {

// Opens the file read-only; a file that is not a calculator database is a vlt::Error whose
// message names it.
std::unique_ptr<vlt::data::Connection> openSource(const QString& file);

struct Options {
    bool kasko = true, dago = true, receipts = true;
    int rowsPerCommit = 10000;
    // New counterparties and vehicles reach their tables once per group instead of one by
    // one; false writes every row as it is read (the slower form, with the same result).
    bool writeBehind = true;
};

struct Callbacks {
    std::function<void(const QString&)> log;
    std::function<void(const QString&)> status;
    std::function<void(int)> percent;
    std::function<void(int)> rowDone; // after each source row (its own writes done, group not yet committed)
};

enum class Outcome { Done, VersionsDiffer, BackupFailed, Stopped };

struct Result {
    Outcome outcome = Outcome::Done;
    QString message; // the box to show for VersionsDiffer, BackupFailed and Stopped
};

Result run(vlt::data::Connection& target, vlt::data::Connection& source, const Options& options,
           const Callbacks& callbacks);

} // namespace vlt::registries::merge
