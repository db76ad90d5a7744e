#pragma once
// Replacing many files of a folder as one step that survives being killed half-way. Every move
// is written to a journal in the folder (and flushed to disk) before it is made; the files
// replaced are kept aside until the last new one is in place. A later run, of whichever
// program comes first, calls recover(): an interrupted replacement is rolled back, a finished
// one cleaned up, and the working folders of either are removed.
#include <QString>
#include <QStringList>

namespace vlt::files {

// The journal and the working folders' prefixes, inside the replaced folder.
inline const QString kJournal = QStringLiteral(".rnw-journal");
inline const QString kStagingPrefix = QStringLiteral(".rnw-staging-");
inline const QString kBackupPrefix = QStringLiteral(".rnw-backup-");

// Moves staging/<name> over root/<name> for every name (relative, with '/'), creating folders
// as needed. Empty on success; otherwise the reason, with every file already moved put back.
// staging must lie inside root (a rename replaces a file in one step only on one file system).
QString replaceAll(const QString& root, const QString& staging, const QStringList& names);

// Rolls back a replacement of root that did not finish, or clears one that did; then removes
// the journal and every working folder left in root. Returns what it did, for a log line
// (empty when there was nothing to do).
QString recover(const QString& root);

} // namespace vlt::files
