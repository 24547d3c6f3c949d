#pragma once

#include "hotel/zones/ActivateZone.h"

/// A zone that cannot be paid yet: stepping on it shows how many stars the hotel still needs, over the zone.
class LockedZone : public ActivateZone {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override { Close(); }

    int TargetScore() const { return targetScore; }
    void SetTargetScore(int value) { targetScore = value; }

private:
    void Close();

    engine::Ref<engine::Object> popupRoot;
    int targetScore = 0;

    DESIGNER_FIELDS_WITH(ActivateZone, popupRoot)
};
