#include "app/globals.h"

QString ProgPath;
int ProgVersion = vlt::kProgVersion;
bool NeedPanels = true;
bool PrCheckRnw = true;
bool PrPrivet = false;
int KvitMin = 210001;
int KvitMax = 260000;
QString PrefixOrg;
QString PrefixKASKO;
bool UploadKASKORequest = false;
bool UploadVZRRequest = false;
bool UploadVznosRequest = false;

const QStringList MesRod = {
    QStringLiteral("января"), QStringLiteral("февраля"), QStringLiteral("марта"),
    QStringLiteral("апреля"), QStringLiteral("мая"), QStringLiteral("июня"),
    QStringLiteral("июля"), QStringLiteral("августа"), QStringLiteral("сентября"),
    QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря")};

const QStringList DenNed = {
    QStringLiteral("воскресенье"), QStringLiteral("понедельник"), QStringLiteral("вторник"),
    QStringLiteral("среда"), QStringLiteral("четверг"), QStringLiteral("пятница"),
    QStringLiteral("суббота")};

namespace vlt {
QString versionText(int v)
{
    return QStringLiteral("%1.%2.%3").arg(v / 100000).arg((v / 1000) % 100, 2, 10, QLatin1Char('0'))
        .arg(v % 1000, 3, 10, QLatin1Char('0'));
}
} // namespace vlt
