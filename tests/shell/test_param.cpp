// The settings and subdivisions windows: what a subdivision switches on, the access code of
// the manual DAGO premium, where the proxy password goes, what OK writes and refuses, the
// restart after a change of subdivision, and the subdivisions' data edited in place.
#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "shell/param.h"
#include "shell/param_rules.h"
#include "shell/podr_vlt.h"
#include "shell/program.h"
#include "shell/settings_menu.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vlt::data::Dataset;
namespace param = vlt::param;

// ---- the rules by themselves

TEST(ParamRules, SwitchesOfASubdivision)
{
    const struct {
        int filial;
        bool agentList, dopUslugi, dago, pr4Enabled, pr2;
    } cases[] = {
        {1, true, true, true, false, false},
        {2, false, true, true, false, false},
        {3, true, true, false, false, true},
        {4, false, true, false, false, false},
        {5, false, false, false, false, true},
        {10, false, true, true, true, false},
        {11, false, false, false, true, true},
        {18, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filial);
        const param::SubdivisionSwitches s = param::switchesFor(c.filial);
        EXPECT_EQ(s.agentList, c.agentList);
        EXPECT_EQ(s.pr3, c.agentList);
        EXPECT_EQ(s.mmRaschet, c.agentList);
        EXPECT_EQ(s.dopUslugi, c.dopUslugi);
        EXPECT_EQ(s.dago, c.dago);
        EXPECT_EQ(s.pr4Enabled, c.pr4Enabled);
        EXPECT_EQ(s.pr2, c.pr2);
    }
}

TEST(ParamRules, RefusalsOfOkNumbersAndTheExportFolder)
{
    const struct {
        const char* predstav;
        int filial;
        const char* inn;
        QString refusal;
    } oks[] = {
        {"", 5, "", param::kNoPredstav},
        {"", 1, "7800000000", param::kNoPredstav}, // the representative is checked first
        {"Иванов", 1, "", param::kBadInn},
        {"Иванов", 3, "780000000", param::kBadInn}, // nine digits
        {"Иванов", 3, "7800000000", QString()},
        {"Иванов", 5, "", QString()}, // others need no number
    };
    for (const auto& c : oks)
        EXPECT_EQ(param::okRefusal(QString::fromUtf8(c.predstav), c.filial, QString::fromUtf8(c.inn)), c.refusal)
            << c.filial << ' ' << c.inn;

    EXPECT_EQ(param::integerOf(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(param::integerOf(QString()), std::nullopt);
    for (const char* bad : {"5,5", "abc", "1 2"})
        EXPECT_THROW(param::integerOf(QString::fromUtf8(bad)), vlt::Error) << bad;

    EXPECT_EQ(param::xmlStartFolder(QString(), QStringLiteral("C:\\VLT\\base.mdb")), QStringLiteral("C:/VLT/"));
    EXPECT_EQ(param::xmlStartFolder(QString(), QStringLiteral("/srv/vlt/base.db")), QStringLiteral("/srv/vlt/"));
    EXPECT_EQ(param::xmlStartFolder(QStringLiteral("/x/xml"), QStringLiteral("/srv/vlt/base.db")), QStringLiteral("/x/xml"));
}

// ---- the windows

QSqlQuery sql() { return QSqlQuery(DataModule20->ADOConnection1->database()); }

QVariant value(const QString& statement)
{
    QSqlQuery q = sql();
    q.exec(statement);
    return q.next() ? q.value(0) : QVariant();
}

// The rows a test may change, as the statements that put them back.
QStringList snapshot(const QString& table)
{
    QStringList restore;
    QSqlQuery q = sql();
    q.exec(QStringLiteral("SELECT * FROM %1").arg(table));
    while (q.next()) {
        const QSqlRecord r = q.record();
        QStringList sets;
        for (int i = 0; i < r.count(); ++i) {
            if (r.fieldName(i) == QLatin1String("Kod"))
                continue;
            const QVariant v = r.value(i);
            sets << QStringLiteral("%1 = %2").arg(r.fieldName(i),
                                                 v.isNull() ? QStringLiteral("NULL")
                                                            : QStringLiteral("'%1'").arg(v.toString().replace('\'', "''")));
        }
        restore << QStringLiteral("UPDATE %1 SET %2 WHERE Kod = %3").arg(table, sets.join(", "), r.value("Kod").toString());
    }
    return restore;
}

class ParamWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vlttest::startProgramOnce();
        vlt::shellwin::wireSettingsMenu(Form1);
        // The main window's first activation opens the subdivisions; run alone, no earlier
        // test of this executable has activated it.
        DataModule20->ADOTableOrganization->open();
    }

    void SetUp() override
    {
        for (const char* t : {"Nastroyki", "VidDS", "Organization"})
            restore_ += snapshot(QLatin1String(t));
        // Earlier tests of this executable may have pointed the program at a folder of
        // their own, since removed.
        progPath_ = ProgPath;
        ProgPath = vlttest::programFolder().path();
        folder_ = ProgPath;
        for (const QString& f : {vlt::settings::kSettingsFile, vlt::settings::kSecretsFile})
            if (QFile::exists(folder_ + f))
                files_.insert(f, read(f));
        needPanels_ = NeedPanels;
        vlttest::shellCalls().calls.clear();
    }

    void TearDown() override
    {
        for (QDialog* w : {static_cast<QDialog*>(FParam), static_cast<QDialog*>(FPodrVLT)})
            if (w->isVisible())
                w->reject();
        SubdivisionChanged = false;
        for (Dataset* ds : {DataModule20->ADOTableNastroyki, DataModule20->ADOTableVidDS,
                            DataModule20->ADOTableOrganization})
            if (ds->isEditing())
                ds->cancel();
        for (const QString& s : restore_)
            sql().exec(s);
        for (Dataset* ds : {DataModule20->ADOTableNastroyki, DataModule20->ADOTableVidDS,
                            DataModule20->ADOTableOrganization})
            if (ds->isActive())
                ds->refresh();
        for (const QString& f : {vlt::settings::kSettingsFile, vlt::settings::kSecretsFile}) {
            if (files_.contains(f))
                write(f, files_.value(f));
            else
                QFile::remove(folder_ + f);
        }
        NeedPanels = needPanels_;
        if (vlt::program::terminated()) {
            // The ended program has asked Qt to quit, which makes every later modal loop
            // return at once; one turn of the application's loop clears that.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        vlt::program::resetForRun();
        ProgPath = progPath_;
        vlttest::verifyDialogsDone();
    }

    static Dataset* settings() { return DataModule20->ADOTableNastroyki; }

    // The user's choice in a look-up: the row goes into editing, the key is set, and the
    // close-up follows.
    static void choose(vlt::widgets::DBLookupCombo* list, const QVariant& key)
    {
        const int index = list->findText(list->listSource()->lookup(QStringLiteral("Kod"), key,
                                                                   list == FParam->DBL_Agent ? QStringLiteral("Agent")
                                                                                             : QStringLiteral("NameO"))
                                              .toString());
        ASSERT_GE(index, 0) << key.toString().toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // A check box spans its row: the click goes on its box, not on the empty end.
    static void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

    QByteArray read(const QString& name) const
    {
        QFile f(folder_ + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile f(folder_ + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    QString folder_;
    QString progPath_;
    QStringList restore_;
    QHash<QString, QByteArray> files_;
    bool needPanels_ = false;
};

TEST_F(ParamWindows, ChoosingSubdivisionThreeSetsItsSwitchesAndOffersItsAgents)
{
    FParam->show();
    // The sample settings: subdivision 1, DAGO sums from 600 000, no clock check.
    EXPECT_TRUE(FParam->DBL_Agent->isVisible());
    FParam->DBCheckBoxPR4->setChecked(true); // as left by an earlier choice of 10
    NeedPanels = false;

    choose(FParam->DBLookupComboBoxFilial, 3);
    EXPECT_EQ(settings()->asInt(QStringLiteral("Filial")), 3);
    EXPECT_TRUE(FParam->DBL_Agent->isVisible());
    EXPECT_FALSE(FParam->DBEditPredstav->isVisible());
    EXPECT_TRUE(FParam->DBEditKodAg->isReadOnly());
    for (const char* f : {"PR3", "M_M_Raschet", "Dop_Uslugi", "PR2"})
        EXPECT_TRUE(settings()->asBool(QLatin1String(f))) << f;
    for (const char* f : {"DAGO", "PR4"})
        EXPECT_FALSE(settings()->asBool(QLatin1String(f))) << f;
    EXPECT_FALSE(FParam->DBCheckBoxPR4->isEnabled());
    EXPECT_TRUE(NeedPanels);
    EXPECT_TRUE(SubdivisionChanged);

    // Only the active agents of subdivision 3: agent 4; choosing it fills the representative
    // and the taxpayer number with its leading zero.
    EXPECT_EQ(FParam->DBL_Agent->count(), 1);
    choose(FParam->DBL_Agent, 4);
    EXPECT_EQ(FParam->DBEditPredstav->text(), FParam->DBL_Agent->shownText());
    EXPECT_FALSE(FParam->DBEditPredstav->text().isEmpty());
    EXPECT_EQ(settings()->asString(QStringLiteral("KodAgenta")), QStringLiteral("066100000044"));
    EXPECT_EQ(settings()->asInt(QStringLiteral("IdAgent")), 4);

    // A subdivision without agents gives the edit back.
    choose(FParam->DBLookupComboBoxFilial, 11);
    EXPECT_FALSE(FParam->DBL_Agent->isVisible());
    EXPECT_TRUE(FParam->DBEditPredstav->isVisible());
    EXPECT_FALSE(FParam->DBEditKodAg->isReadOnly());
    EXPECT_TRUE(FParam->DBCheckBoxPR4->isEnabled());
    EXPECT_FALSE(settings()->asBool(QStringLiteral("PR3")));

    vlttest::dialogs().answerNo(param::kRestartQuestion);
}

TEST_F(ParamWindows, AccessCodeOfTheManualDagoPremium)
{
    const struct {
        const char* name;
        QString setting;
        QString entered;
        bool accepted;
    } codes[] = {
        {"no code configured", QString(), QString(), false},
        {"no code configured, something typed", QString(), QStringLiteral("KEV7"), false},
        {"wrong case", vlt::settings::hashAccessCode(QStringLiteral("KEV7")), QStringLiteral("kev7"), false},
        {"right code", vlt::settings::hashAccessCode(QStringLiteral("KEV7")), QStringLiteral("KEV7"), true},
    };
    FParam->show();
    FParam->PageControl1->setCurrentIndex(1);
    for (const auto& c : codes) {
        SCOPED_TRACE(c.name);
        write(vlt::settings::kSettingsFile, "[Access]\nDagoCode=" + c.setting.toLatin1() + "\n");
        FParam->CheckB_Adm->setChecked(false);
        click(FParam->CheckB_Adm);
        ASSERT_TRUE(FParam->PanelPass->isVisible());
        FParam->EditPass->setText(c.entered);
        NeedPanels = false;
        QTest::mouseClick(FParam->ButPass, Qt::LeftButton);
        EXPECT_EQ(FParam->EditPass->text(), QString());
        EXPECT_EQ(FParam->CheckB_Adm->isChecked(), c.accepted);
        EXPECT_EQ(FParam->PanelPass->isVisible(), !c.accepted);
        EXPECT_EQ(FParam->LabelWrongPass->isVisible(), !c.accepted);
        EXPECT_EQ(NeedPanels, c.accepted);
    }

    // Cancel drops the tick; OK with the panel still open drops it too.
    FParam->CheckB_Adm->setChecked(false);
    FParam->CheckB_Adm->setChecked(true);
    QTest::mouseClick(FParam->ButExit, Qt::LeftButton);
    EXPECT_FALSE(FParam->CheckB_Adm->isChecked());
    EXPECT_FALSE(FParam->PanelPass->isVisible());

    FParam->PageControl1->setCurrentIndex(0);
    choose(FParam->DBL_Agent, 1);
    FParam->PageControl1->setCurrentIndex(1);
    click(FParam->CheckB_Adm);
    ASSERT_TRUE(FParam->PanelPass->isVisible());
    QTest::mouseClick(FParam->ButOK, Qt::LeftButton);
    EXPECT_FALSE(FParam->isVisible());
    EXPECT_EQ(value(QStringLiteral("SELECT A FROM Nastroyki")).toInt(), 0);
}

TEST_F(ParamWindows, OkRefusesThenWritesThePlainEditsAndKeepsThePasswordOutOfTheDatabase)
{
    FParam->show();
    // Subdivision 1 needs a representative, then a ten-digit number.
    vlttest::dialogs().expectMessage(param::kNoPredstav);
    QTest::mouseClick(FParam->ButOK, Qt::LeftButton);
    settings()->edit();
    settings()->setValue(QStringLiteral("Predstav"), QStringLiteral("Петров П.П."));
    settings()->setValue(QStringLiteral("KodAgenta"), QStringLiteral("780100000"));
    vlttest::dialogs().expectMessage(param::kBadInn);
    QTest::mouseClick(FParam->ButOK, Qt::LeftButton);
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(FParam->isVisible());
    // Subdivision 1 takes its number from the agents list only.
    EXPECT_TRUE(FParam->DBEditKodAg->isReadOnly());

    // Another subdivision types its own number: digits only, at most twelve.
    choose(FParam->DBLookupComboBoxFilial, 5);
    FParam->DBEditKodAg->clear();
    QTest::keyClicks(FParam->DBEditKodAg, QStringLiteral("78a0100000099 1"));
    EXPECT_EQ(FParam->DBEditKodAg->text(), QStringLiteral("780100000099"));
    FParam->DBEditPredstav->clear();
    QTest::keyClicks(FParam->DBEditPredstav, QStringLiteral("Petrov P.P."));

    FParam->RadioGroup1->setItemIndex(2);
    FParam->PageControl1->setCurrentIndex(4);
    click(FParam->DBCheckBoxProxy);
    EXPECT_TRUE(FParam->Edit4->isEnabled());
    QTest::keyClicks(FParam->Edit4, QStringLiteral("proxy.local"));
    FParam->Edit5->setText(QStringLiteral("3128"));
    click(FParam->DBCheckBoxProxyAut);
    EXPECT_TRUE(FParam->Edit2->isEnabled());
    FParam->Edit1->setText(QStringLiteral("agent"));
    FParam->Edit2->setText(QStringLiteral("s3cret'pw"));
    EXPECT_EQ(FParam->Edit2->echoMode(), QLineEdit::Password);
    FParam->PageControl1->setCurrentIndex(2);
    FParam->EditPf[1]->setText(QStringLiteral("ГР"));
    QTest::mouseClick(FParam->ButOts, Qt::LeftButton);
    FParam->EditKm[3]->setText(QStringLiteral("15"));

    // A commission that is not a whole number: the error box, and nothing is written.
    FParam->EditKm[0]->setText(QStringLiteral("7,5"));
    vlttest::dialogs().expectError();
    QTest::mouseClick(FParam->ButOK, Qt::LeftButton);
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(FParam->isVisible());
    EXPECT_EQ(value(QStringLiteral("SELECT T FROM Nastroyki")).toInt(), 1);
    EXPECT_TRUE(value(QStringLiteral("SELECT ProxyName FROM Nastroyki")).toString().isEmpty());
    EXPECT_FALSE(QFile::exists(folder_ + vlt::settings::kSecretsFile) && !files_.contains(vlt::settings::kSecretsFile));

    FParam->EditKm[0]->setText(QStringLiteral("7"));
    vlttest::dialogs().answerNo(param::kRestartQuestion);
    QTest::mouseClick(FParam->ButOK, Qt::LeftButton);
    vlttest::verifyDialogsDone();
    EXPECT_FALSE(FParam->isVisible());
    QSqlQuery q = sql();
    q.exec(QStringLiteral("SELECT T, Predstav, KodAgenta, PrProxy, ProxyName, ProxyPort, ProxyAut, ProxyUser, ProxyPass"
                          " FROM Nastroyki"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Petrov P.P."));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("780100000099"));
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("proxy.local"));
    EXPECT_EQ(q.value(5).toInt(), 3128);
    EXPECT_EQ(q.value(6).toInt(), 1);
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("agent"));
    EXPECT_TRUE(q.value(8).isNull());
    EXPECT_EQ(vlt::settings::load(ProgPath).proxyPassword, QStringLiteral("s3cret'pw"));
    // Subdivision 5 was chosen: every closing asks about the restart.
    vlttest::dialogs().answerNo(param::kRestartQuestion);
    EXPECT_FALSE(read(vlt::settings::kSettingsFile).contains("s3cret"));

    const struct {
        int kod;
        const char* prefix;
        int ots;
        int km;
    } kinds[] = {{1, "Т", 5, 7}, {2, "ГР", 5, 10}, {4, "В", 0, 15}, {7, "РЖД", 0, 20}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kod);
        q.exec(QStringLiteral("SELECT Prefix, Ots, KmAg FROM VidDS WHERE Kod = %1").arg(k.kod));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(k.prefix));
        EXPECT_EQ(q.value(1).toInt(), k.ots);
        EXPECT_EQ(q.value(2).toInt(), k.km);
    }

    // Shown again: the plain edits come back from where they are kept, the password too.
    FParam->show();
    EXPECT_EQ(FParam->Edit4->text(), QStringLiteral("proxy.local"));
    EXPECT_EQ(FParam->Edit2->text(), QStringLiteral("s3cret'pw"));
    EXPECT_EQ(FParam->EditPf[1]->text(), QStringLiteral("ГР"));
    EXPECT_EQ(FParam->RadioGroup1->itemIndex(), 2);
    EXPECT_FALSE(FParam->DBEditAutosalon->isVisible());

    // Switching the proxy off empties the address, zeroes the port and drops the login.
    FParam->PageControl1->setCurrentIndex(4);
    click(FParam->DBCheckBoxProxy);
    EXPECT_EQ(FParam->Edit4->text(), QString());
    EXPECT_EQ(FParam->Edit5->text(), QStringLiteral("0"));
    EXPECT_FALSE(FParam->DBCheckBoxProxyAut->isChecked());
    EXPECT_EQ(FParam->Edit2->text(), QString());
    EXPECT_FALSE(FParam->Edit2->isEnabled());
}

TEST_F(ParamWindows, ProxyPasswordLongerThanTheEditSurvivesOkUntouched)
{
    const QString longPassword = QStringLiteral("18-chars-password!");
    ASSERT_EQ(longPassword.size(), 18);
    auto okWithValidFields = [&] {
        settings()->edit();
        settings()->setValue(QStringLiteral("Predstav"), QStringLiteral("Петров П.П."));
        settings()->setValue(QStringLiteral("KodAgenta"), QStringLiteral("7801000000"));
        vlttest::dialogs().answerNo(param::kRestartQuestion); // only asked after a change of subdivision
        QTest::mouseClick(FParam->ButOK, Qt::LeftButton);
        vlttest::dialogs().clear();
        EXPECT_FALSE(FParam->isVisible());
    };
    // Kept in the secrets file: shown whole, and OK without touching it keeps every character.
    vlt::settings::setSecret(folder_, vlt::settings::kProxyPassword, longPassword);
    FParam->show();
    EXPECT_EQ(FParam->Edit2->text(), longPassword);
    okWithValidFields();
    EXPECT_EQ(vlt::settings::load(folder_).proxyPassword, longPassword);

    // Left in the database by an older program: moved whole into the secrets file.
    QFile::remove(folder_ + vlt::settings::kSecretsFile);
    sql().exec(QStringLiteral("UPDATE Nastroyki SET ProxyPass = '%1'").arg(longPassword));
    settings()->refresh();
    FParam->show();
    EXPECT_EQ(FParam->Edit2->text(), longPassword);
    okWithValidFields();
    EXPECT_EQ(vlt::settings::load(folder_).proxyPassword, longPassword);
    EXPECT_TRUE(value(QStringLiteral("SELECT ProxyPass FROM Nastroyki")).isNull());

    // A password the user changes is written as typed.
    FParam->show();
    FParam->Edit2->setText(QStringLiteral("new-pw"));
    okWithValidFields();
    EXPECT_EQ(vlt::settings::load(folder_).proxyPassword, QStringLiteral("new-pw"));
}

TEST_F(ParamWindows, RestartAfterAChangeOfSubdivision)
{
    FParam->show();
    choose(FParam->DBLookupComboBoxFilial, 2);
    // Declined: nothing starts, and every later closing asks again.
    for (int i = 0; i < 2; ++i) {
        vlttest::dialogs().answerNo(param::kRestartQuestion);
        FParam->close();
        vlttest::verifyDialogsDone();
        EXPECT_FALSE(FParam->isVisible());
        FParam->show();
    }
    EXPECT_TRUE(vlttest::shellCalls().calls.isEmpty());
    EXPECT_FALSE(vlt::program::terminated());

    vlttest::dialogs().answerYes(param::kRestartQuestion);
    FParam->close();
    vlttest::verifyDialogsDone();
    ASSERT_EQ(vlttest::shellCalls().calls.size(), 1);
    const auto& call = vlttest::shellCalls().calls.first();
    EXPECT_EQ(call.what, QStringLiteral("start"));
    EXPECT_EQ(call.target, ProgPath + QStringLiteral("VLT"));
    EXPECT_EQ(call.args, QStringList{ProgPath});
    EXPECT_TRUE(vlt::program::terminated());
}

TEST_F(ParamWindows, ChosenExportFolderGoesIntoTheSettingsRow)
{
    FParam->show();
    settings()->edit();
    settings()->setValue(QStringLiteral("PathXML"), QVariant());
    FParam->FormActivate();
    FParam->PageControl1->setCurrentIndex(3);
    vlttest::dialogs().chooseFolder(QStringLiteral("/tmp/xml-out"));
    QTest::mouseClick(FParam->ButXML, Qt::LeftButton);
    vlttest::verifyDialogsDone();
    EXPECT_EQ(FParam->DBEditPXML->text(), QStringLiteral("/tmp/xml-out"));
    EXPECT_EQ(settings()->asString(QStringLiteral("PathXML")), QStringLiteral("/tmp/xml-out"));
}

TEST_F(ParamWindows, SubdivisionsWindowEditsTheChosenRowInPlace)
{
    Dataset* org = DataModule20->ADOTableOrganization;
    const auto run = [](const std::function<void()>& inside) {
        QTimer::singleShot(0, FPodrVLT, [inside] {
            inside();
            if (FPodrVLT->isVisible())
                FPodrVLT->reject();
        });
        Form1->menu[QStringLiteral("M_Podr")]->trigger();
    };

    run([&] {
        EXPECT_TRUE(FPodrVLT->isModal());
        FParam->hide();
        settings()->edit();
        FPodrVLT->DBLookupComboBoxFilial->setKeyValue(5);
        EXPECT_EQ(org->asInt(QStringLiteral("Kod")), 5);
        EXPECT_EQ(FPodrVLT->DBEditKt->text(), QStringLiteral("0,95"));
        // Digits and the comma only.
        FPodrVLT->DBEdit1->clear();
        QTest::keyClicks(FPodrVLT->DBEdit1, QStringLiteral("66a1,"));
        EXPECT_EQ(FPodrVLT->DBEdit1->text(), QStringLiteral("661,"));
        FPodrVLT->DBEditAdressO->selectAll();
        QTest::keyClicks(FPodrVLT->DBEditAdressO, QStringLiteral("New address 5"));
        QTest::mouseClick(FPodrVLT->ButExit, Qt::LeftButton);
    });
    EXPECT_NE(value(QStringLiteral("SELECT AdressO FROM Organization WHERE Kod = 5")).toString(),
              QStringLiteral("New address 5"));
    EXPECT_FALSE(org->isEditing());
    // The choice went into the settings row.
    EXPECT_EQ(settings()->asInt(QStringLiteral("Filial")), 5);

    run([&] {
        FPodrVLT->DBEditAdressO->selectAll();
        QTest::keyClicks(FPodrVLT->DBEditAdressO, QStringLiteral("New address 5"));
        QTest::mouseClick(FPodrVLT->ButOK, Qt::LeftButton);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT AdressO FROM Organization WHERE Kod = 5")).toString(),
              QStringLiteral("New address 5"));
}

TEST_F(ParamWindows, SettingsItemShowsTheWindowWithoutBlocking)
{
    Form1->menu[QStringLiteral("M_Pred")]->trigger();
    EXPECT_TRUE(FParam->isVisible());
    EXPECT_FALSE(FParam->isModal());
    EXPECT_EQ(FParam->PageControl1->currentIndex(), 0);
    EXPECT_EQ(FParam->LabelUser->text(), QStringLiteral("Пользователь: ") + vlttest::shellCalls().userName());
}

} // namespace
