// Background work is counted while any copy of its token lives, across threads, and an armed
// timer counts until its handler has run or its context is gone.
#include "platform/busy.h"

#include <QTest>
#include <gtest/gtest.h>
#include <thread>

TEST(Busy, CountsWorkUntilTheLastTokenGoes)
{
    const int before = vlt::busy::pending();
    {
        vlt::busy::Token a = vlt::busy::begin();
        vlt::busy::Token copy = a;
        vlt::busy::Token b;
        EXPECT_EQ(vlt::busy::pending(), before + 2);
        a.release();
        EXPECT_EQ(vlt::busy::pending(), before + 2) << "a copy still holds the first piece";
        std::thread worker([t = std::move(copy)]() mutable { t.release(); });
        worker.join();
        EXPECT_EQ(vlt::busy::pending(), before + 1);
    }
    EXPECT_EQ(vlt::busy::pending(), before);
}

TEST(Busy, ArmedTimerCountsUntilItsHandlerRan)
{
    const int before = vlt::busy::pending();
    int ran = 0;
    QObject context;
    vlt::busy::singleShot(10, &context, [&] {
        EXPECT_EQ(vlt::busy::pending(), before + 1) << "still pending while the handler runs";
        ++ran;
    });
    EXPECT_EQ(vlt::busy::pending(), before + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 1; }, 2000));
    EXPECT_EQ(vlt::busy::pending(), before);

    auto gone = std::make_unique<QObject>();
    vlt::busy::singleShot(10, gone.get(), [&] { ++ran; });
    EXPECT_EQ(vlt::busy::pending(), before + 1);
    gone.reset();
    // The timer goes with the next pass of the event loop, and its token with it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return vlt::busy::pending() == before; }, 2000))
        << "a timer dropped with its context ends the work";
    QTest::qWait(30);
    EXPECT_EQ(ran, 1);
}
