#pragma once

#include "engine/Engine.h"

class CameraController;

/// What a character's animator needs of the hotel it stands in: the camera rig, once the hotel has taken it, and word
/// when the hotel is built. The hotel's root implements it, and must be a scene behaviour, so that a character can
/// tell when it is gone.
class IHotelCameras {
public:
    /// Empty until the hotel has taken the scene's rig.
    virtual engine::Ref<CameraController> CameraRig() const = 0;
    /// Raised once, when the whole hotel is built.
    virtual engine::Event<>& Initialized() = 0;

protected:
    virtual ~IHotelCameras() = default;
};
