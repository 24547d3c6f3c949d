// Kills the scripted player's game with SIGKILL again and again on one data folder, and checks what each start
// finds. Prints a line for each kill and the faults found; exits 1 when there were any.
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "killtest/KillTest.h"

int main(int argc, char** argv) {
    killtest::KillTestOptions options;
    options.playtest = std::filesystem::canonical("/proc/self/exe").parent_path() / "playtest";
    CLI::App cli{"Kills the game at random moments of its play and checks that nothing was lost", "killtest"};
    cli.add_option("--kills", options.kills, "how many times the game is killed");
    cli.add_option("--seed", options.seed, "for the moments of the kills and for the game");
    cli.add_option("--full-disk-every", options.fullDiskEvery, "every this many runs the disk is full; 0 for never");
    cli.add_option("--data-dir", options.dataFolder, "the data folder, kept afterwards; a new one by default");
    cli.add_option("--playtest", options.playtest, "the scripted player");
    CLI11_PARSE(cli, argc, argv);

    const bool ownFolder = options.dataFolder.empty();
    if (ownFolder) options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("killtest-{}", getpid());
    const auto faults = killtest::RunKillTest(options);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    if (ownFolder && faults.empty()) {
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::remove(options.dataFolder.string() + ".log");
    } else {
        fmt::print("the data folder is kept in {}\n", options.dataFolder.string());
    }
    return faults.empty() ? 0 : 1;
}
