#pragma once
// The steps of the version installer, each usable without its window: the proxy of the
// calculator's settings, the downloads, the verification and the unpacking over the program
// folder, and the hand-back to the calculator.
#include "platform/net.h"
#include "platform/settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

namespace vlt::rnw {

inline const QString kTitle = QStringLiteral("Обновление ВЛТ");
inline const QString kArchiveFile = QStringLiteral("vlt.zip");
inline const QString kCalculator = QStringLiteral("VLT");
inline const QString kDbIni = QStringLiteral("db.ini");
// The installation's own data in the program folder: an archive never replaces these.
inline const QStringList kInstallationData = {QStringLiteral("base.db"), kDbIni,
                                              settings::kSettingsFile, settings::kSecretsFile};

// The proxy columns of Nastroyki. The password is not taken from the database: it lives in
// the installation's secrets file (see httpOptions).
struct ProxySettings {
    QString name;
    int port = 0;
    bool aut = false;
    QString user;
};

// Without db.ini in progPath: no proxy. Otherwise the database it names is opened read-only
// through a connection of our own and the first row of Nastroyki is read. Throws vlt::Error
// naming the path when the database cannot be opened or read.
ProxySettings readProxy(const QString& progPath);

// The options of both downloads: no time-outs (the request waits as long as the connection
// lives); a non-empty proxy name means the proxy is used, whatever PrProxy says.
net::HttpOptions httpOptions(const ProxySettings& proxy, const QString& proxyPassword);

struct DownloadPlan {
    QString archiveUrl;   // the server's archive address; at most the settings' size cap
    QString signatureUrl; // its detached signature
    QString archiveFile;  // progPath + "vlt.zip"
    net::HttpOptions options;
};
DownloadPlan plan(const QString& progPath, const settings::Settings& s, const ProxySettings& proxy);

// What the download thread brings back.
struct Fetched {
    QByteArray signature; // empty when it could not be fetched
    QString failure;      // "kind: message" of the first failure; empty when both arrived
    bool canceled = false;
};
// Downloads the archive into plan.archiveFile, then the signature. Never throws; meant for the
// worker thread (progress is called there).
Fetched fetch(const DownloadPlan& plan);

enum class Verdict {
    Installed,
    NoKey,        // no trusted key is set, or it is malformed: nothing is trusted
    BadSignature, // the archive does not verify (a failed download ends here as well)
    BadArchive,   // missing, empty, damaged, an entry leaving the folder, a write that failed
};
struct InstallResult {
    Verdict verdict = Verdict::BadArchive;
    QString kind;    // one word, for the log line
    QString message;
    QStringList files; // entries put in place, relative to the program folder
    QStringList kept;  // entries of the installation's own data, left as they were
    bool installed() const { return verdict == Verdict::Installed; }
    QString logLine() const { return kind + QStringLiteral(": ") + message; }
};

// Verifies archiveFile against signature and the trusted key (hex), unpacks it into a staging
// folder inside progPath and only then moves the files over progPath, through the install
// journal (platform/file_swap.h), so a kill half-way is rolled back by the next start. Any
// refusal leaves progPath as it was; the staging folder is always removed.
InstallResult install(const QString& progPath, const QString& archiveFile,
                      const QByteArray& signature, const QString& publicKeyHex);

// Starts the calculator of progPath with the folder as its parameter and deletes the archive.
// The calculator is not waited for.
void restartCalculator(const QString& progPath);

} // namespace vlt::rnw
