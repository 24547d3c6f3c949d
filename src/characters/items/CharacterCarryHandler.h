#pragma once

#include <functional>

#include "engine/Engine.h"

class CharacterItemsHolder;
class IItemsSession;
class PlayerAnimator;

/// Binds the player's stack to the player: the animators show whether something is carried, and the stack takes
/// items only while the player stands still.
class CharacterCarryHandler : public engine::Behaviour {
public:
    /// The player's speed along the floor, in units a second.
    using Speed = std::function<float()>;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(engine::Ref<IItemsSession> gameSession, engine::Ref<PlayerAnimator> skinAnimator, Speed speed);

    engine::Ref<engine::Object> BoxesRoot() const;
    engine::Ref<CharacterItemsHolder> Holder() const { return holder; }
    void SetAnimator(engine::Ref<PlayerAnimator> value) { animator = value; }
    /// Empty when no ride is mounted.
    void SetTransport(engine::Ref<PlayerAnimator> value) { transportAnimator = value; }

private:
    void Holder_OnItemsCountUpdated(int count);

    engine::Ref<CharacterItemsHolder> holder;
    engine::Ref<PlayerAnimator> animator;
    engine::Ref<PlayerAnimator> transportAnimator;

    DESIGNER_FIELDS(holder)
};
