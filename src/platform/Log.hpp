#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Format.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

/// The application log. It keeps its newest lines, and the message of every error that reached the top.
class Log : public Service<Log> {
public:
    /// With `echo`, each line also goes to standard error.
    explicit Log(bool echo) : echo_(echo) {}

    void write(std::string line);
    /// The top-level handler: logs the message, and the stack from which the error was thrown, between two lines of
    /// dashes. Where that stack is not known, the handler's own stands in for it.
    void trackback(const std::exception& error);

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    bool echo_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

/// A format known at compile time, so that outside text can reach the log only as an argument.
struct LogFormat {
    consteval LogFormat(const char* literal) : text(literal) {}
    std::string_view text;
};

void cclog(LogFormat format, const auto&... arguments) { Log::current().write(formatted(format.text, arguments...)); }

/// Runs `work` under the top-level handler: an error is logged, and the game goes on. True if there was none.
bool protectedCall(const auto& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::current().trackback(error);
        return false;
    }
}

}  // namespace zorvanta
