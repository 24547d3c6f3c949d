#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"

namespace engine {

/// A state machine of clips, read from assets/animators and shared by every Animator that plays it.
///
///     parameters: {Speed: Float, IsSleeping: Bool, Wave: Trigger}
///     start: Movement                         # the first state when left out
///     states:
///       Movement:
///         blendBy: Speed
///         clips: {0: Guest/Idle, 1: Guest/Walk}
///         transitions: [{to: Sleeping, when: IsSleeping, duration: 0.3}]
///       Sleeping: {clip: Guest/Sleep, transitions: [{to: Movement, when: "!IsSleeping"}]}
///       Waving: {clip: Guest/Wave, transitions: [{to: Movement, exitTime: 1}]}
///     anyState: [{to: Waving, when: Wave}]     # tried first, from every state but their own
///
/// A controller with a `base` takes everything from that one and plays other clips in place of some of its clips:
/// `{base: Guest, replace: {Guest/Walk: Cleaner/Walk}}`.
class AnimatorController {
public:
    static constexpr std::string_view kFolder = "animators";

    const std::vector<AnimatorParameter>& Parameters() const { return parameterList; }
    const std::vector<AnimatorState>& States() const { return stateList; }
    const std::vector<AnimatorTransition>& AnyState() const { return anyState; }
    /// Every clip that a state plays, once each.
    const std::vector<Asset<AnimationClip>>& Clips() const { return clipList; }
    int StartState() const { return startState; }

    /// -1 when there is none.
    int FindParameter(int hash) const;
    int FindState(std::string_view name) const;

    void Validate(const Node& source);

private:
    void TakeBase(const Node& source);
    void Resolve(const Node& source);
    void ResolveState(AnimatorState& state);
    void ResolveTransition(AnimatorTransition& transition);
    int AddClip(const Asset<AnimationClip>& clip);

    Asset<AnimatorController> base;
    OrderedMap<std::string, Asset<AnimationClip>> replace;
    OrderedMap<std::string, AnimatorParameter> parameters;
    std::string start;
    OrderedMap<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    std::vector<AnimatorParameter> parameterList;
    std::vector<AnimatorState> stateList;
    std::vector<Asset<AnimationClip>> clipList;
    int startState = 0;

    DESIGNER_FIELDS(base, replace, parameters, start, states, anyState)
};

}  // namespace engine
