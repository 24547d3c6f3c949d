#pragma once

#include <functional>

#include "characters/player/PlayerSeams.h"
#include "engine/Engine.h"

class CharacterItemsHolder;
class IItemsSession;
class PlayerAnimator;

/// Binds the player's stack to the player: the animators show whether something is carried, and the stack takes
/// items only while the player stands still.
class CharacterCarryHandler : public engine::Behaviour, public IPlayerCarryHandler {
public:
    /// The player's speed along the floor, in units a second.
    using Speed = std::function<float()>;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(engine::Ref<IItemsSession> gameSession, engine::Ref<PlayerAnimator> skinAnimator, Speed speed);
    /// The player's way in: the session is also the items' session, and the stack takes while the walk is still.
    void Initialize(IPlayerSession& session, engine::Ref<PlayerAnimator> skinAnimator,
                    engine::Ref<PlayerMovement> movement) override;

    engine::Ref<engine::Object> BoxesRoot() const override;
    engine::Ref<CharacterItemsHolder> Holder() const { return holder; }
    void SetAnimator(engine::Ref<PlayerAnimator> value) override { animator = value; }
    /// Empty when no ride is mounted.
    void SetTransport(engine::Ref<PlayerAnimator> value) { transportAnimator = value; }
    void SetTransportAnimator(engine::Ref<PlayerAnimator> value) override { SetTransport(value); }

private:
    void Holder_OnItemsCountUpdated(int count);

    engine::Ref<CharacterItemsHolder> holder;
    engine::Ref<PlayerAnimator> animator;
    engine::Ref<PlayerAnimator> transportAnimator;

    DESIGNER_FIELDS(holder)
};
