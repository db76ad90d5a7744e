// The schema upgrade from the shipped scripts: the chain of scripts on a private copy of the
// database, a refused statement that leaves nothing of its script, the critical version on
// the main window, and the clean-up of leftover scripts.
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "shell/program.h"
#include "shell/schema_upgrade.h"
#include "app/search_structures.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace up = vlt::upgrade;

// A program folder of its own: a copy of the seed database at a chosen version.
class UpgradeFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = QDir(dir.path()).filePath(QStringLiteral("base.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SEED_DB), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db.setPath(path);
        db.open();
        sink.line = [this](const QString& l) { memo << l; };
        sink.progress = [this](int p) { progress << p; };
    }
    void setVersion(int v) { db.execute(QStringLiteral("UPDATE Nastroyki SET Version = ") + QString::number(v)); }
    int version() { return db.scalar(QStringLiteral("SELECT Version FROM Nastroyki")).toInt(); }
    void write(const QString& name, const QByteArray& text)
    {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir;
    QString path;
    vlt::data::Connection db;
    up::Sink sink;
    QStringList memo;
    QList<int> progress;
};

TEST_F(UpgradeFolder, ScriptsRunInOrderAtOneActivation)
{
    setVersion(208382);
    // A blank line counts in the progress but runs nothing; CR LF ends are Windows files'.
    write(up::scriptName(208383),
          "CREATE TABLE UpgA (Kod INTEGER)\r\n\r\nINSERT INTO UpgA VALUES (1)\r\n"
          "UPDATE Nastroyki SET Version = 208383\r\n");
    write(up::scriptName(208384),
          "INSERT INTO UpgA SELECT Kod + 1 FROM UpgA\nUPDATE Nastroyki SET Version = 208384\n");

    EXPECT_EQ(up::runChain(db, dir.path(), 208384, sink), 208384);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(Kod) FROM UpgA")).toString(),
              QStringLiteral("1,2")); // the second script saw the first one's row
    EXPECT_EQ(memo, (QStringList{up::startLine(208383), up::kKeepRunning, up::kSuccess,
                                 up::startLine(208384), up::kKeepRunning, up::kSuccess}));
    EXPECT_EQ(memo[0], QStringLiteral("Производится обновление БД до версии 208383..."));
    // 4 lines, 3 statements: the first script ends at 75; the bar restarts for the second.
    EXPECT_EQ(progress, (QList<int>{0, 25, 50, 75, 0, 50, 100}));
}

TEST_F(UpgradeFolder, BlankLinesLeaveTheBarBelowFullAndAShortcutEndsTheChain)
{
    setVersion(208382);
    // Sets the program's version directly: the script for 208384 is never needed.
    write(up::scriptName(208383), "UPDATE Nastroyki SET Version = 208384\n\n\n");
    write(up::scriptName(208384), "CREATE TABLE NeverMade (x)\n");
    EXPECT_EQ(up::runChain(db, dir.path(), 208384, sink), 208384);
    EXPECT_EQ(progress.last(), 33);
    EXPECT_FALSE(db.hasTable(QStringLiteral("NeverMade")));
}

TEST_F(UpgradeFolder, RefusedStatementLeavesNothingOfItsScript)
{
    setVersion(208383);
    write(up::scriptName(208384),
          "CREATE TABLE UpgB (Kod INTEGER)\nUPDATE Nastroyki SET Version = 208384\n"
          "INSERT INTO NoSuchTable VALUES (1)\n");
    vlttest::dialogs().expectError();
    EXPECT_FALSE(vlt::runGuarded([&] { up::runChain(db, dir.path(), 208384, sink); }));
    const QString shown = vlttest::dialogs().texts().value(0);
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("rnw208384.sql, строка 3: "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("NoSuchTable"))) << shown.toStdString();
    EXPECT_EQ(version(), 208383);
    EXPECT_FALSE(db.hasTable(QStringLiteral("UpgB")));
    EXPECT_FALSE(memo.contains(up::kSuccess));
    EXPECT_EQ(db.transactionDepth(), 0);

    // Mended, the same script runs from its first line at the next try.
    write(up::scriptName(208384),
          "CREATE TABLE UpgB (Kod INTEGER)\nUPDATE Nastroyki SET Version = 208384\n");
    EXPECT_EQ(up::runChain(db, dir.path(), 208384, sink), 208384);
    EXPECT_TRUE(db.hasTable(QStringLiteral("UpgB")));
}

TEST_F(UpgradeFolder, ScriptTwoVersionsUpIsNotApplied)
{
    setVersion(208382);
    write(up::scriptName(208384), "UPDATE Nastroyki SET Version = 208384\n");
    EXPECT_EQ(up::runChain(db, dir.path(), 208384, sink), 208382);
    EXPECT_EQ(memo, (QStringList{up::startLine(208383), up::kKeepRunning, up::kImpossible,
                                 QStringLiteral("Не обнаружен файл обновления rnw208383.sql!")}));
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(UpgradeFolder, CleanUpDeletesOnlyScripts)
{
    const QStringList scripts{QStringLiteral("rnw208383.sql"), QStringLiteral("RNW208384.SQL"),
                              QStringLiteral("rnw1.sql")};
    const QStringList others{QStringLiteral("rnw.sql"), QStringLiteral("rnw12a.sql"),
                             QStringLiteral("xrnw1.sql"), QStringLiteral("rnw1.sql.bak"),
                             QStringLiteral("notes.sql"), QStringLiteral("rnw 1.sql"),
                             QStringLiteral("base.db")};
    for (const QString& n : scripts + others)
        if (n != QLatin1String("base.db"))
            write(n, "x\n");
    QDir(dir.path()).mkpath(QStringLiteral("rnw5.sql/inner"));
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    write(QStringLiteral("sub/rnw7.sql"), "x\n");

    QStringList deleted = up::deleteScripts(dir.path());
    deleted.sort();
    QStringList expected = scripts;
    expected.sort();
    EXPECT_EQ(deleted, expected);
    for (const QString& n : scripts)
        EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(n))) << n.toStdString();
    for (const QString& n : others)
        EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(n))) << n.toStdString();
    EXPECT_TRUE(QDir(dir.path()).exists(QStringLiteral("rnw5.sql/inner")));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("sub/rnw7.sql"))));
}

// What a schema is, for comparing two: every table's columns (the text of a table altered
// by a script is laid out differently), every other entry's statement with spaces folded.
QStringList schemaOf(vlt::data::Connection& c)
{
    QStringList out;
    QSqlQuery q = c.run(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    while (q.next()) {
        const QString head = q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ')
            + q.value(2).toString();
        if (q.value(0).toString() != QLatin1String("table") || q.value(3).toString().startsWith(QLatin1String("CREATE VIRTUAL"))) {
            out << head + QLatin1Char(' ') + q.value(3).toString().simplified().remove(QLatin1Char(';'));
            continue;
        }
        QSqlQuery x = c.run(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM pragma_table_xinfo(:t)"),
                            {{QStringLiteral("t"), q.value(1)}});
        while (x.next())
            out << head + QStringLiteral(" column %1 %2 %3 %4 %5 %6")
                              .arg(x.value(0).toString(), x.value(1).toString(), x.value(2).toString(),
                                   x.value(3).toString(), x.value(4).toString(), x.value(5).toString());
    }
    return out;
}

TEST_F(UpgradeFolder, AnOlderDatabaseGetsTheSearchStructuresOfAFreshOne)
{
    // The database as the version before made it: no sorting key of the name, no text
    // indexes, no index of blanks by number, with rows of its own.
    for (const char* sql :
         {"DROP TRIGGER Kontragent_FIOGrams_Insert", "DROP TRIGGER Kontragent_FIOGrams_Delete",
          "DROP TRIGGER Kontragent_FIOGrams_Update", "DROP TRIGGER ZTS_VINGrams_Insert", "DROP TRIGGER ZTS_VINGrams_Delete",
          "DROP TRIGGER ZTS_VINGrams_Update", "DROP TRIGGER ZTS_RegZnakGrams_Insert", "DROP TRIGGER ZTS_RegZnakGrams_Delete",
          "DROP TRIGGER ZTS_RegZnakGrams_Update", "DROP TABLE KontragentFIOGrams", "DROP TABLE ZTSVINGrams",
          "DROP TABLE ZTSRegZnakGrams", "DROP INDEX Kontragent_FIOOrder", "DROP INDEX BSOList_Num",
          "DROP INDEX ZTS_VINOrder", "DROP INDEX ZTS_RegZnakOrder", "DROP TRIGGER Kontragent_FIOZones_Insert",
          "DROP TRIGGER Kontragent_FIOZones_Update", "DROP TABLE KontragentFIOZones", "DROP TABLE ZoneLetters"})
        db.execute(QString::fromUtf8(sql));
    // The plates' text index of the form before: the texts read from the table itself, without
    // the marks after them that let a part of one or two characters be found.
    for (const char* sql :
         {"CREATE VIRTUAL TABLE ZTSRegZnakText USING fts5(RegZnak, content='ZTS', content_rowid='Kod', tokenize='trigram')",
          "CREATE TRIGGER ZTS_RegZnakText_Insert AFTER INSERT ON ZTS BEGIN INSERT INTO ZTSRegZnakText (rowid, RegZnak) "
          "VALUES (new.Kod, new.RegZnak); END"})
        db.execute(QString::fromUtf8(sql));
    // Virtual generated columns take no room in the rows: without their definitions the
    // tables are the ones the version before made.
    const auto strip = [&](const char* name, const char* marker, const char* lastCheck) {
        QString table = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = :n"),
                                  {{QStringLiteral("n"), QString::fromUtf8(name)}})
                            .toString();
        const qsizetype cut = table.indexOf(QString::fromUtf8(marker));
        ASSERT_GT(cut, 0) << name;
        const QString check = QString::fromUtf8(lastCheck);
        table = table.left(cut).replace(check + QLatin1Char(','), check) + QStringLiteral("\n)");
        db.execute(QStringLiteral("PRAGMA writable_schema = ON"));
        db.execute(QStringLiteral("UPDATE sqlite_master SET sql = :s WHERE name = :n"),
                   {{QStringLiteral("s"), table}, {QStringLiteral("n"), QString::fromUtf8(name)}});
        db.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
    };
    strip("Kontragent", "\n  -- The sorting key of FIO", "(length(FIOKvit) <= 255)");
    strip("ZTS", "\n  -- The sorting keys of VIN", "(VidPTS IN (0, 1))");
    db.close();
    db.open();
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_xinfo('Kontragent') WHERE name LIKE 'FIO%'")).toInt(), 2);
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_xinfo('ZTS') WHERE name LIKE '%Order'")).toInt(), 0);
    QTemporaryDir freshDir;
    const QString freshPath = QDir(freshDir.path()).filePath(QStringLiteral("base.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SEED_DB), freshPath));
    QFile(freshPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    vlt::data::Connection fresh;
    fresh.setPath(freshPath);
    fresh.open();
    const QStringList names = {"Ёжиков Пётр", "ЁЖИКОВА Анна", "O'Брайен", "50% «Ромашка»", "a_b", "Иванов Иван"};
    const QStringList vins = {"XTA21099012345678", "xta210990", "WVWZZZ1JZXW000001"};
    for (vlt::data::Connection* c : {&db, &fresh}) {
        for (const QString& n : names)
            c->execute(QStringLiteral("INSERT INTO Kontragent (FIO) VALUES (:f)"), {{QStringLiteral("f"), n}});
        for (const QString& v : vins)
            c->execute(QStringLiteral("INSERT INTO ZTS (VIN, RegZnak) VALUES (:v, :v)"), {{QStringLiteral("v"), v}});
    }

    // Added when the database opens for writing; a second opening finds nothing to add.
    EXPECT_TRUE(vlt::app::addSearchStructures(db));
    EXPECT_FALSE(vlt::app::addSearchStructures(db));
    EXPECT_EQ(schemaOf(db), schemaOf(fresh));
    const auto zones = [](vlt::data::Connection& c) {
        return c.scalar(QStringLiteral("SELECT group_concat(Zone || ':' || Letters, ' ') FROM "
                                       "(SELECT * FROM KontragentFIOZones ORDER BY Zone)"))
            .toString();
    };
    EXPECT_EQ(zones(db), zones(fresh));

    struct Case { const char* table; const char* field; const char* text; bool sorted; };
    for (const Case c : {Case{"Kontragent", "FIO", "ёжик", false}, Case{"Kontragent", "FIO", "ЁЖИК", true},
                         Case{"Kontragent", "FIO", "'", true}, Case{"Kontragent", "FIO", "% «", false},
                         Case{"Kontragent", "FIO", "и", true}, Case{"ZTS", "VIN", "xta2109", false},
                         Case{"ZTS", "RegZnak", "ZZZ1", true}, Case{"ZTS", "VIN", "x", true},
                         Case{"ZTS", "RegZnak", "1", false}, Case{"Kontragent", "FIO", "н", false}}) {
        SCOPED_TRACE(c.text);
        QList<QStringList> found;
        for (vlt::data::Connection* conn : {&db, &fresh}) {
            vlt::data::Dataset ds(conn);
            ds.setTableName(QString::fromUtf8(c.table));
            ds.open();
            ds.setSort(c.sorted ? QStringList{QString::fromUtf8(c.field)} : QStringList{});
            ds.setFilter(vlt::data::Filter::contains(QString::fromUtf8(c.field), QString::fromUtf8(c.text)));
            QStringList rows{QString::number(ds.recordCount())};
            for (ds.first(); !ds.eof(); ds.next())
                rows << ds.asString(QStringLiteral("Kod")) + QLatin1Char(' ') + ds.asString(QString::fromUtf8(c.field));
            found << rows;
        }
        EXPECT_GT(found[0].size(), 1);
        EXPECT_EQ(found[0], found[1]);
    }
}

// The upgrade step on the main window of the running program.
class UpgradeOnForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        vlttest::startProgramOnce();
        // A main window made by another test may have pointed ProgPath elsewhere.
        savedProgPath = ProgPath;
        ProgPath = vlttest::programFolder().path();
        vlt::program::resetForRun();
        vlttest::shellCalls().calls.clear();
        Form1->MemoObn->clear();
        Form1->PanelObn->hide();
    }
    void TearDown() override
    {
        set("Version", vlt::kProgVersion);
        set("LBD", false);
        QFile::remove(ProgPath + up::scriptName(vlt::kProgVersion));
        Form1->PanelObn->hide();
        vlt::program::resetForRun();
        vlttest::verifyDialogsDone();
        ProgPath = savedProgPath;
    }
    static void set(const char* field, const QVariant& v)
    {
        vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        s->edit();
        s->setValue(QLatin1String(field), v);
        s->post();
    }
    QString savedProgPath;
};

TEST_F(UpgradeOnForm, ScriptRunsOnThePanel)
{
    set("Version", vlt::kProgVersion - 1);
    QFile f(ProgPath + up::scriptName(vlt::kProgVersion));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("UPDATE Nastroyki SET Version = " + QByteArray::number(vlt::kProgVersion) + "\n");
    f.close();

    EXPECT_TRUE(up::runIfNeeded(Form1));
    EXPECT_TRUE(Form1->PanelObn->isVisibleTo(Form1));
    EXPECT_TRUE(Form1->Button8->isEnabled());
    EXPECT_EQ(Form1->ProgressBar1->value(), 100);
    EXPECT_TRUE(Form1->MemoObn->toPlainText().endsWith(up::kSuccess));
    // The settings row has been read again: the caller sees the new version.
    EXPECT_EQ(DataModule20->ADOTableNastroyki->asInt(QStringLiteral("Version")), vlt::kProgVersion);

    Form1->Button8->click();
    EXPECT_FALSE(Form1->PanelObn->isVisibleTo(Form1));
}

TEST_F(UpgradeOnForm, CriticalVersionOffersTheArchive)
{
    struct Case { bool yes; };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.yes ? "Yes" : "No");
        set("Version", 208048);
        vlt::program::resetForRun();
        vlttest::shellCalls().calls.clear();
        Form1->MemoObn->clear();
        vlttest::dialogs().answer(vlt::dlg::Kind::YesNo, c.yes);

        EXPECT_FALSE(up::runIfNeeded(Form1));
        const QString asked = vlttest::dialogs().texts().value(0);
        vlttest::verifyDialogsDone();
        EXPECT_TRUE(asked.startsWith(QStringLiteral(
            "Продолжение работы невозможно - пропущено критическое обновление! Скачать обновление "
            "до версии 2.08.049? Архив необходимо распаковать с заменой в папку с программой "
            "(по умолчанию - C:\\VLT), запустить калькулятор и согласиться на обновление. ")));
        EXPECT_EQ(Form1->MemoObn->toPlainText(),
                  up::kCriticalMemo1 + QLatin1Char('\n') + up::kCriticalMemo2);
        EXPECT_TRUE(Form1->PanelObn->isVisibleTo(Form1));
        EXPECT_FALSE(Form1->Button8->isEnabled());
        EXPECT_EQ(vlt::program::terminated(), c.yes);
        const QStringList opened = vlttest::shellCalls().opened();
        if (c.yes) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/calc/rnw208049.zip")));
            EXPECT_TRUE(opened[0].startsWith(QStringLiteral("http")));
        } else {
            EXPECT_TRUE(opened.isEmpty());
        }
    }
}

TEST_F(UpgradeOnForm, NothingToDoLeavesThePanelDown)
{
    struct Case { int version; bool lbd; };
    // Current, newer than the program, and a workstation that leaves the upgrade to another.
    for (const Case c : {Case{vlt::kProgVersion, false}, Case{vlt::kProgVersion + 1, false},
                         Case{208000, true}}) {
        SCOPED_TRACE(c.version);
        set("Version", c.version);
        set("LBD", c.lbd);
        EXPECT_TRUE(up::runIfNeeded(Form1));
        EXPECT_FALSE(Form1->PanelObn->isVisibleTo(Form1));
        EXPECT_TRUE(Form1->MemoObn->toPlainText().isEmpty());
    }
    EXPECT_TRUE(vlttest::shellCalls().calls.isEmpty());
}

} // namespace
