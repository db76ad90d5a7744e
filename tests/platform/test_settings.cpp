// The installation settings: defaults, the file's overrides, unreadable files, passwords kept
// out of sight, and the access codes.
#include "platform/errors.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using vlt::settings::Settings;

namespace {

// Every log line written while the object lives.
class LogCapture {
public:
    LogCapture() { lines().clear(); previous_ = qInstallMessageHandler(&LogCapture::handler); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    bool any(const QString& part) const
    {
        for (const QString& l : lines())
            if (l.contains(part))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext& ctx, const QString& msg)
    {
        lines() << QString::fromLatin1(ctx.category ? ctx.category : "") + QLatin1Char(' ') + msg;
    }
    QtMessageHandler previous_ = nullptr;
};

class Folder {
public:
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    void write(const QString& name, const QByteArray& text, int mode = 0644) const
    {
        QFile f(path() + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        EXPECT_EQ(::chmod(QFile::encodeName(path() + name).constData(), mode_t(mode)), 0);
    }
    int mode(const QString& name) const
    {
        struct stat st {};
        ::stat(QFile::encodeName(path() + name).constData(), &st);
        return int(st.st_mode & 07777);
    }

private:
    QTemporaryDir dir_;
};

const QByteArray kSecrets = "[Passwords]\n"
                            "FtpPassword1=\"Ftp1-s3cr3t\"\n"
                            "FtpPassword2=Ftp2;pass=word\n"
                            "SmtpPassword=\"  Smtp blanks  \"\n"
                            "ProxyPassword=Proxy#pw\n";
const QStringList kSecretValues = {QStringLiteral("Ftp1-s3cr3t"), QStringLiteral("Ftp2;pass=word"),
                                   QStringLiteral("Smtp blanks"), QStringLiteral("Proxy#pw")};

} // namespace

TEST(Settings, DefaultsWhenThereIsNoFile)
{
    Folder f;
    const Settings s = vlt::settings::load(f.path());
    EXPECT_EQ(s.toString(), vlt::settings::defaults().toString());

    EXPECT_EQ(s.sntpTimeoutMs, 5000);
    EXPECT_EQ(s.versionCheckTimeoutMs, 30000);
    EXPECT_EQ(s.versionCommandTimeoutMs, 15000);
    EXPECT_EQ(s.rateTimeoutMs, 30000);
    EXPECT_FALSE(s.calcServer.isEmpty());
    EXPECT_FALSE(s.timeServerHost.isEmpty());
    EXPECT_TRUE(s.rateFeed.endsWith(QLatin1Char('/')));
    EXPECT_EQ(s.smtpPort, 465);
    EXPECT_EQ(s.smtpUser, "calcvlt");
    // Hosts and passwords of the upload accounts have no default.
    EXPECT_TRUE(s.ftp1.host.isEmpty());
    EXPECT_TRUE(s.ftp2.host.isEmpty());
    EXPECT_TRUE(s.ftp1.password.isEmpty() && s.ftp2.password.isEmpty() && s.smtpPassword.isEmpty());
    EXPECT_TRUE(s.dagoAccessCode.isEmpty() && s.taxiAccessCode.isEmpty());

    struct Case { int filial; int kind; const char* user; const char* folder; };
    const Case cases[] = {
        {1, 1, "calcvlt", "/calcvlt/KASKO/"}, {1, 4, "calcvlt", "/calcvlt/VZR/"},
        {1, 8, "calcvlt", "/calcvlt/VZNOS/"}, {3, 1, "Calculator", "/KASKO/"},
        {3, 4, "Calculator", "/VZR/"},        {3, 8, "Calculator", "/KASKO/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "filial " << c.filial << " kind " << c.kind);
        const auto* a = s.uploadAccount(c.filial);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->user, c.user);
        EXPECT_EQ(a->port, 21);
        EXPECT_EQ(a->folderFor(c.kind), c.folder);
    }
    for (int filial : {0, 2, 4, 13})
        EXPECT_EQ(s.uploadAccount(filial), nullptr) << filial;
}

TEST(Settings, ShippedFileHoldsTheDefaults)
{
    const Settings shipped = vlt::settings::load(QStringLiteral(VLT_SOURCE_DIR "/data"));
    EXPECT_EQ(shipped.toString(), vlt::settings::defaults().toString());
}

TEST(Settings, FileOverridesKeyByKey)
{
    Folder f;
    LogCapture log;
    f.write(vlt::settings::kSettingsFile,
            "\xEF\xBB\xBF; installation of a test\n"
            "[Server]\n"
            "CalcServer = http://127.0.0.1:8080/\n"
            "[time]\n"
            "timeserverhost=127.0.0.1:5123\n"
            "SntpTimeout=250\n"
            "[Timeouts]\n"
            "VersionCheck=abc\n"
            "VersionCommand=-5\n"
            "ExchangeRate=700\n"
            "[Rates]\n"
            "RateFeed=http://127.0.0.1:9/feed\n"
            "[Insurer]\n"
            "FreePhone=8-800-111-22-33, доб. 4\n"
            "BranchName=\"Филиал АО \"Велтара\" в г. \"\n"
            "InspectionPartner=\"  ООО «Осмотр», тел. 1, 2  \"\n"
            "BenefBankINN=7700000001\n"
            "[ServicePoints]\n"
            "Point1=СТО «Север» | Иванов И. И. | 111-11-11 | Лесной пр., 1\n"
            "Point2=СТО «Юг»|Петров П. П.\n"
            "[Upload]\n"
            "FtpHost1=127.0.0.1\n"
            "FtpPort1=2121\n"
            "FtpFolderVZR1=C:\\Upload\\VZR\\\n"
            "FtpUser2=\n"
            "# a line without a key\n"
            "garbage line\n"
            "[Mail]\n"
            "SmtpPort=70000\n");
    const Settings s = vlt::settings::load(f.path());
    const Settings d = vlt::settings::defaults();

    EXPECT_EQ(s.calcServer, "http://127.0.0.1:8080/");
    EXPECT_EQ(s.calcUrl(vlt::web::kVersionFile), "http://127.0.0.1:8080/calc/ver.dat");
    EXPECT_EQ(s.timeServer().host, "127.0.0.1");
    EXPECT_EQ(s.timeServer().port, 5123);
    EXPECT_EQ(s.sntpTimeoutMs, 250);
    EXPECT_EQ(s.versionCheckTimeoutMs, d.versionCheckTimeoutMs);
    EXPECT_EQ(s.versionCommandTimeoutMs, d.versionCommandTimeoutMs);
    EXPECT_EQ(s.rateTimeoutMs, 700);
    EXPECT_EQ(s.rateFeed, "http://127.0.0.1:9/feed/");
    EXPECT_EQ(s.freePhone, QStringLiteral("8-800-111-22-33, доб. 4"));
    EXPECT_EQ(s.inspectionPartner, QStringLiteral("  ООО «Осмотр», тел. 1, 2  "));
    ASSERT_EQ(s.servicePoints.size(), 2);
    EXPECT_EQ(s.servicePoints[0].name, QStringLiteral("СТО «Север»"));
    EXPECT_EQ(s.servicePoints[0].address, QStringLiteral("Лесной пр., 1"));
    EXPECT_EQ(s.servicePoints[1].contact, QStringLiteral("Петров П. П."));
    EXPECT_TRUE(s.servicePoints[1].phone.isEmpty());
    EXPECT_EQ(s.ftp1.host, "127.0.0.1");
    EXPECT_EQ(s.ftp1.port, 2121);
    EXPECT_EQ(s.ftp1.folderFor(4), "C:\\Upload\\VZR\\");
    EXPECT_EQ(s.ftp1.folderFor(8), d.ftp1.folderVznos);
    EXPECT_EQ(s.ftp1.user, "calcvlt");
    EXPECT_TRUE(s.ftp2.user.isEmpty()); // an explicit empty value overrides
    EXPECT_EQ(s.smtpPort, 465);
    EXPECT_EQ(s.webSite, d.webSite);
    EXPECT_EQ(s.branchNameOpening, QStringLiteral("Филиал АО \"Велтара\" в г. "));
    EXPECT_EQ(d.branchNameOpening, QStringLiteral("Филиал акционерного общества \"Велтара\" в г. "));

    EXPECT_TRUE(log.any("Timeouts/VersionCheck"));
    EXPECT_TRUE(log.any("Timeouts/VersionCommand"));
    EXPECT_TRUE(log.any("Mail/SmtpPort"));

    struct Inn { const char* setting; const char* inn; bool bank; };
    for (const Inn& c : {Inn{"7700000001", "7700000001", true}, Inn{"7700000001", "7700000002", false},
                         Inn{"", "", false}, Inn{"", "7700000001", false}}) {
        Settings t = s;
        t.benefBankInn = QString::fromLatin1(c.setting);
        EXPECT_EQ(t.isBenefBank(QString::fromLatin1(c.inn)), c.bank) << c.setting << " / " << c.inn;
    }
}

TEST(Settings, HostAndPort)
{
    struct Case { const char* text; const char* host; int port; };
    const Case cases[] = {
        {"pool.ntp.org", "pool.ntp.org", 123}, {"127.0.0.1:5123", "127.0.0.1", 5123},
        {" time.example:1 ", "time.example", 1}, {"[::1]:5123", "::1", 5123},
        {"::1", "::1", 123},                     {"host:0", "host", 123},
        {"host:99999", "host", 123},             {"host:abc", "host", 123},
    };
    for (const auto& c : cases) {
        const auto hp = vlt::settings::splitHostPort(QString::fromLatin1(c.text), 123);
        EXPECT_EQ(hp.host, c.host) << c.text;
        EXPECT_EQ(hp.port, c.port) << c.text;
    }
}

TEST(Settings, UnreadableFileGivesTheDefaults)
{
    Folder f;
    LogCapture log;
    QDir().mkpath(f.path() + vlt::settings::kSettingsFile); // a folder where the file should be
    EXPECT_EQ(vlt::settings::load(f.path()).toString(), vlt::settings::defaults().toString());
    EXPECT_TRUE(log.any(vlt::settings::kSettingsFile));

    if (::geteuid() != 0) { // root reads a file whatever its mode
        Folder g;
        g.write(vlt::settings::kSettingsFile, "[Server]\nCalcServer=http://x.example\n", 0000);
        EXPECT_EQ(vlt::settings::load(g.path()).calcServer, vlt::settings::defaults().calcServer);
    }
}

TEST(Settings, PasswordsComeOnlyFromAnOwnerOnlySecretsFile)
{
    struct Case { int mode; bool accepted; };
    const Case cases[] = {{0600, true}, {0400, true}, {0640, false}, {0604, false},
                          {0620, false}, {0602, false}, {0644, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.mode, 8).toStdString());
        Folder f;
        LogCapture log;
        f.write(vlt::settings::kSecretsFile, kSecrets, c.mode);
        const Settings s = vlt::settings::load(f.path());
        if (c.accepted) {
            EXPECT_EQ(s.ftp1.password, kSecretValues[0]);
            EXPECT_EQ(s.ftp2.password, kSecretValues[1]);
            EXPECT_EQ(s.smtpPassword, QStringLiteral("  Smtp blanks  "));
            EXPECT_EQ(s.proxyPassword, kSecretValues[3]);
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        } else {
            EXPECT_TRUE(s.ftp1.password.isEmpty() && s.ftp2.password.isEmpty()
                        && s.smtpPassword.isEmpty() && s.proxyPassword.isEmpty());
            EXPECT_TRUE(log.any(vlt::settings::kSecretsFile));
        }
    }

    // A link to a good secrets file is not followed: the file itself must be ours.
    Folder f;
    f.write(QStringLiteral("real.ini"), kSecrets, 0600);
    ASSERT_EQ(::symlink(QFile::encodeName(f.path() + "real.ini").constData(),
                        QFile::encodeName(f.path() + vlt::settings::kSecretsFile).constData()), 0);
    EXPECT_TRUE(vlt::settings::load(f.path()).ftp1.password.isEmpty());
}

TEST(Settings, PasswordNeverInALogLineOrInToString)
{
    Folder f;
    LogCapture log;
    // A password typed into the shared file, and a secrets file that others can read.
    f.write(vlt::settings::kSettingsFile, "[Upload]\nFtpHost1=ftp.example\nFtpPassword1=Typed-In-Clear\n"
                                          "[Mail]\nsmtppassword=Mail-In-Clear\n");
    f.write(vlt::settings::kSecretsFile, kSecrets, 0644);
    Settings s = vlt::settings::load(f.path());
    EXPECT_TRUE(s.ftp1.password.isEmpty());
    EXPECT_TRUE(s.smtpPassword.isEmpty());
    EXPECT_TRUE(log.any("FtpPassword1"));
    EXPECT_TRUE(log.any("SmtpPassword"));
    EXPECT_TRUE(log.any(vlt::settings::kSecretsFile));

    // Now properly kept: loaded, and still nowhere in the text form.
    ASSERT_EQ(::chmod(QFile::encodeName(f.path() + vlt::settings::kSecretsFile).constData(), 0600), 0);
    s = vlt::settings::load(f.path());
    ASSERT_EQ(s.ftp1.password, kSecretValues[0]);
    s.dagoAccessCode = vlt::settings::hashAccessCode(QStringLiteral("KEV7"));
    const QString text = s.toString();
    EXPECT_TRUE(text.contains(QStringLiteral("Passwords/FtpPassword1 = (задан)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Access/DagoCode = (задан)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Access/TaxiCode = (не задан)")));
    EXPECT_FALSE(text.contains(s.dagoAccessCode));

    QStringList everything = log.lines();
    everything << text;
    for (const QString& secret : kSecretValues + QStringList{"Typed-In-Clear", "Mail-In-Clear"})
        for (const QString& line : everything)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

TEST(Settings, SetSecretWritesAnOwnerOnlyFileAndKeepsTheOtherPasswords)
{
    Folder f;
    const mode_t oldMask = ::umask(0); // a careless umask must not widen the file
    vlt::settings::setSecret(f.path(), vlt::settings::kFtpPassword1, QStringLiteral("first"));
    vlt::settings::setSecret(f.path(), vlt::settings::kSmtpPassword, QStringLiteral(" \"q\"=;# x "));
    vlt::settings::setSecret(f.path(), vlt::settings::kFtpPassword1, QStringLiteral("second"));
    ::umask(oldMask);

    EXPECT_EQ(f.mode(vlt::settings::kSecretsFile), 0600);
    const Settings s = vlt::settings::load(f.path());
    EXPECT_EQ(s.ftp1.password, "second");
    EXPECT_EQ(s.smtpPassword, QStringLiteral(" \"q\"=;# x "));
    EXPECT_TRUE(s.ftp2.password.isEmpty());
    EXPECT_FALSE(QFile::exists(f.path() + vlt::settings::kSecretsFile + ".tmp"));

    EXPECT_THROW(vlt::settings::setSecret(f.path(), vlt::settings::kFtpPassword2,
                                          QStringLiteral("two\nlines")),
                 vlt::Error);
    EXPECT_EQ(vlt::settings::load(f.path()).ftp1.password, "second");
}

TEST(Settings, AccessCodes)
{
    LogCapture log;
    const QString hash = vlt::settings::hashAccessCode(QStringLiteral("KEV7"));
    EXPECT_FALSE(hash.contains(QStringLiteral("KEV7")));
    EXPECT_NE(hash, vlt::settings::hashAccessCode(QStringLiteral("KEV7"))); // salted

    struct Case { QString stored; QString entered; bool accepted; };
    const Case cases[] = {
        {hash, QStringLiteral("KEV7"), true},
        {hash, QStringLiteral("kev7"), false},
        {hash, QStringLiteral("KEV"), false},
        {hash, QStringLiteral("KEV77"), false},
        {hash, QStringLiteral(" KEV7"), false},
        {hash, QString(), false},
        {QString(), QString(), false},            // empty setting accepts nothing
        {QString(), QStringLiteral("KEV7"), false},
        {QStringLiteral("KEV7"), QStringLiteral("KEV7"), false}, // a code kept in clear is refused
    };
    for (const auto& c : cases)
        EXPECT_EQ(vlt::settings::accessCodeMatches(c.stored, c.entered), c.accepted)
            << c.stored.left(12).toStdString() << " / " << c.entered.toStdString();
    EXPECT_TRUE(log.any("not a salted hash"));

    // Through the file, for both codes.
    Folder f;
    const QString taxi = vlt::settings::hashAccessCode(QStringLiteral("ZeMul42"));
    f.write(vlt::settings::kSettingsFile, "[Access]\nDagoCode=" + hash.toLatin1() + "\nTaxiCode=" + taxi.toLatin1() + "\n");
    const Settings s = vlt::settings::load(f.path());
    EXPECT_TRUE(s.dagoCodeMatches(QStringLiteral("KEV7")));
    EXPECT_FALSE(s.dagoCodeMatches(QStringLiteral("ZeMul42")));
    EXPECT_TRUE(s.taxiCodeMatches(QStringLiteral("ZeMul42")));
    EXPECT_FALSE(s.taxiCodeMatches(QStringLiteral("zemul42")));
    EXPECT_FALSE(vlt::settings::defaults().taxiCodeMatches(QStringLiteral("ZeMul42")));
}
