#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

class Bubble;

/// A hired attendant of the parking or the bar: stands at its station, chatters in speech bubbles and plays its
/// serve move for every client.
class Parker : public engine::Behaviour {
public:
    static constexpr std::string_view kServedTrigger = "CarServed";

    void OnEnable() override;
    void SetCarServed();

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<Bubble> bubble;

    DESIGNER_FIELDS(animator)
};
