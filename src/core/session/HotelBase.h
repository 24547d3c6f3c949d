#pragma once

#include "engine/Engine.h"

class GameSession;

/// The root of a hotel scene's own objects, as the session sees it: the session finds it in the loaded scenes and
/// has it build the hotel. The hotel proper derives from it; until a scene has one, `HotelStandIn` takes its place.
class HotelBase : public engine::Behaviour {
public:
    /// Builds the hotel, in its fixed order, for the session that starts it.
    virtual engine::Task<> Initialize(engine::Ref<GameSession> session) = 0;
};
