#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

/// From the save in `folder` (a new game when there is none), a random player plays for `seconds` of real time;
/// then the player must be able to answer what is open and walk about. False, with the reason, when not.
bool PlayAtRandom(const std::filesystem::path& folder, std::uint64_t seed, float seconds, std::string& fault);

/// Plays the game from a save whose stored values were spoilt, some of them at a time: wrong types, negative, huge,
/// not a number, gone. Each run must reach the HUD, stand a random player and leave the player free to walk about.
class StoredValues {
public:
    /// `work` holds the runs' data folders; a save that found a fault is kept in `keep` as SQL.
    StoredValues(std::filesystem::path work, std::filesystem::path keep, std::uint64_t seed);

    /// False when some run found a fault.
    bool Run(int runs);
    /// Plays one save given as SQL, as kept by a run; false, with the reason, when it found a fault.
    static bool Replay(const std::filesystem::path& sql, const std::filesystem::path& work, std::string& fault);

private:
    void MakeBaseSave();
    /// The spoilt copy of the base save, as SQL.
    std::string Spoil(std::uint64_t run);

    std::filesystem::path work;
    std::filesystem::path keep;
    std::uint64_t seed;
};

}  // namespace fuzz
