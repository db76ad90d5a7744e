#include "support/test_env.h"

#include "platform/busy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace vlttest {

namespace {

// Every test starts with an empty script and ends with every expected box seen.
class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        dialogs().clear();
        shellCalls().calls.clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { dialogs().clear(); }
};

} // namespace

vlt::dlg::ScriptedDialogs& dialogs()
{
    static vlt::dlg::ScriptedDialogs d;
    return d;
}

vlt::shell::RecordingShell& shellCalls()
{
    static vlt::shell::RecordingShell s;
    return s;
}

void installTestEnvironment()
{
    dialogs().onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    vlt::dlg::setBackend(&dialogs());
    vlt::shell::setBackend(&shellCalls());
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}

void verifyDialogsDone()
{
    const QStringList left = dialogs().pendingDescriptions();
    EXPECT_TRUE(left.isEmpty()) << "expected boxes never shown: " << left.join(QStringLiteral("; ")).toStdString();
    dialogs().clear();
}

int waitIdle(int maxMs)
{
    QElapsedTimer t;
    t.start();
    while (vlt::busy::pending() > 0) {
        if (t.elapsed() > maxMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return int(t.elapsed());
}

} // namespace vlttest
