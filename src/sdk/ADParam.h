#pragma once

namespace Qv {

/// The platform's result codes for an ad.
enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

/// The record that comes with an ad's result.
class ADParam {
public:
    /// The platform marks a video that may be watched once more with a play-again field of 0.
    static constexpr int kPlayAgain = 0;
    static constexpr int kNoPlayAgain = 1;

    explicit ADParam(int playAgain = kNoPlayAgain) : playAgain(playAgain) {}

    bool GetIsPlayAgain() const { return playAgain == kPlayAgain; }

private:
    int playAgain;
};

}  // namespace Qv
