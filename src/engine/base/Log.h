#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// The text is printed as it stands, never used as a format.
void Info(std::string_view text);
void Error(std::string_view text);
/// Logs what was thrown, as an error that happened in `where`.
void Exception(std::string_view where, const std::exception_ptr& error = std::current_exception());

/// Error lines since the process began.
int ErrorCount();
/// Sends lines to `sink` instead of standard error, which an empty sink restores. Returns the one before.
Sink SetSink(Sink sink);

/// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Catching(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        Exception(where);
    }
}

}  // namespace engine::Log
