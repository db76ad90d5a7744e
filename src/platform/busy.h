#pragma once
// Work that an action starts and that ends later: a request on a worker thread, a timer the
// action armed. While any is pending, whoever drives the program as a user would (the
// scenario runner) waits before its next step, so the result can be checked right after.
// Holding a token costs one atomic count; the program behaves the same with or without a driver.
#include <QObject>
#include <functional>
#include <memory>

namespace vlt::busy {

// The work is pending while any copy of the token lives; copies may cross threads.
class Token {
public:
    Token();
    void release() { guard_.reset(); } // ended early; the other copies still count
private:
    std::shared_ptr<void> guard_;
};

inline Token begin() { return Token(); }

// How many pieces of work are pending now.
int pending();

// QTimer::singleShot that counts as pending until fn has run (or context is gone).
void singleShot(int ms, const QObject* context, std::function<void()> fn);

} // namespace vlt::busy
