#pragma once

#include "engine/base/Ref.h"

class IHotelSession;

/// A piece of the hotel that the hotel builds in its fixed order and takes down with the scene: a manager, a venue,
/// the offers, the tutorial. Each implements the steps it has.
class IHotelPart {
public:
    virtual void Initialize(engine::Ref<IHotelSession> session) = 0;
    /// Pieces that undo their own subscriptions when their objects go leave it empty.
    virtual void Deinitialize() {}

protected:
    ~IHotelPart() = default;
};
