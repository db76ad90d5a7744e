#pragma once
// ZIP archives (libzip): list, extract safely, and write (the tests build their archives
// with it). Entry names are checked before anything is written: an archive holding a name
// that would leave the target folder (absolute, a drive, "..") is refused as a whole.
#include "platform/errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vlt::zip {

class ZipError : public Error {
public:
    enum class Kind { Open, Damaged, UnsafeName, Write };
    ZipError(Kind kind, const QString& message) : Error(message), kind_(kind) {}
    Kind kind() const { return kind_; }
    // "EZipOpen" and the like: the kind as one word, for a log line "kind: message".
    QString kindName() const;

private:
    Kind kind_;
};

struct Entry {
    QString name;          // as stored, with '/' between folders; a folder ends with '/'
    bool directory = false;
    qint64 size = 0;
    QDateTime modified;    // invalid when the archive has none
    int unixMode = -1;     // permission bits when the archive was made on Unix, else -1
};

// True for a relative name that stays inside the folder it is extracted into: not empty, no
// leading '/' or '\', no drive or other ':' and no ".." part ('\' counts as a separator).
bool isSafeName(const QString& name);

// Every entry; throws ZipError for a missing, empty or damaged archive.
QList<Entry> list(const QString& archive);

// Extracts every entry into folder (created when missing), overwriting files there and
// restoring modification times and permission bits; returns the entries. Names are checked
// first, so a refused archive writes nothing. Throws ZipError.
QList<Entry> extractAll(const QString& archive, const QString& folder);

struct NewEntry {
    QString name; // taken as given: the tests need unsafe names too
    QByteArray data;
    bool directory = false;
    QDateTime modified; // invalid: now
    int unixMode = -1;
};
// Writes a new archive, replacing any file at archive. Throws ZipError.
void write(const QString& archive, const QList<NewEntry>& entries);

// Every entry with its content, in the archive's order, ready to be written again (names
// as stored, unchecked: nothing is written to disk by name). Throws ZipError.
QList<NewEntry> readAll(const QString& archive);

} // namespace vlt::zip
