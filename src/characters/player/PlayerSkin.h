#pragma once

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"

class IPlayerSession;
class PlayerAnimator;
class PlayerCarryingOnTransportHandler;

/// The root of a skin template: the model, its animator and the points where a carried stack or a ride goes.
class PlayerSkin : public engine::Behaviour {
public:
    /// Lets the animator rest while the player is off the hotel's screen.
    void Initialize(IPlayerSession& session);

    /// The model's root, which a ride may seat elsewhere.
    engine::Ref<engine::Object> Skin() const { return skin; }
    engine::Ref<PlayerCarryingOnTransportHandler> PointsHandler() const { return pointsHandler; }
    PlayerSkinType GetPlayerSkinType() const { return type; }
    engine::Ref<PlayerAnimator> Animator() const { return animator; }

private:
    engine::Ref<engine::Object> skin;
    engine::Ref<PlayerCarryingOnTransportHandler> pointsHandler;
    PlayerSkinType type = PlayerSkinType::None;
    engine::Ref<PlayerAnimator> animator;

    DESIGNER_FIELDS(skin, pointsHandler, type, animator)
};
