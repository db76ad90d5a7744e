// The blanks directory through its controls: the kinds refused, the generated numbers, a
// change that keeps the used marks of the numbers it still holds, a kind change that leaves
// no blank of the old kind, Cancel, and the question before a very large range.
#include "platform/widgets/db_lookup_combo.h"
#include "registries/bso.h"
#include "rules/registries/bso_rules.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "support/program_once.h"
#include "support/test_env.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QVariant sqlValue(const QString& sql)
{
    QSqlQuery q(DataModule20->ADOConnection1->database());
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}
QString blanks(qlonglong doc)
{
    return sqlValue(QStringLiteral("SELECT group_concat(VidDog || ':' || Seriya || ':' || Num || ':' || Isp, ' ') "
                                   "FROM (SELECT * FROM BSOList WHERE Doc=%1 ORDER BY Num)").arg(doc)).toString();
}

class Bso : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
    void SetUp() override
    {
        w_ = static_cast<TFBSO*>(vlt::windows::create(QStringLiteral("FBSO")));
        w_->show();
    }
    void TearDown() override
    {
        w_->ButExit->click();
        w_->reject();
        vlttest::verifyDialogsDone();
    }
    qlonglong lastRange() { return sqlValue(QStringLiteral("SELECT max(Kod) FROM BSO")).toLongLong(); }
    void fill(int kind, const char* first, const char* last)
    {
        w_->DBLVidDS->setKeyValue(kind);
        w_->EditFirst->setText(QString::fromLatin1(first));
        w_->EditLast->setText(QString::fromLatin1(last));
    }
    TFBSO* w_ = nullptr;
};

TEST_F(Bso, AddedRangeIsExpandedIntoItsBlanks)
{
    w_->InsertKey->click();
    EXPECT_TRUE(w_->PanelBSO->isVisible());
    EXPECT_FALSE(w_->DBGrid1->isEnabled());
    vlttest::dialogs().expectMessage(vlt::rules::bso::kKindRefused);
    w_->DBLVidDS->setKeyValue(3);
    EXPECT_FALSE(w_->DBLVidDS->keyValue().isValid());
    vlttest::verifyDialogsDone();

    fill(4, "99", "101");
    EXPECT_EQ(w_->EditCount->text(), "3");
    EXPECT_TRUE(w_->EditSer->text().endsWith('/' + sqlValue("SELECT Prefix FROM VidDS WHERE Kod=4").toString()));
    w_->EditSer->setText("TS");
    w_->ButSave->click();
    EXPECT_FALSE(w_->PanelBSO->isVisible());
    EXPECT_EQ(blanks(lastRange()), "4:TS:100:0 4:TS:101:0 4:TS:99:0");
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT CountNum FROM BSO WHERE Kod=%1").arg(lastRange())).toInt(), 3);
}

TEST_F(Bso, ChangeKeepsUsedMarksAndAKindChangeLeavesNoOldBlanks)
{
    w_->InsertKey->click();
    fill(4, "000123", "000125");
    w_->EditSer->setText("TC");
    w_->ButSave->click();
    const qlonglong doc = lastRange();
    sqlValue(QStringLiteral("UPDATE BSOList SET Isp=1 WHERE Doc=%1 AND Num IN ('000123', '000124')").arg(doc));

    // The range shrinks at the front and grows at the end; the count is what the numbers give.
    ASSERT_TRUE(DataModule20->ADOTableBSO->locate(QStringLiteral("Kod"), doc));
    w_->EditKey->click();
    EXPECT_TRUE(w_->BSOEditMode);
    w_->EditFirst->setText("000124");
    w_->EditLast->setText("000126");
    w_->ButSave->click();
    EXPECT_EQ(blanks(doc), "4:TC:000124:1 4:TC:000125:0 4:TC:000126:0");

    ASSERT_TRUE(DataModule20->ADOTableBSO->locate(QStringLiteral("Kod"), doc));
    w_->EditKey->click();
    w_->DBLVidDS->setKeyValue(5);
    w_->EditSer->setText("TC");
    w_->ButSave->click();
    EXPECT_EQ(blanks(doc), "5:TC:000124:1 5:TC:000125:0 5:TC:000126:0");
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT VidDog FROM BSO WHERE Kod=%1").arg(doc)).toInt(), 5);

    // Deleting the range takes all its blanks, used ones included.
    ASSERT_TRUE(DataModule20->ADOTableBSO->locate(QStringLiteral("Kod"), doc));
    vlttest::dialogs().answerYes(vlt::rules::bso::kDeleteQuestion);
    w_->DeleteKey->click();
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT count(*) FROM BSOList WHERE Doc=%1").arg(doc)).toInt(), 0);
    EXPECT_EQ(sqlValue(QStringLiteral("SELECT count(*) FROM BSO WHERE Kod=%1").arg(doc)).toInt(), 0);
}

TEST_F(Bso, CancelAndTheLargeRangeQuestionWriteNothing)
{
    const qlonglong before = lastRange();
    const int blanksBefore = sqlValue("SELECT count(*) FROM BSOList").toInt();
    w_->InsertKey->click();
    fill(4, "1", "10001");
    w_->EditSer->setText("TL");
    vlttest::dialogs().answerNo(vlt::rules::bso::largeRangeQuestion(10001));
    w_->ButSave->click();
    EXPECT_TRUE(w_->PanelBSO->isVisible());
    w_->ButExit->click();
    EXPECT_FALSE(w_->PanelBSO->isVisible());
    EXPECT_FALSE(w_->BSOEditMode);
    EXPECT_TRUE(w_->InsertKey->isEnabled());
    EXPECT_EQ(lastRange(), before);
    EXPECT_EQ(sqlValue("SELECT count(*) FROM BSOList").toInt(), blanksBefore);

    // A change given up leaves the stored range as it was.
    ASSERT_TRUE(DataModule20->ADOTableBSO->locate(QStringLiteral("Kod"), before));
    const QString stored = blanks(before);
    w_->EditKey->click();
    w_->EditLast->setText("");
    vlttest::dialogs().expectMessage(vlt::rules::bso::kNoRange);
    w_->ButSave->click();
    w_->ButExit->click();
    EXPECT_FALSE(w_->BSOEditMode);
    EXPECT_EQ(blanks(before), stored);
}

} // namespace
