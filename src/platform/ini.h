#pragma once
// Ini files: db.ini beside the program (section base, key path) and the installation's
// settings file.
#include <QString>

namespace vlt::ini {

QString read(const QString& file, const QString& section, const QString& key,
             const QString& defaultValue = {});
// Throws vlt::Error when the file cannot be written.
void write(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace vlt::ini
