#pragma once

#include <filesystem>

namespace bench {

struct GameBenchParts {
    bool play = true;
    bool drawing = true;
};

/// The game on the shipped assets from the saved game, measured as a player meets it: the first picture, drawing on
/// the software renderer, frames without drawing, the work of a hotel switch, the frames of a purchase, a pile's
/// collection and an auto-save, and memory over switches and two hours of play. Without a save, a new game.
void RunGameBench(const std::filesystem::path& save, const GameBenchParts& parts = {});

/// Plays a new game with the scripted player until it has built `hotels` hotels, or until it buys nothing more, and
/// writes the store as SQL, the last hotel built being the current one.
void MakeSave(const std::filesystem::path& sqlFile, int hotels);

}  // namespace bench
