#include "platform/ini.h"
#include "platform/errors.h"

#include <QSettings>

namespace vlt::ini {

QString read(const QString& file, const QString& section, const QString& key,
             const QString& defaultValue)
{
    QSettings s(file, QSettings::IniFormat);
    return s.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

void write(const QString& file, const QString& section, const QString& key, const QString& value)
{
    QSettings s(file, QSettings::IniFormat);
    s.setValue(section + QLatin1Char('/') + key, value);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw Error(QStringLiteral("Не удалось записать файл %1").arg(file));
}

} // namespace vlt::ini
