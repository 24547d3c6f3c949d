#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Time.h"

namespace killtest {

/// What a killed game left in its data folder, read the way the next start reads it.
struct DiskState {
    bool exists = false;
    /// Why the store would not serve the next start; empty when it would.
    std::string problem;
    std::optional<double> dollars;
    /// `LastTimeGameSaved`, as stored.
    std::string savedAtText;
    std::optional<engine::DateTime> savedAt;

    static DiskState Read(const std::filesystem::path& dataFolder);
};

struct KillTestOptions {
    std::filesystem::path playtest;
    std::filesystem::path dataFolder;
    int kills = 100;
    std::uint64_t seed = 1;
    /// Every this many runs the files cannot grow, as on a full disk; 0 for never.
    int fullDiskEvery = 5;
    /// How far the auto-save may lag behind the kill, in seconds of the game's clock.
    float autoSavePeriod = 3;
};

/// Plays the game with the scripted player on one data folder, kills it with SIGKILL at random moments, many of them
/// right after a payment, a design choice, a level-up or a hotel switch reached the tracking log, and starts it again.
/// Every start must find what the last one left, reach the HUD, and the store must have lost at most the last
/// auto-save period. Returns the faults found, one line each.
std::vector<std::string> RunKillTest(const KillTestOptions& options);

}  // namespace killtest
