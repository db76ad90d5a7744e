// Typed, pasted and code-set text loses NUL and control characters at input; memos keep
// their line breaks.
#include "platform/text.h"
#include "platform/widgets/clean_input.h"
#include "platform/widgets/db_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kWithNul = QStringLiteral("До") + QChar(0) + QStringLiteral("После");

TEST(CleanInput, TextLayerDropsControlsAndKeepsLineBreaksOnlyWhenAsked)
{
    const struct {
        QString in;
        QString single; // a line edit
        QString memo;
    } cases[] = {
        {kWithNul, QStringLiteral("ДоПосле"), QStringLiteral("ДоПосле")},
        {QStringLiteral("a\tb\x01\x1f\x7f") + QChar(0x85) + QChar(0x9f) + QStringLiteral("c"), QStringLiteral("abc"),
         QStringLiteral("abc")},
        {QStringLiteral("строка 1\r\nстрока 2"), QStringLiteral("строка 1строка 2"), QStringLiteral("строка 1\nстрока 2")},
        {QStringLiteral("Ёж «кавычки» №5 — €"), QStringLiteral("Ёж «кавычки» №5 — €"), QStringLiteral("Ёж «кавычки» №5 — €")},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(vlt::text::withoutControls(c.in), c.single);
        EXPECT_EQ(vlt::text::withoutControls(c.in, true), c.memo);
    }
}

TEST(CleanInput, LineEditsDropThemWhetherTypedPastedOrSetAndEmitOnlyCleanText)
{
    vlt::widgets::cleanInputEverywhere();
    vlt::widgets::DBEdit data;
    QLineEdit plain;
    for (QLineEdit* e : {static_cast<QLineEdit*>(&data), &plain}) {
        e->show(); // polished: from now on it is cleaned
        QSignalSpy changes(e, &QLineEdit::textChanged);
        e->setText(kWithNul);
        EXPECT_EQ(e->text(), QStringLiteral("ДоПосле"));
        for (const QList<QVariant>& args : changes)
            EXPECT_FALSE(args[0].toString().contains(QChar(0))) << "no handler sees the NUL";

        e->clear();
        QApplication::clipboard()->setText(QStringLiteral("12") + QChar(0) + QStringLiteral("\t34\n"));
        e->paste();
        EXPECT_EQ(e->text(), QStringLiteral("1234"));
        EXPECT_EQ(e->cursorPosition(), 4);

        e->clear();
        QTest::keyClicks(e, QStringLiteral("Ivanov 5"));
        EXPECT_EQ(e->text(), QStringLiteral("Ivanov 5"));
    }
}

TEST(CleanInput, MemosKeepLineBreaksAndDropTheRest)
{
    QPlainTextEdit memo;
    vlt::widgets::cleanInput(&memo);
    QApplication::clipboard()->setText(QStringLiteral("Условие 1\nУсловие") + QChar(0) + QStringLiteral(" 2\x07"));
    memo.paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Условие 1\nУсловие 2"));
    memo.setPlainText(kWithNul + QStringLiteral("\nконец"));
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ДоПосле\nконец"));
}

} // namespace
