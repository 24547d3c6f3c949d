/*
 * Turns a controller's data into lists that refer to each other by index, and rejects data that
 * does not fit together. Validate either resolves the controller's own parameters, states and
 * transitions, or copies a base whole and swaps some of its clips. Resolving runs in a fixed
 * order, because states look up parameters and transitions look up both. Errors are raised on the
 * node at fault where one is at hand.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameterList.size(); ++i) {
        if (parameterList[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        if (stateList[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::Validate(const Node& source) {
    if (base) {
        TakeBase(source);
    } else {
        if (!replace.empty()) source["replace"].Fail("only a controller with a base replaces clips");
        Resolve(source);
    }
}

void AnimatorController::TakeBase(const Node& source) {
    for (const std::string_view own : {"parameters", "start", "states", "anyState"}) {
        if (const Node* node = source.Find(own)) node->Fail("a controller with a base takes this from its base");
    }
    // The copy below overwrites base and replace with the base's own, so both are saved first and
    // put back after it.
    const Asset<AnimatorController> baseAsset = base;
    const auto replacements = replace;
    *this = *baseAsset;
    base = baseAsset;
    replace = replacements;

    const Node* replaceNode = source.Find("replace");
    if (!replaceNode) return;
    for (const Node& entry : replaceNode->Entries()) {
        const auto original = Asset<AnimationClip>::FromData(entry.WithText(entry.Key()));
        // The clip is swapped in its slot, so the copied motions need no change: if Guest/Walk is
        // clip 1, every motion with index 1 now plays its replacement.
        const auto played = std::find(clipList.begin(), clipList.end(), original);
        if (played == clipList.end()) entry.Fail(fmt::format("the base plays no clip '{}'", entry.Key()));
        *played = *replace.Find(entry.Key());
        played->Shared();
    }
}

void AnimatorController::Resolve(const Node& source) {
    for (auto& [name, parameter] : parameters) {
        // Lookups compare hashes alone, so two parameters with one hash could not be told apart.
        // The check comes before the push, or each parameter would find itself.
        if (FindParameter(parameter.hash) >= 0) {
            parameter.source.Fail(fmt::format("the name's hash is that of '{}': rename one of them",
                                              parameterList[FindParameter(parameter.hash)].name));
        }
        parameterList.push_back(parameter);
    }
    if (states.empty()) source.Fail("a controller needs a state");
    // All states are listed before any is resolved, since a transition may lead to a state further
    // down: Movement at 0 can name Sleeping at 1.
    for (auto& [name, state] : states) {
        state.name = name;
        stateList.push_back(state);
    }
    for (AnimatorState& state : stateList) ResolveState(state);
    for (AnimatorTransition& transition : anyState) ResolveTransition(transition);
    // Without a start name, startState stays 0, the first state listed.
    if (!start.empty()) {
        startState = FindState(start);
        if (startState < 0) source["start"].Fail(fmt::format("there is no state '{}'", start));
    }
}

void AnimatorController::ResolveState(AnimatorState& state) {
    if (state.clip) {
        if (!state.blendBy.empty() || !state.clips.empty()) state.source.Fail("a state plays a clip or blends clips");
        // A single clip becomes one motion at threshold 0, so both kinds of state are described by
        // motions; blendParameter stays -1.
        state.motions.push_back({0, AddClip(state.clip)});
    } else {
        if (state.blendBy.empty() || state.clips.empty()) {
            state.source.Fail("a state needs a clip, or clips and the parameter that blends them");
        }
        state.blendParameter = FindParameter(AnimatorHash(state.blendBy));
        // Int and Float parameters can both drive a blend.
        if (state.blendParameter < 0 || parameterList[state.blendParameter].type == AnimatorParameterType::Bool ||
            parameterList[state.blendParameter].type == AnimatorParameterType::Trigger) {
            state.source["blendBy"].Fail(fmt::format("there is no number parameter '{}'", state.blendBy));
        }
        for (const auto& [threshold, clip] : state.clips) {
            // Thresholds must rise strictly: 0, 1, 2 passes, while 0, 1, 1 and 0, 2, 1 fail.
            if (!state.motions.empty() && threshold <= state.motions.back().threshold) {
                state.source["clips"].Fail("blended clips must come in rising order");
            }
            state.motions.push_back({threshold, AddClip(clip)});
        }
    }
    for (AnimatorTransition& transition : state.transitions) ResolveTransition(transition);
}

void AnimatorController::ResolveTransition(AnimatorTransition& transition) {
    transition.target = FindState(transition.to);
    if (transition.target < 0) transition.source["to"].Fail(fmt::format("there is no state '{}'", transition.to));
    if (transition.when.all.empty() && !transition.exitTime) {
        transition.source.Fail("a transition needs a condition or an exit time");
    }
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(transition.duration >= 0)) transition.source["duration"].Fail("a duration cannot be negative");
    for (AnimatorCondition& condition : transition.when.all) {
        condition.index = FindParameter(AnimatorHash(condition.parameter));
        if (condition.index < 0) {
            transition.when.source.Fail(fmt::format("there is no parameter '{}'", condition.parameter));
        }
        const AnimatorParameterType type = parameterList[condition.index].type;
        const bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        const bool testsFlag =
            condition.test == AnimatorCondition::Test::IsSet || condition.test == AnimatorCondition::Test::IsClear;
        // Flags take only the bare or negated form and numbers only comparisons: "Speed" alone
        // fails for a Float, and "IsSleeping > 0" fails for a Bool.
        if (isFlag != testsFlag) {
            transition.when.source.Fail(fmt::format("'{}' is a {}: {}", condition.parameter, EnumName(type),
                                                    isFlag ? "name it, or !name it" : "compare it with a number"));
        }
        // "!Wave" passes the check above, because a trigger counts as a flag, so it is refused
        // here.
        if (type == AnimatorParameterType::Trigger && condition.test == AnimatorCondition::Test::IsClear) {
            transition.when.source.Fail(fmt::format("the trigger '{}' can only be named", condition.parameter));
        }
    }
}

// Returns the clip's index and adds it only when it is new, so states that play the same clip
// share one entry. Indices handed out earlier stay valid, as new clips go at the end.
int AnimatorController::AddClip(const Asset<AnimationClip>& clip) {
    clip.Shared();
    const auto known = std::find(clipList.begin(), clipList.end(), clip);
    if (known != clipList.end()) return static_cast<int>(known - clipList.begin());
    clipList.push_back(clip);
    return static_cast<int>(clipList.size()) - 1;
}

}  // namespace engine
