/*
 * Splits script lines into words, looks the first word up in a table of verbs, and prints a JSON
 * object for each command. RunLine starts the object, the verb's function calls the Playtest and
 * may add fields, and whatever it throws becomes the "error" of that line. A failed command
 * therefore does not stop the script; it only sets a flag that stays set for the rest of the run.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "engine/base/Enum.h"
#include "playtest/Playtest.h"
#include "playtest/RandomPlayer.h"
#include "playtest/StateHash.h"

namespace playtest {

namespace {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

/// What `crash` ends the process with: neither success nor a failed command.
constexpr int kCrashStatus = 2;
// The carriage return is here because getline leaves it at the end of a line written with Windows
// line ends, where it would otherwise stick to the last word.
constexpr std::string_view kWhitespace = " \t\r";
constexpr char kComment = '#';
constexpr std::string_view kVideos = "videos";
/// Positions print to a tenth of a millimetre, frame times to a microsecond and waits to a millisecond, so that lines
/// stay readable.
constexpr int kPositionDigits = 4;
constexpr int kMillisecondDigits = 3;
constexpr int kSecondDigits = 3;

// Thrown by the helpers and verbs below for a command that cannot be carried out. RunLine catches
// it and prints its text.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Printed and read back, so that the shortest text that reads back the same is the rounded one.
double Rounded(double value, int digits) {
    // Adding zero turns -0 into 0.
    return std::stod(fmt::format("{:.{}f}", value, digits)) + 0.0;
}

// The whole word must be a finite number. "1.5s" stops before its end, "1e99" is out of range for
// a float, and "inf" parses but is not finite, so all three are refused.
float Number(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        throw Failure(fmt::format("'{}' is not a number", text));
    return value;
}

// Zero is allowed; only a value below it is refused.
float Seconds(const std::string& text) {
    const float value = Number(text);
    if (value < 0) throw Failure(fmt::format("{} s is negative", text));
    return value;
}

// Bridges the two ways of reporting failure: the Playtest returns an Outcome, while a verb has to
// throw to fail its line.
void Check(const Outcome& outcome) {
    if (!outcome) throw Failure(outcome.error);
}

Json Position(engine::Vec3 position) {
    return Json::array({Rounded(position.x, kPositionDigits), Rounded(position.y, kPositionDigits),
                        Rounded(position.z, kPositionDigits)});
}

// A key that is not stored gives null. The visit turns whichever type the preference holds into
// the matching JSON type.
Json PrefValue(const std::optional<engine::Preferences::Value>& value) {
    if (!value) return nullptr;
    return std::visit([](const auto& held) { return Json(held); }, *value);
}

// One entry of the command table. RunLine checks the number of arguments against fewest and most
// before it calls run, so a function may index its required arguments without a test of its own,
// but must test the size before it reads an optional one.
struct Verb {
    std::size_t fewest;
    std::size_t most;
    const char* usage;
    std::function<void(Playtest&, const Args&, Json&)> run;
};

// Built on the first call and shared by later ones. The function for "crash" does nothing, because
// the process may only end after the answer has been printed, and RunLine sees to that.
const std::map<std::string, Verb, std::less<>>& Verbs() {
    static const std::map<std::string, Verb, std::less<>> verbs = {
        {"wait", {1, 1, "wait S", [](Playtest& game, const Args& args, Json&) { game.Wait(Seconds(args[0])); }}},
        {"until",
         {1, 2, "until NAME [S]",
          [](Playtest& game, const Args& args, Json&) {
              Check(game.Until(args[0], args.size() > 1 ? Seconds(args[1]) : Playtest::kPatience));
          }}},
        {"walk", {1, 1, "walk NAME", [](Playtest& game, const Args& args, Json&) { Check(game.Walk(args[0])); }}},
        {"tap", {1, 1, "tap NAME", [](Playtest& game, const Args& args, Json&) { Check(game.Tap(args[0])); }}},
        {"drag",
         {5, 5, "drag X1 Y1 X2 Y2 S",
          [](Playtest& game, const Args& args, Json&) {
              game.Drag({Number(args[0]), Number(args[1])}, {Number(args[2]), Number(args[3])}, Seconds(args[4]));
          }}},
        {"key",
         {1, 1, "key NAME",
          [](Playtest& game, const Args& args, Json&) {
              const std::optional<engine::Key> key = engine::ParseEnum<engine::Key>(args[0]);
              if (!key) throw Failure(fmt::format("no key called {}", args[0]));
              game.Press(*key);
          }}},
        {"autoplay",
         {1, 2, "autoplay S [videos]",
          [](Playtest& game, const Args& args, Json& line) {
              // Checked before any play begins, so a misspelt option fails at once instead of
              // after S seconds.
              if (args.size() > 1 && args[1] != kVideos)
                  throw Failure(fmt::format("'{}' is not '{}'", args[1], kVideos));
              Autoplayer::Result result;
              // Check throws on failure, so the fields below appear only when the autoplay
              // succeeded.
              Check(game.Autoplay(Seconds(args[0]), args.size() > 1, result));
              line["purchases"] = result.purchases;
              line["longestWait"] = Rounded(result.longestWait, kSecondDigits);
              line["finished"] = result.finished;
              line["stuck"] = result.stuck;
          }}},
        {"monkey",
         {1, 1, "monkey S",
          [](Playtest& game, const Args& args, Json& line) {
              // The generator is seeded afresh from the run's seed at each call, so a second
              // "monkey" in one script draws the same random numbers as the first.
              const RandomPlayer::Result result = RandomPlayer::Play(game, Seconds(args[0]), game.Seed());
              line["taps"] = result.taps;
              line["drags"] = result.drags;
              line["keys"] = result.keys;
              line["restarts"] = result.restarts;
          }}},
        {"find",
         {1, 1, "find NAME",
          [](Playtest& game, const Args& args, Json& line) {
              Json objects = Json::array();
              // No match is not a failure: the line stays "ok" with an empty array.
              for (const Playtest::Found& found : game.Find(args[0])) {
                  objects.push_back({{"path", found.path},
                                     {"position", Position(found.position)},
                                     {"text", found.text ? Json(*found.text) : Json(nullptr)}});
              }
              line["objects"] = std::move(objects);
          }}},
        {"pref",
         {1, 1, "pref KEY",
          [](Playtest& game, const Args& args, Json& line) { line["value"] = PrefValue(game.Pref(args[0])); }}},
        {"shot", {1, 1, "shot FILE", [](Playtest& game, const Args& args, Json&) { Check(game.Shot(args[0])); }}},
        {"stats",
         {0, 0, "stats",
          [](Playtest& game, const Args&, Json& line) {
              // Taking the figures starts a new span, so a "stats" placed just before a stretch of
              // play makes the next one measure that stretch alone.
              const Playtest::Stats stats = game.TakeStats();
              line["frames"] = stats.frames.frames;
              line["frameMs"] = {{"mean", Rounded(stats.frames.mean, kMillisecondDigits)},
                                 {"p99", Rounded(stats.frames.p99, kMillisecondDigits)},
                                 {"max", Rounded(stats.frames.max, kMillisecondDigits)}};
              line["objects"] = stats.objects;
              line["agents"] = stats.agents;
              line["drawCalls"] = stats.drawCalls;
              line["triangles"] = stats.triangles;
              line["errors"] = stats.errors;
              // Written as text because many JSON readers hold numbers as doubles, which cannot
              // keep every integer above 2^53.
              line["hash"] = HashText(stats.hash);
          }}},
        {"crash", {0, 0, "crash", [](Playtest&, const Args&, Json&) {}}},
    };
    return verbs;
}

}  // namespace

// Splits at runs of whitespace, so "tap  Door" gives the verb "tap" and the single argument
// "Door". There is no quoting: a name with a space in it arrives as two arguments.
std::optional<Command> ParseCommand(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t at = line.find_first_not_of(kWhitespace); at != std::string_view::npos;
         at = line.find_first_not_of(kWhitespace, at)) {
        // No whitespace after the word means that it runs to the end of the line. The position is
        // then npos, the next search finds nothing, and the loop ends.
        const std::size_t end = line.find_first_of(kWhitespace, at);
        words.emplace_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        at = end;
    }
    // Only a '#' that begins the first word makes a comment; in "tap #3" it belongs to the
    // argument.
    if (words.empty() || words.front().front() == kComment) return std::nullopt;
    Command command{.verb = std::move(words.front())};
    // The verb was moved out of the first word above, so the arguments start at the second.
    command.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return command;
}

void Script::RunLine(std::string_view text) {
    const std::optional<Command> command = ParseCommand(text);
    if (!command) return;
    Json line;
    // Set first, because the ordered JSON prints its keys as they were added. A failure later
    // overwrites the value in place, so "ok" still leads the line.
    line["ok"] = true;
    line["command"] = command->verb;
    try {
        const auto found = Verbs().find(command->verb);
        if (found == Verbs().end()) throw Failure(fmt::format("no command called {}", command->verb));
        const Verb& verb = found->second;
        // A "crash" with an argument fails here, is answered with its usage, and leaves the
        // process running.
        if (command->args.size() < verb.fewest || command->args.size() > verb.most)
            throw Failure(fmt::format("usage: {}", verb.usage));
        verb.run(game, command->args, line);
    } catch (const std::exception& error) {
        line["ok"] = false;
        line["error"] = error.what();
        anyFailed = true;
    }
    // Flushed at once, so that whoever reads the lines sees each as it comes.
    out << line.dump() << '\n';
    // This also has to come before the exit below, since _Exit does not flush open streams and the
    // answer to "crash" could be lost.
    out.flush();
    // No quit, no flush of the store: what a crash leaves on disk is what the game last wrote.
    if (command->verb == "crash" && line["ok"]) std::_Exit(kCrashStatus);
}

void Script::Run(std::istream& in) {
    // The end of the game is tested before a line is read, so no command is taken from the input
    // once the game has ended.
    for (std::string text; !game.HasEnded() && std::getline(in, text);) RunLine(text);
}

}  // namespace playtest
