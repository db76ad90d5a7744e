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
    {Piece::Entry, "", "KontragentFIOZones", {
        R"sql(CREATE TABLE IF NOT EXISTS ZoneLetters (Letter TEXT PRIMARY KEY, Bit INTEGER NOT NULL) WITHOUT ROWID)sql",
        R"sql(INSERT OR IGNORE INTO ZoneLetters (Letter, Bit) VALUES ('а', 1), ('б', 2), ('в', 4), ('г', 8), ('д', 16), ('е', 32), ('ж', 64), ('з', 128), ('и', 256), ('й', 512), ('к', 1024), ('л', 2048), ('м', 4096), ('н', 8192), ('о', 16384), ('п', 32768), ('р', 65536), ('с', 131072), ('т', 262144), ('у', 524288), ('ф', 1048576), ('х', 2097152), ('ц', 4194304), ('ч', 8388608), ('ш', 16777216), ('щ', 33554432), ('ъ', 67108864), ('ы', 134217728), ('ь', 268435456), ('э', 536870912), ('ю', 1073741824), ('я', 2147483648), ('ё', 4294967296), ('a', 8589934592), ('b', 17179869184), ('c', 34359738368), ('d', 68719476736), ('e', 137438953472), ('f', 274877906944), ('g', 549755813888), ('h', 1099511627776), ('i', 2199023255552), ('j', 4398046511104), ('k', 8796093022208), ('l', 17592186044416), ('m', 35184372088832), ('n', 70368744177664), ('o', 140737488355328), ('p', 281474976710656), ('q', 562949953421312), ('r', 1125899906842624), ('s', 2251799813685248), ('t', 4503599627370496), ('u', 9007199254740992), ('v', 18014398509481984), ('w', 36028797018963968), ('x', 72057594037927936), ('y', 144115188075855872), ('z', 288230376151711744), (char(304), 2199023255552), (char(8490), 8796093022208))sql",
        R"sql(CREATE TABLE KontragentFIOZones (Zone TEXT PRIMARY KEY, Letters INTEGER NOT NULL) WITHOUT ROWID)sql",
        R"sql(CREATE TRIGGER Kontragent_FIOZones_Insert AFTER INSERT ON Kontragent WHEN new.FIOOrder IS NOT NULL BEGIN INSERT INTO KontragentFIOZones (Zone, Letters) SELECT substr(new.FIOOrder, 1, 3), ifnull(sum(DISTINCT Bit), 0) FROM ZoneLetters WHERE instr(new.FIOOrder, Letter) > 0 ON CONFLICT (Zone) DO UPDATE SET Letters = Letters | excluded.Letters; END)sql",
        R"sql(CREATE TRIGGER Kontragent_FIOZones_Update AFTER UPDATE OF FIO ON Kontragent WHEN new.FIOOrder IS NOT NULL BEGIN INSERT INTO KontragentFIOZones (Zone, Letters) SELECT substr(new.FIOOrder, 1, 3), ifnull(sum(DISTINCT Bit), 0) FROM ZoneLetters WHERE instr(new.FIOOrder, Letter) > 0 ON CONFLICT (Zone) DO UPDATE SET Letters = Letters | excluded.Letters; END)sql",
        R"sql(INSERT INTO KontragentFIOZones (Zone, Letters) SELECT substr(FIOOrder, 1, 3), (SELECT ifnull(sum(DISTINCT Bit), 0) FROM ZoneLetters WHERE instr(FIOOrder, Letter) > 0) FROM Kontragent INDEXED BY Kontragent_FIOOrder WHERE FIOOrder IS NOT NULL ON CONFLICT (Zone) DO UPDATE SET Letters = Letters | excluded.Letters)sql",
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
