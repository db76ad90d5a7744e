// The travel territories window: the catalogue rows can be neither changed nor deleted, the
// user's own can; a save is refused without a name, with the two Finnish names or without a
// K1; a territory a saved contract names stays.
#include "calc/vzr/ter_vzr.h"
#include "platform/data/dataset.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using vlt::data::Dataset;

class TerVzr : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    void SetUp() override
    {
        w = FTerVZR;
        w->show();
        ter = DataModule20->ADOTableVZRTer;
    }
    void TearDown() override
    {
        w->reject();
        vlttest::verifyDialogsDone();
    }
    TFTerVZR* w = nullptr;
    Dataset* ter = nullptr;
};

TEST_F(TerVzr, CatalogueRowsAreNeitherChangedNorDeleted)
{
    EXPECT_EQ(ter->asString(QStringLiteral("Ter")), QStringLiteral("SCHENGEN"));
    vlttest::dialogs().expectMessage(QStringLiteral("Эта территория из каталога - изменение отменено!"));
    w->EditKey->click();
    vlttest::dialogs().answerYes(QStringLiteral("Вы действительно хотите удалить территорию?"));
    vlttest::dialogs().expectMessage(QStringLiteral("Эта территория из каталога - удаление отменено!"));
    w->DeleteKey->click();
    EXPECT_FALSE(w->PanelTer->isVisible());
}

TEST_F(TerVzr, SaveRefusalsThenAUserTerritory)
{
    w->InsertKey->click();
    ASSERT_TRUE(w->PanelTer->isVisible());
    EXPECT_FALSE(w->DBGrid1->isEnabled());
    const struct {
        const char* name;
        int k1;
        const char* message;
    } refused[] = {
        {"", 1, "Не введено наименование территории!"},
        {"SCHENGEN, FINLAND", 1, "Данное наименование недопустимо согласно статьи 15 пункта 3 Визового Кодекса Посольства Финляндии!"},
        {"SCHENGEN FINLAND", 1, "Данное наименование недопустимо согласно статьи 15 пункта 3 Визового Кодекса Посольства Финляндии!"},
        {"ANDORRA", -1, "Не выбрано значение коэффициента К1!"},
    };
    for (const auto& r : refused) {
        w->Edit2->setText(QString::fromUtf8(r.name));
        w->ComboBox1->setCurrentIndex(r.k1);
        vlttest::dialogs().expectMessage(QString::fromUtf8(r.message));
        w->ButSave->click();
        EXPECT_TRUE(w->PanelTer->isVisible()) << r.name;
    }
    w->Edit2->setText(QStringLiteral("ANDORRA"));
    w->ComboBox1->setCurrentIndex(1);
    w->ButSave->click();
    EXPECT_FALSE(w->PanelTer->isVisible());
    EXPECT_EQ(w->ComboBox3->currentIndex(), 2); // all shown after a save
    EXPECT_EQ(ter->asString(QStringLiteral("Ter")), QStringLiteral("ANDORRA"));
    EXPECT_DOUBLE_EQ(ter->asDouble(QStringLiteral("K1")), 1.5);
    EXPECT_FALSE(ter->asBool(QStringLiteral("Pred")));

    // A saved contract names it: it stays.
    const qlonglong kod = ter->asInt(QStringLiteral("Kod"));
    vlttest::programFolder().exec(QStringLiteral("INSERT INTO DogovorVZR (Num, Territoriya) VALUES ('T1', %1)").arg(kod));
    vlttest::dialogs().answerYes();
    vlttest::dialogs().expectMessage(QStringLiteral("Эта территория указана в сохраненных договорах - удаление отменено!"));
    w->DeleteKey->click();
    vlttest::programFolder().exec(QStringLiteral("DELETE FROM DogovorVZR WHERE Num = 'T1'"));
    vlttest::dialogs().answerYes();
    w->DeleteKey->click();
    EXPECT_EQ(vlttest::programFolder().scalar(QStringLiteral("SELECT count(*) FROM VZRTer WHERE Ter = 'ANDORRA'")).toInt(), 0);
}

TEST_F(TerVzr, SearchMovesToTheFirstNameBeginningSo)
{
    w->Edit1->setText(QStringLiteral("wor"));
    EXPECT_EQ(ter->asString(QStringLiteral("Ter")), QStringLiteral("WORLDWIDE EXCLUDING USA, CANADA"));
    w->Edit1->setText(QStringLiteral("xyz"));
    EXPECT_EQ(ter->asString(QStringLiteral("Ter")), QStringLiteral("WORLDWIDE EXCLUDING USA, CANADA"));
}

} // namespace
