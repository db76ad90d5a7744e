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

namespace {
QString keyOf(const QString& section, const QString& key)
{
    return (section + QLatin1Char('/') + key).toLower();
}
} // namespace

Values parse(const QByteArray& utf8)
{
    Values out;
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QString v = line.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
            v = v.mid(1, v.size() - 2);
        out.insert(keyOf(section, line.left(eq).trimmed()), v);
    }
    return out;
}

QString value(const Values& v, const QString& section, const QString& key, const QString& defaultValue)
{
    const auto it = v.constFind(keyOf(section, key));
    return it == v.constEnd() ? defaultValue : it.value();
}

bool contains(const Values& v, const QString& section, const QString& key)
{
    return v.contains(keyOf(section, key));
}

QByteArray quoted(const QString& value)
{
    return '"' + value.toUtf8() + '"';
}

} // namespace vlt::ini
