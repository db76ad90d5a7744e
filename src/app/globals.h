#pragma once
// The main window unit's globals, readable by every window.
#include <QString>
#include <QStringList>

// The program folder, with a trailing slash: the base of every file the program opens.
extern QString ProgPath;
extern int ProgVersion;
extern bool NeedPanels;
extern bool PrCheckRnw;
extern bool PrPrivet;
extern int KvitMin;
extern int KvitMax;
// Series prefixes of the subdivision and of the KASKO kind, set by the branch layout.
extern QString PrefixOrg;
extern QString PrefixKASKO;
extern bool UploadKASKORequest;
extern bool UploadVZRRequest;
extern bool UploadVznosRequest;

namespace vlt {
// The program's own version, 208384, shown as "2.08.384".
constexpr int kProgVersion = 208384;
QString versionText(int version);
} // namespace vlt
