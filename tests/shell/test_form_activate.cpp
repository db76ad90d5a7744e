// The main window's activation through the real program: date line, database version, the
// 30-day version rule, the DAGO sums and the category lock.
#include "calc/dago/dago_tab.h"
#include "platform/clock.h"
#include "platform/widgets/status_line.h"
#include "app/activation.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "shell/program.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kQuestion = QStringLiteral(
    "Продолжение работы невозможно - период обновления программы превысил 30 дней! "
    "Произвести обновление?");

class Activate : public ::testing::Test {
protected:
    void SetUp() override
    {
        vlttest::startProgramOnce();
        savedDateRnw = DataModule20->ADOTableNastroyki->value(QStringLiteral("DateRnw"));
        vlt::clk::fix(QDateTime(QDate(2019, 3, 5), QTime(10, 0)));
        setSetting("DateRnw", QDate(2019, 3, 1));
        vlt::program::resetForRun();
    }
    void TearDown() override
    {
        setSetting("DateRnw", savedDateRnw); // the other tests run on a current version
        vlt::clk::release();
        vlt::program::resetForRun();
    }
    static void setSetting(const char* field, const QVariant& v)
    {
        vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        s->edit();
        s->setValue(QLatin1String(field), v);
        s->post();
    }
    static void activate() { vlt::activation::current()->request(); }
    QVariant savedDateRnw;
};

TEST_F(Activate, DateLineAndDatabaseVersion)
{
    activate();
    EXPECT_EQ(Form1->Panel7->text(), QStringLiteral(" Сегодня 5 марта 2019 года, вторник"));
    EXPECT_EQ(Form1->Label6->text(), QStringLiteral("5 марта 2019"));
    EXPECT_EQ(Form1->StatusBar1->panelText(2), QStringLiteral(" БД: 208384"));
    EXPECT_EQ(Form1->StatusBar1->panelText(1), QStringLiteral(" Версия ПО: 2.08.384"));
}

TEST_F(Activate, VersionOlderThanThirtyDaysAsksAndNoEndsTheProgram)
{
    // 30 whole days: no question.
    setSetting("DateRnw", QDate(2019, 2, 3));
    activate();
    EXPECT_FALSE(vlt::program::ended());

    // 31 days: the question; Yes runs the new-version command (here the server does not
    // answer) and leaves the program running.
    setSetting("DateRnw", QDate(2019, 2, 2));
    vlttest::programFolder().write(QStringLiteral("settings.ini"),
                                   "[Server]\nCalcServer=http://127.0.0.1:9/\n");
    vlttest::dialogs().answerYes(kQuestion);
    vlttest::dialogs().expectMessage();
    activate();
    QFile::remove(vlttest::programFolder().file(QStringLiteral("settings.ini")));
    vlttest::verifyDialogsDone();
    EXPECT_FALSE(vlt::program::ended());

    // No ends it at once, without the exit question.
    vlttest::dialogs().answerNo(kQuestion);
    activate();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(vlt::program::terminated());

    // No date at all counts as long past.
    vlt::program::resetForRun();
    setSetting("DateRnw", QVariant());
    vlttest::dialogs().answerNo(kQuestion);
    activate();
    vlttest::verifyDialogsDone();
    EXPECT_TRUE(vlt::program::terminated());
}

TEST_F(Activate, DagoSumsAreFilledOnlyWhileEmpty)
{
    QComboBox* sums = Form1->dago->ComboBox8;
    auto items = [&] {
        QStringList r;
        for (int i = 0; i < sums->count(); ++i)
            r << sums->itemText(i);
        return r;
    };
    setSetting("DAGO", true);
    sums->clear();
    activate();
    EXPECT_EQ(items(), (QStringList{"600000", "700000", "800000", "900000", "1000000"}));
    EXPECT_EQ(sums->currentIndex(), -1);

    setSetting("DAGO", false);
    sums->clear();
    activate();
    EXPECT_EQ(items(), (QStringList{"500000", "600000", "700000", "800000", "900000", "1000000"}));

    // A sum chosen stays, with its list, at the next activation.
    sums->setCurrentIndex(2);
    setSetting("DAGO", true);
    activate();
    EXPECT_EQ(sums->currentText(), QStringLiteral("700000"));
    EXPECT_EQ(sums->count(), 6);
    sums->clear();
}

TEST_F(Activate, DagoCategoryOnlyInStPetersburg)
{
    activate(); // the sample subdivision is in St Petersburg
    EXPECT_TRUE(Form1->dago->ComboBox26->isEnabled());
    EXPECT_TRUE(Form1->dago->Label312->isEnabled());
}

} // namespace
