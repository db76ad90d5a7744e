// When the main window's activation runs, and that it never runs inside itself.
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "app/activation.h"
#include "app/window_base.h"
#include "support/test_env.h"

#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Fixture {
    QMainWindow main;
    int runs = 0;
    std::function<void()> body;
    vlt::activation::Controller* c;
    Fixture()
    {
        c = new vlt::activation::Controller(&main, [this] {
            ++runs;
            if (body)
                body();
        });
    }
};

TEST(Activation, FirstShowingRunsOnceAndShowingAgainDoesNot)
{
    Fixture f;
    f.main.show();
    EXPECT_EQ(f.runs, 1);
    f.main.hide();
    f.main.show();
    EXPECT_EQ(f.runs, 1);
}

TEST(Activation, ClosingAModalWindowRunsItOnceAndAMessageBoxDoesNot)
{
    Fixture f;
    f.main.show();
    TVltWindow dialog(QStringLiteral("FTest"), QStringLiteral("Окно"));
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    dialog.exec();
    EXPECT_EQ(f.runs, 2);

    vlttest::dialogs().expectMessage(QStringLiteral("Сообщение"));
    vlt::dlg::message(QStringLiteral("Сообщение"));
    vlttest::verifyDialogsDone();
    EXPECT_EQ(f.runs, 2);

    // A window of the program shown without blocking does not count when it closes.
    dialog.show();
    dialog.close();
    EXPECT_EQ(f.runs, 2);
}

TEST(Activation, ARequestWhileRunningQueuesOneMoreRun)
{
    Fixture f;
    int depth = 0, maxDepth = 0;
    f.body = [&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (f.runs == 1) {
            // Its own question's modal window closing asks for activation twice.
            f.c->request();
            f.c->request();
        }
        --depth;
    };
    f.c->request();
    EXPECT_EQ(f.runs, 2);
    EXPECT_EQ(maxDepth, 1);
}

TEST(Activation, AFailingRunShowsTheErrorAndTheNextRunStartsAgain)
{
    Fixture f;
    f.body = [&] {
        if (f.runs == 1)
            throw vlt::Error(QStringLiteral("Не удалось открыть таблицу"));
    };
    vlttest::dialogs().expectError(QStringLiteral("Не удалось открыть таблицу"));
    f.c->request();
    vlttest::verifyDialogsDone();
    f.c->request();
    EXPECT_EQ(f.runs, 2);
    EXPECT_FALSE(f.c->running());
}

} // namespace
