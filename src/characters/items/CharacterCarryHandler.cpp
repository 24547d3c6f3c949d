/*
 * Passes the player's state to the stack and the stack's state to the animators. Initialize gives
 * the holder a test for standing still, and each count change reported by the holder sets the
 * carrying pose. The subscription lasts only while this behaviour is enabled.
 */
#include "characters/items/CharacterCarryHandler.h"

#include <cmath>

#include "characters/animation/PlayerAnimator.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/IItemsSession.h"
#include "characters/player/PlayerMovement.h"

namespace {

/// Below this the player counts as standing: the walking controller reports exactly 0 at rest.
constexpr float kStillSpeed = 1e-5f;

}  // namespace

void CharacterCarryHandler::OnEnable() {
    if (holder) holder->OnItemsCountUpdated.Add(this, &CharacterCarryHandler::Holder_OnItemsCountUpdated);
}

void CharacterCarryHandler::OnDisable() {
    if (holder) holder->OnItemsCountUpdated.Remove(this, &CharacterCarryHandler::Holder_OnItemsCountUpdated);
}

void CharacterCarryHandler::Initialize(engine::Ref<IItemsSession> gameSession, engine::Ref<PlayerAnimator> skinAnimator,
                                       Speed speed) {
    animator = skinAnimator;
    holder->Initialize(gameSession);
    // A missing speed function counts as standing. The absolute value makes walking backwards
    // count as moving.
    holder->SetIsStopped([speed = std::move(speed)] { return !speed || std::abs(speed()) < kStillSpeed; });
}

void CharacterCarryHandler::Initialize(IPlayerSession& session, engine::Ref<PlayerAnimator> skinAnimator,
                                       engine::Ref<PlayerMovement> movement) {
    // The two session interfaces are unrelated types, so the way from one to the other leads
    // through the scene object behind both.
    const engine::Ref<IItemsSession> items =
        engine::Ref<engine::Tracked>(dynamic_cast<engine::Tracked*>(&session)).As<IItemsSession>();
    // The handle is tested at each call, so a vanished movement reads as speed 0, which is
    // standing still.
    Initialize(items, skinAnimator, [movement] { return movement ? movement->Speed() : 0.0f; });
}

engine::Ref<engine::Object> CharacterCarryHandler::BoxesRoot() const {
    return holder ? holder->ItemsRoot() : engine::Ref<engine::Object>{};
}

void CharacterCarryHandler::Holder_OnItemsCountUpdated(int count) {
    if (animator) animator->SetHasSmthInHands(count > 0);
    if (transportAnimator) transportAnimator->SetHasSmthInHands(count > 0);
}
