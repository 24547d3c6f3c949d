#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

/// Runs every tween that is not part of a sequence, once a frame in Phase::Tweens, in the order of making.
class TweenRunner {
public:
    TweenRunner();
    TweenRunner(const TweenRunner&) = delete;

    void Add(std::shared_ptr<TweenCore> tween);
    void Step();

    /// Kills or completes the running tweens that target `object`. Returns how many.
    int Kill(const Lifeline& object, bool complete);
    bool IsTweening(const Lifeline& object) const;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens;
};

}  // namespace engine::detail
