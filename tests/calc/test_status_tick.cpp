// The status line's tick through the real main window: clock, keyboard layout, contract text.
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/tab_state.h"
#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/status_line.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(StatusTick, ClockLayoutAndTheContractShown)
{
    vlttest::startProgramOnce();
    vlt::clk::fix(QDateTime(QDate(2019, 3, 5), QTime(15, 4, 9)));
    const QString layout = vlttest::shellCalls().layout;
    const int tab = Form1->PageControl1->currentIndex();
    Form1->PageControl1->setCurrentIndex(0);
    QLineEdit* number = Form1->kasko->data->EditNumKASKO;
    const QString oldNumber = number->text();
    number->setText(QStringLiteral("123456"));
    Form1->kasko->data->DBDateTimeKASKODate->setValue(QDate(2019, 3, 4));

    struct Case { QString layout; bool open; bool stoim; QString panel4; bool english; QString panel0; } cases[] = {
        {QStringLiteral("ru_RU"), true, true, QStringLiteral("  РУС"), false,
         QStringLiteral(" Просмотр ДС КАСКО № 123456 от 04.03.2019")},
        {QStringLiteral("en_US"), false, true, QStringLiteral("  АНГ"), true,
         QStringLiteral(" При изменении данных произведите пересчет страховой премии!")},
        {QStringLiteral("en_GB"), true, false, QStringLiteral("  РУС"), false,
         QStringLiteral(" Данные необходимо вводить в порядке очередности, сверху вниз!")},
    };
    for (const Case& c : cases) {
        vlttest::shellCalls().layout = c.layout;
        PrOpen.KASKO = c.open;
        PrStoimTS = c.stoim;
        Form1->Timer1Timer();
        EXPECT_EQ(Form1->Panel1->text(), QStringLiteral("15:04:09"));
        EXPECT_EQ(Form1->StatusBar1->panelText(4), c.panel4) << c.layout.toStdString();
        EXPECT_EQ(Form1->Image17->isVisibleTo(Form1), c.english);
        EXPECT_EQ(Form1->Image16->isVisibleTo(Form1), !c.english);
        EXPECT_EQ(Form1->StatusBar1->panelText(0), c.panel0);
    }
    PrOpen.KASKO = false;
    PrStoimTS = false;
    number->setText(oldNumber);
    vlttest::shellCalls().layout = layout;
    Form1->PageControl1->setCurrentIndex(tab);
    vlt::clk::release();
}
