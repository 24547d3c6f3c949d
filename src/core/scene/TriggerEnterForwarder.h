#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

/// Tells others that something entered this object's trigger. It forgets its listeners when it is switched off.
class TriggerEnterForwarder : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override { OnEnter(GetObject(), other); }
    void OnDisable() override { OnEnter.Clear(); }

    engine::Event<engine::Object&, engine::Collider&> OnEnter;
};
