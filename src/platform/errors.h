#pragma once
// The program's error type, the standard error box, and guarded(): no exception crosses
// into Qt; a handler's failure becomes one error box and the program goes on.
#include <QApplication>
#include <QString>
#include <concepts>
#include <stdexcept>
#include <utility>

namespace vlt {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The standard error box with the failure's text.
void showError(const QString& message);
void showException(const std::exception& e);

// Runs f; an exception becomes the standard error box. Returns false when f threw.
template <class F>
bool runGuarded(F&& f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const Error& e) {
        showError(e.message());
    } catch (const std::exception& e) {
        showException(e);
    } catch (...) {
        showError(QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}

// Wraps a slot or handler so that it can be connected to a Qt signal safely. The wrapper
// takes exactly the arguments f takes, so Qt passes no more than f wants (a private signal's
// tag argument, which Qt hands over as a null pointer, is never bound to a reference).
template <class F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) mutable
        requires std::invocable<F&, decltype(args)...>
    {
        runGuarded([&] { f(std::forward<decltype(args)>(args)...); });
    };
}

// The last net: an exception that escaped a handler becomes the error box. Every program of the
// system starts here, so it also sets the program's style (platform/widgets/program_style.h).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vlt
