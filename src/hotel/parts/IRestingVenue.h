#pragma once

#include "engine/base/Ref.h"

class IHotelSession;
namespace engine {
class Camera;
}

/// The pool and the fire zone: built with the world camera, which their badges face.
class IRestingVenue {
public:
    virtual void Initialize(engine::Ref<IHotelSession> session, engine::Ref<engine::Camera> worldCamera) = 0;
    virtual void Deinitialize() = 0;

protected:
    ~IRestingVenue() = default;
};
