// The scripted dialog layer: answers in order, texts recorded, strays reported.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

using vlt::dlg::Kind;
using vlt::dlg::ScriptedDialogs;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsTexts)
{
    ScriptedDialogs d;
    QStringList failures;
    d.onFailure = [&](const QString& w) { failures << w; };
    d.expectMessage(QStringLiteral("Готово"));
    d.answerNo();
    d.answerOk(QStringLiteral("Выйти?"));
    d.chooseFolder(QStringLiteral("/data"));

    d.show(Kind::Warning, QStringLiteral("Готово")); // any message kind matches a message
    EXPECT_FALSE(d.ask(Kind::YesNo, QStringLiteral("Сохранить?")));
    EXPECT_TRUE(d.ask(Kind::OkCancel, QStringLiteral("Выйти?")));
    EXPECT_EQ(d.choose(Kind::Folder, QStringLiteral("Каталог"), {}, {}), QStringLiteral("/data"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(d.texts(), (QStringList{"Готово", "Сохранить?", "Выйти?", "Каталог"}));
    EXPECT_EQ(d.pending(), 0);
}

TEST(ScriptedDialogs, ReportsStrayWrongKindAndWrongText)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedDialogs&)> script;
        std::function<void(ScriptedDialogs&)> act;
    } cases[] = {
        {"unexpected box", [](ScriptedDialogs&) {},
         [](ScriptedDialogs& d) { d.show(Kind::Message, QStringLiteral("x")); }},
        {"question where a message was expected", [](ScriptedDialogs& d) { d.expectMessage(); },
         [](ScriptedDialogs& d) { d.ask(Kind::YesNo, QStringLiteral("x")); }},
        {"ok/cancel where yes/no was expected", [](ScriptedDialogs& d) { d.answerYes(); },
         [](ScriptedDialogs& d) { d.ask(Kind::OkCancel, QStringLiteral("x")); }},
        {"other text", [](ScriptedDialogs& d) { d.expectMessage(QStringLiteral("a")); },
         [](ScriptedDialogs& d) { d.show(Kind::Message, QStringLiteral("b")); }},
    };
    for (auto& c : cases) {
        ScriptedDialogs d;
        int failures = 0;
        d.onFailure = [&](const QString&) { ++failures; };
        c.script(d);
        c.act(d);
        EXPECT_EQ(failures, 1) << c.name;
    }
    // A stray question is answered No, so nothing is confirmed by accident.
    ScriptedDialogs d;
    d.onFailure = [](const QString&) {};
    EXPECT_FALSE(d.ask(Kind::YesNo, QStringLiteral("Удалить?")));
}
