// The help menu's documents and context help, and the greeting window shown once per run.
#include "platform/data/dataset.h"
#include "platform/widgets/db_check_box.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "shell/menu_handlers.h"
#include "shell/param.h"
#include "shell/privet.h"
#include "shell/program.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        vlttest::startProgramOnce();
        // Other tests point the program at folders of their own.
        vlt::program::setProgramFolder(vlttest::programFolder().path());
        vlt::shellwin::wireMenus(Form1);
        vlt::shellwin::wireMenus(Form1); // a second wiring must not open things twice
        vlttest::shellCalls().calls.clear();
    }
    void TearDown() override
    {
        for (const QString& f : added)
            QFile::remove(vlttest::programFolder().file(f));
        vlttest::verifyDialogsDone();
    }
    void add(const QString& file)
    {
        if (QFile::exists(vlttest::programFolder().file(file)))
            return;
        vlttest::programFolder().write(file, "x");
        added << file;
    }
    static void trigger(const char* item) { Form1->menu[QLatin1String(item)]->trigger(); }
    QStringList added;
};

TEST_F(Menus, DocumentItemsOpenTheFileOfTheSameNameOrSayItIsMissing)
{
    struct Case {
        const char* item;
        QString present;  // file put into the program folder; empty: none
        QString opened;   // expected file; empty: the message
        QString message;
    };
    const QList<Case> cases = {
        {"M_KASKO_SPB", "MTD/KASKOSpb.docx", "MTD/KASKOSpb.docx", {}},
        {"M_KASKO_Msk", "MTD/KASKOMsk.doc", "MTD/KASKOMsk.doc", {}},
        {"M_SpbPUS", "MTD/PUSSpb.xlsx", "MTD/PUSSpb.xlsx", {}},
        {"M_NS_JP", "MTD/NSJP.pdf", "MTD/NSJP.pdf", {}},
        // Another product's document is no stand-in.
        {"M_KASKO_Ufa", "MTD/KASKOSam.docx", {}, "Не обнаружен файл методики страхования КАСКО!"},
        {"M_NetBD", {}, {}, "Не обнаружен файл инструкции по настройке сетевого варианта работы ПО!"},
        {"M_NS_Sport", "MTD/NSSport.pdfx", {}, "Не обнаружен файл продукта \"СПОРТИВНЫЙ\"!"},
        {"M_PDFPrint", {}, {}, "Не обнаружен файл установщика PDF принтера!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        for (const QString& f : added)
            QFile::remove(vlttest::programFolder().file(f));
        added.clear();
        if (!c.present.isEmpty())
            add(c.present);
        vlttest::shellCalls().calls.clear();
        if (!c.message.isEmpty())
            vlttest::dialogs().expectMessage(c.message);
        trigger(c.item);
        if (c.opened.isEmpty())
            EXPECT_TRUE(vlttest::shellCalls().opened().isEmpty());
        else
            EXPECT_EQ(vlttest::shellCalls().opened(), QStringList{vlttest::programFolder().file(c.opened)});
        vlttest::verifyDialogsDone();
    }
}

TEST_F(Menus, ContextHelpFollowsTheTab)
{
    const int saved = Form1->PageControl1->currentIndex();
    {
        // Only the help's choice of topic is under test, not the tab's own handlers.
        QSignalBlocker quiet(Form1->PageControl1);
        Form1->PageControl1->setCurrentIndex(7);
    }
    const QString page = QStringLiteral("help/raschet.html");
    const bool hadPage = QFile::exists(vlttest::programFolder().file(page));
    add(page);
    trigger("M_Help");
    ASSERT_EQ(vlttest::shellCalls().opened().size(), 1);
    EXPECT_TRUE(vlttest::shellCalls().opened()[0].endsWith(QStringLiteral("help/raschet.html#r_dms")))
        << vlttest::shellCalls().opened()[0].toStdString();

    if (!hadPage) {
        QFile::remove(vlttest::programFolder().file(page));
        added.removeAll(page);
        vlttest::shellCalls().calls.clear();
        vlttest::dialogs().expectMessage(QStringLiteral("Файл справки не обнаружен!"));
        trigger("M_Help");
        EXPECT_TRUE(vlttest::shellCalls().opened().isEmpty());
    }
    QSignalBlocker quiet(Form1->PageControl1);
    Form1->PageControl1->setCurrentIndex(saved);
}

class Greeting : public ::testing::Test {
protected:
    void SetUp() override
    {
        vlttest::startProgramOnce();
        vlt::program::setProgramFolder(vlttest::programFolder().path());
        // A test that ended the program left the application quitting, which makes every
        // modal showing return at once; one pass of the main loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        s = DataModule20->ADOTableNastroyki;
        s->open();
        savedFz = s->value(QStringLiteral("Fz"));
        savedPredstav = s->value(QStringLiteral("Predstav"));
        savedPrivet = PrPrivet;
    }
    void TearDown() override
    {
        if (s->isEditing())
            s->cancel();
        set("Fz", savedFz);
        set("Predstav", savedPredstav);
        PrPrivet = savedPrivet;
        FParam->hide();
        vlttest::verifyDialogsDone();
    }
    void set(const char* field, const QVariant& v)
    {
        s->edit();
        s->setValue(QLatin1String(field), v);
        s->post();
    }
    // Runs the greeting check; a greeting that comes up is closed by `close`.
    int shownBy(const std::function<void()>& close)
    {
        int shown = 0;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (FPrivet->isVisible()) {
                ++shown;
                close();
            }
        });
        probe.start();
        vlt::shellwin::showGreetingOnce();
        return shown;
    }
    vlt::data::Dataset* s = nullptr;
    QVariant savedFz, savedPredstav;
    bool savedPrivet = false;
};

TEST_F(Greeting, ShownOncePerRunOnlyWhenTheSettingAsks)
{
    auto reject = [] { FPrivet->reject(); };
    set("Fz", false);
    PrPrivet = false;
    EXPECT_EQ(shownBy(reject), 0);
    EXPECT_FALSE(PrPrivet);

    set("Fz", true);
    EXPECT_EQ(shownBy(reject), 1);
    EXPECT_TRUE(PrPrivet);
    EXPECT_EQ(shownBy(reject), 0);
}

TEST_F(Greeting, OkSavesTheChoiceAndSendsAMissingRepresentativeToTheSettings)
{
    set("Fz", true);
    set("Predstav", QString());
    FParam->PageControl1->setCurrentIndex(1);
    PrPrivet = false;
    // The user unticks "показывать при запуске" and presses OK.
    EXPECT_EQ(shownBy([] {
                  FPrivet->DBCheckBoxFz->click();
                  FPrivet->ButOK->click();
              }),
              1);
    EXPECT_FALSE(s->isEditing());
    EXPECT_EQ(vlttest::programFolder().scalar(QStringLiteral("SELECT Fz FROM Nastroyki")).toInt(), 0);
    EXPECT_TRUE(FParam->isVisible());
    EXPECT_EQ(FParam->PageControl1->currentIndex(), 0);
}

TEST_F(Greeting, SaveToFileWritesTheReleaseNotesAndOpensThem)
{
    const QString path = vlttest::programFolder().file(QStringLiteral("whatsnew.txt"));
    vlttest::shellCalls().calls.clear();
    FPrivet->ButtonSF->click();
    const QString text = QString::fromUtf8(vlttest::programFolder().read(QStringLiteral("whatsnew.txt")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("ВЕРСИЯ 2.08.384 (от 30.09.2019)\r\n"
                                               "• Обновлен список действующих агентов (Екатеринбург)\r\n")));
    EXPECT_EQ(vlttest::shellCalls().opened(), QStringList{path});
    QFile::remove(path);
}

} // namespace
