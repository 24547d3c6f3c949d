#pragma once

#include <memory>

namespace playtest {

class Playtest;

/// Plays the game sensibly, through the same verbs as a script: serves, cleans, carries, collects, buys, answers
/// popups and moves on to the next hotel. The game supplies it; until then there is none.
class Autoplayer {
public:
    struct Result {
        int purchases = 0;
        /// The longest that a guest waited to be served, in seconds.
        float longestWait = 0;
        /// Nothing was left to buy.
        bool finished = false;
    };

    virtual ~Autoplayer() = default;
    /// Plays for at most `seconds`; watches rewarded videos only when `videos` is set.
    virtual Result Play(Playtest& game, float seconds, bool videos) = 0;

    /// The game's autoplayer, or null while it has none.
    static std::unique_ptr<Autoplayer> MakeDefault();
};

}  // namespace playtest
