// Start-up with the real classes, and the roads by which the program ends.
#include "calc/form1.h"
#include "shell/program.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class Startup : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
};

TEST_F(Startup, CreatesEveryWindowInOrderWithProgressAndStatusTexts)
{
    const QStringList expected = {
        "status Производится загрузка центрального модуля ...",
        "DataModule20", "Form1",
        "FXMLBord", "FSpbADV",
        "progress 5", "FOpisKbm", "FOpisSS",
        "FNFran", "FParam", "FPrint", "FPrivet",
        "status Производится загрузка модулей обработки данных ...",
        "progress 15", "FKontrList", "FKontrag",
        "FDSList", "FObjList", "FObj", "FTerVZR",
        "progress 25", "FPodrVLT", "FOpis",
        "FOpisPUS", "FDelOb", "FUniBD", "FBSO",
        "progress 35", "FSpbAA", "FSpbKK",
        "FSpbKZ", "FSpbKR", "FSpbKP", "FSpbKv",
        "status Производится загрузка модуля передачи данных ...",
        "progress 45", "FSpbKA1", "FSpbKA2",
        "FEkbDP", "FSpbDP", "FSpbVP",
        "progress 55", "FEkbKv", "FSamVPE",
        "FSamVPE1", "FSpbVPN", "FSamVPN",
        "status Производится загрузка печатных форм ...",
        "progress 65", "FMskAP", "FMskKP",
        "FSamVP", "FSamNP00",
        "progress 75", "FSamKvB", "FMskKZ",
        "FSpbKDS", "FSpbKO",
        "progress 85", "FRznKP", "FRznKZ",
    };
    EXPECT_EQ(vlttest::startupRecord().events, expected);
    EXPECT_EQ(vlttest::startupRecord().positions.last(), 85);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Калькулятор ВЛТ"));
    // A display name that was set is appended to every title bar by Qt's desktop platforms;
    // an empty one (which a display name never set does not read as) adds nothing.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString());
}

TEST_F(Startup, EachWindowIsOneInstanceWithItsNameAndCaption)
{
    const QList<QWidget*> all = vlt::windows::all();
    ASSERT_EQ(all.size(), 47); // the main window and 46 others
    QSet<QWidget*> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), 47);
    EXPECT_EQ(all.first(), Form1);
    struct { const char* variable; const char* caption; } samples[] = {
        {"FXMLBord", "Выгрузка данных в xml-файл"},
        {"FParam", "Параметры программы"},
        {"FPodrVLT", "Список подразделений ВЛТ"},
        {"FKontrList", "Список контрагентов"},
        {"FNFran", "Необязательная франшиза"},
    };
    for (const auto& s : samples) {
        auto it = std::find_if(all.begin(), all.end(),
                               [&](QWidget* w) { return w->objectName() == QLatin1String(s.variable); });
        ASSERT_NE(it, all.end()) << s.variable;
        EXPECT_EQ((*it)->windowTitle(), QString::fromUtf8(s.caption)) << s.variable;
        // Creating again hands back the same instance.
        EXPECT_EQ(vlt::windows::create(QString::fromLatin1(s.variable)), *it);
    }
}

TEST_F(Startup, CloseCancelledKeepsTheProgramThenOkEndsIt)
{
    vlt::program::resetForRun();
    Form1->show();
    vlttest::dialogs().answerCancel(QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_FALSE(Form1->close());
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(vlt::program::ended());

    vlttest::dialogs().answerOk(QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_TRUE(Form1->close());
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(vlt::program::ended());
    EXPECT_FALSE(vlt::program::terminated());
    vlt::program::resetForRun();
}

TEST_F(Startup, TerminateEndsWithoutTheQuestion)
{
    vlt::program::resetForRun();
    Form1->show();
    vlt::program::terminate();
    EXPECT_TRUE(Form1->close()); // no box: a scripted box nobody expected would fail the test
    EXPECT_TRUE(vlttest::dialogs().shown().isEmpty());
    EXPECT_TRUE(vlt::program::ended());
    vlt::program::resetForRun();
}

} // namespace
