// A handler's failure becomes one error box with its message, and the program goes on.
#include "platform/errors.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Guarded, HandlerExceptionShowsOneErrorBoxAndTheProgramGoesOn)
{
    QPushButton button;
    int runs = 0;
    QObject::connect(&button, &QPushButton::clicked, vlt::guarded([&](bool) {
        ++runs;
        if (runs == 1)
            throw vlt::Error(QStringLiteral("Таблица не найдена"));
    }));
    vlttest::dialogs().expectError(QStringLiteral("Таблица не найдена"));
    QTest::mouseClick(&button, Qt::LeftButton);
    vlttest::verifyDialogsDone();
    QTest::mouseClick(&button, Qt::LeftButton); // runs on, no box this time
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(vlttest::dialogs().shown().isEmpty());
}

// An exception that escapes an event handler is caught by the application's last net.
class Throwing : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("disk full");
        return QObject::event(e);
    }
};

TEST(Guarded, ApplicationNetCatchesEscapedExceptions)
{
    Throwing t;
    vlttest::dialogs().expectError(QStringLiteral("disk full"));
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&t, &e);
    vlttest::verifyDialogsDone();
}

} // namespace
