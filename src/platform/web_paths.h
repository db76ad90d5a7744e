#pragma once
// Paths on the calculator web server. The server's address is an installation setting
// (vlt::settings::Settings::calcServer); both programs only read from it.
#include <QString>

namespace vlt::web {

// The newest version number as decimal digits and nothing else, e.g. "208384".
inline const QString kVersionFile = QStringLiteral("/calc/ver.dat");
// The new-version archive, extracted over the program folder by the installer.
inline const QString kArchive = QStringLiteral("/calc/vlt.zip");
// Detached Ed25519 signature of kArchive (64 raw bytes); the installer uses the archive only
// when it verifies against the trusted public key.
inline const QString kArchiveSignature = QStringLiteral("/calc/vlt.zip.sig");
// The full archive of the critical version 2.08.049, opened in the user's browser.
inline const QString kCriticalArchive = QStringLiteral("/calc/rnw208049.zip");

// server + path with exactly one slash between them ("http://h:8080/" + "/calc/ver.dat").
inline QString join(const QString& server, const QString& path)
{
    QString s = server;
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return path.startsWith(QLatin1Char('/')) ? s + path : s + QLatin1Char('/') + path;
}

} // namespace vlt::web
