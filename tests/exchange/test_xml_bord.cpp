// The export window: the period start of each kind, the listing and its refusals, the marks
// of the period (deleted contracts too, though they are never exported), and the end of the
// period written by a window run.
#include "export_fixture.h"

#include "exchange/xml_bord.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

namespace {

using namespace vlt::exchange;
using vlttest::dialogs;

class XmlBord : public vlttest::ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        setSetting("Filial", 2);
        w = static_cast<TFXMLBord*>(vlt::windows::create(QStringLiteral("FXMLBord")));
        w->show();
    }
    void TearDown() override
    {
        w->ButCloseClick();
        ExportFixture::TearDown();
    }
    void choose(int kind)
    {
        w->ComboBoxVidDS->setCurrentIndex(kind);
        w->ComboBoxVidDSClick();
    }
    TFXMLBord* w = nullptr;
};

TEST_F(XmlBord, EachKindStartsWhereItsLastExportEnded)
{
    EXPECT_FALSE(w->ButXML->isEnabled());
    EXPECT_EQ(w->DBDateTimeEditEh2->date(), QDate(2021, 1, 31));
    sql("UPDATE VidDS SET DV = '2021-01-05' WHERE Kod = 4");
    sql("UPDATE VidDS SET DV = '2021-01-07' WHERE Kod = 8");
    choose(4);
    EXPECT_EQ(w->DBDateTimeEditEh1->date(), QDate(2021, 1, 7));
    choose(3);
    EXPECT_EQ(w->DBDateTimeEditEh1->date(), QDate(2021, 1, 5));
    choose(2); // DAGO keeps the start shown
    EXPECT_EQ(w->DBDateTimeEditEh1->date(), QDate(2021, 1, 5));

    w->DBDateTimeEditEh2->setDate(QDate(2021, 1, 4));
    dialogs().expectMessage(QStringLiteral("Дата окончания периода выгрузки менее даты начала!"));
    w->ButLoadClick();
    vlttest::verifyDialogsDone();
    EXPECT_FALSE(w->ButMark->isEnabled());
}

TEST_F(XmlBord, PeriodMarksAndTheExportOfEveryMarkedRow)
{
    sql("UPDATE VidDS SET DV = '2021-01-10' WHERE Kod = 1");
    const qint64 older = kasko("000001", "2020-12-20");              // marked, outside the period
    const qint64 inPeriod = kasko("000002", "2021-01-15", false);
    const qint64 deleted = kasko("000003", "2021-01-16", false, true);
    choose(0);
    w->DBDateTimeEditEh2->setDate(QDate(2021, 1, 20));
    w->ButLoadClick();
    EXPECT_EQ(w->KolXML, 1); // the deleted one is not listed
    EXPECT_EQ(w->DBGridEh1->model()->rowCount(), 1);
    ASSERT_TRUE(w->ButMark->isEnabled());
    w->ButMarkClick();
    EXPECT_TRUE(marked("DogovorKASKO", inPeriod));
    EXPECT_TRUE(marked("DogovorKASKO", deleted));

    dialogs().expectMessage(QStringLiteral("2") + kWritten + QStringLiteral("7801000009KASKO20210131_0905_DESK-1_208384.xml"));
    w->ButXMLClick();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(value("SELECT DV FROM VidDS WHERE Kod = 1").toString(), QStringLiteral("2021-01-21"));
    EXPECT_FALSE(state().WindowXML);
    EXPECT_DOUBLE_EQ(state().SumPremXML, 2001);
    // Not uploaded: the marks stay for the next run.
    EXPECT_TRUE(marked("DogovorKASKO", older));

    w->ButUnMarkClick();
    EXPECT_FALSE(marked("DogovorKASKO", inPeriod));
    EXPECT_FALSE(marked("DogovorKASKO", deleted));
    EXPECT_TRUE(marked("DogovorKASKO", older));

    // Closing shows the whole table to the main window again.
    w->ButCloseClick();
    EXPECT_EQ(DataModule20->ADOTableDogovorKASKO->recordCount(), 3);
}

TEST_F(XmlBord, TravelRunEndsThePeriodOnItsEndDate)
{
    sql("INSERT INTO DogovorVZR (Num, Date, StrahPrem, PrXML) VALUES ('1', '2021-01-15', 100, 1)");
    choose(3);
    w->DBDateTimeEditEh1->setDate(QDate(2021, 1, 1));
    w->ButLoadClick();
    dialogs().expectMessage();
    w->ButXMLClick();
    vlttest::verifyDialogsDone();
    EXPECT_EQ(value("SELECT DV FROM VidDS WHERE Kod = 4").toString(), QStringLiteral("2021-01-31"));

    choose(1);
    dialogs().expectMessage(QStringLiteral("Выгрузка договоров страхования грузов находится в стадии разработки!"));
    w->ButXMLClick();
    vlttest::verifyDialogsDone();
}

} // namespace

#include "platform/zip.h"

#include <QCheckBox>

namespace {

QString sheetOf(const QString& workbook)
{
    for (const vlt::zip::NewEntry& e : vlt::zip::readAll(workbook))
        if (e.name == QLatin1String("xl/worksheets/sheet1.xml"))
            return QString::fromUtf8(e.data);
    return {};
}

TEST_F(XmlBord, TravelBordereauAndActOfTheContractsExported)
{
    QDir().mkpath(ProgPath + QStringLiteral("MTD"));
    for (const char* f : {"VZRBord.xlsx", "VZRAkt.xlsx"}) {
        QFile::remove(ProgPath + QStringLiteral("MTD/") + QLatin1String(f));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VLT_SOURCE_DIR "/data/MTD/") + QLatin1String(f),
                                ProgPath + QStringLiteral("MTD/") + QLatin1String(f)));
    }
    sql("UPDATE VidDS SET KmAg = 15 WHERE Kod = 4");
    sql("INSERT INTO DogovorVZR (Num, Date, StrahPrem, PrXML) VALUES ('0000001', '2020-12-20', 1000.03, 1)"); // an earlier month
    sql("INSERT INTO DogovorVZR (Num, Date, StrahPrem, PrXML) VALUES ('0000002', '2021-01-15', 1000.03, 1)");
    sql("INSERT INTO DogovorVZR (Num, Date, StrahPrem, PrXML) VALUES ('0000003', '2021-01-16', 1000.03, 1)");
    sql("INSERT INTO DogovorVZR (Num, Date, StrahPrem, PrXML, Del) VALUES ('0000004', '2021-01-17', 5, 1, 1)");
    choose(3);
    w->DBDateTimeEditEh1->setDate(QDate(2021, 1, 1));
    w->ButLoadClick();
    w->CheckBoxBordero->setChecked(true);
    vlttest::shellCalls().calls.clear();
    dialogs().expectMessage();
    w->ButXMLClick();
    vlttest::verifyDialogsDone();
    w->CheckBoxBordero->setChecked(false);

    const QStringList opened = vlttest::shellCalls().opened();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith(QLatin1String("VZRBord.xltx"))) << opened[0].toStdString();
    const QString bord = sheetOf(opened[0]);
    // Three contracts from row 13, two rows inserted; the totals and the commission of the
    // total (3000,09 gives 450,01, not the rows' 450) below them.
    for (const char* cell : {"<c r=\"I13\"", "<c r=\"I14\"", "<c r=\"I15\"", "<c r=\"O16\"", "<c r=\"A25\""})
        EXPECT_TRUE(bord.contains(QLatin1String(cell))) << cell;
    EXPECT_TRUE(bord.contains(QStringLiteral(">0000003</t>")));
    EXPECT_TRUE(bord.contains(QStringLiteral(">450,01</t>")));
    EXPECT_TRUE(bord.contains(QStringLiteral(">3000,09</t>")));
    EXPECT_TRUE(sheetOf(opened[1]).contains(QStringLiteral("Всего выполнено работ на сумму 3000,09")));

    // Without an upload the act delivers exactly the contracts it lists.
    EXPECT_EQ(value("SELECT group_concat(PrXML, ',') FROM DogovorVZR").toString(), QStringLiteral("0,0,0,1"));
}

TEST_F(XmlBord, MissingTemplateEndsTheCommand)
{
    QFile::remove(ProgPath + QStringLiteral("MTD/VZRBord.xlsx"));
    sql("INSERT INTO DogovorVZR (Num, Date, StrahPrem, PrXML) VALUES ('0000002', '2021-01-15', 10, 1)");
    choose(3);
    w->DBDateTimeEditEh1->setDate(QDate(2021, 1, 1));
    w->ButLoadClick();
    w->CheckBoxBordero->setChecked(true);
    w->CheckBoxFolder->setChecked(true);
    vlttest::shellCalls().calls.clear();
    dialogs().expectMessage();
    dialogs().expectMessage(QStringLiteral("Не обнаружен шаблон бордеро!"));
    w->ButXMLClick();
    vlttest::verifyDialogsDone();
    w->CheckBoxBordero->setChecked(false);
    w->CheckBoxFolder->setChecked(false);
    EXPECT_TRUE(vlttest::shellCalls().opened().isEmpty()); // no act, no folder
    EXPECT_EQ(value("SELECT PrXML FROM DogovorVZR").toInt(), 1);
}

} // namespace

#include "platform/report/prepare.h"
#include "platform/report/preview.h"

namespace {

TEST_F(XmlBord, KaskoActFormListsTheExportedContractsAndChangesNoMark)
{
    int shown = 0;
    vlt::report::setPreviewRunner([&](vlt::report::PreviewWindow&) { ++shown; });
    setSetting("Agent", QStringLiteral("Агентов А.А."));
    kasko("000001", "2021-01-15");
    kasko("000002", "2020-12-15");
    choose(0);
    w->DBDateTimeEditEh1->setDate(QDate(2021, 1, 1));
    w->ButLoadClick();
    w->CheckBoxBordero->setChecked(true);
    dialogs().expectMessage();
    w->ButXMLClick();
    vlttest::verifyDialogsDone();
    w->CheckBoxBordero->setChecked(false);
    vlt::report::setPreviewRunner(nullptr);

    EXPECT_EQ(shown, 1);
    const vlt::report::Prepared* act = vlt::report::lastPrepared(QStringLiteral("FSpbAA"));
    ASSERT_TRUE(act);
    EXPECT_GT(act->sheetMm.width(), act->sheetMm.height()); // landscape
    QStringList texts;
    for (const vlt::report::PlacedItem* i : act->readingOrder())
        texts << i->item.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("за период с 01.01.2021г. по 31.01.2021г.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Страховая сумма")));
    EXPECT_TRUE(texts.contains(QStringLiteral("000001")));
    EXPECT_TRUE(texts.contains(QStringLiteral("000002")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1000,50")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2001"))); // the premiums and the first instalments
    EXPECT_TRUE(texts.contains(QStringLiteral("Агентов А.А.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("стр. 1")));
    EXPECT_EQ(value("SELECT count(*) FROM DogovorKASKO WHERE PrXML = 1").toInt(), 2);
}

} // namespace
