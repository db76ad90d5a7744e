#pragma once
// The installation's settings, shared by the calculator and the version installer: server
// addresses, time-outs, the insurer's contacts, the upload and mail accounts, access codes.
//
// Defaults live here in code; settings.ini in the program folder overrides them key by key;
// a missing or unreadable file leaves the defaults. Passwords never sit in settings.ini:
// they are read from secrets.ini beside it, which must be a regular file of the running user
// that nobody else may read or write (mode 0600); any other secrets file is ignored with a
// warning. Access codes are kept as salted hashes, never as the code itself.
#include "platform/web_paths.h"

#include <QList>
#include <QString>

namespace vlt::settings {

inline const QString kSettingsFile = QStringLiteral("settings.ini");
inline const QString kSecretsFile = QStringLiteral("secrets.ini");

// Keys of secrets.ini, section [Passwords].
inline const QString kFtpPassword1 = QStringLiteral("FtpPassword1");
inline const QString kFtpPassword2 = QStringLiteral("FtpPassword2");
inline const QString kSmtpPassword = QStringLiteral("SmtpPassword");
inline const QString kProxyPassword = QStringLiteral("ProxyPassword");

struct HostPort {
    QString host;
    quint16 port = 0;
};
// "host", "host:port", "[v6]:port" or a bare IPv6 address; a missing or bad port gives
// defaultPort.
HostPort splitHostPort(const QString& text, quint16 defaultPort);

struct FtpAccount {
    QString host;
    quint16 port = 21;
    QString user;
    QString password; // from secrets.ini only
    QString folderVZR;
    QString folderVznos;
    QString folderOther;
    // Explicit FTPS (AUTH TLS) with the server's certificate checked; off: plain FTP, the
    // insurer's own interface.
    bool tls = false;
    // Remote folder for an export kind: 4 travel, 8 premium receipts, anything else KASKO.
    QString folderFor(int kind) const;
};

// An authorised anti-theft service point of the referral window.
struct ServicePoint {
    QString name;
    QString contact;
    QString phone;
    QString address;
};

struct Settings {
    // Calculator web server (version file and archives, see web_paths.h).
    QString calcServer;
    int versionCheckTimeoutMs = 0;   // connect and read, the check at start
    int versionCommandTimeoutMs = 0; // connect and read, the new-version command

    // Time server for the clock check; may carry ":port".
    QString timeServerHost;
    int sntpTimeoutMs = 0;

    // Exchange-rate feed; always ends with '/', the program adds "tsv/...".
    QString rateFeed;
    int rateTimeoutMs = 0;

    // The insurer.
    QString insurerName;       // short name in the forms' headers: АО "Велтара"
    QString branchNameOpening; // a branch's full name before its town: Филиал ... в г.
    QString insurerDetails;    // full name, short name and address line of the declarations
    QString webSite;
    QString freePhone;        // printed after "тел: " on travel policies
    QString applicationsMail; // where KASKO preliminary applications go
    QString benefBankInn;     // the creditor bank whose applications name the policyholder
    QString inspectionPartner;    // partner inspection firm and its telephones, one line
    QString inspectionDispatcher; // inspection dispatcher's contacts on the referral
    QList<ServicePoint> servicePoints;

    // Upload accounts: subdivision 1 uses ftp1, subdivision 3 ftp2.
    FtpAccount ftp1;
    FtpAccount ftp2;
    int ftpConnectTimeoutMs = 0;
    int ftpReadTimeoutMs = 0; // longest silence of the server during an upload

    // Mail to the underwriter.
    QString smtpHost;
    quint16 smtpPort = 465;
    QString smtpUser;
    QString smtpPassword; // secrets.ini only
    QString smtpFrom;
    QString smtpCaFile; // trusted certificates of the mail server (PEM); empty: the system's

    // Proxy password of the update settings; secrets.ini only.
    QString proxyPassword;

    // Salted hashes of the access codes; empty: no code is accepted.
    QString dagoAccessCode; // manual DAGO premium option of the settings window
    QString taxiAccessCode; // taxi override of the vehicle card

    // Trusted Ed25519 public key of the update archive, 64 hex digits; empty: none trusted.
    QString updatePublicKey;

    // The account of a subdivision, or nullptr for one that does not upload.
    const FtpAccount* uploadAccount(int filial) const;
    QString calcUrl(const QString& path) const { return web::join(calcServer, path); }
    HostPort timeServer() const { return splitHostPort(timeServerHost, 123); }
    // False for an empty number, so an empty setting never matches a bank without one.
    bool isBenefBank(const QString& inn) const;
    bool dagoCodeMatches(const QString& entered) const;
    bool taxiCodeMatches(const QString& entered) const;

    // Every setting as "Section/Key = value", one a line; passwords and access codes show
    // only whether they are set.
    QString toString() const;
};

Settings defaults();
// The settings of the installation in programFolder (settings.ini and secrets.ini).
Settings load(const QString& programFolder);

// Stores one password in programFolder's secrets.ini, created with mode 0600 and replaced
// atomically; other keys are kept. Throws vlt::Error (naming the file, never the value).
void setSecret(const QString& programFolder, const QString& key, const QString& value);

// An Argon2id hash with a random salt, for the [Access] keys of settings.ini.
QString hashAccessCode(const QString& code);
// True only when storedHash is a well-formed hash of exactly this code.
bool accessCodeMatches(const QString& storedHash, const QString& entered);

} // namespace vlt::settings
