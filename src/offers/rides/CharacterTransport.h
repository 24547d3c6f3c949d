#pragma once

#include "characters/animation/PlayerAnimator.h"
#include "characters/player/PlayerSeams.h"
#include "engine/Engine.h"

/// The ride's own object: where the rider sits, the ride's animator, and the rider's pose while on it.
class CharacterTransport : public engine::Behaviour, public ICharacterTransport {
public:
    TransportType Type() const override { return type; }
    void SetType(TransportType value) { type = value; }
    float SpeedScaler() const override { return speedScaler; }
    void SetSpeedScaler(float value) { speedScaler = value; }
    engine::Ref<PlayerAnimator> TransportAnimator() const override { return transportAnimator; }
    engine::Asset<engine::AnimatorController> NewCharAnimator() const override { return playerController; }
    /// Seats the model on the seat, facing the ride's way.
    void AddCharacter(engine::Object& model) override;
    engine::Object& RideObject() const override { return GetObject(); }

private:
    engine::Ref<engine::Object> charRoot;
    engine::Ref<PlayerAnimator> transportAnimator;
    engine::Asset<engine::AnimatorController> playerController;
    TransportType type = TransportType::None;
    float speedScaler = 1;

    DESIGNER_FIELDS(charRoot, transportAnimator, playerController)
};
