// The version installer: the archive is trusted only with a good signature, unpacks only
// inside the program folder, and the calculator is started again whatever happened.
#include "installer/installer.h"
#include "installer/rnw_window.h"

#include "platform/file_swap.h"
#include "platform/settings.h"
#include "platform/signature.h"
#include "platform/web_paths.h"
#include "platform/zip.h"
#include "support/http_server.h"
#include "support/program_folder.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <sys/wait.h>
#include <unistd.h>

using vlt::rnw::Verdict;
using vlt::zip::NewEntry;
using vlttest::HttpServer;
using vlttest::ProgramFolder;

namespace {

struct KeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
    QString publicHex() const { return QString::fromLatin1(publicKey.toHex()); }
};

KeyPair makeKeys()
{
    EXPECT_GE(sodium_init(), 0);
    KeyPair k;
    k.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    k.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(k.publicKey.data()),
                        reinterpret_cast<unsigned char*>(k.secretKey.data()));
    return k;
}

QByteArray sign(const QByteArray& message, const KeyPair& k)
{
    QByteArray s(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(s.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char*>(k.secretKey.constData()));
    return s;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray zipBytes(const QList<NewEntry>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    vlt::zip::write(path, entries);
    return readAll(path);
}

// Every file under a folder with its contents, for "nothing changed" checks.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        m.insert(QDir(folder).relativeFilePath(p), QFileInfo(p).isDir() ? QByteArray("<dir>") : readAll(p));
    }
    return m;
}

// A new version: the calculator replaced, a script and a template in a sub-folder added.
QList<NewEntry> newVersion()
{
    return {
        {QStringLiteral("VLT"), "new calculator", false, QDateTime(QDate(2026, 12, 1), QTime(10, 0)), 0755},
        {QStringLiteral("rnw208385.sql"), "UPDATE Nastroyki SET Version = 208385;", false, {}, 0644},
        {QStringLiteral("MTD/"), {}, true, {}, 0755},
        {QStringLiteral("MTD/new.docx"), "template", false, {}, -1},
    };
}

void writeInstallationSettings(const ProgramFolder& f, const QString& server, const QString& keyHex)
{
    f.write(vlt::settings::kSettingsFile,
            "[Server]\nCalcServer=" + server.toUtf8() + "\n[Update]\nPublicKey=" + keyHex.toUtf8() + "\n");
}

} // namespace

TEST(ZipNames, OnlyNamesThatStayInsideTheFolderAreSafe)
{
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"VLT", true},          {"MTD/polis.docx", true}, {"MTD/", true},
        {"a/./b", true},        {"..x/y", true},          {"", false},
        {"../x", false},        {"a/../../x", false},     {"a/..", false},
        {"/etc/passwd", false}, {"\\x", false},           {"a\\..\\..\\x", false},
        {"C:/x", false},        {"C:x", false},           {"/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vlt::zip::isSafeName(QString::fromUtf8(c.name)), c.safe) << c.name;
}

TEST(ZipArchive, RoundTripKeepsNamesTimesAndExecutableBit)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("a.zip"));
    vlt::zip::write(archive, newVersion());
    const QList<vlt::zip::Entry> listed = vlt::zip::list(archive);
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[2].name, QStringLiteral("MTD/"));
    EXPECT_TRUE(listed[2].directory);

    const QString out = dir.filePath(QStringLiteral("out"));
    vlt::zip::extractAll(archive, out);
    EXPECT_EQ(readAll(out + QStringLiteral("/MTD/new.docx")), QByteArray("template"));
    const QFileInfo vlt(out + QStringLiteral("/VLT"));
    EXPECT_TRUE(vlt.isExecutable());
    EXPECT_EQ(vlt.lastModified(), QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    EXPECT_FALSE(QFileInfo(out + QStringLiteral("/rnw208385.sql")).isExecutable());
}

TEST(ZipArchive, MissingEmptyAndDamagedArchivesAreErrorsOfTheirKind)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.zip"));
    QFile(empty).open(QIODevice::WriteOnly); // what a download that brought nothing leaves
    const QString page = dir.filePath(QStringLiteral("page.zip"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html>404 Not Found</html>");
    f.close();
    QByteArray cut = zipBytes(newVersion());
    cut.chop(30); // the central directory's end is gone
    const QString truncated = dir.filePath(QStringLiteral("cut.zip"));
    QFile t(truncated);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(cut);
    t.close();

    const struct {
        QString path;
        vlt::zip::ZipError::Kind kind;
    } cases[] = {
        {dir.filePath(QStringLiteral("none.zip")), vlt::zip::ZipError::Kind::Open},
        {empty, vlt::zip::ZipError::Kind::Damaged},
        {page, vlt::zip::ZipError::Kind::Damaged},
        {truncated, vlt::zip::ZipError::Kind::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            vlt::zip::extractAll(c.path, dir.filePath(QStringLiteral("out")));
            ADD_FAILURE() << "extracted";
        } catch (const vlt::zip::ZipError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out"))));
}

TEST(Signature, VerifiesOnlyTheSignedBytesWithTheRightKey)
{
    const KeyPair k = makeKeys();
    const KeyPair other = makeKeys();
    const QByteArray message = "archive bytes";
    const QByteArray good = sign(message, k);
    QByteArray flipped = good;
    flipped[5] = char(flipped[5] ^ 1);

    EXPECT_TRUE(vlt::sig::verify(message, good, k.publicKey));
    EXPECT_FALSE(vlt::sig::verify(message + "x", good, k.publicKey));
    EXPECT_FALSE(vlt::sig::verify(message, flipped, k.publicKey));
    EXPECT_FALSE(vlt::sig::verify(message, good, other.publicKey));
    EXPECT_FALSE(vlt::sig::verify(message, good.left(63), k.publicKey));
    EXPECT_FALSE(vlt::sig::verify(message, good, QByteArray()));

    EXPECT_EQ(vlt::sig::publicKeyFromHex(QStringLiteral(" ") + k.publicHex().toUpper() + QStringLiteral(" ")),
              k.publicKey);
    for (const QString& bad : {QString(), k.publicHex().left(62), k.publicHex() + QStringLiteral("00"),
                               QStringLiteral("zz") + k.publicHex().mid(2)})
        EXPECT_TRUE(vlt::sig::publicKeyFromHex(bad).isEmpty()) << bad.toStdString();
}

TEST(Signature, FileIsCheckedPieceByPieceExactlyAsInMemory)
{
    // The file check hashes as it reads; it must agree with the library's own check on every
    // message and every damaged signature, including a message longer than its buffer.
    const KeyPair k = makeKeys();
    const KeyPair other = makeKeys();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlt.zip"));
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    randombytes_buf(big.data(), size_t(big.size()));
    for (const QByteArray& message : {QByteArray(), QByteArray("archive bytes"), big}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(message);
        f.close();
        const QByteArray good = sign(message, k);
        // S + L: the same point equation, but a second encoding that must be refused.
        QByteArray plusOrder = good;
        static const unsigned char order[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                                0xa2, 0xde, 0xf9, 0xde, 0x14, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, 0, 0, 0x10};
        unsigned carry = 0;
        for (int i = 0; i < 32; ++i) {
            const unsigned sum = quint8(plusOrder[32 + i]) + order[i] + carry;
            plusOrder[32 + i] = char(sum & 0xff);
            carry = sum >> 8;
        }
        QList<QPair<QByteArray, QByteArray>> cases = {{good, k.publicKey}, {good, other.publicKey},
                                                      {plusOrder, k.publicKey}, {QByteArray(64, '\0'), k.publicKey}};
        for (int bit : {0, 7, 31 * 8, 32 * 8, 40 * 8 + 3, 63 * 8 + 7}) {
            QByteArray flipped = good;
            flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
            cases.append({flipped, k.publicKey});
        }
        for (const auto& [sig, key] : cases) {
            SCOPED_TRACE(sig.toHex().toStdString());
            EXPECT_EQ(vlt::sig::verifyFile(path, sig, key), vlt::sig::verify(message, sig, key));
        }
        EXPECT_TRUE(vlt::sig::verifyFile(path, good, k.publicKey));
    }
    EXPECT_FALSE(vlt::sig::verifyFile(dir.filePath(QStringLiteral("none.zip")), sign("", k), k.publicKey));
}

TEST(Install, OnlyASignedSafeArchiveChangesTheProgramFolder)
{
    const KeyPair keys = makeKeys();
    const KeyPair stranger = makeKeys();
    enum class Sig { Good, Stranger, Tampered, None };
    const struct {
        const char* what;
        QList<NewEntry> entries;
        Sig sig;
        bool emptyKey;
        Verdict verdict;
    } cases[] = {
        {"signed new version", newVersion(), Sig::Good, false, Verdict::Installed},
        {"signed by another key", newVersion(), Sig::Stranger, false, Verdict::BadSignature},
        {"archive changed after signing", newVersion(), Sig::Tampered, false, Verdict::BadSignature},
        {"no signature arrived", newVersion(), Sig::None, false, Verdict::BadSignature},
        {"no trusted key", newVersion(), Sig::Good, true, Verdict::NoKey},
        {"signed, but leaves the folder", {{QStringLiteral("VLT"), "evil"}, {QStringLiteral("../x"), "escaped"}},
         Sig::Good, false, Verdict::BadArchive},
        {"signed, absolute path", {{QStringLiteral("/tmp/rnw-absolute-x"), "escaped"}}, Sig::Good, false,
         Verdict::BadArchive},
        {"signed, file over a folder", {{QStringLiteral("VLT"), "new"}, {QStringLiteral("MTD"), "file"}},
         Sig::Good, false, Verdict::BadArchive},
        // Found only while moving, after the calculator was already replaced: it is put back.
        {"signed, folder under a file", {{QStringLiteral("VLT"), "new"}, {QStringLiteral("MTD/old.docx/inner"), "x"}},
         Sig::Good, false, Verdict::BadArchive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir outer; // the program folder sits inside, so an escape would land here
        const QString prog = outer.path() + QStringLiteral("/VLT/");
        QDir().mkpath(prog + QStringLiteral("MTD"));
        QFile vlt(prog + QStringLiteral("VLT"));
        ASSERT_TRUE(vlt.open(QIODevice::WriteOnly));
        vlt.write("old calculator");
        vlt.close();
        QFile tpl(prog + QStringLiteral("MTD/old.docx"));
        ASSERT_TRUE(tpl.open(QIODevice::WriteOnly));
        tpl.write("old template");
        tpl.close();

        QByteArray archive = zipBytes(c.entries);
        QByteArray signature = sign(archive, c.sig == Sig::Stranger ? stranger : keys);
        if (c.sig == Sig::Tampered)
            archive = zipBytes(c.entries + QList<NewEntry>{{QStringLiteral("extra"), "x"}});
        if (c.sig == Sig::None)
            signature.clear();
        QFile a(prog + QStringLiteral("vlt.zip"));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(archive);
        a.close();

        const auto before = snapshot(outer.path());
        const vlt::rnw::InstallResult r = vlt::rnw::install(
            prog, prog + QStringLiteral("vlt.zip"), signature, c.emptyKey ? QString() : keys.publicHex());
        EXPECT_EQ(r.verdict, c.verdict) << r.logLine().toStdString();

        if (c.verdict == Verdict::Installed) {
            EXPECT_EQ(readAll(prog + QStringLiteral("VLT")), QByteArray("new calculator"));
            EXPECT_TRUE(QFileInfo(prog + QStringLiteral("VLT")).isExecutable());
            EXPECT_EQ(readAll(prog + QStringLiteral("MTD/new.docx")), QByteArray("template"));
            EXPECT_EQ(readAll(prog + QStringLiteral("MTD/old.docx")), QByteArray("old template"));
            EXPECT_TRUE(QFileInfo::exists(prog + QStringLiteral("rnw208385.sql")));
            EXPECT_EQ(r.files.size(), 3);
        } else {
            EXPECT_EQ(snapshot(outer.path()), before);
            EXPECT_FALSE(r.kind.isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(outer.path() + QStringLiteral("/x")));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/rnw-absolute-x")));
        // No staging folder is left behind, whatever the outcome.
        EXPECT_TRUE(QDir(prog).entryList({QStringLiteral(".rnw-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
    }
}

TEST(Install, ArchiveNeverReplacesTheInstallationsOwnData)
{
    const KeyPair keys = makeKeys();
    ProgramFolder f(false);
    const QStringList own = {QStringLiteral("base.db"), QStringLiteral("db.ini"), QStringLiteral("settings.ini"),
                             QStringLiteral("secrets.ini")};
    for (const QString& name : own)
        f.write(name, "installation's " + name.toUtf8());
    const QByteArray archive = zipBytes({{QStringLiteral("VLT"), "new calculator"},
                                         {QStringLiteral("BASE.DB"), "empty database"},
                                         {QStringLiteral("base.db"), "empty database"},
                                         {QStringLiteral("db.ini"), "[base]\npath=/elsewhere\n"},
                                         {QStringLiteral("settings.ini"), "[Update]\nPublicKey=00\n"},
                                         {QStringLiteral("secrets.ini"), "[Passwords]\n"}});
    f.write(QStringLiteral("vlt.zip"), archive);
    const vlt::rnw::InstallResult r =
        vlt::rnw::install(f.path(), f.file(QStringLiteral("vlt.zip")), sign(archive, keys), keys.publicHex());
    ASSERT_TRUE(r.installed()) << r.logLine().toStdString();
    EXPECT_EQ(f.read(QStringLiteral("VLT")), QByteArray("new calculator"));
    for (const QString& name : own)
        EXPECT_EQ(f.read(name), "installation's " + name.toUtf8()) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(f.file(QStringLiteral("BASE.DB"))));
    EXPECT_EQ(r.files, QStringList{QStringLiteral("VLT")});
    EXPECT_EQ(r.kept.size(), 5);
}

TEST(Install, KilledWhileMovingIsRolledBackByTheNextStart)
{
    // An install in a child process, killed at random points; the next start (recover) must
    // leave exactly the old version or exactly the new one, and nothing of its own.
    const KeyPair keys = makeKeys();
    QList<NewEntry> next;
    for (int i = 0; i < 150; ++i)
        next << NewEntry{QStringLiteral("MTD/f%1.docx").arg(i), "new " + QByteArray::number(i)};
    next << NewEntry{QStringLiteral("VLT"), "new calculator"} << NewEntry{QStringLiteral("added.sql"), "new"};
    const QByteArray archive = zipBytes(next);
    const QByteArray signature = sign(archive, keys);

    auto prepare = [&](ProgramFolder& f) {
        for (int i = 0; i < 150; ++i)
            f.write(QStringLiteral("MTD/f%1.docx").arg(i), "old " + QByteArray::number(i));
        f.write(QStringLiteral("VLT"), "old calculator");
        f.write(QStringLiteral("vlt.zip"), archive);
    };
    auto programFiles = [](const QString& root) {
        QMap<QString, QByteArray> m = snapshot(root);
        m.remove(QStringLiteral("vlt.zip"));
        for (auto it = m.begin(); it != m.end();)
            it = it.value() == "<dir>" ? m.erase(it) : std::next(it);
        return m;
    };
    auto runChild = [&](ProgramFolder& f, int killAfterUs) {
        const pid_t pid = fork();
        if (pid == 0) {
            const vlt::rnw::InstallResult r =
                vlt::rnw::install(f.path(), f.file(QStringLiteral("vlt.zip")), signature, keys.publicHex());
            _exit(r.installed() ? 0 : 1);
        }
        if (killAfterUs >= 0) {
            usleep(useconds_t(killAfterUs));
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    };

    ProgramFolder whole(false);
    prepare(whole);
    const auto old = programFiles(whole.path());
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(runChild(whole, -1), 0);
    const qint64 fullUs = t.nsecsElapsed() / 1000;
    const auto installed = programFiles(whole.path());
    ASSERT_NE(old, installed);

    int rolledBack = 0;
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        ProgramFolder f(false);
        prepare(f);
        runChild(f, int(randombytes_uniform(quint32(fullUs))));
        const QString report = vlt::files::recover(f.path());
        if (report.contains(QStringLiteral("отменена")))
            ++rolledBack;
        const auto now = programFiles(f.path());
        EXPECT_TRUE(now == old || now == installed) << report.toStdString();
        EXPECT_TRUE(QDir(f.path()).entryList({QStringLiteral(".rnw-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
        // The next installation then goes through as if nothing had happened.
        ASSERT_EQ(runChild(f, -1), 0);
        EXPECT_EQ(programFiles(f.path()), installed);
    }
    EXPECT_GT(rolledBack, 0) << "no kill landed in the move";
}

TEST(Download, ArchiveOverTheSizeCapIsRefusedBeforeItIsWrittenWhole)
{
    HttpServer server;
    ProgramFolder f;
    f.write(vlt::settings::kSettingsFile,
            "[Server]\nCalcServer=" + server.baseUrl().toUtf8() + "\n[Update]\nMaxArchiveMiB=4\n");
    const vlt::settings::Settings s = vlt::settings::load(f.path());
    EXPECT_EQ(s.updateMaxBytes(), 4 * 1024 * 1024);
    for (bool announced : {true, false}) {
        SCOPED_TRACE(announced);
        HttpServer::Response huge;
        huge.body = QByteArray(1024 * 1024, 'z');
        huge.bodyRepeat = 64; // 64 MiB
        huge.omitLength = !announced;
        server.serve("/calc/vlt.zip", huge);
        server.serve("/calc/vlt.zip.sig", QByteArray(64, 's'), "application/octet-stream");
        const vlt::rnw::DownloadPlan p = vlt::rnw::plan(f.path(), s, {});
        const vlt::rnw::Fetched fetched = vlt::rnw::fetch(p);
        EXPECT_FALSE(fetched.failure.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(p.archiveFile));
        // Nothing of the answer is left anywhere in the folder.
        qint64 written = 0;
        for (const QFileInfo& fi : QDir(f.path()).entryInfoList(QDir::Files | QDir::Hidden))
            written += fi.size();
        EXPECT_LT(written, 1024 * 1024);
    }
}

TEST(ProxySettings, ComeFromNastroykiThroughDbIniOnly)
{
    {
        ProgramFolder noIni(false);
        const vlt::rnw::ProxySettings p = vlt::rnw::readProxy(noIni.path());
        EXPECT_TRUE(p.name.isEmpty());
        EXPECT_TRUE(vlt::rnw::httpOptions(p, QStringLiteral("pw")).proxy.host.isEmpty());
    }
    {
        ProgramFolder f;
        // PrProxy is off: a proxy name alone makes the installer use it.
        f.exec(QStringLiteral("UPDATE Nastroyki SET PrProxy = 0, ProxyName = 'proxy.local', ProxyPort = 3128, "
                              "ProxyAut = 1, ProxyUser = 'agent', ProxyPass = 'not-this-one'"));
        const vlt::rnw::ProxySettings p = vlt::rnw::readProxy(f.path());
        EXPECT_EQ(p.name, QStringLiteral("proxy.local"));
        EXPECT_EQ(p.port, 3128);
        EXPECT_TRUE(p.aut);
        EXPECT_EQ(p.user, QStringLiteral("agent"));
        const vlt::net::HttpOptions o = vlt::rnw::httpOptions(p, QStringLiteral("from-secrets"));
        EXPECT_EQ(o.proxy.host, QStringLiteral("proxy.local"));
        EXPECT_EQ(o.proxy.port, 3128);
        EXPECT_TRUE(o.proxy.basicAuth);
        EXPECT_EQ(o.proxy.password, QStringLiteral("from-secrets"));
        EXPECT_EQ(o.readTimeoutMs, 0);
    }
    {
        ProgramFolder wrong(false);
        wrong.write(QStringLiteral("db.ini"), "[base]\npath=" + wrong.file(QStringLiteral("gone.db")).toUtf8() + "\n");
        EXPECT_THROW(vlt::rnw::readProxy(wrong.path()), vlt::Error);
        EXPECT_FALSE(QFileInfo::exists(wrong.file(QStringLiteral("gone.db")))); // never created
    }
}

TEST(Download, GoesThroughTheProxyWithItsCredentialsFromTheFirstRequest)
{
    ProgramFolder f;
    HttpServer proxy;
    proxy.serve("/calc/vlt.zip", "archive", "application/zip");
    proxy.serve("/calc/vlt.zip.sig", QByteArray(64, 's'), "application/octet-stream");
    f.exec(QStringLiteral("UPDATE Nastroyki SET PrProxy = 0, ProxyName = '127.0.0.1', ProxyPort = %1, "
                          "ProxyAut = 1, ProxyUser = 'agent'").arg(proxy.port()));
    writeInstallationSettings(f, QStringLiteral("http://calc.example.invalid"), QString());
    vlt::settings::setSecret(f.path(), vlt::settings::kProxyPassword, QStringLiteral("pr0xy"));

    const vlt::rnw::DownloadPlan plan = vlt::rnw::plan(f.path(), vlt::settings::load(f.path()),
                                                       vlt::rnw::readProxy(f.path()));
    const vlt::rnw::Fetched got = vlt::rnw::fetch(plan);
    EXPECT_TRUE(got.failure.isEmpty()) << got.failure.toStdString();
    EXPECT_EQ(f.read(QStringLiteral("vlt.zip")), QByteArray("archive"));
    EXPECT_EQ(got.signature, QByteArray(64, 's'));

    const auto requests = proxy.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].target, QByteArray("http://calc.example.invalid/calc/vlt.zip"));
    EXPECT_EQ(requests[1].target, QByteArray("http://calc.example.invalid/calc/vlt.zip.sig"));
    for (const auto& r : requests)
        EXPECT_EQ(r.header("Proxy-Authorization"), "Basic " + QByteArray("agent:pr0xy").toBase64());
}

namespace {

// The installer's window run to its end against a loopback server.
struct WindowRun {
    ProgramFolder folder;
    HttpServer server;
    KeyPair keys = makeKeys();

    WindowRun() { folder.write(QStringLiteral("VLT"), "old calculator"); }

    void publish(const QByteArray& archive, const QByteArray& signature)
    {
        server.serve("/calc/vlt.zip", archive, "application/zip");
        server.serve("/calc/vlt.zip.sig", signature, "application/octet-stream");
    }

    // Activates the window and waits until it has handed back to the calculator.
    void run(vlt::rnw::TForm1& w)
    {
        QSignalSpy done(&w, &vlt::rnw::TForm1::done);
        w.FormActivate();
        ASSERT_TRUE(done.wait(20000));
    }

    void expectCalculatorStartedAndArchiveGone()
    {
        const auto& calls = vlttest::shellCalls().calls;
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].target, folder.file(QStringLiteral("VLT")));
        EXPECT_EQ(calls[0].args, QStringList{folder.path()});
        EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("vlt.zip"))));
    }
};

} // namespace

TEST(InstallerWindow, DownloadsWithProgressInstallsAndStartsTheCalculator)
{
    WindowRun t;
    vlttest::shellCalls().calls.clear();
    QByteArray archive = zipBytes({{QStringLiteral("VLT"), QByteArray(300000, 'n'), false, {}, 0755}});
    t.publish(archive, sign(archive, t.keys));
    writeInstallationSettings(t.folder, t.server.baseUrl(), t.keys.publicHex());

    vlt::rnw::TForm1 w(t.folder.path());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ОБНОВЛЕНИЕ КАЛЬКУЛЯТОРА ВЛТ"));
    EXPECT_EQ(w.size(), QSize(370, 181));
    t.run(w);
    EXPECT_TRUE(w.lastResult().installed()) << w.lastResult().logLine().toStdString();
    EXPECT_EQ(t.folder.read(QStringLiteral("VLT")), QByteArray(300000, 'n'));
    EXPECT_EQ(w.ProgressBar1->maximum(), archive.size());
    EXPECT_EQ(w.ProgressBar1->value(), archive.size());
    t.expectCalculatorStartedAndArchiveGone();

    // A later activation starts no second download.
    const int requests = int(t.server.requests().size());
    w.FormActivate();
    EXPECT_FALSE(w.downloading());
    EXPECT_EQ(t.server.requests().size(), requests);
    vlttest::verifyDialogsDone();
}

TEST(InstallerWindow, RefusedOrMissingUpdateStillStartsTheOldCalculator)
{
    const struct {
        const char* what;
        bool publish;   // false: the server answers 404
        bool wrongSig;
        bool warned;    // a failed download is silent; a refused archive is said
    } cases[] = {
        {"bad signature", true, true, true},
        {"download failed", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRun t;
        vlttest::shellCalls().calls.clear();
        const QByteArray archive = zipBytes({{QStringLiteral("VLT"), "evil calculator"}});
        if (c.publish)
            t.publish(archive, c.wrongSig ? sign(archive, makeKeys()) : sign(archive, t.keys));
        writeInstallationSettings(t.folder, t.server.baseUrl(), t.keys.publicHex());
        if (c.warned)
            vlttest::dialogs().expectMessage();

        vlt::rnw::TForm1 w(t.folder.path());
        t.run(w);
        EXPECT_FALSE(w.lastResult().installed());
        EXPECT_EQ(t.folder.read(QStringLiteral("VLT")), QByteArray("old calculator"));
        t.expectCalculatorStartedAndArchiveGone();
        vlttest::verifyDialogsDone();
    }
}

TEST(InstallerWindow, NoTrustedKeyDownloadsNothing)
{
    WindowRun t;
    vlttest::shellCalls().calls.clear();
    const QByteArray archive = zipBytes({{QStringLiteral("VLT"), "new calculator"}});
    t.publish(archive, sign(archive, t.keys));
    writeInstallationSettings(t.folder, t.server.baseUrl(), QString());
    vlttest::dialogs().expectMessage();
    vlt::rnw::TForm1 w(t.folder.path());
    t.run(w);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(w.lastResult().verdict, Verdict::NoKey);
    EXPECT_TRUE(t.server.requests().isEmpty());
    EXPECT_EQ(t.folder.read(QStringLiteral("VLT")), QByteArray("old calculator"));
    t.expectCalculatorStartedAndArchiveGone();
}

TEST(InstallerWindow, UnopenableDatabaseIsTheErrorBoxAndNothingIsDownloaded)
{
    ProgramFolder f(false);
    HttpServer server;
    f.write(QStringLiteral("db.ini"), "[base]\npath=" + f.file(QStringLiteral("gone.db")).toUtf8() + "\n");
    writeInstallationSettings(f, server.baseUrl(), QString());
    vlttest::shellCalls().calls.clear();
    vlttest::dialogs().expectError();

    vlt::rnw::TForm1 w(f.path());
    vlt::runGuarded([&] { w.FormActivate(); });
    EXPECT_FALSE(w.downloading());
    w.FormActivate(); // the next activation does not try again
    EXPECT_FALSE(w.downloading());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(vlttest::shellCalls().calls.isEmpty());
    vlttest::verifyDialogsDone();
}

TEST(InstallerWindow, AbortEndsTheDownloadAndStartsTheOldCalculatorWithoutAWord)
{
    WindowRun t;
    vlttest::shellCalls().calls.clear();
    const QByteArray archive = zipBytes({{QStringLiteral("VLT"), "new calculator"}});
    HttpServer::Response slow;
    slow.body = archive;
    slow.delayMs = 10000;
    t.server.serve("/calc/vlt.zip", slow);
    t.server.serve("/calc/vlt.zip.sig", sign(archive, t.keys), "application/octet-stream");
    writeInstallationSettings(t.folder, t.server.baseUrl(), t.keys.publicHex());

    vlt::rnw::TForm1 w(t.folder.path());
    QSignalSpy done(&w, &vlt::rnw::TForm1::done);
    QElapsedTimer clock;
    clock.start();
    w.FormActivate();
    ASSERT_TRUE(w.downloading());
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    ASSERT_TRUE(done.wait(8000));
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(t.folder.read(QStringLiteral("VLT")), QByteArray("old calculator"));
    t.expectCalculatorStartedAndArchiveGone();
    vlttest::verifyDialogsDone();
}
