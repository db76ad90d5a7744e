// Writing and sending an export file: the file in the export folder, the upload to a real FTP
// server on loopback, the marks cleared only on success and only for the rows sent as they
// were saved, and the failures that leave every mark in place.
#include "export_fixture.h"

#include "exchange/export_rows.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace vlt::exchange;
using vlttest::dialogs;

const QString kName = QStringLiteral("7801000009KASKO20210131_0905_DESK-1_208384.xml");

QString written(int n, const QString& name)
{
    return QString::number(n) + kWritten + name + QStringLiteral(".\n") + kWillSend;
}
QString uploaded(const QString& name)
{
    return QStringLiteral("Файл ") + name + QStringLiteral(" успешно загружен на сервер АО \"ВЛТ\".\n"
                                                          "Благодарим Вас за произведенную выгрузку!");
}

class ExportUpload : public vlttest::ExportFixture {};

TEST_F(ExportUpload, MarkedContractsAreSentAndOnlyTheyAreUnmarked)
{
    auto server = startServer();
    const qint64 a = kasko("000001", "2021-01-10");
    const qint64 b = kasko("000002", "2020-12-31");
    const qint64 unmarked = kasko("000003", "2021-01-11", false);
    const qint64 deleted = kasko("000004", "2021-01-12", true, true);
    dialogs().expectMessage(written(2, kName));
    dialogs().expectMessage(uploaded(kName));
    XMLKASKO();
    vlttest::verifyDialogsDone();

    const QByteArray local = readFile(exportDir() + kName);
    ASSERT_FALSE(local.isEmpty());
    EXPECT_EQ(readFile(server->root() + QStringLiteral("/calcvlt/KASKO/") + kName), local);
    EXPECT_TRUE(local.endsWith("</PolicyKASKO>\r\n"));
    EXPECT_EQ(local.count("<Policies>"), 2);
    EXPECT_FALSE(marked("DogovorKASKO", a));
    EXPECT_FALSE(marked("DogovorKASKO", b));
    EXPECT_FALSE(marked("DogovorKASKO", unmarked));
    EXPECT_TRUE(marked("DogovorKASKO", deleted));
    // The folder is kept for the next exports; a start-up run leaves the period as it was.
    EXPECT_EQ(QDir::fromNativeSeparators(value("SELECT PathXML FROM Nastroyki").toString()), exportDir());
    EXPECT_EQ(value("SELECT DV FROM VidDS WHERE Kod = 1").toString(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_TRUE(state().KeysXML.isEmpty());

    // Nothing new is marked: the next run finds nothing and says nothing.
    XMLKASKO();
    EXPECT_TRUE(state().StopXML);
}

// A port that accepts connections and never says a word.
class SilentPort {
public:
    SilentPort()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

TEST_F(ExportUpload, FailedUploadsLeaveEveryMark)
{
    const QString failed = kUploadFailed + QStringLiteral("127.0.0.1");
    auto server = std::make_unique<vlttest::FtpServer>(vlttest::FtpServer::Options{{{QStringLiteral("calcvlt"), QStringLiteral("other")}}, -1});
    QDir().mkpath(server->root() + QStringLiteral("/calcvlt/KASKO"));
    auto noFolder = std::make_unique<vlttest::FtpServer>(vlttest::FtpServer::Options{{{QStringLiteral("calcvlt"), QString::fromLatin1(kPassword)}}, -1});
    // A document large enough to be cut off in the middle.
    for (int i = 0; i < 40; ++i)
        kasko(QByteArray::number(100 + i).constData(), "2021-01-10");
    const qint64 first = value("SELECT min(Kod) FROM DogovorKASKO").toLongLong();
    SilentPort silent;

    std::unique_ptr<vlttest::FtpServer> dropping;
    const auto run = [&](const char* what, quint16 port, const QString& root) {
        SCOPED_TRACE(what);
        pointUploadAt(QStringLiteral("127.0.0.1"), port);
        const QString name = kName; // one minute: the same name is taken again
        QFile::remove(exportDir() + name);
        dialogs().expectMessage(written(40, name));
        dialogs().expectMessage(failed);
        XMLKASKO();
        vlttest::verifyDialogsDone();
        EXPECT_TRUE(QFile::exists(exportDir() + name));
        EXPECT_TRUE(marked("DogovorKASKO", first));
        EXPECT_EQ(value("SELECT count(*) FROM DogovorKASKO WHERE PrXML = 1").toInt(), 40);
        if (!root.isEmpty())
            EXPECT_NE(readFile(root + QStringLiteral("/calcvlt/KASKO/") + name), readFile(exportDir() + name));
    };
    run("refused login", server->port(), server->root());
    run("refused folder", noFolder->port(), QString());
    dropping = std::make_unique<vlttest::FtpServer>(vlttest::FtpServer::Options{{{QStringLiteral("calcvlt"), QString::fromLatin1(kPassword)}}, 4096});
    QDir().mkpath(dropping->root() + QStringLiteral("/calcvlt/KASKO"));
    run("dropped mid-file", dropping->port(), dropping->root());
    run("silent server", silent.port(), QString());
    run("nobody listening", vlttest::freeTcpPort(), QString());
}

TEST_F(ExportUpload, FtpsAccountNeverFallsBackToPlainText)
{
    auto server = startServer();
    const qint64 a = kasko("000001", "2021-01-10");
    QFile ini(ProgPath + vlt::settings::kSettingsFile);
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[Upload]\nFtpTls1=1\n");
    ini.close();
    dialogs().expectMessage(written(1, kName));
    dialogs().expectMessage(kUploadFailed + QStringLiteral("127.0.0.1"));
    XMLKASKO();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(marked("DogovorKASKO", a));
    EXPECT_FALSE(QFile::exists(server->root() + QStringLiteral("/calcvlt/KASKO/") + kName));
}

TEST_F(ExportUpload, RowSavedAgainAfterTheBuildKeepsItsMark)
{
    const qint64 a = kasko("000001", "2021-01-10");
    const qint64 b = kasko("000002", "2021-01-10");
    const Rows<KaskoContract> read = readKasko(db(), {});
    ASSERT_EQ(read.rows.size(), 2);
    // Another workstation saves contract a again before the upload has ended.
    sql("UPDATE DogovorKASKO SET StrahPrem = 2000 WHERE Kod = :k", {{QStringLiteral("k"), a}});
    EXPECT_EQ(clearMarks(db(), KindKasko, {a, b}, read.saved), QList<qint64>{b});
    EXPECT_TRUE(marked("DogovorKASKO", a));
    EXPECT_FALSE(marked("DogovorKASKO", b));
}

TEST_F(ExportUpload, SubdivisionWithoutServerWritesTheFileOnly)
{
    setSetting("Filial", 2);
    const qint64 a = kasko("000001", "2021-01-10");
    UploadVZRRequest = true; // left by a refused run; the written file clears it
    dialogs().expectMessage(QStringLiteral("1") + kWritten + kName);
    XMLKASKO();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(QFile::exists(exportDir() + kName));
    EXPECT_TRUE(marked("DogovorKASKO", a));
    EXPECT_FALSE(UploadVZRRequest);

    // Two exports in one minute keep both files: the second takes the next minute's name.
    dialogs().expectMessage(QStringLiteral("1") + kWritten + QStringLiteral("7801000009KASKO20210131_0906_DESK-1_208384.xml"));
    XMLKASKO();
    EXPECT_TRUE(QFile::exists(exportDir() + kName));
}

TEST_F(ExportUpload, PrintedContractIsSentAloneAtTheNextActivation)
{
    auto server = startServer();
    kasko("000001", "2021-01-10");
    const qint64 printed = kasko("000777", "2021-01-11");
    DataModule20->ADOTableDogovorKASKO->open();
    DataModule20->ADOTableDogovorKASKO->refresh();
    ASSERT_TRUE(DataModule20->ADOTableDogovorKASKO->locate(QStringLiteral("Kod"), printed));
    UploadKASKORequest = true;
    const QString name = QStringLiteral("7801000009KASKO_000777_DESK-1_208384.xml");
    dialogs().expectMessage(uploaded(name));
    actOnUploadRequests();
    vlttest::verifyDialogsDone();
    EXPECT_FALSE(UploadKASKORequest);
    EXPECT_FALSE(marked("DogovorKASKO", printed));
    EXPECT_EQ(value("SELECT count(*) FROM DogovorKASKO WHERE PrXML = 1").toInt(), 1);
    EXPECT_EQ(readFile(server->root() + QStringLiteral("/calcvlt/KASKO/") + name).count("<Policies>"), 1);
}

TEST_F(ExportUpload, ShortAgentNumberAsksAndNoStopsTheRun)
{
    setSetting("KodAgenta", QStringLiteral("780100000"));
    kasko("000001", "2021-01-10");
    UploadKASKORequest = true;
    dialogs().answerNo(kAgentQuestion);
    actOnUploadRequests();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(state().RefusedKA);
    EXPECT_TRUE(UploadKASKORequest); // the next activation tries again
    EXPECT_FALSE(QDir(exportDir()).exists());
}

TEST_F(ExportUpload, LegalEntityWithoutTaxpayerNumberDropsTheWholeRun)
{
    kasko("000001", "2021-01-10");
    const qint64 b = kasko("000002", "2021-01-10");
    sql("UPDATE Kontragent SET TipKontragenta = 1, INN = '', FIO = 'ООО Ромашка' WHERE Kod ="
        " (SELECT Kontragent FROM DogovorKASKO WHERE Kod = :k)", {{QStringLiteral("k"), b}});
    dialogs().answerCancel(QStringLiteral("Выгрузка невозможна: Не заполнен или ошибка в заполнении ИНН страхователя "
                                          "ООО Ромашка. Введите ИНН и повторите выгрузку. Открыть карточку контрагента?"));
    XMLKASKO();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(state().StopXML);
    EXPECT_FALSE(QDir(exportDir()).exists());
    EXPECT_EQ(value("SELECT count(*) FROM DogovorKASKO WHERE PrXML = 1").toInt(), 2);
}

TEST_F(ExportUpload, RemindersAtStartUp)
{
    const qint64 deleted = kasko("000001", "2021-01-10", true, true);
    Q_UNUSED(deleted);
    const QString kaskoQuestion = QStringLiteral("Имеются оформленные, но не выгруженные на сервер АО \"ВЛТ\" договоры КАСКО! "
                                                 "Произвести выгрузку в xml файл?");
    const QString vzrQuestion = QStringLiteral("Имеются оформленные, но не выгруженные на сервер АО \"ВЛТ\" договоры ВЗР! "
                                               "Произвести выгрузку в xml файл?");
    const QString vznosQuestion = QStringLiteral("Имеются оформленные, но не выгруженные на сервер АО \"ВЛТ\" квитанции! "
                                                 "Произвести выгрузку в xml файл?");
    // Every contract sent at once: only kinds with marked rows that are not deleted.
    setSetting("M_M_Raschet", true);
    remindUndelivered();
    vlttest::verifyDialogsDone();
    kasko("000002", "2021-01-10");
    dialogs().answerNo(kaskoQuestion);
    remindUndelivered();
    vlttest::verifyDialogsDone();

    // Otherwise by the last exported period: more than 4 whole days ago.
    setSetting("M_M_Raschet", false);
    sql("UPDATE VidDS SET DV = '2021-01-27' WHERE Kod = 1");
    sql("UPDATE VidDS SET DV = '2021-01-26' WHERE Kod = 4");
    sql("UPDATE VidDS SET DV = NULL WHERE Kod = 8");
    dialogs().answerNo(vzrQuestion);
    dialogs().answerNo(vznosQuestion);
    remindUndelivered();
    vlttest::verifyDialogsDone();

    setSetting("Filial", 2);
    remindUndelivered();
    setSetting("Filial", 1);
}

} // namespace

namespace {

class ExportKinds : public vlttest::ExportFixture {};

TEST_F(ExportKinds, TravelContractsAndReceiptsAreReadWithTheirPersons)
{
    setSetting("Filial", 2);
    setSetting("Predstav", QStringLiteral("ООО Агент"));
    sql("INSERT INTO Kontragent (FIO, TipKontragenta, DataR, SeriyaP, NomerP, NasPunktR) VALUES ('Петров Пётр', 2, '1980-02-29', '75', '1234567', 'Москва')");
    const qint64 p = value("SELECT max(Kod) FROM Kontragent").toLongLong();
    sql("INSERT INTO Kontragent (FIO, TipKontragenta) VALUES ('Петрова Анна', 2)");
    const qint64 q = value("SELECT max(Kod) FROM Kontragent").toLongLong();
    sql("INSERT INTO DogovorVZR (Seriya, Num, Date, Kontragent, SrokSDate, SrokPo, Dni, Territoriya, Kurs, V5, RiskA,"
        " StrahSumA, KA1, StrahPrem, CDate, PrXML, D, StrahSumD) VALUES ('VZR', '0000077', '2021-01-20', :p, '2021-02-01',"
        " '2021-02-10', 10, 7, 90.5, 1, 0, 30000, 1.5, 1234.5, '2021-01-20 10:11:12', 1, 1, 1000)",
        {{QStringLiteral("p"), p}});
    const qint64 v = value("SELECT max(Kod) FROM DogovorVZR").toLongLong();
    sql("INSERT INTO Lica (DogStrah, VidDog, Kontr, Del, KA2, KA6, SP) VALUES (:v, 4, :p, 0, 1, 1.3, 600.25)",
        {{QStringLiteral("v"), v}, {QStringLiteral("p"), p}});
    sql("INSERT INTO Lica (DogStrah, VidDog, Kontr, Del, KA2) VALUES (:v, 4, :q, 1, 2)", {{QStringLiteral("v"), v}, {QStringLiteral("q"), q}});
    sql("INSERT INTO Lica (DogStrah, VidDog, Kontr, Del, KA2) VALUES (:v, 4, :q, 0, 1.5)", {{QStringLiteral("v"), v}, {QStringLiteral("q"), q}});

    dialogs().expectMessage();
    XMLVZR();
    vlttest::verifyDialogsDone();
    const QString text = vlt::text::fromCp1251(readFile(exportDir() + state().FileXML));
    EXPECT_TRUE(text.contains(QStringLiteral("<Line id=\"%1\" Seriya=\"VZR\" Num=\"0000077\" Date=\"20.01.2021\" SrokSDate=\"01.02.2021\" "
                                             "SrokPo=\"10.02.2021\" Dni=\"10\" Ter=\"").arg(v)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FIO=\"Петров Пётр\" Tip=\"2\" INN=\"\" DataR=\"29.02.1980\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("K1=\"1,5\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("CDate=\"20.01.2021 10:11:12\">")));
    EXPECT_TRUE(text.contains(QStringLiteral("<PrA Risk=\"A1\" SSUE=\"30000\" SS=\"2715000\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<PrE Risk=\"E1\" SSUE=\"1000\" SS=\"90500\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<z1 FIO=\"Петров Пётр\" DataR=\"29.02.1980\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("KA2=\"1\" KA6=\"1,3\" SPA=\"600,25\"/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<z2 FIO=\"Петрова Анна\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("<z3")));
    EXPECT_TRUE(state().FileXML.startsWith(QStringLiteral("7801000009VZR20210131_0905_DESK-1_")));

    // The receipts of a KASKO contract printed on its tab: that contract's own, not a DAGO
    // receipt with the same contract key.
    const qint64 k = kasko("000555", "2021-01-25");
    sql("INSERT INTO Vznos (Seriya, Num, Date, VidDog, SerDS, NumDS, StrahPrem, DogStrah, DSDate, DSTime, PrXML)"
        " VALUES ('Б', '215777', '2021-01-25', 0, '78/КА', '000555', 1000.5, :k, '2021-01-25', '14:30:00', 1)",
        {{QStringLiteral("k"), k}});
    sql("INSERT INTO Vznos (Seriya, Num, Date, VidDog, StrahPrem, DogStrah, PrXML) VALUES ('Б', '215778', '2021-01-25', 2, 5, :k, 1)",
        {{QStringLiteral("k"), k}});
    DataModule20->ADOTableDogovorKASKO->open();
    DataModule20->ADOTableDogovorKASKO->refresh();
    ASSERT_TRUE(DataModule20->ADOTableDogovorKASKO->locate(QStringLiteral("Kod"), k));
    UploadVznosRequest = true;
    dialogs().expectMessage(QStringLiteral("1") + kWritten + QStringLiteral("7801000009VZNOS_215777_DESK-1_208384.xml"));
    actOnUploadRequests();
    vlttest::verifyDialogsDone();
    EXPECT_FALSE(UploadVznosRequest);
    const QString receipts = vlt::text::fromCp1251(readFile(exportDir() + state().FileXML));
    EXPECT_TRUE(receipts.contains(QStringLiteral("<DateCreate>2021-01-25T14:30:00</DateCreate>")));
    EXPECT_TRUE(receipts.contains(QStringLiteral("<ContractorName>ООО Агент</ContractorName>")));
    EXPECT_EQ(receipts.count(QStringLiteral("<Receiptes>")), 1);
}

} // namespace
