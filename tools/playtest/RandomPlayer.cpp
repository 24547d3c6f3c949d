/*
 * Draws one weighted move after another from a seeded generator, turns each into a drag, a wait or
 * a key press on the Playtest, and adds up the time they took until the asked length is reached.
 * Fingers keeps the generator for the whole call, so a restart of the game carries on the random
 * sequence instead of beginning it again.
 */
#include "playtest/RandomPlayer.h"

#include <random>

#include "playtest/Playtest.h"

namespace playtest {

namespace {

/// What a finger does next, with how often it does it.
enum class Move { Tap, Drag, Hold, Wait, Back };
// In the order of Move, whose values are the indices drawn from this table. The weights sum to
// 100, so 40 means 40 moves in 100; a new move needs its weight at the matching place.
constexpr double kWeights[] = {40, 34, 10, 14, 2};

class Fingers {
public:
    Fingers(Playtest& game, std::uint64_t seed) : game(game), random(seed) {}

    void Next(RandomPlayer::Result& result) {
        std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
        switch (static_cast<Move>(pick(random))) {
            case Move::Tap: {
                const engine::Vec2 at = Anywhere();
                game.Drag(at, at, Playtest::kFrame);
                ++result.taps;
                break;
            }
            case Move::Drag: {
                const engine::Vec2 from = Anywhere();
                // The end is not held to the screen: from x = 100, a lean of -300 ends at -200.
                game.Drag(from, from + Lean(), Between(0.2f, 4));
                ++result.drags;
                break;
            }
            case Move::Hold: {
                const engine::Vec2 at = Anywhere();
                game.Drag(at, at, Between(0.5f, 2));
                break;
            }
            case Move::Wait:
                game.Wait(Between(0.2f, 6));
                break;
            case Move::Back:
                game.Press(engine::Key::Escape);
                ++result.keys;
                break;
        }
    }

private:
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    engine::Vec2 Anywhere() {
        const engine::Vec2 screen = game.App().ScreenSize();
        return {Between(0, screen.x), Between(0, screen.y)};
    }
    /// As far as a thumb leans a joystick, or further.
    engine::Vec2 Lean() { return {Between(-300, 300), Between(-300, 300)}; }

    Playtest& game;
    std::mt19937_64 random;
};

}  // namespace

RandomPlayer::Result RandomPlayer::Play(Playtest& game, float seconds, std::uint64_t seed) {
    Result result;
    Fingers fingers(game, seed);
    // Real time: the exit dialog stops game time, and a restart starts the clocks again.
    for (double played = 0; played < seconds;) {
        // Tested before each move, so that none starts on a game that has ended. The restart
        // itself adds nothing to the time played.
        if (game.HasEnded()) {
            game.Restart();
            ++result.restarts;
            continue;
        }
        // Read after any restart, so the difference does not span the clocks starting again. The
        // last move is not cut short, so play can run past the asked seconds by part of a move.
        const double before = engine::Time::RealNow();
        fingers.Next(result);
        played += engine::Time::RealNow() - before;
    }
    return result;
}

}  // namespace playtest
