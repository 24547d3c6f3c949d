#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Sums the weighted poses of the clips that play at once, part by part. What the weights of a channel leave short of
/// 1 is made up from the part's resting value, so a part that no playing clip moves goes back to rest.
class PoseMixer {
public:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    void Reset(std::size_t partCount);
    void AddPosition(int part, const Vec3& value, float weight);
    void AddRotation(int part, Quat value, float weight);
    void AddScale(int part, const Vec3& value, float weight);
    Pose Result(int part, const Pose& rest) const;

private:
    struct Sum {
        Vec3 position{0};
        Quat rotation{0, 0, 0, 0};
        Vec3 scale{0};
        float positionWeight = 0;
        float rotationWeight = 0;
        float scaleWeight = 0;
    };

    std::vector<Sum> sums;
};

}  // namespace engine
