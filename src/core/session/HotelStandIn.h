#pragma once

#include "core/session/HotelBase.h"

/// Takes the hotel root's place in a scene that shows a hotel's pieces but has none of its logic yet: there is
/// nothing to build, so the session starts at once.
class HotelStandIn : public HotelBase {
public:
    engine::Task<> Initialize(engine::Ref<GameSession> session) override;

    bool WasInitialized() const { return wasInitialized; }

private:
    bool wasInitialized = false;
};
