// Measures the engine on a busy scene of its own and the game on a saved game, and prints the figures; it passes or
// fails nothing. `bench --make-save FILE` writes a save from the scripted player's play instead.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/EngineBench.h"
#include "bench/GameBench.h"

int main(int argc, char** argv) {
    std::filesystem::path save;
    std::filesystem::path makeSave;
    int hotels = 3;
    std::string only;
    CLI::App cli{"Measures the engine and the game", "bench"};
    cli.add_option("--save", save, "the saved game to measure, as SQL for prefs.sqlite; a new game by default");
    cli.add_option("--make-save", makeSave, "plays a new game and writes it as SQL to this file instead");
    cli.add_option("--hotels", hotels, "with --make-save: how many hotels the scripted player builds");
    cli.add_option("--only", only, "one part: engine, play or drawing")
        ->check(CLI::IsMember({"engine", "play", "drawing"}));
    CLI11_PARSE(cli, argc, argv);
    try {
        if (!makeSave.empty()) {
            bench::MakeSave(makeSave, hotels);
            return 0;
        }
        if (only.empty() || only == "engine") bench::RunEngineBench();
        if (only != "engine") bench::RunGameBench(save, {.play = only != "drawing", .drawing = only != "play"});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
    return 0;
}
