#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

class Concierge;
class Reception;

/// The trigger at the desks: every receptionist standing in it, the player included, is a desk slot of the reception.
/// It never fills; standing in it is enough.
class ReceptionZone : public engine::Behaviour {
public:
    void Initialize(Reception& owner) { reception = owner; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool HasPlayer() const;
    int CharactersCount() const { return static_cast<int>(characters.size()); }

private:
    engine::Ref<Reception> reception;
    std::vector<engine::Ref<Concierge>> characters;
};
