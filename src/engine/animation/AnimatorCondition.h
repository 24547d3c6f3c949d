#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/assets/Node.h"

namespace engine {

/// One test of a transition, on one parameter.
struct AnimatorCondition {
    enum class Test { IsSet, IsClear, Greater, Less, AtLeast, AtMost, Equal, NotEqual };

    std::string parameter;
    Test test = Test::IsSet;
    float operand = 0;
    /// The parameter's position in its controller, once the controller has checked the condition.
    int index = -1;

    bool Holds(float number, int whole, bool flag, AnimatorParameterType type) const;
};

/// What must all hold for a transition to go, written as one text: "IsSleeping", "!HasBoxes and Speed > 0.1",
/// "Level == 2". A trigger is named like a flag.
struct AnimatorConditions {
    std::vector<AnimatorCondition> all;
    Node source;

    static AnimatorConditions FromData(const Node& node);
};

}  // namespace engine
