#pragma once

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"

class Bubble;
struct ConciergeUpgradeSpeedData;

/// Whoever can serve at a reception desk: a hired staff receptionist, or the player standing in the reception zone.
class Concierge : public engine::Behaviour {
public:
    void OnCreate() override;
    /// On hiring, before the receptionist's object is activated. The speed row does not change how fast it serves.
    void Initialize(const ConciergeUpgradeSpeedData& data);

    ConciergeId Id() const { return id; }
    bool IsFree() const { return isFree; }
    void SetFree(bool value) { isFree = value; }
    bool IsPlayer() const { return isPlayer; }
    void SetPlayer(bool value) { isPlayer = value; }
    engine::Ref<Bubble> GetBubble() const { return bubble; }

private:
    ConciergeId id = ConciergeId::None;
    bool isFree = false;
    bool isPlayer = false;
    engine::Ref<Bubble> bubble;

    DESIGNER_FIELDS(id)
};
