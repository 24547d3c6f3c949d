/*
 * Turns a command line into one played script and one exit code. The options fill a
 * PlaytestOptions, the start time is parsed and the data folder made, and only then is a Playtest
 * built and handed to a Script, which reads its commands from a file or from standard input. The
 * answers go to standard output, while the messages written here go to standard error, apart from
 * the JSON.
 */
#include "playtest/Program.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/Playtest.h"
#include "playtest/Script.h"
#include "playtest/StartTime.h"

namespace fs = std::filesystem;

namespace playtest {

int RunProgram(int argc, char** argv) {
    CLI::App options{"Plays Vacancy by a script, one command a line, each answered by a line of JSON", "playtest"};
    PlaytestOptions settings;
    std::string now = "2030-01-01T12:00:00Z";
    fs::path scriptFile;
    options.add_option("--data-dir", settings.dataFolder, "Where the saved game lives")->required();
    options.add_option("--seed", settings.seed, "Seeds the game's one random generator")->capture_default_str();
    options.add_option("--now", now, "Where the virtual wall clock starts, in UTC")->capture_default_str();
    options.add_option("--publisher", settings.publisherFile, "Publisher settings, merged over the shipped ones")
        ->check(CLI::ExistingFile);
    options.add_flag("--draw", settings.draw, "Render every frame off screen at 540 x 960");
    options.add_option("script", scriptFile, "The commands; standard input when left out")->check(CLI::ExistingFile);
    options.footer(
        "Commands: wait S | until NAME [S] | walk NAME | tap NAME | drag X1 Y1 X2 Y2 S | key NAME | "
        "autoplay S [videos] | monkey S | find NAME | pref KEY | shot FILE | stats | crash.\n"
        "Screen pixels count from the bottom left corner, y up. The exit code is 1 if any command failed, "
        "and 2 after crash.");
    // The macro returns from this function on a bad command line, and on --help too, so nothing
    // below runs until parsing has succeeded.
    CLI11_PARSE(options, argc, argv);

    const std::optional<engine::DateTime> start = ParseStartTime(now);
    if (!start) {
        fmt::print(stderr, "playtest: --now {} is not a time like 2030-01-01T12:00:00Z\n", now);
        return 1;
    }
    settings.clockStart = *start;
    // With an error code the call reports failure instead of throwing, and a folder that is
    // already there is no failure.
    std::error_code failure;
    fs::create_directories(settings.dataFolder, failure);
    if (failure) {
        fmt::print(stderr, "playtest: cannot make the data folder {}: {}\n", settings.dataFolder.string(),
                   failure.message());
        return 1;
    }

    std::ifstream file;
    if (!scriptFile.empty()) file.open(scriptFile);
    bool failed = false;
    try {
        // The script holds a reference to the game, so it is declared second and destroyed first.
        // The game quits at the end of this block, before the exit code is returned.
        Playtest game(settings);
        Script script(game, std::cout);
        script.Run(scriptFile.empty() ? std::cin : file);
        failed = script.AnyFailed();
    } catch (const std::exception& error) {
        // Such as a data folder that another run is using.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace playtest
