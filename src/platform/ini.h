#pragma once
// Ini files: db.ini beside the program (section base, key path) and the installation's
// settings file.
#include <QHash>
#include <QString>

namespace vlt::ini {

QString read(const QString& file, const QString& section, const QString& key,
             const QString& defaultValue = {});
// Throws vlt::Error when the file cannot be written.
void write(const QString& file, const QString& section, const QString& key, const QString& value);

// The installation's settings are read literally, without QSettings' list and escape rules,
// so that a comma in a telephone line or a backslash in a folder survives as typed.
// Keys are "section/key" in lower case (ini names are case-blind); values are trimmed, and
// one pair of enclosing double quotes is removed so that a value may keep outer blanks.
// Lines starting with ';' or '#' are comments; a later key wins over an earlier one.
using Values = QHash<QString, QString>;
Values parse(const QByteArray& utf8);
QString value(const Values& v, const QString& section, const QString& key,
              const QString& defaultValue = {});
bool contains(const Values& v, const QString& section, const QString& key);
// A value written so that parse() gives it back unchanged (quoted).
QByteArray quoted(const QString& value);

} // namespace vlt::ini
