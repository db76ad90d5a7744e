#include "app/data_module.h"
#include "app/search_structures.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "app/program.h"
#include "app/windows.h"

#include <QDir>

QString DBPath;

namespace {

const QString kFirstRunText = QStringLiteral(
    "В данной версии калькулятора, при первом запуске, необходимо выбрать каталог базы данных! "
    "По умолчанию, выберите каталог с программой! Если необходим сетевой вариант работы с базой "
    "данных, используйте папку общего доступа.");
const QString kFolderCaption = QStringLiteral("Выберите каталог базы данных");
const QString kDbFile = QStringLiteral("base.db");

// "t1.FIO AS t1_FIO, t1.INN AS t1_INN, ..."
QString aliased(const QString& alias, const QStringList& columns)
{
    QStringList out;
    for (const QString& c : columns)
        out << QStringLiteral("%1.%2 AS %1_%2").arg(alias, c);
    return out.join(QStringLiteral(", "));
}

QString qualified(const QString& table, const QStringList& columns)
{
    QStringList out;
    for (const QString& c : columns)
        out << table + QLatin1Char('.') + c;
    return out.join(QStringLiteral(", "));
}

const QStringList kRegAddress = {QStringLiteral("IndexR"), QStringLiteral("GosVoR"), QStringLiteral("RayonR"),
                                 QStringLiteral("NasPunktR"), QStringLiteral("StreetR"), QStringLiteral("DomR"),
                                 QStringLiteral("KorpusR"), QStringLiteral("KvartiraR")};
const QStringList kFactAddress = {QStringLiteral("IndexF"), QStringLiteral("NasPunktF"), QStringLiteral("StreetF"),
                                  QStringLiteral("DomF"), QStringLiteral("KorpusF"), QStringLiteral("KvartiraF")};
const QStringList kPassport = {QStringLiteral("SeriyaP"), QStringLiteral("NomerP"), QStringLiteral("VidanP"),
                               QStringLiteral("DataVP")};

// The KASKO person: name, taxpayer number, document kind, birth date, type, passport, both
// addresses, telephones, e-mail and the address mark.
QStringList kaskoPerson()
{
    return QStringList{QStringLiteral("FIO"), QStringLiteral("INN"), QStringLiteral("VidDoc"), QStringLiteral("DataR"),
                       QStringLiteral("TipKontragenta")}
        + kPassport + kRegAddress + kFactAddress
        + QStringList{QStringLiteral("TelD"), QStringLiteral("TelMob"), QStringLiteral("Email"), QStringLiteral("CheckAdr")};
}

QString sqlNastroyki()
{
    return QStringLiteral(
        "SELECT Nastroyki.Kod, Nastroyki.Filial, Nastroyki.Version, Nastroyki.Predstav, Nastroyki.KodAgenta,\n"
        " Nastroyki.Agent, Nastroyki.DogAg, Nastroyki.DateDogAg, Nastroyki.FIOAg, Nastroyki.Mail,\n"
        " Organization.NameO, Organization.AdressO, Organization.TelO, Organization.Prefix, Organization.AdrVZR,\n"
        " Organization.Kt, Organization.Gorod, Organization.INN, Organization.KPP, Organization.OGRN,\n"
        " Organization.Director, Organization.DirectorR, Organization.Dover, Organization.Kdek, Organization.Kdst,\n"
        " Organization.Kss, Organization.Knov, Organization.Kb, Organization.Kfv, Organization.Kz, Organization.Kr,\n"
        " Organization.Kp, Organization.Krf, Organization.Ki, Organization.MFil, Organization.mspo,\n"
        " Organization.mspi, Organization.Kff\n"
        "FROM Organization INNER JOIN Nastroyki ON Organization.Kod = Nastroyki.Filial");
}

QString sqlKASKO()
{
    const QStringList vehicle = {QStringLiteral("VIN"), QStringLiteral("TS"), QStringLiteral("GodV"),
                                 QStringLiteral("RegZnak"), QStringLiteral("NomerDvig"), QStringLiteral("PTS_S"),
                                 QStringLiteral("PTS_N"), QStringLiteral("PTS_V"), QStringLiteral("Svid_S"),
                                 QStringLiteral("Svid_N"), QStringLiteral("Svid_V"), QStringLiteral("Kuzov")};
    return QStringLiteral("SELECT DogovorKASKO.*,\n ") + aliased(QStringLiteral("t1"), kaskoPerson()
                                                                     + QStringList{QStringLiteral("ULFIO"), QStringLiteral("ULDocum")})
        + QStringLiteral(",\n ") + aliased(QStringLiteral("t2"), kaskoPerson()) + QStringLiteral(",\n ")
        + qualified(QStringLiteral("ZTS"), vehicle)
        + QStringLiteral(",\n v1.NameVid AS t1_Namevid, v2.NameVid AS t2_Namevid\n"
                         "FROM DogovorKASKO\n"
                         " LEFT JOIN Kontragent AS t1 ON t1.Kod = DogovorKASKO.Kontragent\n"
                         " LEFT JOIN Kontragent AS t2 ON t2.Kod = DogovorKASKO.Vigodopriobretatel\n"
                         " LEFT JOIN ZTS ON ZTS.Kod = DogovorKASKO.Object\n"
                         " LEFT JOIN VidPodtvDocs AS v1 ON v1.Kod = t1.VidDoc\n"
                         " LEFT JOIN VidPodtvDocs AS v2 ON v2.Kod = t2.VidDoc\n"
                         "WHERE DogovorKASKO.Kod=:pDS_Kod");
}

QString sqlDAGO()
{
    const QStringList person = QStringList{QStringLiteral("FIO"), QStringLiteral("TipKontragenta"), QStringLiteral("INN"),
                                           QStringLiteral("VidDoc")}
        + kPassport + kRegAddress
        + QStringList{QStringLiteral("TelD"), QStringLiteral("TelMob"), QStringLiteral("Email")};
    return QStringLiteral("SELECT DogovorDAGO.*,\n ") + qualified(QStringLiteral("Kontragent"), person)
        + QStringLiteral(",\n ZTS.VIN, ZTS.TS, ZTS.RegZnak, VidPodtvDocs.NameVid AS Namevid\n"
                         "FROM DogovorDAGO\n"
                         " LEFT JOIN Kontragent ON Kontragent.Kod = DogovorDAGO.Kontragent\n"
                         " LEFT JOIN ZTS ON ZTS.Kod = DogovorDAGO.Object\n"
                         " LEFT JOIN VidPodtvDocs ON VidPodtvDocs.Kod = Kontragent.VidDoc\n"
                         "WHERE DogovorDAGO.Kod=:pDS_Kod");
}

QString sqlVZR()
{
    return QStringLiteral(
        "SELECT DogovorVZR.Kod, Kontragent.FIO, Kontragent.INN, Kontragent.TipKontragenta, Kontragent.FIOKvit,\n"
        " Kontragent.DataR, Kontragent.SeriyaP, Kontragent.NomerP, Kontragent.NasPunktR, Kontragent.TelMob,\n"
        " Kontragent.Email\n"
        "FROM DogovorVZR LEFT JOIN Kontragent ON Kontragent.Kod = DogovorVZR.Kontragent\n"
        "WHERE DogovorVZR.Kod=:pDS_Kod");
}

QString sqlNS()
{
    return QStringLiteral("SELECT DogovorNS.*,\n ")
        + aliased(QStringLiteral("t1"), QStringList{QStringLiteral("FIO"), QStringLiteral("TipKontragenta"),
                                                    QStringLiteral("INN")}
                                           + kRegAddress + QStringList{QStringLiteral("TelMob"), QStringLiteral("Email")})
        + QStringLiteral(",\n ")
        + aliased(QStringLiteral("t2"), QStringList{QStringLiteral("FIO")} + kRegAddress + QStringList{QStringLiteral("TelMob")})
        + QStringLiteral("\nFROM DogovorNS\n"
                         " LEFT JOIN Kontragent AS t1 ON t1.Kod = DogovorNS.Kontragent\n"
                         " LEFT JOIN Kontragent AS t2 ON t2.Kod = DogovorNS.Vigodopriobretatel\n"
                         "WHERE DogovorNS.Kod=:pDS_Kod");
}

QString sqlPassenger(const QString& table)
{
    return QStringLiteral(
               "SELECT %1.Kod, t1.FIO AS t1_FIO, t2.FIO AS t2_FIO, t2.DataR AS t2_DataR,\n"
               " t2.SeriyaP AS t2_SeriyaP, t2.NomerP AS t2_NomerP\n"
               "FROM %1\n"
               " LEFT JOIN Kontragent AS t1 ON t1.Kod = %1.Kontragent\n"
               " LEFT JOIN Kontragent AS t2 ON t2.Kod = %1.Zastr\n"
               "WHERE %1.Kod=:pDS_Kod")
        .arg(table);
}

QString sqlVznos()
{
    return QStringLiteral(
        "SELECT Vznos.Kod, Kontragent.FIO, Kontragent.TipKontragenta, Kontragent.INN, Kontragent.SeriyaP,\n"
        " Kontragent.NomerP, Kontragent.TelMob, Kontragent.Email, Kontragent.FIOKvit\n"
        "FROM Vznos LEFT JOIN Kontragent ON Kontragent.Kod = Vznos.Kontragent\n"
        "WHERE Vznos.Kod=:pDS_Kod");
}

} // namespace

TDataModule20::TDataModule20(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule20"));

    ADOConnection1 = new vlt::data::Connection(this);
    ADOConnection1->setObjectName(QStringLiteral("ADOConnection1"));
    ADOConnection1->setBeforeConnect([this] { return ADOConnection1BeforeConnect(); });
    // A database that cannot be written is said when it opens, not at the first save.
    connect(ADOConnection1, &vlt::data::Connection::opened, this, [this] {
        const QString why = ADOConnection1->whyReadOnly();
        if (!why.isEmpty()) {
            vlt::dlg::warning(why);
            return;
        }
        try {
            vlt::app::addSearchStructures(*ADOConnection1);
        } catch (const vlt::Error&) {
            // Another workstation holds the file: the searches work without them meanwhile.
        }
    });

    ADOTableNastroyki = table(QStringLiteral("ADOTableNastroyki"), QStringLiteral("Nastroyki"));
    ADOTableOrganization = table(QStringLiteral("ADOTableOrganization"), QStringLiteral("Organization"));
    ADOTableVidDS = table(QStringLiteral("ADOTableVidDS"), QStringLiteral("VidDS"));
    ADOTableAgents = table(QStringLiteral("ADOTableAgents"), QStringLiteral("Agents"));
    ADOTableVidPodtvDocs = table(QStringLiteral("ADOTableVidPodtvDocs"), QStringLiteral("VidPodtvDocs"));
    ADOTableTipKontragenta = table(QStringLiteral("ADOTableTipKontragenta"), QStringLiteral("TipKontragenta"));
    ADOTablePol = table(QStringLiteral("ADOTablePol"), QStringLiteral("Pol"));
    ADOTableOSAGOKbm = table(QStringLiteral("ADOTableOSAGOKbm"), QStringLiteral("OSAGOKbm"));
    ADOTableVal = table(QStringLiteral("ADOTableVal"), QStringLiteral("Val"));
    ADOTableKategory = table(QStringLiteral("ADOTableKategory"), QStringLiteral("Kategory"));
    ADOTableBanks = table(QStringLiteral("ADOTableBanks"), QStringLiteral("Banks"));
    ADOTableScams = table(QStringLiteral("ADOTableScams"), QStringLiteral("Scammers"));
    ADOTableScamTS = table(QStringLiteral("ADOTableScamTS"), QStringLiteral("ScamTS"));
    ADOTableKontragent = table(QStringLiteral("ADOTableKontragent"), QStringLiteral("Kontragent"));
    ADOTableZTS = table(QStringLiteral("ADOTableZTS"), QStringLiteral("ZTS"));
    ADOTableLica = table(QStringLiteral("ADOTableLica"), QStringLiteral("Lica"));
    ADOTableBSO = table(QStringLiteral("ADOTableBSO"), QStringLiteral("BSO"));
    ADOTableBSOList = table(QStringLiteral("ADOTableBSOList"), QStringLiteral("BSOList"));
    ADOTableDogovorKASKO = table(QStringLiteral("ADOTableDogovorKASKO"), QStringLiteral("DogovorKASKO"));
    ADOTableDogovorDAGO = table(QStringLiteral("ADOTableDogovorDAGO"), QStringLiteral("DogovorDAGO"));
    ADOTableDogovorVZR = table(QStringLiteral("ADOTableDogovorVZR"), QStringLiteral("DogovorVZR"));
    ADOTableDogovorNS = table(QStringLiteral("ADOTableDogovorNS"), QStringLiteral("DogovorNS"));
    ADOTableDogovorAVIA = table(QStringLiteral("ADOTableDogovorAVIA"), QStringLiteral("DogovorAVIA"));
    ADOTableDogovorRJD = table(QStringLiteral("ADOTableDogovorRJD"), QStringLiteral("DogovorRJD"));
    ADOTableVznos = table(QStringLiteral("ADOTableVznos"), QStringLiteral("Vznos"));
    ADOTableGP = table(QStringLiteral("ADOTableGP"), QStringLiteral("GP"));
    ADOTablePUS = table(QStringLiteral("ADOTablePUS"), QStringLiteral("PUS"));
    ADOTableTS = table(QStringLiteral("ADOTableTS"), QStringLiteral("TS"));
    ADOTableMarka = table(QStringLiteral("ADOTableMarka"), QStringLiteral("TSMarka"));
    ADOTableSrokStrah = table(QStringLiteral("ADOTableSrokStrah"), QStringLiteral("SrokStrah"));
    ADOTableStaz = table(QStringLiteral("ADOTableStaz"), QStringLiteral("Staz"));
    ADOTableAge = table(QStringLiteral("ADOTableAge"), QStringLiteral("Age"));
    ADOTableRegSobst = table(QStringLiteral("ADOTableRegSobst"), QStringLiteral("RegSobst"));
    ADOTableKbmKASKO = table(QStringLiteral("ADOTableKbmKASKO"), QStringLiteral("KbmKASKO"));
    ADOTableCelIsp = table(QStringLiteral("ADOTableCelIsp"), QStringLiteral("CelIsp"));
    ADOTableNFran = table(QStringLiteral("ADOTableNFran"), QStringLiteral("NFran"));
    ADOTableVarStrah = table(QStringLiteral("ADOTableVarStrah"), QStringLiteral("VarStrah"));
    ADOTableRass = table(QStringLiteral("ADOTableRass"), QStringLiteral("Rass"));
    ADOTableKNS = table(QStringLiteral("ADOTableKNS"), QStringLiteral("KASKONS"));
    ADOTableDMSTar = table(QStringLiteral("ADOTableDMSTar"), QStringLiteral("DMSTar"));
    ADOTableVZRTer = table(QStringLiteral("ADOTableVZRTer"), QStringLiteral("VZRTer"));
    ADOTableVZRPrA = table(QStringLiteral("ADOTableVZRPrA"), QStringLiteral("VZRPrA"));
    ADOTableVZRSS = table(QStringLiteral("ADOTableVZRSS"), QStringLiteral("VZRSS"));
    ADOTableNSStrSum = table(QStringLiteral("ADOTableNSStrSum"), QStringLiteral("NSStrSum"));
    ADOTableNSSport = table(QStringLiteral("ADOTableNSSport"), QStringLiteral("NSSport"));

    ADOTableKontragent->addLookupField(QStringLiteral("Klass"), QStringLiteral("Kbm"), ADOTableOSAGOKbm,
                                       QStringLiteral("Kod"), QStringLiteral("Klass"));
    ADOTableDogovorDAGO->addLookupField(QStringLiteral("LookFIO"), QStringLiteral("Kontragent"), ADOTableKontragent,
                                        QStringLiteral("Kod"), QStringLiteral("FIO"));
    ADOTableDogovorVZR->addLookupField(QStringLiteral("LookFIO"), QStringLiteral("Kontragent"), ADOTableKontragent,
                                       QStringLiteral("Kod"), QStringLiteral("FIO"));

    ADOQueryNastroyki = query(QStringLiteral("ADOQueryNastroyki"), sqlNastroyki(), fixed_);
    ADOQueryVD = query(QStringLiteral("ADOQueryVD"), QStringLiteral("SELECT * FROM VidDS WHERE VidDS.Kod=:VD"), fixed_);
    ADOQueryKASKO = query(QStringLiteral("ADOQueryKASKO"), sqlKASKO(), fixed_);
    ADOQueryDAGO = query(QStringLiteral("ADOQueryDAGO"), sqlDAGO(), fixed_);
    ADOQueryVZR = query(QStringLiteral("ADOQueryVZR"), sqlVZR(), fixed_);
    ADOQueryNS = query(QStringLiteral("ADOQueryNS"), sqlNS(), fixed_);
    ADOQueryAVIA = query(QStringLiteral("ADOQueryAVIA"), sqlPassenger(QStringLiteral("DogovorAVIA")), fixed_);
    ADOQueryRJD = query(QStringLiteral("ADOQueryRJD"), sqlPassenger(QStringLiteral("DogovorRJD")), fixed_);
    ADOQueryVznos = query(QStringLiteral("ADOQueryVznos"), sqlVznos(), fixed_);
    ADOQueryRedVzn = query(QStringLiteral("ADOQueryRedVzn"),
                           QStringLiteral("SELECT Kod FROM Vznos\n"
                                          "WHERE Vznos.NumVzn=0 AND Vznos.VidDog=:VD AND Vznos.DogStrah=:DS"),
                           fixed_);
    // AND binds before OR: the VIN alone, or the body number together with the plate.
    ADOQueryObject = query(QStringLiteral("ADOQueryObject"),
                           QStringLiteral("SELECT * FROM ZTS WHERE ZTS.VIN=:pVIN OR ZTS.Kuzov=:pKuzov AND ZTS.RegZnak=:pRegZnak"),
                           fixed_);
    ADOQueryTer = query(QStringLiteral("ADOQueryTer"), QStringLiteral("SELECT * FROM VZRTer WHERE VZRTer.Ter=:pTer"), fixed_);
    ADOQueryOSAGOLica = query(QStringLiteral("ADOQueryOSAGOLica"),
                              QStringLiteral("SELECT Pol.NPol, OSAGOKbm.Klass, OSAGOKbm.Kbm\n"
                                             "FROM Kontragent\n"
                                             " LEFT JOIN Pol ON Pol.Kod = Kontragent.Pol\n"
                                             " LEFT JOIN OSAGOKbm ON OSAGOKbm.Kod = Kontragent.Kbm\n"
                                             "WHERE Kontragent.Kod=:pK_Kod"),
                              fixed_);

    ADOQuery = query(QStringLiteral("ADOQuery"), {}, user_);
    ADOQueryGridDS = query(QStringLiteral("ADOQueryGridDS"), {}, user_);
    ADOQueryDelLica = query(QStringLiteral("ADOQueryDelLica"), {}, user_);
    ADOQueryKontr = query(QStringLiteral("ADOQueryKontr"), {}, user_);
    ADOQueryXML = query(QStringLiteral("ADOQueryXML"), {}, user_);
    ADOQueryXMLLica = query(QStringLiteral("ADOQueryXMLLica"), {}, user_);
    ADOQueryRnwTable = query(QStringLiteral("ADOQueryRnwTable"), {}, user_);
    ADOQueryRnwXML = query(QStringLiteral("ADOQueryRnwXML"), {}, user_);
    ADOQueryFran = query(QStringLiteral("ADOQueryFran"), {}, user_);
    ADOQueryVarStrah = query(QStringLiteral("ADOQueryVarStrah"), {}, user_);

    DataSourceNastroyki = ADOTableNastroyki;
    DataSourceOrganization = ADOTableOrganization;
    DataSourceVidDS = ADOTableVidDS;
    DataSourceAgents = ADOTableAgents;
    DataSourceVidPodtvDocs = ADOTableVidPodtvDocs;
    DataSourceTipKontragenta = ADOTableTipKontragenta;
    DataSourcePol = ADOTablePol;
    DataSourceOSAGOKbm = ADOTableOSAGOKbm;
    DataSourceVal = ADOTableVal;
    DataSourceKategory = ADOTableKategory;
    DataSourceBanks = ADOTableBanks;
    DataSourceScams = ADOTableScams;
    DataSourceScamTS = ADOTableScamTS;
    DataSourceKontragent = ADOTableKontragent;
    DataSourceZTS = ADOTableZTS;
    DataSourceLica = ADOTableLica;
    DataSourceBSO = ADOTableBSO;
    DataSourceBSOList = ADOTableBSOList;
    DataSourceDogovorKASKO = ADOTableDogovorKASKO;
    DataSourceDogovorDAGO = ADOTableDogovorDAGO;
    DataSourceDogovorVZR = ADOTableDogovorVZR;
    DataSourceDogovorNS = ADOTableDogovorNS;
    DataSourceDogovorAVIA = ADOTableDogovorAVIA;
    DataSourceDogovorRJD = ADOTableDogovorRJD;
    DataSourceVznos = ADOTableVznos;
    DataSourceGP = ADOTableGP;
    DataSourcePUS = ADOTablePUS;
    DataSourceTS = ADOTableTS;
    DataSourceMarka = ADOTableMarka;
    DataSourceSrokStrah = ADOTableSrokStrah;
    DataSourceStaz = ADOTableStaz;
    DataSourceAge = ADOTableAge;
    DataSourceRegSobst = ADOTableRegSobst;
    DataSourceKbmKASKO = ADOTableKbmKASKO;
    DataSourceCelIsp = ADOTableCelIsp;
    DataSourceNFran = ADOTableNFran;
    DataSourceVarStrah = ADOTableVarStrah;
    DataSourceRass = ADOTableRass;
    DataSourceKNS = ADOTableKNS;
    DataSourceDMSTar = ADOTableDMSTar;
    DataSourceVZRTer = ADOTableVZRTer;
    DataSourceVZRPrA = ADOTableVZRPrA;
    DataSourceVZRSS = ADOTableVZRSS;
    DataSourceNSStrSum = ADOTableNSStrSum;
    DataSourceNSSport = ADOTableNSSport;
    DataSourceVZR = ADOQueryVZR;
    DataSourceGridDS = ADOQueryGridDS;
    DataSourceKASKO = ADOQueryKASKO;
    DataSourceDAGO = ADOQueryDAGO;
}

TDataModule20::Dataset* TDataModule20::table(const QString& name, const QString& table)
{
    auto* ds = new Dataset(ADOConnection1, this);
    ds->setObjectName(name);
    ds->setTableName(table);
    tables_ << ds;
    return ds;
}

TDataModule20::Dataset* TDataModule20::query(const QString& name, const QString& sql, QList<Dataset*>& into)
{
    auto* ds = new Dataset(ADOConnection1, this);
    ds->setObjectName(name);
    ds->setSql(sql);
    into << ds;
    return ds;
}

TDataModule20::~TDataModule20()
{
    if (DataModule20 == this)
        DataModule20 = nullptr;
}

QString TDataModule20::ADOConnection1BeforeConnect()
{
    const QString folder = vlt::program::programFolder();
    const QString ini = folder + QStringLiteral("db.ini");
    DBPath = vlt::ini::read(ini, QStringLiteral("base"), QStringLiteral("path"));
    if (DBPath.isEmpty()) {
        vlt::dlg::message(kFirstRunText);
        const QString chosen = vlt::dlg::chooseFolder(kFolderCaption, folder);
        DBPath = chosen.isEmpty() ? folder + kDbFile : QDir(chosen).filePath(kDbFile);
        try {
            vlt::ini::write(ini, QStringLiteral("base"), QStringLiteral("path"), DBPath);
        } catch (const vlt::Error& e) {
            // The chosen path still serves this run; the question comes again next time.
            vlt::showError(e.message());
        }
    }
    return DBPath;
}
