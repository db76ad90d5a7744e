// The explanation windows behind the "?" panels, the variant description and the web-site
// picture.
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/opis.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/data/dataset.h"
#include "platform/settings.h"
#include "platform/widgets/image_button.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class OpisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vlttest::startProgramOnce();
        vlt::calc::wireInfoWindows(Form1);
        vlttest::shellCalls().calls.clear();
    }
    void TearDown() override
    {
        for (QWidget* w : {static_cast<QWidget*>(FOpis), static_cast<QWidget*>(FOpisSS),
                           static_cast<QWidget*>(FOpisPUS)})
            w->close();
    }
};

QToolButton* panel(const QString& name) { return Form1->findChild<QToolButton*>(name); }

struct PanelCase {
    const char* panel;
    bool centredWindow; // FOpisSS rather than FOpis
    const char* caption;
    const char* firstLine;
    const char* lastLine;
    int lines;
};

TEST_F(OpisTest, EachPanelShowsItsCaptionAndOnlyItsOwnLines)
{
    const PanelCase cases[] = {
        {"Pan_ZP", false, "Расширение зоны покрытия", "Расширение зоны покрытия на следующие страны:",
         "следующий за днем подписания Соглашения!", 19},
        {"Pan_Det", false, "Программа \"КАСКО для родителей\"", "Родителям КАСКО дешевле!",
         "   • рекомендуется размещение наклейки на заднем стекле автомобиля", 21},
        {"Pan50X50", false, "КАСКО за полцены\"", "1. Особенности программы страхования «КАСКО за полцены»",
         "  ется запись – согласно Доп. Соглашению.", 36},
        {"PanelVZR_OU", false, "Коэффициенты при занятии спортом и работникам рисковых профессий",
         "Коэффициенты, применяемые при занятии профессиональным или любительским спортом:",
         "   • Другие виды деятельности, связанные с опасностью для жизни - К = 1,8", 30},
        {"Panel5", true, "Вариант страхования \"БЕЗ УЧЕТА ИЗНОСА\"",
         "Стоимость ремонтно-восстановительных работ и деталей возмещается в полном объеме",
         "Стоимость ремонтно-восстановительных работ и деталей возмещается в полном объеме", 1},
        {"Panel3", true, "Возмещение по риску \"УЩЕРБ ЗТС\"", "Возмещение по риску \"УЩЕРБ ЗТС\" производится",
         "без учета утраты товарной стоимости", 2},
        {"Panel10", true, "Агрегатная страховая сумма", "Страховая сумма уменьшается на величину выплаченного ранее",
         "страхового возмещения", 2},
    };
    // Run in turn: each window must hold the last panel's text alone.
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.panel);
        QToolButton* b = panel(QString::fromUtf8(c.panel));
        ASSERT_NE(b, nullptr);
        b->click();
        QWidget* w = c.centredWindow ? static_cast<QWidget*>(FOpisSS) : static_cast<QWidget*>(FOpis);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        const QStringList lines = c.centredWindow ? FOpisSS->lines()
                                                  : FOpis->Memo1->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.first(), QString::fromUtf8(c.firstLine));
        EXPECT_EQ(lines.last(), QString::fromUtf8(c.lastLine));
        if (c.centredWindow)
            EXPECT_EQ(FOpisSS->Memo1->document()->lastBlock().blockFormat().alignment() & Qt::AlignHCenter,
                      Qt::AlignHCenter);
    }
    FOpis->Button1->click();
    EXPECT_FALSE(FOpis->isVisible());
}

TEST_F(OpisTest, InspectionTextTakesThePartnerLineOnlyWhenConfigured)
{
    const auto with = vlt::calc::opis::fixedText(QStringLiteral("PanPSO"), QStringLiteral("ООО Эксперт, тел. 1-11, 2-22"));
    const auto without = vlt::calc::opis::fixedText(QStringLiteral("PanPSO"), QStringLiteral("  "));
    EXPECT_EQ(with.caption, QStringLiteral("Предстраховой осмотр"));
    ASSERT_EQ(with.lines.size(), 16);
    EXPECT_EQ(with.lines[3], QStringLiteral("   • ООО Эксперт, тел. 1-11, 2-22"));
    EXPECT_EQ(with.lines[4], QStringLiteral("     При страховании автомобилей вне центрального офиса (выездной осмотр)"));
    EXPECT_EQ(without.lines.size(), 15);
    EXPECT_FALSE(without.lines.join(QLatin1Char('\n')).contains(QStringLiteral("   • \n")));
}

TEST(OpisVariantLines, CutAtEveryAmpersand)
{
    const struct {
        const char* opis;
        QStringList lines;
    } cases[] = {
        {"Одна строка без разделителя", {QStringLiteral("Одна строка без разделителя")}},
        {"Угон&Ущерб", {QStringLiteral("Угон"), QStringLiteral("Ущерб")}},
        {"Угон&&Ущерб&", {QStringLiteral("Угон"), QString(), QStringLiteral("Ущерб"), QString()}},
        {"", {QString()}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vlt::calc::opis::variantLines(QString::fromUtf8(c.opis)), c.lines) << c.opis;
}

TEST_F(OpisTest, VariantPanelShowsTheCurrentVariantsDescription)
{
    vlt::data::Dataset* t = DataModule20->ADOTableVarStrah;
    const bool wasOpen = t->isActive();
    t->open();
    ASSERT_TRUE(t->locate(QStringLiteral("Kod"), 3));
    panel(QStringLiteral("Pan_VS"))->click();
    EXPECT_EQ(FOpis->windowTitle(), QStringLiteral("Варианты страхования"));
    EXPECT_EQ(FOpis->Memo1->toPlainText(), QStringLiteral("ЭЛИТА с «Динамической» франшизой"));
    // A description with its own line breaks.
    FOpis->Memo1->clear();
    ASSERT_TRUE(t->locate(QStringLiteral("Kod"), 0));
    t->edit();
    t->setValue(QStringLiteral("Opis"), QStringLiteral("Угон&Ущерб"));
    panel(QStringLiteral("Pan_VS"))->click();
    t->cancel();
    EXPECT_EQ(FOpis->Memo1->toPlainText(), QStringLiteral("Угон\nУщерб"));
    if (!wasOpen)
        t->close();
}

TEST_F(OpisTest, AntiTheftPanelShowsTheReferralAndServicePoints)
{
    vlt::settings::Settings s;
    s.servicePoints = {{QStringLiteral("СТО-1"), QStringLiteral("Иванов"), QStringLiteral("111"), QStringLiteral("ул. 1")},
                       {QStringLiteral("СТО-2"), QStringLiteral("Петров"), QStringLiteral("222"), QStringLiteral("ул. 2")}};
    FOpisPUS->showPoints(s);
    EXPECT_EQ(FOpisPUS->windowTitle(), QStringLiteral("Направление для составления Заключения о Противоугонных Системах"));
    EXPECT_TRUE(FOpisPUS->Memo1->toPlainText().endsWith(QStringLiteral("\n\nСТО, уполномоченные Страховщиком на проверку Систем Защиты:")));
    ASSERT_EQ(FOpisPUS->StringGrid1->rowCount(), 2);
    EXPECT_EQ(FOpisPUS->StringGrid1->item(1, 3)->text(), QStringLiteral("ул. 2"));
    EXPECT_EQ(FOpisPUS->StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("Контактное лицо"));
    // The panel itself rereads the installation, which names no points by default.
    panel(QStringLiteral("Panel8"))->click();
    EXPECT_TRUE(FOpisPUS->isVisible());
    EXPECT_EQ(FOpisPUS->StringGrid1->rowCount(), 0);
}

TEST_F(OpisTest, WebSiteOpensOnlyAnHttpAddress)
{
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://www.veltara.example/", true},
        {"http://veltara.example", true},
        {"ftp://veltara.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        vlttest::shellCalls().calls.clear();
        vlt::settings::Settings s;
        s.webSite = QString::fromUtf8(c.address);
        EXPECT_EQ(vlt::calc::opis::openWebSite(s), c.opened) << c.address;
        EXPECT_EQ(vlttest::shellCalls().opened(), c.opened ? QStringList{s.webSite} : QStringList{}) << c.address;
    }

    auto* image = Form1->findChild<vlt::widgets::ImageButton*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->toolTip(), QStringLiteral("Зайти на сайт"));
    vlttest::shellCalls().calls.clear();
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(vlttest::shellCalls().opened(), QStringList{vlt::settings::load(ProgPath).webSite});
}

} // namespace
