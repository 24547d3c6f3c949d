/*
 * Tests the playtest's script handling at two levels. The parsers are called directly, one turning
 * a line into a command and the other a text into a start time, while the program itself is run
 * in-process from an argument list. Every program case goes through one helper that writes the
 * script to a temporary folder and hands back the exit code, so a case is just script text, extra
 * options and the expected code.
 */
#include <fstream>

#include "playtest/Program.h"
#include "playtest/Script.h"
#include "playtest/StartTime.h"
#include "support/Sandbox.h"

namespace {

TEST(PlaytestScript, SplitsALineIntoACommandAndItsWords) {
    using Words = std::vector<std::string>;
    const struct {
        std::string line;
        // Empty for a line that holds no command: nothing at all, only blanks, or a comment, even
        // one after leading spaces.
        std::optional<Words> words;
    } cases[] = {
        {"wait 2", Words{"wait", "2"}}, {"  drag\t1 2  3 4 0.5\r", Words{"drag", "1", "2", "3", "4", "0.5"}},
        {"stats", Words{"stats"}},      {"", std::nullopt},
        {"   \t", std::nullopt},        {"# walk Pad", std::nullopt},
        {"  #", std::nullopt},
    };
    for (const auto& [line, words] : cases) {
        const std::optional<playtest::Command> command = playtest::ParseCommand(line);
        ASSERT_EQ(command.has_value(), words.has_value()) << line;
        if (!command) continue;
        // The verb goes back in front of its arguments, so one comparison checks both and their
        // order.
        Words got{command->verb};
        got.insert(got.end(), command->args.begin(), command->args.end());
        EXPECT_EQ(got, *words) << line;
    }
}

TEST(PlaytestScript, ReadsTheStartOfTheClockInUtc) {
    using namespace std::chrono;
    EXPECT_EQ(playtest::ParseStartTime("2030-01-01T12:00:00Z"),
              engine::DateTime{sys_days{year{2030} / 1 / 1}} + hours{12});
    // 2028 is a leap year, so 29 February exists; the same day in 2029 is among the refused texts
    // below.
    EXPECT_EQ(playtest::ParseStartTime("2028-02-29T23:59:59Z"),
              engine::DateTime{sys_days{year{2028} / 2 / 29}} + hours{23} + minutes{59} + seconds{59});
    for (const char* wrong : {"2030-01-01", "2030-01-01T12:00:00", "2030-01-01 12:00:00Z", "2030-13-01T12:00:00Z",
                              "2029-02-29T12:00:00Z", "2030-01-01T24:00:00Z", "2030-01-01T12:60:00Z",
                              "2030-01-01T12:00:60Z", "20x0-01-01T12:00:00Z", "+030-01-01T12:00:00Z"}) {
        EXPECT_FALSE(playtest::ParseStartTime(wrong)) << wrong;
    }
}

int RunProgram(const TempFolder& folder, std::string_view script, std::vector<std::string> extra = {}) {
    folder.Write("script.txt", script);
    std::vector<std::string> words{"playtest", "--data-dir", (folder.Path() / "data").string()};
    // Extra options go in before the script's path, which stays the last word.
    words.insert(words.end(), extra.begin(), extra.end());
    words.push_back((folder.Path() / "script.txt").string());
    // These pointers lead into the strings of `words`, so that list must not change once they are
    // taken.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return playtest::RunProgram(static_cast<int>(argv.size()), argv.data());
}

TEST(PlaytestProgram, ExitsWithOneWhenAnyCommandFailed) {
    TempFolder folder;
    EXPECT_EQ(RunProgram(folder, "wait 0.1\n\n# a comment\nstats\n"), 0);
    // A search that finds nothing is still a successful command.
    EXPECT_EQ(RunProgram(folder, "wait 0.1\nfind Nothing\n", {"--seed", "7", "--now", "2031-05-06T07:08:09Z"}), 0);
    // The wait for an object runs out and fails; the good command after it does not bring the code
    // back to 0.
    EXPECT_EQ(RunProgram(folder, "until Nothing 0.1\nwait 0.1\n"), 1);
    EXPECT_EQ(RunProgram(folder, "juggle\n"), 1);
    EXPECT_EQ(RunProgram(folder, "wait 0.1\n", {"--now", "tomorrow"}), 1);
}

}  // namespace
