#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

/// A tween whose start and steps are given as functions: what all the ready-made tweens are built from.
class FunctionTween final : public TweenCore {
public:
    std::function<void()> start;
    std::function<void(float progress, int loop)> apply;
    std::function<float()> distance;

protected:
    void OnStart() override {
        if (start) start();
    }
    void Apply(float progress, int loop) override {
        if (apply) apply(progress, loop);
    }
    float Distance() const override { return distance ? distance() : 0; }
};

}  // namespace engine::detail
