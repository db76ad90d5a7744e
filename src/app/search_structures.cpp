#include "app/search_structures.h"

#include "platform/data/connection.h"
#include "platform/errors.h"

#include <vector>

namespace vlt::app {

namespace {

// One piece a database made before it lacks: present when its column (Column) or its
// sqlite_master entry (Entry) exists. The statements are those of data/schema.sql; a test
// compares a database given them with a fresh one. The text indexes replace those of an
// earlier form (the texts without the two U+0001 after them, read from the table itself).
struct Piece {
    enum Kind { Column, Entry } kind;
    const char* table; // of a Column
    const char* name;
    std::vector<const char*> statements;
};

const std::vector<Piece>& pieces()
{
    static const std::vector<Piece> all = {
    {Piece::Column, "Kontragent", "FIOFold", {
        R"sql(ALTER TABLE Kontragent ADD COLUMN FIOFold TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(lower(FIO), 'А', 'а'), 'Б', 'б'), 'В', 'в'), 'Г', 'г'), 'Д', 'д'), 'Е', 'е'), 'Ж', 'ж'), 'З', 'з'), 'И', 'и'), 'Й', 'й'), 'К', 'к'), 'Л', 'л'), 'М', 'м'), 'Н', 'н'), 'О', 'о'), 'П', 'п'), 'Р', 'р')) VIRTUAL)sql",
        R"sql(ALTER TABLE Kontragent ADD COLUMN FIOOrder TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(FIOFold, 'С', 'с'), 'Т', 'т'), 'У', 'у'), 'Ф', 'ф'), 'Х', 'х'), 'Ц', 'ц'), 'Ч', 'ч'), 'Ш', 'ш'), 'Щ', 'щ'), 'Ъ', 'ъ'), 'Ы', 'ы'), 'Ь', 'ь'), 'Э', 'э'), 'Ю', 'ю'), 'Я', 'я'), 'Ё', 'ё')) VIRTUAL)sql",
    }},
    {Piece::Entry, "", "Kontragent_FIOOrder", {
        R"sql(CREATE INDEX Kontragent_FIOOrder ON Kontragent (FIOOrder))sql",
    }},
    {Piece::Column, "ZTS", "VINFold", {
        R"sql(ALTER TABLE ZTS ADD COLUMN VINFold TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(lower(VIN), 'А', 'а'), 'Б', 'б'), 'В', 'в'), 'Г', 'г'), 'Д', 'д'), 'Е', 'е'), 'Ж', 'ж'), 'З', 'з'), 'И', 'и'), 'Й', 'й'), 'К', 'к'), 'Л', 'л'), 'М', 'м'), 'Н', 'н'), 'О', 'о'), 'П', 'п'), 'Р', 'р')) VIRTUAL)sql",
        R"sql(ALTER TABLE ZTS ADD COLUMN VINOrder TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(VINFold, 'С', 'с'), 'Т', 'т'), 'У', 'у'), 'Ф', 'ф'), 'Х', 'х'), 'Ц', 'ц'), 'Ч', 'ч'), 'Ш', 'ш'), 'Щ', 'щ'), 'Ъ', 'ъ'), 'Ы', 'ы'), 'Ь', 'ь'), 'Э', 'э'), 'Ю', 'ю'), 'Я', 'я'), 'Ё', 'ё')) VIRTUAL)sql",
        R"sql(ALTER TABLE ZTS ADD COLUMN RegZnakFold TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(lower(RegZnak), 'А', 'а'), 'Б', 'б'), 'В', 'в'), 'Г', 'г'), 'Д', 'д'), 'Е', 'е'), 'Ж', 'ж'), 'З', 'з'), 'И', 'и'), 'Й', 'й'), 'К', 'к'), 'Л', 'л'), 'М', 'м'), 'Н', 'н'), 'О', 'о'), 'П', 'п'), 'Р', 'р')) VIRTUAL)sql",
        R"sql(ALTER TABLE ZTS ADD COLUMN RegZnakOrder TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(RegZnakFold, 'С', 'с'), 'Т', 'т'), 'У', 'у'), 'Ф', 'ф'), 'Х', 'х'), 'Ц', 'ц'), 'Ч', 'ч'), 'Ш', 'ш'), 'Щ', 'щ'), 'Ъ', 'ъ'), 'Ы', 'ы'), 'Ь', 'ь'), 'Э', 'э'), 'Ю', 'ю'), 'Я', 'я'), 'Ё', 'ё')) VIRTUAL)sql",
    }},
    {Piece::Entry, "", "ZTS_VINOrder", {
        R"sql(CREATE INDEX ZTS_VINOrder ON ZTS (VINOrder))sql",
    }},
    {Piece::Entry, "", "ZTS_RegZnakOrder", {
        R"sql(CREATE INDEX ZTS_RegZnakOrder ON ZTS (RegZnakOrder))sql",
    }},
    {Piece::Entry, "", "KontragentFIOGrams", {
        R"sql(DROP TRIGGER IF EXISTS Kontragent_FIOText_Insert)sql",
        R"sql(DROP TRIGGER IF EXISTS Kontragent_FIOText_Delete)sql",
        R"sql(DROP TRIGGER IF EXISTS Kontragent_FIOText_Update)sql",
        R"sql(DROP TABLE IF EXISTS KontragentFIOText)sql",
        R"sql(CREATE VIRTUAL TABLE KontragentFIOGrams USING fts5(FIO, content='', tokenize='trigram'))sql",
        R"sql(CREATE TRIGGER Kontragent_FIOGrams_Insert AFTER INSERT ON Kontragent BEGIN INSERT INTO KontragentFIOGrams (rowid, FIO) VALUES (new.Kod, new.FIO || char(1, 1)); END)sql",
        R"sql(CREATE TRIGGER Kontragent_FIOGrams_Delete AFTER DELETE ON Kontragent BEGIN INSERT INTO KontragentFIOGrams (KontragentFIOGrams, rowid, FIO) VALUES ('delete', old.Kod, old.FIO || char(1, 1)); END)sql",
        R"sql(CREATE TRIGGER Kontragent_FIOGrams_Update AFTER UPDATE OF FIO ON Kontragent BEGIN INSERT INTO KontragentFIOGrams (KontragentFIOGrams, rowid, FIO) VALUES ('delete', old.Kod, old.FIO || char(1, 1)); INSERT INTO KontragentFIOGrams (rowid, FIO) VALUES (new.Kod, new.FIO || char(1, 1)); END)sql",
        R"sql(INSERT INTO KontragentFIOGrams (rowid, FIO) SELECT Kod, FIO || char(1, 1) FROM Kontragent)sql",
    }},
    {Piece::Entry, "", "ZTSVINGrams", {
        R"sql(DROP TRIGGER IF EXISTS ZTS_VINText_Insert)sql",
        R"sql(DROP TRIGGER IF EXISTS ZTS_VINText_Delete)sql",
        R"sql(DROP TRIGGER IF EXISTS ZTS_VINText_Update)sql",
        R"sql(DROP TABLE IF EXISTS ZTSVINText)sql",
        R"sql(CREATE VIRTUAL TABLE ZTSVINGrams USING fts5(VIN, content='', tokenize='trigram'))sql",
        R"sql(CREATE TRIGGER ZTS_VINGrams_Insert AFTER INSERT ON ZTS BEGIN INSERT INTO ZTSVINGrams (rowid, VIN) VALUES (new.Kod, new.VIN || char(1, 1)); END)sql",
        R"sql(CREATE TRIGGER ZTS_VINGrams_Delete AFTER DELETE ON ZTS BEGIN INSERT INTO ZTSVINGrams (ZTSVINGrams, rowid, VIN) VALUES ('delete', old.Kod, old.VIN || char(1, 1)); END)sql",
        R"sql(CREATE TRIGGER ZTS_VINGrams_Update AFTER UPDATE OF VIN ON ZTS BEGIN INSERT INTO ZTSVINGrams (ZTSVINGrams, rowid, VIN) VALUES ('delete', old.Kod, old.VIN || char(1, 1)); INSERT INTO ZTSVINGrams (rowid, VIN) VALUES (new.Kod, new.VIN || char(1, 1)); END)sql",
        R"sql(INSERT INTO ZTSVINGrams (rowid, VIN) SELECT Kod, VIN || char(1, 1) FROM ZTS)sql",
    }},
    {Piece::Entry, "", "ZTSRegZnakGrams", {
        R"sql(DROP TRIGGER IF EXISTS ZTS_RegZnakText_Insert)sql",
        R"sql(DROP TRIGGER IF EXISTS ZTS_RegZnakText_Delete)sql",
        R"sql(DROP TRIGGER IF EXISTS ZTS_RegZnakText_Update)sql",
        R"sql(DROP TABLE IF EXISTS ZTSRegZnakText)sql",
        R"sql(CREATE VIRTUAL TABLE ZTSRegZnakGrams USING fts5(RegZnak, content='', tokenize='trigram'))sql",
        R"sql(CREATE TRIGGER ZTS_RegZnakGrams_Insert AFTER INSERT ON ZTS BEGIN INSERT INTO ZTSRegZnakGrams (rowid, RegZnak) VALUES (new.Kod, new.RegZnak || char(1, 1)); END)sql",
        R"sql(CREATE TRIGGER ZTS_RegZnakGrams_Delete AFTER DELETE ON ZTS BEGIN INSERT INTO ZTSRegZnakGrams (ZTSRegZnakGrams, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak || char(1, 1)); END)sql",
        R"sql(CREATE TRIGGER ZTS_RegZnakGrams_Update AFTER UPDATE OF RegZnak ON ZTS BEGIN INSERT INTO ZTSRegZnakGrams (ZTSRegZnakGrams, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak || char(1, 1)); INSERT INTO ZTSRegZnakGrams (rowid, RegZnak) VALUES (new.Kod, new.RegZnak || char(1, 1)); END)sql",
        R"sql(INSERT INTO ZTSRegZnakGrams (rowid, RegZnak) SELECT Kod, RegZnak || char(1, 1) FROM ZTS)sql",
    }},
    {Piece::Entry, "", "BSOList_Num", {
        R"sql(CREATE INDEX BSOList_Num ON BSOList (Num))sql",
    }},
    };
    return all;
}

bool present(vlt::data::Connection& db, const Piece& p)
{
    if (p.kind == Piece::Column)
        return db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_xinfo(:t) WHERE name = :c"),
                         {{QStringLiteral("t"), QString::fromUtf8(p.table)}, {QStringLiteral("c"), QString::fromUtf8(p.name)}})
                   .toInt()
            > 0;
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = :n"),
                     {{QStringLiteral("n"), QString::fromUtf8(p.name)}})
               .toInt()
        > 0;
}

} // namespace

bool addSearchStructures(vlt::data::Connection& db)
{
    std::vector<const Piece*> missing;
    for (const Piece& p : pieces())
        if (!present(db, p))
            missing.push_back(&p);
    if (missing.empty())
        return false;
    vlt::data::Transaction t(db);
    for (const Piece* p : missing)
        if (!present(db, *p)) // another workstation may have added it meanwhile
            for (const char* sql : p->statements)
                db.execute(QString::fromUtf8(sql));
    t.commit();
    return true;
}

} // namespace vlt::app
