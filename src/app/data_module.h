#pragma once
// The data module: owner of the database connection and of every shared dataset. The windows
// bind to these datasets by name; every dataset is inactive until a user opens it, and the
// first opening connects (reading db.ini, asking for the database folder on the first run).
//
// Data sources are the datasets themselves (DataSourceX points to the same object as
// ADOTableX): a control binds to a dataset, so a second object would only add a layer.
//
// Queries that join one table twice (policyholder t1, second person t2) name every column
// taken from those rows t1_<column> / t2_<column>: t1_FIO, t2_FIO, t1_Namevid, t2_DataR.
// Columns taken from a single joined row keep their own names (FIO, INN, VIN, Namevid).
#include "platform/data/connection.h"
#include "platform/data/dataset.h"

#include <QObject>
#include <QString>

// The database path as read from db.ini (or just written to it); kept for the run.
extern QString DBPath;

class TDataModule20 : public QObject {
    Q_OBJECT
public:
    using Dataset = vlt::data::Dataset;
    using DataSource = vlt::data::DataSource;

    explicit TDataModule20(QObject* parent = nullptr);

    // Runs before every connect: reads db.ini (asking on the first run) and gives the path.
    QString ADOConnection1BeforeConnect();

    vlt::data::Connection* ADOConnection1 = nullptr;

    // Tables
    Dataset* ADOTableNastroyki = nullptr;
    Dataset* ADOTableOrganization = nullptr;
    Dataset* ADOTableVidDS = nullptr;
    Dataset* ADOTableAgents = nullptr;
    Dataset* ADOTableVidPodtvDocs = nullptr;
    Dataset* ADOTableTipKontragenta = nullptr;
    Dataset* ADOTablePol = nullptr;
    Dataset* ADOTableOSAGOKbm = nullptr;
    Dataset* ADOTableVal = nullptr;
    Dataset* ADOTableKategory = nullptr;
    Dataset* ADOTableBanks = nullptr;
    Dataset* ADOTableScams = nullptr;          // Scammers
    Dataset* ADOTableScamTS = nullptr;
    Dataset* ADOTableKontragent = nullptr;     // look-up field Klass (OSAGOKbm by Kbm)
    Dataset* ADOTableZTS = nullptr;
    Dataset* ADOTableLica = nullptr;
    Dataset* ADOTableBSO = nullptr;
    Dataset* ADOTableBSOList = nullptr;
    Dataset* ADOTableDogovorKASKO = nullptr;
    Dataset* ADOTableDogovorDAGO = nullptr;    // look-up field LookFIO (policyholder's name)
    Dataset* ADOTableDogovorVZR = nullptr;     // look-up field LookFIO
    Dataset* ADOTableDogovorNS = nullptr;
    Dataset* ADOTableDogovorAVIA = nullptr;
    Dataset* ADOTableDogovorRJD = nullptr;
    Dataset* ADOTableVznos = nullptr;
    Dataset* ADOTableGP = nullptr;
    Dataset* ADOTablePUS = nullptr;
    Dataset* ADOTableTS = nullptr;
    Dataset* ADOTableMarka = nullptr;          // TSMarka
    Dataset* ADOTableSrokStrah = nullptr;
    Dataset* ADOTableStaz = nullptr;
    Dataset* ADOTableAge = nullptr;
    Dataset* ADOTableRegSobst = nullptr;
    Dataset* ADOTableKbmKASKO = nullptr;
    Dataset* ADOTableCelIsp = nullptr;
    Dataset* ADOTableNFran = nullptr;
    Dataset* ADOTableVarStrah = nullptr;
    Dataset* ADOTableRass = nullptr;
    Dataset* ADOTableKNS = nullptr;            // KASKONS
    Dataset* ADOTableDMSTar = nullptr;
    Dataset* ADOTableVZRTer = nullptr;
    Dataset* ADOTableVZRPrA = nullptr;
    Dataset* ADOTableVZRSS = nullptr;
    Dataset* ADOTableNSStrSum = nullptr;
    Dataset* ADOTableNSSport = nullptr;

    // Queries with a fixed statement (parameters in brackets)
    Dataset* ADOQueryNastroyki = nullptr;      // settings with the user's subdivision
    Dataset* ADOQueryVD = nullptr;             // (VD)
    Dataset* ADOQueryKASKO = nullptr;          // (pDS_Kod) contract, t1 policyholder, t2 beneficiary, vehicle
    Dataset* ADOQueryDAGO = nullptr;           // (pDS_Kod)
    Dataset* ADOQueryVZR = nullptr;            // (pDS_Kod)
    Dataset* ADOQueryNS = nullptr;             // (pDS_Kod) t1 policyholder, t2 second person
    Dataset* ADOQueryAVIA = nullptr;           // (pDS_Kod) t1 policyholder, t2 insured person
    Dataset* ADOQueryRJD = nullptr;            // (pDS_Kod) likewise
    Dataset* ADOQueryVznos = nullptr;          // (pDS_Kod)
    Dataset* ADOQueryRedVzn = nullptr;         // (VD, DS) the receipt written with a contract
    Dataset* ADOQueryObject = nullptr;         // (pVIN, pRegZnak, pKuzov)
    Dataset* ADOQueryTer = nullptr;            // (pTer)
    Dataset* ADOQueryOSAGOLica = nullptr;      // (pK_Kod)

    // Queries whose statement the user sets before use
    Dataset* ADOQuery = nullptr;
    Dataset* ADOQueryGridDS = nullptr;
    Dataset* ADOQueryDelLica = nullptr;
    Dataset* ADOQueryKontr = nullptr;
    Dataset* ADOQueryXML = nullptr;
    Dataset* ADOQueryXMLLica = nullptr;
    Dataset* ADOQueryRnwTable = nullptr;
    Dataset* ADOQueryRnwXML = nullptr;
    Dataset* ADOQueryFran = nullptr;
    Dataset* ADOQueryVarStrah = nullptr;

    // Data sources
    DataSource* DataSourceNastroyki = nullptr;
    DataSource* DataSourceOrganization = nullptr;
    DataSource* DataSourceVidDS = nullptr;
    DataSource* DataSourceAgents = nullptr;
    DataSource* DataSourceVidPodtvDocs = nullptr;
    DataSource* DataSourceTipKontragenta = nullptr;
    DataSource* DataSourcePol = nullptr;
    DataSource* DataSourceOSAGOKbm = nullptr;
    DataSource* DataSourceVal = nullptr;
    DataSource* DataSourceKategory = nullptr;
    DataSource* DataSourceBanks = nullptr;
    DataSource* DataSourceScams = nullptr;
    DataSource* DataSourceScamTS = nullptr;
    DataSource* DataSourceKontragent = nullptr;
    DataSource* DataSourceZTS = nullptr;
    DataSource* DataSourceLica = nullptr;
    DataSource* DataSourceBSO = nullptr;
    DataSource* DataSourceBSOList = nullptr;
    DataSource* DataSourceDogovorKASKO = nullptr;
    DataSource* DataSourceDogovorDAGO = nullptr;
    DataSource* DataSourceDogovorVZR = nullptr;
    DataSource* DataSourceDogovorNS = nullptr;
    DataSource* DataSourceDogovorAVIA = nullptr;
    DataSource* DataSourceDogovorRJD = nullptr;
    DataSource* DataSourceVznos = nullptr;
    DataSource* DataSourceGP = nullptr;
    DataSource* DataSourcePUS = nullptr;
    DataSource* DataSourceTS = nullptr;
    DataSource* DataSourceMarka = nullptr;
    DataSource* DataSourceSrokStrah = nullptr;
    DataSource* DataSourceStaz = nullptr;
    DataSource* DataSourceAge = nullptr;
    DataSource* DataSourceRegSobst = nullptr;
    DataSource* DataSourceKbmKASKO = nullptr;
    DataSource* DataSourceCelIsp = nullptr;
    DataSource* DataSourceNFran = nullptr;
    DataSource* DataSourceVarStrah = nullptr;
    DataSource* DataSourceRass = nullptr;
    DataSource* DataSourceKNS = nullptr;
    DataSource* DataSourceDMSTar = nullptr;
    DataSource* DataSourceVZRTer = nullptr;
    DataSource* DataSourceVZRPrA = nullptr;
    DataSource* DataSourceVZRSS = nullptr;
    DataSource* DataSourceNSStrSum = nullptr;
    DataSource* DataSourceNSSport = nullptr;
    DataSource* DataSourceVZR = nullptr;       // ADOQueryVZR
    DataSource* DataSourceGridDS = nullptr;    // ADOQueryGridDS
    DataSource* DataSourceKASKO = nullptr;     // ADOQueryKASKO
    DataSource* DataSourceDAGO = nullptr;      // ADOQueryDAGO

    // Every table dataset and every query, in declaration order.
    QList<Dataset*> tables() const { return tables_; }
    QList<Dataset*> fixedQueries() const { return fixed_; }
    QList<Dataset*> userQueries() const { return user_; }

private:
    Dataset* table(const QString& name, const QString& table);
    Dataset* query(const QString& name, const QString& sql, QList<Dataset*>& into);
    QList<Dataset*> tables_;
    QList<Dataset*> fixed_;
    QList<Dataset*> user_;
};
