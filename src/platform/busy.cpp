#include "platform/busy.h"

#include <QTimer>
#include <atomic>

namespace vlt::busy {

namespace {
std::atomic<int> count{0};
} // namespace

Token::Token()
    : guard_(static_cast<void*>(&count), [](void*) { count.fetch_sub(1, std::memory_order_acq_rel); })
{
    count.fetch_add(1, std::memory_order_acq_rel);
}

int pending() { return count.load(std::memory_order_acquire); }

void singleShot(int ms, const QObject* context, std::function<void()> fn)
{
    // A timer dropped with its context ends the work too: the token dies with the functor.
    QTimer::singleShot(ms, context, [token = Token(), fn = std::move(fn)]() mutable {
        fn();
        token.release();
    });
}

} // namespace vlt::busy
