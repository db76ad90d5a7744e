#include "shell/param_rules.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace vlt::param {

bool usesAgentList(int filial) { return filial == 1 || filial == 3; }

bool travelPartnerAllowed(int filial) { return filial == 10 || filial == 11; }

SubdivisionSwitches switchesFor(int f)
{
    SubdivisionSwitches s;
    s.agentList = usesAgentList(f);
    s.pr3 = usesAgentList(f);
    if (f == 1 || f == 2 || f == 10) {
        s.dopUslugi = true;
        s.dago = true;
    } else if (f == 3 || f == 4) {
        s.dopUslugi = true;
    }
    s.mmRaschet = usesAgentList(f);
    s.pr4Enabled = travelPartnerAllowed(f);
    s.pr2 = !(f == 1 || f == 2 || f == 4 || f == 10 || f == 18);
    return s;
}

QString okRefusal(const QString& predstav, int filial, const QString& agentInn)
{
    if (predstav.isEmpty())
        return kNoPredstav;
    if (usesAgentList(filial) && agentInn.size() < 10)
        return kBadInn;
    return {};
}

QString travelPrefix(bool fromBlanks) { return fromBlanks ? QStringLiteral("П") : QStringLiteral("В"); }

std::optional<qlonglong> integerOf(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const auto p = vlt::text::parseInteger(text);
    if (!p.ok())
        throw vlt::Error(QStringLiteral("\"%1\" не является целым числом").arg(text));
    return qlonglong(p.value);
}

QString xmlStartFolder(const QString& pathXml, const QString& databasePath)
{
    if (!pathXml.isEmpty())
        return pathXml;
    if (databasePath.isEmpty())
        return {};
    // The folder of whatever the file is called, with its trailing separator.
    QString path = databasePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString dir = QFileInfo(path).path();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString helpTopicOfTab(int tab)
{
    static const QStringList topics = {
        QStringLiteral("config.html#c_gen"),   QStringLiteral("config.html#c_ras"),
        QStringLiteral("config.html#c_print"), QStringLiteral("config.html#c_bord"),
        QStringLiteral("config.html#c_obn"),
    };
    return topics.value(tab, topics.first());
}

} // namespace vlt::param
