// Errors in Branvel are exceptions that carry the message a user is shown.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace bv {

class Error : public std::exception {
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Builds a message from a pattern holding one "%s", as the program's messages are written.
QString format(const QString& pattern, const QString& argument);

// Runs one event handler: an exception never leaves it, every one is shown with the standard
// error report and the program goes on.
void guard(const std::function<void()>& handler) noexcept;

// Wraps a handler so that connecting it to a signal always goes through guard(). The handler
// receives the signal's arguments when it takes them.
template <typename F> auto guarded(F f) {
    return [f = std::move(f)](auto&&... args) {
        guard([&] {
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    };
}

} // namespace bv
