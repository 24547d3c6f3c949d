#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

/// Hands the frame and the physics step to the time service, from an object that every scene load spares.
class Timer : public engine::Behaviour {
public:
    void OnFrame() override { OnTimeUpdated(); }
    void OnFixedStep() override { OnFixedTimeUpdated(); }

    engine::Event<> OnTimeUpdated;
    engine::Event<> OnFixedTimeUpdated;
};
