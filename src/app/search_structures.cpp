#include "app/search_structures.h"

#include "platform/data/connection.h"
#include "platform/errors.h"

#include <vector>

namespace vlt::app {

namespace {

// One piece a database made before it lacks: present when its column (Column) or its
// sqlite_master entry (Entry) exists. The statements are those of data/schema.sql; a test
// compares a database given them with a fresh one.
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
    {Piece::Entry, "", "KontragentFIOText", {
        R"sql(CREATE VIRTUAL TABLE KontragentFIOText USING fts5(FIO, content='Kontragent', content_rowid='Kod', tokenize='trigram'))sql",
        R"sql(CREATE TRIGGER Kontragent_FIOText_Insert AFTER INSERT ON Kontragent BEGIN INSERT INTO KontragentFIOText (rowid, FIO) VALUES (new.Kod, new.FIO); END)sql",
        R"sql(CREATE TRIGGER Kontragent_FIOText_Delete AFTER DELETE ON Kontragent BEGIN INSERT INTO KontragentFIOText (KontragentFIOText, rowid, FIO) VALUES ('delete', old.Kod, old.FIO); END)sql",
        R"sql(CREATE TRIGGER Kontragent_FIOText_Update AFTER UPDATE OF FIO ON Kontragent BEGIN INSERT INTO KontragentFIOText (KontragentFIOText, rowid, FIO) VALUES ('delete', old.Kod, old.FIO); INSERT INTO KontragentFIOText (rowid, FIO) VALUES (new.Kod, new.FIO); END)sql",
        R"sql(INSERT INTO KontragentFIOText (KontragentFIOText) VALUES ('rebuild'))sql",
    }},
    {Piece::Entry, "", "ZTSVINText", {
        R"sql(CREATE VIRTUAL TABLE ZTSVINText USING fts5(VIN, content='ZTS', content_rowid='Kod', tokenize='trigram'))sql",
        R"sql(CREATE TRIGGER ZTS_VINText_Insert AFTER INSERT ON ZTS BEGIN INSERT INTO ZTSVINText (rowid, VIN) VALUES (new.Kod, new.VIN); END)sql",
        R"sql(CREATE TRIGGER ZTS_VINText_Delete AFTER DELETE ON ZTS BEGIN INSERT INTO ZTSVINText (ZTSVINText, rowid, VIN) VALUES ('delete', old.Kod, old.VIN); END)sql",
        R"sql(CREATE TRIGGER ZTS_VINText_Update AFTER UPDATE OF VIN ON ZTS BEGIN INSERT INTO ZTSVINText (ZTSVINText, rowid, VIN) VALUES ('delete', old.Kod, old.VIN); INSERT INTO ZTSVINText (rowid, VIN) VALUES (new.Kod, new.VIN); END)sql",
        R"sql(INSERT INTO ZTSVINText (ZTSVINText) VALUES ('rebuild'))sql",
    }},
    {Piece::Entry, "", "ZTSRegZnakText", {
        R"sql(CREATE VIRTUAL TABLE ZTSRegZnakText USING fts5(RegZnak, content='ZTS', content_rowid='Kod', tokenize='trigram'))sql",
        R"sql(CREATE TRIGGER ZTS_RegZnakText_Insert AFTER INSERT ON ZTS BEGIN INSERT INTO ZTSRegZnakText (rowid, RegZnak) VALUES (new.Kod, new.RegZnak); END)sql",
        R"sql(CREATE TRIGGER ZTS_RegZnakText_Delete AFTER DELETE ON ZTS BEGIN INSERT INTO ZTSRegZnakText (ZTSRegZnakText, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak); END)sql",
        R"sql(CREATE TRIGGER ZTS_RegZnakText_Update AFTER UPDATE OF RegZnak ON ZTS BEGIN INSERT INTO ZTSRegZnakText (ZTSRegZnakText, rowid, RegZnak) VALUES ('delete', old.Kod, old.RegZnak); INSERT INTO ZTSRegZnakText (rowid, RegZnak) VALUES (new.Kod, new.RegZnak); END)sql",
        R"sql(INSERT INTO ZTSRegZnakText (ZTSRegZnakText) VALUES ('rebuild'))sql",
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
