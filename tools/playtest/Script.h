#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class Playtest;

/// One line of a script: a command and its words. Blank lines and those that begin with '#' hold none.
struct Command {
    std::string verb;
    std::vector<std::string> args;
};
std::optional<Command> ParseCommand(std::string_view line);

/// Runs the commands of a script on a game, one line at a time, and writes what each came to as one line of JSON,
/// flushed at once, with "ok" and, on failure, "error".
class Script {
public:
    Script(Playtest& game, std::ostream& out) : game(game), out(out) {}

    void RunLine(std::string_view line);
    /// Runs every line, until the input ends or the game asks to end.
    void Run(std::istream& in);
    bool AnyFailed() const { return anyFailed; }

private:
    Playtest& game;
    std::ostream& out;
    bool anyFailed = false;
};

}  // namespace playtest
