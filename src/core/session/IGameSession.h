#pragma once

namespace engine {
class Camera;
class Object;
}  // namespace engine

/// The little of a hotel scene's game session that the app-lifetime services reach. The session implements it, and is
/// also engine::Tracked, so that a service's handle to it turns empty when the scene unloads.
class IGameSession {
public:
    /// The root of the hotel's objects; null while no hotel stands.
    virtual engine::Object* HotelObject() const = 0;
    /// The camera the player sees the hotel through; null while there is none.
    virtual engine::Camera* HotelCamera() const = 0;

protected:
    ~IGameSession() = default;
};
