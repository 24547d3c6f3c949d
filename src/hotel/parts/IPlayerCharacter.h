#pragma once

#include "engine/base/Ref.h"

class IHotelSession;
class Input2DListener;

/// The player, as the hotel that creates it sees it.
class IPlayerCharacter {
public:
    /// `input` is the joystick layer; null when the game runs without an interface.
    virtual void Initialize(engine::Ref<IHotelSession> session, Input2DListener* input) = 0;

protected:
    ~IPlayerCharacter() = default;
};
