#pragma once

#include <functional>

#include "engine/Engine.h"
#include "hotel/zones/ActivateZone.h"

/// The marker of a ride on offer: it grows in where it is placed and shrinks away once taken or replaced.
class TransportOfferPoint : public engine::Behaviour {
public:
    void Show();
    /// The zone goes at once; `callback` runs when the marker has shrunk.
    void Hide(std::function<void()> callback);
    engine::Ref<ActivateZone> Zone() const { return zone; }

private:
    static constexpr float kShowTime = 0.5f;
    static constexpr float kHideTime = 0.4f;

    engine::Ref<engine::Object> scaleRoot;
    engine::Ref<ActivateZone> zone;

    DESIGNER_FIELDS(scaleRoot, zone)
};
