#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorCondition.h"
#include "engine/assets/Asset.h"

namespace engine {

/// A way out of a state: `{to: Sleeping, when: IsSleeping, exitTime: 0.9, duration: 0.2}`.
struct AnimatorTransition {
    static constexpr float kDefaultDuration = 0.15f;

    std::string to;
    AnimatorConditions when;
    /// The share of the state's clip, since the state was entered, that must have played first.
    std::optional<float> exitTime;
    /// Seconds over which the two states' poses blend.
    float duration = kDefaultDuration;
    /// Resolved by the controller.
    int target = -1;
    Node source;

    void Validate(const Node& node) { source = node; }

    DESIGNER_FIELDS(to, when, exitTime, duration)
};

/// A state plays one clip, or blends between clips by a float parameter: `{blendBy: Speed, clips: {0: Idle, 1: Walk}}`
/// plays Idle at Speed 0, Walk at 1 and mixes them in between. Blended clips share their phase.
struct AnimatorState {
    struct Motion {
        float threshold = 0;
        int clip = -1;  ///< into the controller's clips
    };

    Asset<AnimationClip> clip;
    std::string blendBy;
    OrderedMap<float, Asset<AnimationClip>> clips;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;

    /// Resolved by the controller: the motions by rising threshold, and the blend parameter's position.
    std::vector<Motion> motions;
    int blendParameter = -1;
    std::string name;
    Node source;

    void Validate(const Node& node) { source = node; }

    DESIGNER_FIELDS(clip, blendBy, clips, speed, transitions)
};

}  // namespace engine
