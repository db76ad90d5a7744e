#include "platform/settings.h"

#include "platform/errors.h"
#include "platform/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <sodium.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSettings, "vlt.settings")

namespace vlt::settings {

namespace {

const QString kPasswords = QStringLiteral("Passwords");

// One row per plain setting: where it sits in settings.ini and where it goes.
struct TextKey {
    const char* section;
    const char* key;
    QString Settings::*field;
};
struct IntKey {
    const char* section;
    const char* key;
    int Settings::*field;
};

const TextKey kTextKeys[] = {
    {"Server", "CalcServer", &Settings::calcServer},
    {"Time", "TimeServerHost", &Settings::timeServerHost},
    {"Rates", "RateFeed", &Settings::rateFeed},
    {"Insurer", "Name", &Settings::insurerName},
    {"Insurer", "BranchName", &Settings::branchNameOpening},
    {"Insurer", "Details", &Settings::insurerDetails},
    {"Insurer", "WebSite", &Settings::webSite},
    {"Insurer", "FreePhone", &Settings::freePhone},
    {"Insurer", "ApplicationsMail", &Settings::applicationsMail},
    {"Insurer", "BenefBankINN", &Settings::benefBankInn},
    {"Insurer", "InspectionPartner", &Settings::inspectionPartner},
    {"Insurer", "InspectionDispatcher", &Settings::inspectionDispatcher},
    {"Mail", "SmtpHost", &Settings::smtpHost},
    {"Mail", "SmtpUser", &Settings::smtpUser},
    {"Mail", "SmtpFrom", &Settings::smtpFrom},
    {"Mail", "SmtpCaFile", &Settings::smtpCaFile},
    {"Access", "DagoCode", &Settings::dagoAccessCode},
    {"Access", "TaxiCode", &Settings::taxiAccessCode},
    {"Update", "PublicKey", &Settings::updatePublicKey},
};

const IntKey kIntKeys[] = {
    {"Time", "SntpTimeout", &Settings::sntpTimeoutMs},
    {"Timeouts", "VersionCheck", &Settings::versionCheckTimeoutMs},
    {"Timeouts", "VersionCommand", &Settings::versionCommandTimeoutMs},
    {"Timeouts", "ExchangeRate", &Settings::rateTimeoutMs},
    {"Timeouts", "FtpConnect", &Settings::ftpConnectTimeoutMs},
    {"Timeouts", "FtpRead", &Settings::ftpReadTimeoutMs},
};

struct FtpKeys {
    FtpAccount Settings::*account;
    const char* suffix;
    const QString* passwordKey;
};
const FtpKeys kFtpKeys[] = {
    {&Settings::ftp1, "1", &kFtpPassword1},
    {&Settings::ftp2, "2", &kFtpPassword2},
};

const QString* const kPasswordKeys[] = {&kFtpPassword1, &kFtpPassword2, &kSmtpPassword,
                                        &kProxyPassword};

QString s(const char* text) { return QString::fromLatin1(text); }

// A positive number, or the default with a warning.
int positive(const ini::Values& v, const QString& section, const QString& key, int def,
             int max = INT_MAX)
{
    if (!ini::contains(v, section, key))
        return def;
    const QString text = ini::value(v, section, key);
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (ok && n > 0 && n <= max)
        return int(n);
    qCWarning(lcSettings).noquote() << QStringLiteral("%1/%2 is not a valid number; %3 is used")
                                           .arg(section, key).arg(def);
    return def;
}

void readText(const ini::Values& v, const QString& section, const QString& key, QString& out)
{
    if (ini::contains(v, section, key))
        out = ini::value(v, section, key);
}

// The whole file, or nothing. missing tells a file that is not there from one that failed.
std::optional<QByteArray> readPlain(const QString& path, bool& missing)
{
    missing = !QFileInfo::exists(path);
    if (missing)
        return std::nullopt;
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("settings file %1 cannot be read; the defaults are used").arg(path);
        return std::nullopt;
    }
    return f.readAll();
}

// The secrets file only when it is a regular file of ours that nobody else can touch. The
// checks run on the opened descriptor, so the file cannot be swapped between check and read.
std::optional<QByteArray> readSecrets(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT)
            qCWarning(lcSettings).noquote()
                << QStringLiteral("secrets file %1 cannot be read; no passwords are set").arg(path);
        return std::nullopt;
    }
    struct stat st {};
    QString refusal;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        refusal = QStringLiteral("is not a regular file");
    else if (st.st_uid != ::geteuid())
        refusal = QStringLiteral("belongs to another user");
    else if (st.st_mode & (S_IRWXG | S_IRWXO))
        refusal = QStringLiteral("may be read or written by other users (it must be mode 0600)");
    QByteArray data;
    if (refusal.isEmpty()) {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0) {
                data.append(buf, n);
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                refusal = QStringLiteral("cannot be read");
                break;
            }
        }
    }
    ::close(fd);
    if (!refusal.isEmpty()) {
        qCWarning(lcSettings).noquote()
            << QStringLiteral("secrets file %1 %2; its passwords are ignored").arg(path, refusal);
        sodium_memzero(data.data(), size_t(data.size()));
        return std::nullopt;
    }
    return data;
}

void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Error(QStringLiteral("Не удалось инициализировать библиотеку libsodium"));
}

QString folderOf(const QString& programFolder)
{
    QString f = QDir(programFolder).absolutePath();
    return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
}

} // namespace

HostPort splitHostPort(const QString& text, quint16 defaultPort)
{
    const QString t = text.trimmed();
    HostPort hp{t, defaultPort};
    QString portText;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close < 0)
            return hp;
        hp.host = t.mid(1, close - 1);
        if (t.mid(close + 1).startsWith(QLatin1Char(':')))
            portText = t.mid(close + 2);
    } else if (t.count(QLatin1Char(':')) == 1) {
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        hp.host = t.left(colon);
        portText = t.mid(colon + 1);
    }
    bool ok = false;
    const uint port = portText.toUInt(&ok);
    if (ok && port > 0 && port <= 65535)
        hp.port = quint16(port);
    return hp;
}

QString FtpAccount::folderFor(int kind) const
{
    return kind == 4 ? folderVZR : kind == 8 ? folderVznos : folderOther;
}

const FtpAccount* Settings::uploadAccount(int filial) const
{
    return filial == 1 ? &ftp1 : filial == 3 ? &ftp2 : nullptr;
}

bool Settings::isBenefBank(const QString& inn) const
{
    const QString t = inn.trimmed();
    return !t.isEmpty() && t == benefBankInn.trimmed();
}

bool Settings::dagoCodeMatches(const QString& entered) const
{
    return accessCodeMatches(dagoAccessCode, entered);
}

bool Settings::taxiCodeMatches(const QString& entered) const
{
    return accessCodeMatches(taxiAccessCode, entered);
}

Settings defaults()
{
    Settings d;
    d.calcServer = QStringLiteral("http://calc.veltara.example");
    d.versionCheckTimeoutMs = 30000;
    d.ftpConnectTimeoutMs = 60000;
    d.ftpReadTimeoutMs = 120000;
    d.versionCommandTimeoutMs = 15000;
    // Any server answering standard SNTP will do; a public pool keeps the clock check
    // working on an installation that names no server of its own.
    d.timeServerHost = QStringLiteral("pool.ntp.org");
    d.sntpTimeoutMs = 5000;
    d.rateFeed = QStringLiteral("http://cbrates.rbc.ru/");
    d.rateTimeoutMs = 30000;
    d.insurerName = QStringLiteral("АО \"Велтара\"");
    d.branchNameOpening = QStringLiteral("Филиал акционерного общества \"Велтара\" в г. ");
    d.insurerDetails = QStringLiteral("Акционерное общество «Велтара» (АО «Велтара»), 190000, г. Санкт-Петербург, "
                                      "ул. Образцовая, д. 1");
    d.webSite = QStringLiteral("https://www.veltara.example/");
    d.freePhone = QStringLiteral("8-800-000-00-00");
    d.applicationsMail = QStringLiteral("kasko@veltara.example");

    d.ftp1.user = QStringLiteral("calcvlt");
    d.ftp1.folderVZR = QStringLiteral("/calcvlt/VZR/");
    d.ftp1.folderVznos = QStringLiteral("/calcvlt/VZNOS/");
    d.ftp1.folderOther = QStringLiteral("/calcvlt/KASKO/");
    d.ftp2.user = QStringLiteral("Calculator");
    d.ftp2.folderVZR = QStringLiteral("/VZR/");
    d.ftp2.folderVznos = QStringLiteral("/KASKO/");
    d.ftp2.folderOther = QStringLiteral("/KASKO/");

    d.smtpPort = 465;
    d.smtpUser = QStringLiteral("calcvlt");
    return d;
}

Settings load(const QString& programFolder)
{
    Settings st = defaults();
    const QString folder = folderOf(programFolder);

    bool missing = false;
    const auto plain = readPlain(folder + kSettingsFile, missing);
    if (plain) {
        const ini::Values v = ini::parse(*plain);
        for (const auto& k : kTextKeys)
            readText(v, s(k.section), s(k.key), st.*k.field);
        for (const auto& k : kIntKeys)
            st.*k.field = positive(v, s(k.section), s(k.key), st.*k.field);
        for (const auto& k : kFtpKeys) {
            FtpAccount& a = st.*k.account;
            const QString u = QStringLiteral("Upload");
            const QString n = s(k.suffix);
            readText(v, u, QStringLiteral("FtpHost") + n, a.host);
            readText(v, u, QStringLiteral("FtpUser") + n, a.user);
            readText(v, u, QStringLiteral("FtpFolderVZR") + n, a.folderVZR);
            readText(v, u, QStringLiteral("FtpFolderVZNOS") + n, a.folderVznos);
            readText(v, u, QStringLiteral("FtpFolderKASKO") + n, a.folderOther);
            a.port = quint16(positive(v, u, QStringLiteral("FtpPort") + n, a.port, 65535));
            QString tls;
            readText(v, u, QStringLiteral("FtpTls") + n, tls);
            if (!tls.isEmpty())
                a.tls = tls == QLatin1String("1") || tls.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
        st.smtpPort = quint16(positive(v, QStringLiteral("Mail"), QStringLiteral("SmtpPort"),
                                       st.smtpPort, 65535));
        for (int i = 1; i <= 20; ++i) {
            const QString key = QStringLiteral("Point%1").arg(i);
            if (!ini::contains(v, QStringLiteral("ServicePoints"), key))
                continue;
            const QStringList parts = ini::value(v, QStringLiteral("ServicePoints"), key)
                                          .split(QLatin1Char('|'));
            auto part = [&](int n) { return n < parts.size() ? parts[n].trimmed() : QString(); };
            st.servicePoints.append({part(0), part(1), part(2), part(3)});
        }
        // A password typed into the shared settings file is refused, not quietly used.
        for (auto it = v.constBegin(); it != v.constEnd(); ++it) {
            const QString key = it.key().section(QLatin1Char('/'), -1);
            for (const QString* p : kPasswordKeys)
                if (key == p->toLower())
                    qCWarning(lcSettings).noquote()
                        << QStringLiteral("%1 in %2 is ignored: passwords belong in %3 (mode 0600)")
                               .arg(*p, kSettingsFile, kSecretsFile);
        }
    }
    if (!st.rateFeed.isEmpty() && !st.rateFeed.endsWith(QLatin1Char('/')))
        st.rateFeed += QLatin1Char('/');

    if (auto secret = readSecrets(folder + kSecretsFile)) {
        const ini::Values v = ini::parse(*secret);
        sodium_memzero(secret->data(), size_t(secret->size()));
        st.ftp1.password = ini::value(v, kPasswords, kFtpPassword1);
        st.ftp2.password = ini::value(v, kPasswords, kFtpPassword2);
        st.smtpPassword = ini::value(v, kPasswords, kSmtpPassword);
        st.proxyPassword = ini::value(v, kPasswords, kProxyPassword);
    }
    return st;
}

QString Settings::toString() const
{
    QStringList lines;
    auto add = [&](const QString& key, const QString& value) {
        lines << key + QStringLiteral(" = ") + value;
    };
    auto secret = [](const QString& v) {
        return v.isEmpty() ? QStringLiteral("(не задан)") : QStringLiteral("(задан)");
    };
    const QStringList secretKeys = {QStringLiteral("Access/DagoCode"), QStringLiteral("Access/TaxiCode")};
    for (const auto& k : kTextKeys) {
        const QString key = s(k.section) + QLatin1Char('/') + s(k.key);
        add(key, secretKeys.contains(key) ? secret(this->*k.field) : this->*k.field);
    }
    for (const auto& k : kIntKeys)
        add(s(k.section) + QLatin1Char('/') + s(k.key), QString::number(this->*k.field));
    for (const auto& k : kFtpKeys) {
        const FtpAccount& a = this->*k.account;
        const QString u = QStringLiteral("Upload/");
        const QString n = s(k.suffix);
        add(u + QStringLiteral("FtpHost") + n, a.host);
        add(u + QStringLiteral("FtpPort") + n, QString::number(a.port));
        add(u + QStringLiteral("FtpUser") + n, a.user);
        add(u + QStringLiteral("FtpFolderVZR") + n, a.folderVZR);
        add(u + QStringLiteral("FtpFolderVZNOS") + n, a.folderVznos);
        add(u + QStringLiteral("FtpFolderKASKO") + n, a.folderOther);
        add(u + QStringLiteral("FtpTls") + n, a.tls ? QStringLiteral("1") : QStringLiteral("0"));
        add(kPasswords + QLatin1Char('/') + *k.passwordKey, secret(a.password));
    }
    add(QStringLiteral("Mail/SmtpPort"), QString::number(smtpPort));
    add(kPasswords + QLatin1Char('/') + kSmtpPassword, secret(smtpPassword));
    add(kPasswords + QLatin1Char('/') + kProxyPassword, secret(proxyPassword));
    for (int i = 0; i < servicePoints.size(); ++i) {
        const ServicePoint& p = servicePoints[i];
        add(QStringLiteral("ServicePoints/Point%1").arg(i + 1),
            QStringList{p.name, p.contact, p.phone, p.address}.join(QStringLiteral(" | ")));
    }
    return lines.join(QLatin1Char('\n'));
}

void setSecret(const QString& programFolder, const QString& key, const QString& value)
{
    const QString folder = folderOf(programFolder);
    const QString path = folder + kSecretsFile;
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        throw Error(QStringLiteral("Пароль не может содержать перевод строки"));

    // Keep the other passwords; a secrets file that fails its checks is not trusted to keep.
    ini::Values old;
    if (auto data = readSecrets(path)) {
        old = ini::parse(*data);
        sodium_memzero(data->data(), size_t(data->size()));
    }
    QByteArray text = "; Passwords of this installation. Keep this file readable by its owner only (mode 0600).\n[Passwords]\n";
    for (const QString* p : kPasswordKeys) {
        const QString v = *p == key ? value : ini::value(old, kPasswords, *p);
        if (!v.isEmpty())
            text += p->toUtf8() + '=' + ini::quoted(v) + '\n';
    }

    // Written beside the target with 0600 from the first byte, then renamed over it.
    const QByteArray tmp = QFile::encodeName(path + QStringLiteral(".tmp"));
    ::unlink(tmp.constData());
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0;
    qsizetype done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    sodium_memzero(text.data(), size_t(text.size()));
    if (!ok || ::rename(tmp.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(tmp.constData());
        throw Error(QStringLiteral("Не удалось записать файл %1").arg(path));
    }
}

QString hashAccessCode(const QString& code)
{
    ensureSodium();
    const QByteArray c = code.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, c.constData(), quint64(c.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error(QStringLiteral("Недостаточно памяти для вычисления хеша кода доступа"));
    return QString::fromLatin1(out);
}

bool accessCodeMatches(const QString& storedHash, const QString& entered)
{
    const QByteArray h = storedHash.trimmed().toLatin1();
    if (h.isEmpty() || entered.isEmpty())
        return false;
    if (!h.startsWith("$argon2") || h.size() >= crypto_pwhash_STRBYTES) {
        qCWarning(lcSettings) << "an access code setting is not a salted hash; no code is accepted";
        return false;
    }
    ensureSodium();
    const QByteArray e = entered.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), e.constData(), quint64(e.size())) == 0;
}

} // namespace vlt::settings
