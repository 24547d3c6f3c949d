#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

/// Tells others of everything that enters, stays in and leaves this object's trigger.
class TriggerForwarder : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override { OnEnter(other); }
    void OnTriggerStay(engine::Collider& other) override { OnStay(other); }
    void OnTriggerExit(engine::Collider& other) override { OnExit(other); }

    engine::Event<engine::Collider&> OnEnter;
    engine::Event<engine::Collider&> OnStay;
    engine::Event<engine::Collider&> OnExit;
};
