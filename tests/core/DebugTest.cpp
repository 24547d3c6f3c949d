/*
 * Checks what Debug writes to the engine log, by catching the lines in a sink placed in front of
 * the current one.
 */
#include "core/debug/Debug.h"
#include "support/Sandbox.h"

namespace {

/// Collects the log lines while it lives, and passes them on.
class LogLines {
public:
    LogLines() {
        // The sink captures this, so the object must not be copied, and the destructor puts the
        // former sink back before the captured pointer goes stale.
        previous = engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
            lines.emplace_back(text);
            previous(level, text);
        });
    }
    LogLines(const LogLines&) = delete;
    ~LogLines() { engine::Log::SetSink(previous); }

    std::vector<std::string> lines;

private:
    engine::Log::Sink previous;
};

TEST(DebugTest, PrefixesTheProductNameAndPrintsTextAsItStands) {
    Sandbox sandbox;
    const std::string prefix = sandbox.App().Settings().productName + " ====> ";
    LogLines log;
    Debug::Log("x");
    Debug::Log("");
    // The braces and the percent sign must come out unchanged: plain text must not pass through a
    // formatter.
    Debug::CLog("{0} of {}%s", "#FF0000");
    Debug::LogFormat("{} guests", 3);
    Debug::LogWarning("quiet");
    Debug::Assert(false, "quiet");
    // LogFormat writes without the prefix, while the warning and the failed assertion leave no
    // line.
    EXPECT_THAT(log.lines, testing::ElementsAre(prefix + "x", prefix, prefix + "{0} of {}%s", "3 guests"));

    ExpectError("room is dirty");
    Debug::LogError("room is dirty");
    EXPECT_EQ(log.lines.back(), prefix + "room is dirty");
}

}  // namespace
