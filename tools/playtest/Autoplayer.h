#pragma once

#include <memory>
#include <string>
#include <vector>

namespace playtest {

class Playtest;

/// Plays the game sensibly, through the same verbs as a script: serves, cleans, carries, collects, buys, answers
/// popups and moves on to the next hotel through its elevator. The game supplies it; until then there is none.
class Autoplayer {
public:
    struct Result {
        int purchases = 0;
        /// The longest that a guest waited to be served, in seconds.
        float longestWait = 0;
        /// Nothing was left to buy, in the last hotel.
        bool finished = false;
        /// The guests and workers stuck on their way somewhere: each path, where it stood and where it was bound.
        std::vector<std::string> stuck;
    };

    virtual ~Autoplayer() = default;
    /// Plays for at most `seconds`; watches rewarded videos only when `videos` is set.
    virtual Result Play(Playtest& game, float seconds, bool videos) = 0;

    /// The game's autoplayer, or null while it has none.
    static std::unique_ptr<Autoplayer> MakeDefault();
};

}  // namespace playtest
