// The controls Qt lacks: a radio group with an item index, a masked time edit, a string grid.
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/time_edit.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vlt::widgets;

TEST(RadioGroup, IndexFromCodeAndFromTheUserBothEmit)
{
    RadioGroup g(QStringLiteral("Риск"));
    g.setItems({QStringLiteral("КАСКО"), QStringLiteral("УЩЕРБ"), QStringLiteral("ХИЩЕНИЕ")});
    QSignalSpy spy(&g, &RadioGroup::itemIndexChanged);
    g.setItemIndex(1);
    g.show();
    QTest::mouseClick(g.button(2), Qt::LeftButton);
    g.setItemIndex(2); // no change, no signal
    g.setItemIndex(-1);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0][0].toInt(), 1);
    EXPECT_EQ(spy[1][0].toInt(), 2);
    EXPECT_EQ(spy[2][0].toInt(), -1);
    EXPECT_FALSE(g.button(2)->isChecked());
    EXPECT_EQ(g.text(), QString());
}

TEST(TimeEdit, MaskKeepsTheFormAndTimeIsInvalidWhenIncomplete)
{
    TimeEdit t;
    EXPECT_EQ(t.text(), QStringLiteral("00:01"));
    t.setTime(QTime(9, 5));
    EXPECT_EQ(t.text(), QStringLiteral("09:05"));
    t.setText(QStringLiteral("25:00"));
    EXPECT_FALSE(t.time().isValid());
    t.clear();
    t.setFocus();
    QTest::keyClicks(&t, QStringLiteral("1a7:3"));
    EXPECT_FALSE(t.time().isValid()); // "17:3_" is not a time yet
    QTest::keyClicks(&t, QStringLiteral("0"));
    EXPECT_EQ(t.time(), QTime(17, 30));
}

TEST(StringGrid, CellsByColumnAndRowAndHiddenColumns)
{
    StringGrid g(4, 3);
    g.setColumn(0, QStringLiteral("Фамилия, Имя, Отчество"), 250);
    g.setColumn(3, QString(), 0);
    g.setCell(0, 1, QStringLiteral("Иванов"));
    g.setCell(3, 1, QStringLiteral("17"));
    g.setCell(9, 9, QStringLiteral("outside")); // ignored
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("Иванов"));
    EXPECT_EQ(g.cell(3, 1), QStringLiteral("17"));
    EXPECT_TRUE(g.isColumnHidden(3));
    EXPECT_TRUE(g.rowEmpty(0));
    EXPECT_FALSE(g.rowEmpty(1));
    g.clearCells();
    EXPECT_TRUE(g.rowEmpty(1));
}

TEST(ImageButton, DisabledPictureDoesNotClick)
{
    ImageButton b(QPixmap(16, 16), QStringLiteral("Расчет"));
    QSignalSpy spy(&b, &ImageButton::clicked);
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton);
    b.setEnabled(false);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}
