#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {
class Tracked;
}

/// The game's log. Texts are printed as they stand, so a designer's or a server's text is never read as a format.
class Debug {
public:
    /// Each line but LogFormat's begins with this.
    static constexpr std::string_view kPrefixEnd = " ====> ";
    static constexpr std::string_view DefaultColor = "#FFFF00";
    static constexpr bool IsDebugEnabled = false;
    static constexpr bool isDebugBuild = false;

    /// The product name followed by kPrefixEnd.
    static std::string Prefix();

    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Tracked* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::Tracked* context);
    /// The colour is for a console that has none here.
    static void CLog(std::string_view message, std::string_view color = DefaultColor);

    /// Only the game's own format strings: the check happens when the game is built.
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Warnings and asserts are silent in a release of the game.
    template <class... Args>
    static void LogWarning(Args&&...) {}
    template <class... Args>
    static void Assert(Args&&...) {}

private:
    static void Info(std::string_view line);
};
