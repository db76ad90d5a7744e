// The database file: the tables and columns other programs share, the keys of the tariff
// tables, the sample rows the rules of every branch are tested against, and the generator of
// benchmark databases. Every test works on a private copy of the built seed database.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// A copy of the seed database with a connection of its own.
class DbCopy {
public:
    explicit DbCopy(const QString& source = QStringLiteral(VLT_SEED_DB))
        : path_(dir_.filePath(QStringLiteral("base.db"))), name_(QUuid::createUuid().toString())
    {
        if (!QFile::copy(source, path_))
            throw std::runtime_error("cannot copy " + source.toStdString());
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path_);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
    }
    ~DbCopy()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    DbCopy(const DbCopy&) = delete;
    DbCopy& operator=(const DbCopy&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    const QString& path() const { return path_; }
    QString dir() const { return dir_.path(); }

    // Runs one statement; false (with the driver's text in *error) when the database refuses it.
    bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr) const
    {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        const bool ok = q.exec();
        if (error)
            *error = q.lastError().text();
        return ok;
    }
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const
    {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return {};
        }
        return q.next() ? q.value(0) : QVariant();
    }
    qlonglong count(const QString& sql, const QVariantList& values = {}) const
    {
        return scalar(sql, values).toLongLong();
    }

private:
    QTemporaryDir dir_;
    QString path_;
    QString name_;
};

// The tables of the file, without SQLite's own.
// The tables that hold rows: not SQLite's own, nor the text indexes' (an FTS5 table and the
// tables it keeps its index in).
QStringList userTables(const QSqlDatabase& db)
{
    QStringList tables = db.tables();
    QStringList indexes;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%'"));
    while (q.next())
        indexes << q.value(0).toString();
    tables.removeIf([&indexes](const QString& t) {
        if (t.startsWith(QLatin1String("sqlite_")))
            return true;
        for (const QString& i : indexes)
            if (t == i || t.startsWith(i + QLatin1Char('_')))
                return true;
        return false;
    });
    return tables;
}

QStringList columnsOf(const QSqlDatabase& db, const QString& table)
{
    QStringList names;
    const QSqlRecord r = db.record(table);
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i);
    return names;
}

const QStringList kBranches = {"Spb", "Msk", "Ekb", "NN", "Ufa", "Sam"};

// Every date, moment and clock time held in the file, as "table.column: value", that is not
// the ISO text its declared type promises (or names a day that does not exist).
QStringList badDates(const DbCopy& copy)
{
    QStringList bad;
    for (const QString& table : userTables(copy.db())) {
        QSqlQuery info(copy.db());
        info.exec("PRAGMA table_info(" + table + ")");
        while (info.next()) {
            const QString column = info.value(1).toString(), type = info.value(2).toString();
            QString wrong;
            if (type == QLatin1String("DATE"))
                wrong = QStringLiteral("NOT (%1 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' AND date(%1) = %1)");
            else if (type == QLatin1String("DATETIME"))
                wrong = QStringLiteral("NOT (%1 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' AND "
                                       "date(substr(%1, 1, 10)) = substr(%1, 1, 10) AND "
                                       "(length(%1) = 10 OR datetime(%1) = %1))");
            else if (type == QLatin1String("TIME"))
                wrong = QStringLiteral("NOT (%1 GLOB '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]' AND time(%1) = %1)");
            else
                continue;
            QSqlQuery q(copy.db());
            q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND ").arg(column, table) +
                   wrong.arg(column) + QStringLiteral(" LIMIT 1"));
            if (q.next())
                bad << table + "." + column + ": " + q.value(0).toString();
        }
    }
    return bad;
}

// ---------------------------------------------------------------------------------------------
// The file format

TEST(SchemaFile, EveryTableHasTheColumnsTheProgramReadsByName)
{
    // Names compare with their case: other programs of the format spell them exactly so.
    const std::map<QString, QStringList> expected = {
        {"Nastroyki", {"Kod", "Filial", "T", "Predstav", "KodAgenta", "Fz", "A", "M_M_Raschet", "Version", "Rnw",
                       "PrProxy", "ProxyName", "ProxyPort", "Agent", "DogAg", "DateDogAg", "FIOAg", "BSO", "DNDOG",
                       "DODOG", "ProxyAut", "ProxyUser", "LBD", "PathXML", "IdAgent", "DateRnw", "PR3", "Mail",
                       "PR4", "PR5", "Dover", "PR6"}},
        {"Organization", {"Kod", "NameO", "AdressO", "TelO", "Prefix", "AdrVZR", "Kt", "Gorod", "INN", "KPP", "OGRN",
                          "Director", "DirectorR", "Dover", "Kdek", "Kdst", "Kss", "Knov", "Kb", "Kfv", "Kz", "Kr",
                          "Kp", "Krf", "Ki", "MFil", "mspo", "mspi", "Kff"}},
        {"VidDS", {"Kod", "NameDS", "Prefix", "FullName", "Ots", "DV", "KmAg"}},
        {"Agents", {"Kod", "Agent", "Tarif", "INN", "Fil", "Act"}},
        {"TipKontragenta", {"Kod", "NameTip"}},
        {"Pol", {"Kod", "Name", "NPol"}},
        {"VidPodtvDocs", {"Kod", "NameVid"}},
        {"OSAGOKbm", {"Kod", "Klass", "Kbm"}},
        {"Val", {"Kod", "Name"}},
        {"Kategory", {"Kod", "Name", "K", "Komment", "Pred"}},
        {"Banks", {"Kod", "BName", "INN", "Vig", "Act", "OsUs1", "OsUsl"}},
        {"Scammers", {"Kod", "FIO", "DateR", "INN", "Opis"}},
        {"ScamTS", {"Kod", "VIN", "TS", "RegZnak", "Opis", "VidTS"}},
        {"Kontragent", {"Kod", "FIO", "INN", "VidDoc", "DataR", "TipKontragenta", "Pol", "SeriyaP", "NomerP",
                        "VidanP", "DataVP", "VodUdostov", "DataStaz", "Kbm", "IndexR", "GosVoR", "NasPunktR",
                        "StreetF", "KvartiraF", "CheckAdr", "Del", "ULFIO", "ULDocum", "Kategory", "SerVU",
                        "DataVU", "FIOKvit"}},
        {"ZTS", {"Kod", "VIN", "TS", "GodV", "RegZnak", "NomerDvig", "PTS_S", "PTS_N", "PTS_V", "Svid_S", "Svid_N",
                 "Svid_V", "MassaMax", "Kuzov", "NomerShassi", "MestKolvo", "Del", "Taxi", "VidPTS"}},
        {"Lica", {"Kod", "DogStrah", "VidDog", "Kontr", "Del", "KA2", "SP", "KA6"}},
        {"BSO", {"Kod", "VidDog", "Seriya", "FirstNum", "LastNum", "CountNum", "Date", "Komment", "Del"}},
        {"BSOList", {"Kod", "Doc", "VidDog", "Seriya", "Num", "Isp", "Del"}},
        {"DogovorKASKO", {"Kod", "Vid", "Seriya", "Num", "Date", "Kontragent", "Vigodopriobretatel", "Object",
                          "SrokSTime", "VidSS", "OFranshiza", "PrNeobFran", "KomSkidka", "SP4Date", "PUS1",
                          "SootvPUS", "PredExpert", "Usloviya", "DogZaloga", "Osn", "GodVyp", "GTS", "GPUS",
                          "StrahPr", "CDate", "Kvit", "PrXML", "Bank", "Keys", "SerOsn", "Prkv", "Kiz", "RegS",
                          "Model", "Kbm", "UslovR", "VidNFran", "IndNFran", "UTS", "IndCat", "VarRas", "IndNSK",
                          "TarNS", "Kassa", "PrTK", "IndPrVD", "IndPrOpl", "PrVK2017", "PrDo1sl", "PrIzmSS",
                          "PrPer", "IndZP"}},
        {"DogovorDAGO", {"Kod", "Vid", "Object", "IndStrahOSAGO", "PolisKASKO", "OgrVodit", "MinStaz",
                         "DogOSAGODate", "DateOSAGOPo", "SeriyaOSAGO", "NumOSAGO", "StrahOSAGO", "PriznakDog", "Osn",
                         "PrSS", "Kvit", "RuSP", "CatTS", "SobTS", "Kbm", "PrTaxi", "PrReg", "Kassa", "DSTime"}},
        {"DogovorVZR", {"Kod", "Dni", "Territoriya", "Val", "Kurs", "RiskA", "IndexSSA", "StrahSumA", "IndexUslA",
                        "UsloviyaA", "KA4", "AStrahPremRUB", "PriznakB", "BStrahPremUE", "PriznakV", "V1", "V4",
                        "KV3", "VItogTarif", "G", "GStrahPremRUB", "D", "IndexSSD", "DStrahPremRUB", "VarStrah",
                        "KolvoLic", "Kruise", "KA5", "V5", "KA8", "DStrahPremUE", "Kassa", "DSTime"}},
        {"DogovorNS", {"Kod", "Dni", "PrStrah", "Tarif", "KolvoLic", "Vigodopriobretatel", "KProf", "PrPolis",
                       "Sport", "PrZaem", "KolVypl", "K5", "Skidka", "SSumInv", "SSumPovr", "Rass", "SP2Date",
                       "Usloviya", "VarStrah", "PrKK", "ItogTarif", "PriznakDog", "Osn", "Kassa", "DSTime"}},
        {"DogovorAVIA", {"Kod", "Zastr", "SrokSTime", "PrStrah", "NumReis", "DateReis", "TimeReis", "NumTick",
                         "SSumDeath", "SSumInv", "SSumPovr", "StrahPrem", "Kvit", "PrXML", "Kassa"}},
        {"DogovorRJD", {"Kod", "Zastr", "SrokSTime", "PrStrah", "NumReis", "DateReis", "TimeReis", "NumTick",
                        "SSumDeath", "SSumInv", "SSumPovr", "StrahPrem", "Kvit", "PrXML", "Kassa"}},
        {"Vznos", {"Kod", "Vid", "Seriya", "Num", "Date", "Kontragent", "VidDog", "SerDS", "NumDS", "NumVzn",
                   "StrahPrem", "Del", "CDate", "PrXML", "DogStrah", "DSDate", "DSTime", "PrDubl", "PredNum",
                   "PredDate"}},
        {"GP", {"Gruppa", "S1A", "S1B", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8A", "S8B", "S8", "S9", "S10",
                "S11", "S12", "S13", "S14", "U1", "U2", "U3", "U4", "U5", "U6", "U7", "U18", "U19", "U20", "U8",
                "U9", "U10", "U11", "U12", "U13", "U14", "U15", "U16", "U17", "U1A", "U8A", "Description", "GPT"}},
        {"PUS", {"Gruppa", "Opis", "Storage", "Description", "GPP"}},
        {"TS", {"Kod", "Model", "Marka", "Gruppa", "Opis", "GruppaM", "OpisM", "GruppaN", "OpisN", "GruppaE", "OpisE",
                "Vid", "GruppaU", "OpisU", "GruppaS", "OpisS", "CatTS"}},
        {"TSMarka", {"Kod", "MName", "Vid", "Spb", "Msk", "NN", "Ekb", "Ufa", "Sam"}},
        {"SrokStrah", {"Kod", "SName", "Act", "Mes", "Kred", "Let", "Ks"}},
        {"Staz", {"Kod", "SName", "K", "Fran", "PerF", "Izm", "Usl", "MinS", "MaxS", "Act", "MFil"}},
        {"Age", {"Kod", "AName", "K", "Fran", "PerF", "Izm", "Usl", "MinA", "MaxA", "Act", "MFil"}},
        {"RegSobst", {"Kod", "RName", "Krs", "Fran", "Usl", "Fil", "Act"}},
        {"KbmKASKO", {"Kod", "Klass", "Ko", "Act", "MFil", "Kvk2017"}},
        {"CelIsp", {"Kod", "CName", "Kc", "Fran", "Usl", "Act", "MFil"}},
        {"NFran", {"Kod", "FName", "Kf", "Fran", "PrF", "VidTS", "Act", "MFil", "GP"}},
        {"VarStrah", {"Kod", "VName", "Kh", "Fran", "MFil", "Opis"}},
        {"Rass", {"Kod", "RName", "Act", "Ke", "K1", "M2", "K2", "M3", "K3", "M4", "K4", "Izm", "MFil"}},
        {"KASKONS", {"Kod", "SSName", "StrSum", "Tarif", "MFil", "Description"}},
        {"DMSTar", {"Gruppa", "Ka", "Ks", "Kas", "Kal", "Kasl", "Kar", "Ksr", "Kasr", "Kst"}},
        {"VZRTer", {"Kod", "Ter", "MSS", "K1", "Val", "RuName", "Pred", "IndK1"}},
        {"VZRPrA", {"Kod", "Name", "EngName", "SSum", "Strana", "Filial", "D015", "D030", "D090", "D180", "D365",
                    "Komment", "Pred", "Prog"}},
        {"VZRSS", {"Kod", "SName", "SSum", "Prog", "Descr", "Act"}},
        {"NSStrSum", {"Kod", "SSName", "StrSum", "StrPrem", "VarStrah", "Description"}},
        {"NSSport", {"Kod", "SpName", "K6", "Var", "Description"}},
    };
    ASSERT_EQ(expected.size(), 45u); // the data module's table components
    DbCopy copy;
    for (const auto& [table, columns] : expected) {
        const QStringList present = columnsOf(copy.db(), table);
        ASSERT_FALSE(present.isEmpty()) << "no table " << table.toStdString();
        for (const QString& c : columns)
            EXPECT_TRUE(present.contains(c, Qt::CaseSensitive)) << table.toStdString() << "." << c.toStdString();
    }
    // DogovorAVIA and DogovorRJD are one layout.
    EXPECT_EQ(columnsOf(copy.db(), "DogovorAVIA"), columnsOf(copy.db(), "DogovorRJD"));
}

TEST(SchemaFile, YesNoColumnsAndTextSizesFollowTheFileFormat)
{
    struct Case {
        const char* what;
        const char* sql;
        bool accepted;
        const char* check; // when accepted: the value read back from the row just written
        QVariant expected;
    };
    const std::vector<Case> cases = {
        {"a yes/no left out is false", "INSERT INTO ZTS (VIN) VALUES ('X1')", true,
         "SELECT Del FROM ZTS WHERE VIN='X1'", 0},
        {"a NULL yes/no reads false, so Del=FALSE lists the row", "INSERT INTO ZTS (VIN, Del) VALUES ('X2', NULL)",
         true, "SELECT count(*) FROM ZTS WHERE VIN='X2' AND Del=FALSE", 1},
        {"true is 1", "INSERT INTO ZTS (VIN, Taxi) VALUES ('X3', TRUE)", true, "SELECT Taxi FROM ZTS WHERE VIN='X3'", 1},
        {"the Jet true -1 is refused", "INSERT INTO ZTS (VIN, Taxi) VALUES ('X4', -1)", false, nullptr, {}},
        {"a VIN of 17 characters fits", "INSERT INTO ZTS (VIN) VALUES ('ZZZ00000000000017')", true,
         "SELECT length(VIN) FROM ZTS WHERE VIN='ZZZ00000000000017'", 17},
        {"a VIN of 18 characters does not", "INSERT INTO ZTS (VIN) VALUES ('ZZZ000000000000018')", false, nullptr, {}},
        {"sizes count Cyrillic characters, not bytes", "INSERT INTO Kontragent (SerVU) VALUES ('АБВГ')", true,
         "SELECT SerVU FROM Kontragent WHERE SerVU='АБВГ'", QStringLiteral("АБВГ")},
        {"a five-character licence series does not fit", "INSERT INTO Kontragent (SerVU) VALUES ('АБВГД')", false,
         nullptr, {}},
        {"a memo column has no size", "INSERT INTO Banks (Kod, OsUsl) VALUES (900, replace(hex(zeroblob(500)), '0', 'я'))", true,
         "SELECT length(OsUsl) FROM Banks WHERE Kod=900", 1000},
    };
    DbCopy copy;
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(copy.exec(c.sql, {}, &error), c.accepted) << c.what << ": " << error.toStdString();
        if (c.accepted && c.check)
            EXPECT_EQ(copy.scalar(c.check).toString().toStdString(), c.expected.toString().toStdString()) << c.what;
    }
}

TEST(SchemaFile, DeclaredTypesTellDatesAndTimesFromTextAndNumbers)
{
    // The dataset layer shows and parses a column by its declared type; SQLite keeps the ISO
    // text as text under each of them.
    struct Case {
        const char* table;
        const char* column;
        const char* type;
    };
    const std::vector<Case> cases = {
        {"Kontragent", "DataR", "DATE"},        {"Nastroyki", "DateRnw", "DATETIME"},
        {"DogovorKASKO", "SP2Date", "DATE"},    {"DogovorKASKO", "CDate", "DATETIME"},
        {"DogovorKASKO", "SrokSTime", "TIME"},  {"Vznos", "DSTime", "TIME"},
        {"DogovorRJD", "TimeReis", "TIME"},     {"Organization", "Kt", "TEXT"},
        {"Kontragent", "INN", "TEXT"},          {"Banks", "OsUsl", "TEXT"},
        {"Organization", "Kss", "REAL"},        {"GP", "Gruppa", "REAL"},
        {"ZTS", "Del", "INTEGER"},              {"DogovorKASKO", "Kbm", "INTEGER"},
    };
    DbCopy copy;
    std::map<QString, QString> declared;
    QSet<QString> kinds;
    for (const QString& table : userTables(copy.db())) {
        QSqlQuery info(copy.db());
        ASSERT_TRUE(info.exec("PRAGMA table_info(" + table + ")"));
        while (info.next()) {
            const QString type = info.value(2).toString();
            declared[table + "." + info.value(1).toString()] = type;
            kinds << type.section(QLatin1Char(' '), 0, 0);
        }
    }
    for (const Case& c : cases)
        EXPECT_EQ(declared[QString::fromLatin1(c.table) + "." + c.column].section(QLatin1Char(' '), 0, 0).toStdString(),
                  c.type)
            << c.table << "." << c.column;
    QStringList sorted(kinds.begin(), kinds.end());
    sorted.sort();
    EXPECT_EQ(sorted.join(' ').toStdString(), "DATE DATETIME INTEGER REAL TEXT TIME");
    ASSERT_TRUE(copy.exec("INSERT INTO Scammers (FIO, DateR) VALUES ('Тест', '2001-02-03')"));
    EXPECT_EQ(copy.scalar("SELECT typeof(DateR) FROM Scammers WHERE FIO='Тест'").toString().toStdString(), "text");
    EXPECT_EQ(badDates(copy).join("; ").toStdString(), "") << "the sample rows";
    ASSERT_TRUE(copy.exec("UPDATE Scammers SET DateR='03.02.2001' WHERE FIO='Тест'"));
    EXPECT_EQ(badDates(copy).size(), 1) << "a date written the way it is shown";
}

TEST(SchemaFile, ErasedAutoNumbersAreNeverGivenAgain)
{
    // A contract, person or receipt key that other rows or exported files named must not
    // come back for a different row after the record was erased.
    DbCopy copy;
    for (const char* table : {"Kontragent", "ZTS", "Lica", "DogovorKASKO", "DogovorVZR", "Vznos", "BSOList",
                              "VZRTer", "Organization", "TS"}) {
        const QString t = QString::fromLatin1(table);
        ASSERT_TRUE(copy.exec("INSERT INTO " + t + " DEFAULT VALUES")) << table;
        const qlonglong erased = copy.count("SELECT max(Kod) FROM " + t);
        ASSERT_TRUE(copy.exec("DELETE FROM " + t + " WHERE Kod=?", {erased})) << table;
        ASSERT_TRUE(copy.exec("INSERT INTO " + t + " DEFAULT VALUES")) << table;
        EXPECT_GT(copy.count("SELECT max(Kod) FROM " + t), erased) << table;
    }
}

TEST(SchemaFile, NamesSortByTheirLowerCaseThroughAnIndex)
{
    // The lists sort counterparties by FIOOrder (the dataset's sorting key of FIO), which the
    // sqlite3 shell keeps too: it must be FIO in lower case for every Russian and ASCII letter.
    DbCopy copy;
    const QStringList names{QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОП РСТУФХЦЧШЩЪЫЬЭЮЯ"), QStringLiteral("абвгдеёжзийклмноп"),
                            QStringLiteral("ООО \"ЯНТАРЬ\" Ltd"), QStringLiteral("ёлкин Ёж"), QStringLiteral("O'BRIEN John")};
    for (const QString& n : names)
        ASSERT_TRUE(copy.exec("INSERT INTO Kontragent (FIO) VALUES (?)", {n}));
    QSqlQuery q(copy.db());
    ASSERT_TRUE(q.exec("SELECT FIO, FIOOrder FROM Kontragent WHERE FIO IS NOT NULL"));
    int seen = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(1).toString(), q.value(0).toString().toLower()) << q.value(0).toString().toStdString();
        ++seen;
    }
    EXPECT_GE(seen, int(names.size()));
    ASSERT_TRUE(q.exec("EXPLAIN QUERY PLAN SELECT rowid FROM Kontragent ORDER BY Kontragent.FIOOrder, rowid LIMIT 32"));
    QString plan;
    while (q.next())
        plan += q.value(3).toString();
    EXPECT_TRUE(plan.contains("Kontragent_FIOOrder")) << plan.toStdString();
}

TEST(SchemaFile, VehiclesSortByVinAndPlateInLowerCaseThroughTheirIndexes)
{
    // VINOrder and RegZnakOrder are the vehicle lists' sorting keys, built as FIOOrder is.
    DbCopy copy;
    const QStringList texts{QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОП РСТУФХЦЧШЩЪЫЬЭЮЯ"), QStringLiteral("XTA21099012345678"),
                            QStringLiteral("а123ВС 78"), QStringLiteral("wvwZZZ1jz")};
    for (const QString& t : texts)
        ASSERT_TRUE(copy.exec("INSERT INTO ZTS (VIN, RegZnak) VALUES (?, ?)", {t.left(17), t}));
    QSqlQuery q(copy.db());
    ASSERT_TRUE(q.exec("SELECT VIN, VINOrder, RegZnak, RegZnakOrder FROM ZTS WHERE VIN IS NOT NULL"));
    int seen = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(1).toString(), q.value(0).toString().toLower()) << q.value(0).toString().toStdString();
        EXPECT_EQ(q.value(3).toString(), q.value(2).toString().toLower()) << q.value(2).toString().toStdString();
        ++seen;
    }
    EXPECT_GE(seen, int(texts.size()));
    for (const char* column : {"VINOrder", "RegZnakOrder"}) {
        ASSERT_TRUE(q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM ZTS ORDER BY ZTS.%1, rowid LIMIT 32")
                               .arg(QString::fromUtf8(column))));
        QString plan;
        while (q.next())
            plan += q.value(3).toString();
        EXPECT_TRUE(plan.contains(QStringLiteral("ZTS_") + QString::fromUtf8(column))) << plan.toStdString();
    }
}

TEST(SchemaFile, NameSearchIndexFollowsEveryWrite)
{
    // The search by a part of the name reads KontragentFIOGrams, which triggers keep for any
    // writer (the sqlite3 shell, the generator, the program).
    DbCopy copy;
    auto found = [&](const char* part) {
        return copy.count(QStringLiteral("SELECT count(*) FROM KontragentFIOGrams WHERE KontragentFIOGrams MATCH ?"),
                          {QStringLiteral("\"%1\"").arg(QString::fromUtf8(part))});
    };
    ASSERT_TRUE(copy.exec("INSERT INTO Kontragent (FIO) VALUES ('Зюзюкин Пётр')"));
    EXPECT_EQ(found("ЗЮЗЮК"), 1) << "any case";
    EXPECT_EQ(found("юкин п"), 1) << "across words";
    ASSERT_TRUE(copy.exec("UPDATE Kontragent SET FIO = 'Зюзина Анна' WHERE FIO = 'Зюзюкин Пётр'"));
    EXPECT_EQ(found("зюзюк"), 0);
    EXPECT_EQ(found("зюзин"), 1);
    ASSERT_TRUE(copy.exec("DELETE FROM Kontragent WHERE FIO = 'Зюзина Анна'"));
    EXPECT_EQ(found("зюзин"), 0);
}

TEST(SchemaFile, TwelveDigitAgentTaxNumberKeepsItsDigits)
{
    DbCopy copy;
    struct Case {
        QVariant written;
        QString read;
    };
    // Written as text (leading zeros) and as a number by a caller that converted the edit.
    for (const Case& c : {Case{QStringLiteral("007812345678"), QStringLiteral("007812345678")},
                          Case{qlonglong(781234567890), QStringLiteral("781234567890")},
                          Case{QStringLiteral("000000000000"), QStringLiteral("000000000000")}}) {
        ASSERT_TRUE(copy.exec("UPDATE Nastroyki SET KodAgenta=?", {c.written}));
        EXPECT_EQ(copy.scalar("SELECT typeof(KodAgenta) FROM Nastroyki").toString().toStdString(), "text");
        EXPECT_EQ(copy.scalar("SELECT KodAgenta FROM Nastroyki").toString().toStdString(), c.read.toStdString());
    }
    EXPECT_FALSE(copy.exec("UPDATE Nastroyki SET KodAgenta=?", {QStringLiteral("0078123456789")}));
}

TEST(SchemaFile, BranchTariffRowsAreKeyedByTheirBranchAndKod)
{
    // Every branch has its own key 0, its own variants 0..6 and so on: a row of one branch
    // neither collides with nor shows under the filter of another.
    struct Case {
        const char* table;
        const char* branchColumn;
        QVariant branch; // a branch the sample does not have
    };
    const std::vector<Case> cases = {
        {"Staz", "MFil", "Tst"},     {"Age", "MFil", "Tst"},  {"CelIsp", "MFil", "Tst"},
        {"KbmKASKO", "MFil", "Tst"}, {"NFran", "MFil", "Tst"}, {"VarStrah", "MFil", "Tst"},
        {"Rass", "MFil", "Tst"},     {"KASKONS", "MFil", "Tst"}, {"RegSobst", "Fil", 999},
    };
    DbCopy copy;
    for (const Case& c : cases) {
        const QString t = QString::fromLatin1(c.table), b = QString::fromLatin1(c.branchColumn);
        SCOPED_TRACE(c.table);
        // The sample already repeats keys across branches.
        EXPECT_GT(copy.count("SELECT count(*) FROM (SELECT Kod FROM " + t + " GROUP BY Kod HAVING count(DISTINCT " +
                             b + ") > 1)"),
                  0);
        const qlonglong shared = copy.count("SELECT min(Kod) FROM " + t);
        const QVariant other = b == QLatin1String("Fil") ? QVariant(1) : QVariant(QStringLiteral("Spb"));
        const qlonglong otherRows = copy.count("SELECT count(*) FROM " + t + " WHERE " + b + "=?", {other});
        ASSERT_TRUE(copy.exec("INSERT INTO " + t + " (" + b + ", Kod) VALUES (?, ?)", {c.branch, shared}));
        EXPECT_FALSE(copy.exec("INSERT INTO " + t + " (" + b + ", Kod) VALUES (?, ?)", {c.branch, shared}))
            << "a key repeated within one branch";
        EXPECT_FALSE(copy.exec("INSERT INTO " + t + " (Kod) VALUES (?)", {shared + 1000}))
            << "a row without its branch";
        EXPECT_EQ(copy.count("SELECT count(*) FROM " + t + " WHERE " + b + "=?", {c.branch}), 1);
        EXPECT_EQ(copy.count("SELECT count(*) FROM " + t + " WHERE " + b + "=?", {other}), otherRows);
    }
}

TEST(SchemaFile, GroupTablesAreKeyedByGroupAndTheHealthTariffHasNoKey)
{
    DbCopy copy;
    EXPECT_FALSE(copy.exec("INSERT INTO GP (Gruppa) SELECT Gruppa FROM GP LIMIT 1"));
    EXPECT_TRUE(copy.exec("INSERT INTO GP (Gruppa) VALUES (503.5)")) << "a group is a real number";
    EXPECT_FALSE(copy.exec("INSERT INTO PUS (Gruppa) VALUES (1)"));
    EXPECT_TRUE(copy.exec("INSERT INTO DMSTar SELECT * FROM DMSTar"));
    EXPECT_EQ(copy.count("SELECT count(*) - count(DISTINCT Gruppa) FROM DMSTar"), 2);
}

// ---------------------------------------------------------------------------------------------
// The sample rows

TEST(SampleRows, SettingsRowGreetsAndAsksForTheRepresentativeOnTheFirstRun)
{
    DbCopy copy;
    ASSERT_EQ(copy.count("SELECT count(*) FROM Nastroyki"), 1);
    QSqlQuery q(copy.db());
    ASSERT_TRUE(q.exec("SELECT Version, Fz, Predstav, LBD, Rnw, DateRnw FROM Nastroyki"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 208384);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_TRUE(q.value(2).toString().isEmpty());
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_EQ(q.value(4).toInt(), 0);
    // The build stamps the instant it made the file, to the second, so a fresh folder passes
    // the 30-day rule and the version rule can tell a contract saved a second before it.
    const QDateTime stamped = QDateTime::fromString(q.value(5).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(stamped.isValid()) << q.value(5).toString().toStdString();
    EXPECT_LE(stamped, QDateTime::currentDateTime());
    // The settings query joins exactly one subdivision.
    EXPECT_EQ(copy.count("SELECT count(*) FROM Organization INNER JOIN Nastroyki ON Organization.Kod = Nastroyki.Filial"),
              1);
}

TEST(SampleRows, SubdivisionsCoverTheBranchesAndTheNumbersTheRulesSingleOut)
{
    DbCopy copy;
    for (int kod : {1, 2, 3, 4, 10, 11, 13, 18, 19, 20})
        EXPECT_EQ(copy.count("SELECT count(*) FROM Organization WHERE Kod=?", {kod}), 1) << kod;
    QSet<QString> branches;
    QSqlQuery q(copy.db());
    ASSERT_TRUE(q.exec("SELECT Kod, MFil, Kt, Kdek, Kdst, Kss, Knov, Kb, Kfv, Kz, Kr, Kp, Krf, Ki, mspo, mspi, Kff "
                       "FROM Organization"));
    QSet<double> kss;
    while (q.next()) {
        branches << q.value(1).toString();
        QSet<double> row;
        for (int i = 3; i < 17; ++i) {
            EXPECT_NE(q.value(i).toDouble(), 1.0) << "subdivision " << q.value(0).toInt() << " column " << i;
            row << q.value(i).toDouble();
        }
        EXPECT_EQ(row.size(), 14) << "coefficients of subdivision " << q.value(0).toInt() << " repeat";
        kss << q.value(5).toDouble();
    }
    EXPECT_EQ(kss.size(), copy.count("SELECT count(*) FROM Organization")) << "two subdivisions share Kss";
    EXPECT_EQ(branches, QSet<QString>(kBranches.begin(), kBranches.end()));
    // The territorial coefficient is text with a decimal comma.
    EXPECT_EQ(copy.count("SELECT count(*) FROM Organization WHERE Kt IN ('1', '1,2') AND typeof(Kt)='text'"), 2);
    EXPECT_EQ(copy.count("SELECT count(*) FROM Organization WHERE Kt LIKE '%.%'"), 0);
}

TEST(SampleRows, EveryBranchHasTheRowsItsLayoutSelects)
{
    struct Case {
        const char* branch;
        int variantKey, variantRows, kbmKey, stazReadOnly, ageReadOnly;
        const char* accidentRows; // the KASKONS branch shown there
        int accidentCount, accidentKey;
    };
    const std::vector<Case> cases = {
        {"Spb", 2, 7, 7, 2, 3, "Spb", 2, 0}, {"Msk", 1, 3, 5, 1, 4, "Sam", 6, 6}, {"Ekb", 2, 5, 5, 4, 4, "Spb", 2, 0},
        {"NN", 2, 6, 5, 2, 4, "Sam", 6, 6},  {"Ufa", 2, 5, 5, 8, 4, "Sam", 6, 6}, {"Sam", 2, 3, 5, 4, 4, "Sam", 6, 6},
    };
    DbCopy copy;
    auto has = [&](const char* table, const char* branch, int kod) {
        return copy.count(QStringLiteral("SELECT count(*) FROM %1 WHERE MFil=? AND Kod=?").arg(table),
                          {QString::fromLatin1(branch), kod}) == 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        const QString b = QString::fromLatin1(c.branch);
        EXPECT_EQ(copy.count("SELECT count(*) FROM VarStrah WHERE MFil=?", {b}), c.variantRows);
        EXPECT_EQ(copy.count("SELECT max(Kod) FROM VarStrah WHERE MFil=?", {b}), c.variantRows - 1);
        EXPECT_TRUE(has("VarStrah", c.branch, c.variantKey));
        EXPECT_TRUE(has("KbmKASKO", c.branch, c.kbmKey));
        EXPECT_TRUE(has("KbmKASKO", c.branch, 0)) << "the prolongation's no-class key";
        for (const char* t : {"Staz", "Age", "CelIsp", "Rass"})
            EXPECT_TRUE(has(t, c.branch, 0)) << t;
        EXPECT_TRUE(has("Staz", c.branch, c.stazReadOnly));
        EXPECT_TRUE(has("Age", c.branch, c.ageReadOnly));
        EXPECT_TRUE(has("CelIsp", c.branch, 2)) << "the waybill";
        EXPECT_EQ(copy.count("SELECT count(*) FROM Rass WHERE MFil=? AND M2=0", {b}), 1) << "one single payment";
        EXPECT_GE(copy.count("SELECT count(*) FROM Rass WHERE MFil=? AND M2>0 AND M3=0", {b}), 1) << "two instalments";
        EXPECT_GE(copy.count("SELECT count(*) FROM Rass WHERE MFil=? AND M4>0", {b}), 1) << "four instalments";
        EXPECT_EQ(copy.count("SELECT count(*) FROM KASKONS WHERE MFil=?", {QString::fromLatin1(c.accidentRows)}),
                  c.accidentCount);
        EXPECT_TRUE(has("KASKONS", c.accidentRows, c.accidentKey));
        EXPECT_GE(copy.count("SELECT count(*) FROM Staz WHERE MFil=? AND Usl=1 AND Fran>0 AND PerF>0", {b}), 1);
        EXPECT_GE(copy.count("SELECT count(*) FROM Age WHERE MFil=? AND Usl=1 AND Fran>0 AND PerF>0", {b}), 1);
        EXPECT_GE(copy.count("SELECT count(*) FROM TSMarka WHERE " + b + "=1 AND Vid=0"), 1);
        EXPECT_GE(copy.count("SELECT count(*) FROM TSMarka WHERE " + b + "=1 AND Vid=1"), 1);
        // The deductible window filters by kind, and outside Spb and Msk by value band too.
        const bool bands = b != QLatin1String("Spb") && b != QLatin1String("Msk");
        for (int vid : bands ? QList<int>{0, 1, 2, 3, 4} : QList<int>{1, 3})
            EXPECT_GE(copy.count("SELECT count(*) FROM NFran WHERE MFil=? AND VidTS=?", {b, vid}), 1) << vid;
        if (bands)
            for (int vid : {0, 1})
                EXPECT_EQ(copy.count("SELECT count(DISTINCT GP) FROM NFran WHERE MFil=? AND VidTS=?", {b, vid}), 7);
    }
    // Subdivisions filter the owner's region: every one has its key 0.
    EXPECT_EQ(copy.count("SELECT count(*) FROM Organization WHERE Kod NOT IN (SELECT Fil FROM RegSobst WHERE Kod=0)"),
              0);
}

TEST(SampleRows, EveryTariffGroupThatAModelReachesHasATariffRow)
{
    // The value band raises the model group by 0..6 (0..7 for the listed groups) where the
    // branch applies it; Moscow raises 41 and 43 by one. Group 990 is the one model group left
    // without a tariff row on purpose.
    const QSet<int> upToSeven = {501, 511, 251, 161, 261, 171, 271, 181, 231, 81, 391,
                                 481, 441, 121, 131, 141, 201, 451, 461, 471};
    auto reach = [&](const QString& branch, int g) {
        const bool banded = (branch == "Ekb" && (g < 151 || g > 200)) || (branch == "NN" && (g < 111 || g > 210)) ||
                            (branch == "Ufa" && (g < 190 || g > 230)) || (branch == "Sam" && g > 370);
        const int top = banded ? (upToSeven.contains(g) ? 7 : 6) : (branch == "Msk" && (g == 41 || g == 43) ? 1 : 0);
        QList<int> groups;
        for (int band = 0; band <= top; ++band)
            groups << g + band;
        return groups;
    };
    const QList<QPair<QString, QString>> columns = {{"Spb", "Gruppa"},  {"Msk", "GruppaM"}, {"Ekb", "GruppaE"},
                                                    {"NN", "GruppaN"},  {"Ufa", "GruppaU"}, {"Sam", "GruppaS"}};
    DbCopy copy;
    QSqlQuery models(copy.db());
    ASSERT_TRUE(models.exec("SELECT Kod, Gruppa, GruppaM, GruppaE, GruppaN, GruppaU, GruppaS FROM TS"));
    int checked = 0;
    while (models.next()) {
        for (int i = 0; i < columns.size(); ++i) {
            const int g = models.value(i + 1).toInt();
            if (g == 990)
                continue;
            for (int group : reach(columns[i].first, g)) {
                ++checked;
                EXPECT_EQ(copy.count("SELECT count(*) FROM GP WHERE Gruppa=?", {group}), 1)
                    << "model " << models.value(0).toInt() << " in " << columns[i].first.toStdString() << ": group "
                    << group;
            }
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(copy.count("SELECT count(*) FROM GP WHERE Gruppa=990"), 0);
    // The special models and groups the KASKO rules name.
    for (int kod : {456, 527, 463, 632})
        EXPECT_EQ(copy.count("SELECT count(*) FROM TS WHERE Kod=?", {kod}), 1) << kod;
    for (int g : {193, 7, 9, 40})
        EXPECT_GE(copy.count("SELECT count(*) FROM TS WHERE Gruppa=?", {g}), 1) << "Spb " << g;
    for (int g : {41, 42, 43, 44})
        EXPECT_GE(copy.count("SELECT count(*) FROM TS WHERE GruppaM=?", {g}), 1) << "Msk " << g;
    EXPECT_EQ(copy.count("SELECT count(DISTINCT CatTS) FROM TS WHERE CatTS IN (1, 2, 3, 4, 5, 7)"), 6);
    // Each tariff column of a row is told apart from the others by its value.
    EXPECT_EQ(copy.count("SELECT count(*) FROM GP WHERE S1 = U4 OR S8 = U8 OR U1 = U1A OR U8 = U8A OR S1A = U2"), 0);
    EXPECT_EQ(copy.count("SELECT count(*) FROM GP WHERE abs(S1 - (3 + Gruppa / 1000.0)) > 1e-9"), 0);
}

// ---------------------------------------------------------------------------------------------
// The benchmark generator

int runGenerator(const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(VLT_SOURCE_DIR "/tools/gen_db.py")} + args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(Generator, EveryContractsCounterpartyVehicleAndPersonExists)
{
    DbCopy copy;
    const qlonglong sampleTerritories = copy.count("SELECT count(*) FROM VZRTer");
    copy.db().close(); // the generator writes the file alone
    QString out;
    ASSERT_EQ(runGenerator({"--db", copy.path(), "--contracts", "60", "--seed", "5"}, &out), 0) << out.toStdString();
    ASSERT_TRUE(copy.db().open());

    struct Count {
        const char* sql;
        qlonglong expected;
    };
    const std::vector<Count> counts = {
        {"SELECT count(*) FROM DogovorKASKO", 60},
        {"SELECT count(*) FROM DogovorDAGO", 12},
        {"SELECT count(*) FROM DogovorVZR", 12},
        {"SELECT count(*) FROM DogovorNS", 12},
        {"SELECT count(*) FROM DogovorAVIA", 12},
        {"SELECT count(*) FROM DogovorRJD", 12},
        {"SELECT count(*) FROM Kontragent", 60},
        {"SELECT count(*) FROM ZTS", 60},
        // The save's own receipts: one per KASKO, DAGO, VZR and NS contract, of its receipt kind.
        {"SELECT count(*) FROM Vznos WHERE NumVzn=0 AND VidDog=0", 60},
        {"SELECT count(*) FROM Vznos WHERE NumVzn=0 AND VidDog=2", 12},
        {"SELECT count(*) FROM Vznos WHERE NumVzn=0 AND VidDog=3", 12},
        {"SELECT count(*) FROM Vznos WHERE NumVzn=0 AND VidDog=4", 12},
        {"SELECT count(*) FROM VZRTer", sampleTerritories},
    };
    for (const Count& c : counts)
        EXPECT_EQ(copy.count(c.sql), c.expected) << c.sql;
    EXPECT_GE(copy.count("SELECT count(*) FROM Lica WHERE VidDog=1"), 60) << "every KASKO contract has a driver";
    EXPECT_GE(copy.count("SELECT count(*) FROM Vznos WHERE NumVzn>0"), 1) << "receipts of the receipts tab";

    // Not one reference into nowhere.
    const QStringList orphans = {
        "SELECT count(*) FROM DogovorKASKO WHERE Kontragent NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM DogovorKASKO WHERE Object NOT IN (SELECT Kod FROM ZTS) OR Object IS NULL",
        "SELECT count(*) FROM DogovorKASKO WHERE Vigodopriobretatel NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM DogovorKASKO WHERE Model NOT IN (SELECT Kod FROM TS)",
        "SELECT count(*) FROM DogovorDAGO WHERE Kontragent NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM DogovorDAGO WHERE Object NOT IN (SELECT Kod FROM ZTS) OR Object IS NULL",
        "SELECT count(*) FROM DogovorVZR WHERE Kontragent NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM DogovorVZR WHERE Territoriya NOT IN (SELECT Kod FROM VZRTer)",
        "SELECT count(*) FROM DogovorNS WHERE Kontragent NOT IN (SELECT Kod FROM Kontragent)"
        " OR Vigodopriobretatel NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM DogovorAVIA WHERE Kontragent NOT IN (SELECT Kod FROM Kontragent)"
        " OR Zastr NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM DogovorRJD WHERE Kontragent NOT IN (SELECT Kod FROM Kontragent)"
        " OR Zastr NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM Lica WHERE Kontr NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM Lica WHERE NOT (VidDog=1 AND DogStrah IN (SELECT Kod FROM DogovorKASKO)"
        " OR VidDog=4 AND DogStrah IN (SELECT Kod FROM DogovorVZR) OR VidDog=5 AND DogStrah IN (SELECT Kod FROM DogovorNS))",
        "SELECT count(*) FROM Vznos WHERE Kontragent NOT IN (SELECT Kod FROM Kontragent)",
        "SELECT count(*) FROM Vznos WHERE NumVzn=0 AND NOT (VidDog=0 AND DogStrah IN (SELECT Kod FROM DogovorKASKO)"
        " OR VidDog=2 AND DogStrah IN (SELECT Kod FROM DogovorDAGO) OR VidDog=3 AND DogStrah IN (SELECT Kod FROM DogovorVZR)"
        " OR VidDog=4 AND DogStrah IN (SELECT Kod FROM DogovorNS))",
        "SELECT count(*) FROM Kontragent WHERE TipKontragenta NOT IN (SELECT Kod FROM TipKontragenta)",
        "SELECT count(*) FROM Kontragent WHERE Kbm NOT IN (SELECT Kod FROM OSAGOKbm)",
    };
    for (const QString& sql : orphans)
        EXPECT_EQ(copy.count(sql), 0) << sql.toStdString();
    EXPECT_EQ(badDates(copy).join("; ").toStdString(), "");
    // The people of the contracts are natural persons with what the drivers grid checks.
    EXPECT_EQ(copy.count("SELECT count(*) FROM Lica JOIN Kontragent ON Lica.Kontr=Kontragent.Kod WHERE VidDog=1 AND"
                         " (TipKontragenta<>2 OR DataR IS NULL OR DataStaz IS NULL OR SerVU='' OR DataVU IS NULL)"),
              0);
}

TEST(Generator, SameSeedGivesTheSameRowsAndAForeignFileIsRefused)
{
    auto digest = [](const DbCopy& copy) {
        return copy.scalar("SELECT group_concat(FIO || INN, ',') FROM Kontragent").toString() +
               copy.scalar("SELECT total(StrahPrem) || '/' || group_concat(Object) FROM DogovorKASKO").toString();
    };
    DbCopy a, b;
    a.db().close();
    b.db().close();
    ASSERT_EQ(runGenerator({"--db", a.path(), "--contracts", "25", "--seed", "11"}), 0);
    ASSERT_EQ(runGenerator({"--db", b.path(), "--contracts", "25", "--seed", "11"}), 0);
    ASSERT_TRUE(a.db().open());
    ASSERT_TRUE(b.db().open());
    EXPECT_FALSE(digest(a).isEmpty());
    EXPECT_EQ(digest(a).toStdString(), digest(b).toStdString());

    // A missing file is not created, and a database of another kind is left alone.
    const QString missing = QDir(a.dir()).filePath(QStringLiteral("none.db"));
    EXPECT_NE(runGenerator({"--db", missing, "--contracts", "5"}), 0);
    EXPECT_FALSE(QFile::exists(missing));
    const QString foreign = QDir(a.dir()).filePath(QStringLiteral("foreign.db"));
    {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(foreign);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Other (x)"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    EXPECT_NE(runGenerator({"--db", foreign, "--contracts", "5"}), 0);
}

} // namespace
