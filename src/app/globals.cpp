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

namespace vlt {
QString versionText(int v)
{
    return QStringLiteral("%1.%2.%3").arg(v / 100000).arg((v / 1000) % 100, 2, 10, QLatin1Char('0'))
        .arg(v % 1000, 3, 10, QLatin1Char('0'));
}
} // namespace vlt
