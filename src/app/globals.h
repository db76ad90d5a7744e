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
// The program's own version, 208385, shown as "2.08.385". A database made by 208384 gets the
// name's sorting key and the text indexes from data/rnw208385.sql (the upgrade scripts).
constexpr int kProgVersion = 208385;
QString versionText(int version);
} // namespace vlt
