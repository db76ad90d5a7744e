#include "shell/user_name.h"

#include "platform/shell.h"

QString GetWinUserName()
{
    // The name must fit the 255-character buffer with its terminating null.
    const QString name = vlt::shell::userName();
    if (name.isEmpty() || name.size() > 254)
        return QStringLiteral("Unknown");
    return name;
}
