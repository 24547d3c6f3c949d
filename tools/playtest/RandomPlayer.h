#pragma once

#include <cstdint>

namespace playtest {

class Playtest;

/// A player who knows nothing of the game: taps, drags and holds anywhere on the screen, waits, now and then presses
/// the back key, and opens the game again when it has ended. The same seed gives the same fingers.
class RandomPlayer {
public:
    struct Result {
        int taps = 0;
        int drags = 0;
        int keys = 0;
        /// The game ended (its exit dialog confirmed) and was opened again.
        int restarts = 0;
    };

    static Result Play(Playtest& game, float seconds, std::uint64_t seed);
};

}  // namespace playtest
