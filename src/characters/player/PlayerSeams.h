#pragma once

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"

class GameData;
class GameEventSystem;
class IHotelCameras;
class PlayerAnimator;
class PlayerMovement;

/// What the player takes from the hotel scene's game session, which implements it.
class IPlayerSession {
public:
    virtual GameData& Data() const = 0;
    virtual GameEventSystem& Events() const = 0;
    /// The hotel the player stands in; null while there is none.
    virtual IHotelCameras* Hotel() const = 0;

protected:
    ~IPlayerSession() = default;
};

/// A ride the player sits on or wears. The ride's behaviour implements it.
class ICharacterTransport {
public:
    virtual TransportType Type() const = 0;
    /// Multiplies the walking speed.
    virtual float SpeedScaler() const = 0;
    /// The ride's own animator; empty for a ride that has none.
    virtual engine::Ref<PlayerAnimator> TransportAnimator() const = 0;
    /// The player's controller while riding; empty keeps the skin's own.
    virtual engine::Asset<engine::AnimatorController> NewCharAnimator() const = 0;
    /// Seats the model on the ride.
    virtual void AddCharacter(engine::Object& model) = 0;
    virtual engine::Object& RideObject() const = 0;

protected:
    ~ICharacterTransport() = default;
};

/// The part of the player that carries a stack of items; on the player's template.
class IPlayerCarryHandler {
public:
    virtual void Initialize(IPlayerSession& session, engine::Ref<PlayerAnimator> animator,
                            engine::Ref<PlayerMovement> movement) = 0;
    /// The root of the carried stack, which the skin places.
    virtual engine::Ref<engine::Object> BoxesRoot() const = 0;
    virtual void SetAnimator(engine::Ref<PlayerAnimator> animator) = 0;
    /// Empty without a ride.
    virtual void SetTransportAnimator(engine::Ref<PlayerAnimator> animator) = 0;

protected:
    ~IPlayerCarryHandler() = default;
};
