// The data module: finding the database through db.ini (asking on the first run), the
// connection's failure at start-up, and every dataset and fixed query on the fresh database.
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "shell/program.h"
#include "app/windows.h"
#include "support/file_rights.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFirstRunText = QStringLiteral(
    "В данной версии калькулятора, при первом запуске, необходимо выбрать каталог базы данных! "
    "По умолчанию, выберите каталог с программой! Если необходим сетевой вариант работы с базой "
    "данных, используйте папку общего доступа.");
const QString kCaption = QStringLiteral("Выберите каталог базы данных");

// Passes every box to the scripted dialogs and notes where a chooser started.
class StartRecorder : public vlt::dlg::Backend {
public:
    void show(vlt::dlg::Kind k, const QString& t) override { vlttest::dialogs().show(k, t); }
    bool ask(vlt::dlg::Kind k, const QString& t) override { return vlttest::dialogs().ask(k, t); }
    QString choose(vlt::dlg::Kind k, const QString& c, const QString& s, const QString& f) override
    {
        starts << s;
        return vlttest::dialogs().choose(k, c, s, f);
    }
    QStringList starts;
};

class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prog.isValid() && data.isValid());
        vlt::program::setProgramFolder(prog.path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SEED_DB), data.filePath(QStringLiteral("base.db"))));
        QFile::setPermissions(data.filePath(QStringLiteral("base.db")), QFile::ReadOwner | QFile::WriteOwner);
        vlt::dlg::setBackend(&recorder);
    }
    void TearDown() override
    {
        vlt::dlg::setBackend(&vlttest::dialogs());
        vlt::program::setProgramFolder({});
        vlttest::verifyDialogsDone();
    }
    QString ini() const { return prog.filePath(QStringLiteral("db.ini")); }
    QString iniPath() const { return vlt::ini::read(ini(), QStringLiteral("base"), QStringLiteral("path")); }
    void setIniPath(const QString& p) { vlt::ini::write(ini(), QStringLiteral("base"), QStringLiteral("path"), p); }
    QString progFolder() const { return vlt::program::programFolder(); }

    QTemporaryDir prog;
    QTemporaryDir data;
    StartRecorder recorder;
};

struct FirstRunCase {
    const char* name;
    bool chooseFolder;
};

class FirstRun : public DataModuleTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRun, AsksForTheFolderAndWritesDbIni)
{
    const bool chosen = GetParam().chooseFolder;
    const QString expected = chosen ? data.filePath(QStringLiteral("base.db")) : progFolder() + QStringLiteral("base.db");
    if (!chosen)
        ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SEED_DB), expected));
    vlttest::dialogs().expectMessage(kFirstRunText);
    vlttest::dialogs().chooseFolder(chosen ? data.path() : QString());

    TDataModule20 dm;
    dm.ADOTableNastroyki->open();

    EXPECT_TRUE(dm.ADOTableNastroyki->isActive());
    EXPECT_EQ(iniPath(), expected);
    EXPECT_EQ(DBPath, expected);
    EXPECT_EQ(dm.ADOConnection1->path(), expected);
    ASSERT_EQ(vlttest::dialogs().shown().size(), 2);
    EXPECT_EQ(vlttest::dialogs().shown()[1].kind, vlt::dlg::Kind::Folder);
    EXPECT_EQ(vlttest::dialogs().shown()[1].text, kCaption);
    EXPECT_EQ(recorder.starts, QStringList{progFolder()});
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstRun,
                         ::testing::Values(FirstRunCase{"FolderChosen", true}, FirstRunCase{"Cancelled", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataModuleTest, ReconnectReadsDbIniAgain)
{
    setIniPath(data.filePath(QStringLiteral("base.db")));
    TDataModule20 dm;
    dm.ADOTableNastroyki->open();
    EXPECT_EQ(dm.ADOConnection1->path(), data.filePath(QStringLiteral("base.db")));

    const QString other = prog.filePath(QStringLiteral("other.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SEED_DB), other));
    setIniPath(other);
    dm.ADOConnection1->close();
    EXPECT_FALSE(dm.ADOTableNastroyki->isActive()) << "closing the connection closes its datasets";
    dm.ADOTableOrganization->open();
    EXPECT_EQ(dm.ADOConnection1->path(), other);
    EXPECT_EQ(DBPath, other);
    EXPECT_TRUE(vlttest::dialogs().shown().isEmpty()) << "a known path asks nothing";
}

TEST_F(DataModuleTest, ReadOnlyDatabaseIsSaidWhenItOpens)
{
    const QString db = data.filePath(QStringLiteral("base.db"));
    setIniPath(db);
    QFile::setPermissions(db, QFile::ReadOwner);
    {
        vlttest::WithoutFileOverride user;
        ASSERT_TRUE(user.ok());
        TDataModule20 dm;
        vlttest::dialogs().expectMessage();
        dm.ADOTableNastroyki->open();
        const QStringList texts = vlttest::dialogs().texts();
        vlttest::verifyDialogsDone();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(QStringLiteral("только для чтения"))) << texts[0].toStdString();
        dm.ADOConnection1->close();
    }
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    vlttest::dialogs().clear();
    TDataModule20 dm;
    dm.ADOTableNastroyki->open();
    EXPECT_TRUE(vlttest::dialogs().texts().isEmpty()) << "a writable database says nothing";
}

// The main window's creation makes the first connect: a wrong path is one error box that
// names it, no file appears there, and start-up goes on.
TEST_F(DataModuleTest, WrongPathIsOneErrorNamingItAndCreatesNoFile)
{
    const QString missing = data.filePath(QStringLiteral("gone/base.db"));
    setIniPath(missing);
    TDataModule20 dm;
    // The running program's data module (when another test started it) comes back after.
    TDataModule20* const running = DataModule20;
    DataModule20 = &dm;
    vlttest::dialogs().expectError();
    {
        TForm1 form;
        EXPECT_FALSE(dm.ADOTableNastroyki->isActive());
    }
    DataModule20 = running;
    ASSERT_EQ(vlttest::dialogs().shown().size(), 1);
    EXPECT_EQ(vlttest::dialogs().shown()[0].kind, vlt::dlg::Kind::Error);
    EXPECT_TRUE(vlttest::dialogs().shown()[0].text.contains(QDir::toNativeSeparators(missing)))
        << vlttest::dialogs().shown()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(iniPath(), missing) << "db.ini keeps the path";
}

TEST_F(DataModuleTest, UnwritableDbIniStillConnectsForTheRun)
{
    ASSERT_TRUE(QDir(prog.path()).mkdir(QStringLiteral("db.ini"))); // a folder cannot be written as a file
    vlttest::dialogs().expectMessage(kFirstRunText);
    vlttest::dialogs().chooseFolder(data.path());
    vlttest::dialogs().expectError();
    TDataModule20 dm;
    dm.ADOTableNastroyki->open();
    EXPECT_TRUE(dm.ADOTableNastroyki->isActive());
    EXPECT_EQ(DBPath, data.filePath(QStringLiteral("base.db")));
}

class FreshDatabase : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        setIniPath(data.filePath(QStringLiteral("base.db")));
    }
};

TEST_F(FreshDatabase, EveryTableOpens)
{
    TDataModule20 dm;
    EXPECT_EQ(dm.tables().size(), 45);
    for (auto* ds : dm.tables()) {
        SCOPED_TRACE(ds->objectName().toStdString());
        EXPECT_NO_THROW(ds->open());
        EXPECT_TRUE(ds->isActive());
    }
    EXPECT_EQ(dm.ADOTableScams->tableName(), QStringLiteral("Scammers"));
    EXPECT_EQ(dm.ADOTableMarka->tableName(), QStringLiteral("TSMarka"));
    EXPECT_EQ(dm.ADOTableKNS->tableName(), QStringLiteral("KASKONS"));
    EXPECT_FALSE(dm.ADOTableNastroyki->isEmpty());
    EXPECT_EQ(dm.ADOTableNastroyki->maxLength(QStringLiteral("KodAgenta")), 12) << "text sizes come from the schema";
    EXPECT_EQ(dm.ADOTableKontragent->fieldKind(QStringLiteral("DataR")), vlt::data::FieldKind::Date);
}

// Every fixed statement runs, and no column name comes back twice.
TEST_F(FreshDatabase, EveryFixedQueryRuns)
{
    TDataModule20 dm;
    EXPECT_EQ(dm.fixedQueries().size() + dm.userQueries().size(), 23);
    for (auto* q : dm.fixedQueries()) {
        SCOPED_TRACE(q->objectName().toStdString());
        for (const QString& p : q->paramNames())
            q->setParam(p, 1);
        try {
            q->open();
            for (const QString& f : q->fieldNames())
                q->value(f);
        } catch (const vlt::Error& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        q->close();
    }
    dm.ADOQueryNastroyki->open();
    EXPECT_EQ(dm.ADOQueryNastroyki->recordCount(), 1) << "the settings row joined with its subdivision";
    EXPECT_FALSE(dm.ADOQueryNastroyki->asString(QStringLiteral("MFil")).isEmpty());
}

// Two persons of one contract come back as t1_ and t2_ columns; look-up fields read names.
TEST_F(FreshDatabase, JoinedPersonsAndLookupFields)
{
    TDataModule20 dm;
    auto* k = dm.ADOTableKontragent;
    k->open();
    auto person = [&](const QString& fio, int kbm) {
        k->append();
        k->setValue(QStringLiteral("FIO"), fio);
        k->setValue(QStringLiteral("TipKontragenta"), 2);
        k->setValue(QStringLiteral("Kbm"), kbm);
        k->post();
        return k->asInt(QStringLiteral("Kod"));
    };
    const qlonglong holder = person(QStringLiteral("Страхователь Первый"), 1);
    const qlonglong second = person(QStringLiteral("Застрахованный Второй"), 2);
    dm.ADOTableOSAGOKbm->open();
    EXPECT_EQ(k->asString(QStringLiteral("Klass")),
              dm.ADOTableOSAGOKbm->lookup(QStringLiteral("Kod"), 2, QStringLiteral("Klass")).toString());

    auto contract = [&](vlt::data::Dataset* t, const QString& secondField) {
        t->open();
        t->insert();
        t->setValue(QStringLiteral("Kontragent"), holder);
        t->setValue(secondField, second);
        t->post();
        return t->asInt(QStringLiteral("Kod"));
    };
    const qlonglong kasko = contract(dm.ADOTableDogovorKASKO, QStringLiteral("Vigodopriobretatel"));
    const qlonglong avia = contract(dm.ADOTableDogovorAVIA, QStringLiteral("Zastr"));
    for (auto [q, kod] : {std::pair{dm.ADOQueryKASKO, kasko}, std::pair{dm.ADOQueryAVIA, avia}}) {
        SCOPED_TRACE(q->objectName().toStdString());
        q->setParam(QStringLiteral("pDS_Kod"), kod);
        q->open();
        ASSERT_EQ(q->recordCount(), 1);
        EXPECT_EQ(q->asString(QStringLiteral("t1_FIO")), QStringLiteral("Страхователь Первый"));
        EXPECT_EQ(q->asString(QStringLiteral("t2_FIO")), QStringLiteral("Застрахованный Второй"));
    }

    dm.ADOTableDogovorDAGO->open();
    dm.ADOTableDogovorDAGO->insert();
    dm.ADOTableDogovorDAGO->setValue(QStringLiteral("Kontragent"), holder);
    EXPECT_EQ(dm.ADOTableDogovorDAGO->asString(QStringLiteral("LookFIO")), QStringLiteral("Страхователь Первый"));
    dm.ADOTableDogovorDAGO->cancel();
}

} // namespace
