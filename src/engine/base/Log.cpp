#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace engine::Log {

namespace {

// The sink and the count belong to the process, not to one application: a test restarts the game under one sink.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
int errors = 0;

void Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errors;
    if (const Sink& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    // A log that cannot be written, as on a full disk, loses the line and nothing else.
    const std::string line = fmt::format("{}{}\n", level == Level::Error ? "Error: " : "", text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void Info(std::string_view text) { Write(Level::Info, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

void Exception(std::string_view where, const std::exception_ptr& error) {
    if (!error) {
        Error(fmt::format("{}: failed", where));
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error(fmt::format("{}: {}", where, exception.what()));
    } catch (...) {
        Error(fmt::format("{}: an exception of an unknown type", where));
    }
}

int ErrorCount() { return errors; }

Sink SetSink(Sink sink) {
    Sink before = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return before;
}

}  // namespace engine::Log
