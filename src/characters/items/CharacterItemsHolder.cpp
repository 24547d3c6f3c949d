/*
 * Runs a character's carried pile: when it may take or give, where items land, and how the pile
 * leans as the character moves. An offer sets two counters, and each landing lowers one of them,
 * which tells the first landing from the last. Every physics step then restacks the landed items
 * from the bottom up.
 */
#include "characters/items/CharacterItemsHolder.h"

#include <algorithm>

#include "characters/items/CharacterCarryHandler.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/PileAnimationHandler.h"
#include "core/audio/SoundService.h"
#include "core/effects/VibrationService.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"

namespace {

/// The stack settles back to full size once a whole offer has landed.
constexpr float kSettleDelay = 0.1f;
constexpr float kSettleDuration = 0.35f;

}  // namespace

void CharacterItemsHolder::OnCreate() {
    ItemsHolderBase::OnCreate();
    // Taking needs both a free place and a standstill. Giving on the move is allowed only to the
    // receivers listed in itemsToGiveOnRun.
    SetAdditemCondition([this](TransferableItemType) { return CurrentBoxesCount() < maxBoxesCount && isStopped(); });
    SetGiveCondition([this](ItemsHolderType receiver) {
        return isStopped() ||
               std::find(itemsToGiveOnRun.begin(), itemsToGiveOnRun.end(), receiver) != itemsToGiveOnRun.end();
    });
    // The carry handler sits on the player alone.
    isPlayer = bool(InParents<CharacterCarryHandler>());
    animationHandler = InChildren<PileAnimationHandler>(engine::Search::IncludeInactive);
    pileVfx = InChildren<engine::ParticleEmitter>(engine::Search::IncludeInactive);
}

void CharacterItemsHolder::InitFlightHandler() {
    startItemsCount = currentItemsCount = static_cast<int>(itemsForAdding.size());
    ItemsHolderBase::InitFlightHandler();
}

float CharacterItemsHolder::PileHeight() const {
    const ItemToCarry* top = currentItems.empty() ? nullptr : currentItems.back().Get();
    // The top item's height stands for all, so the result is exact when the items share one
    // height: four items of 0.25 give 1. An empty pile, or a top item that is gone, gives 0.
    return top ? top->ItemSize().y * static_cast<float>(currentItems.size()) : 0;
}

engine::Vec3 CharacterItemsHolder::GetItemLocalPosition(ItemToCarry& /*item*/) { return engine::kUp * PileHeight(); }

void CharacterItemsHolder::OnItemFlightEnded(ItemToCarry& item) {
    ItemsHolderBase::OnItemFlightEnded(item);
    engine::Object& root = *itemsRoot;
    engine::Tweens::Kill(root);
    --currentItemsCount;
    // True for the first landing of an offer only. With three offered, the counts are 3 and 2
    // after the first item, then 3 and 1 after the second.
    if (startItemsCount - currentItemsCount == 1) PlayPileVfx(item);
    PlayTransferFeedback();

    // Only a receive whose whole offer landed here; one cut short by capacity, refusals or leaving stays as it is.
    if (itemsForAdding.empty() && !HasItemsInTransition() && currentItemsCount <= 0) {
        if (engine::Tweens::IsTweening(root) || root.LocalScale().y < 1) {
            engine::Tweens::Scale(root, 1, kSettleDuration)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(kSettleDelay)
                .BindTo(*this);
        }
        startItemsCount = 0;
    }
}

void CharacterItemsHolder::PlayPileVfx(ItemToCarry& landed) {
    if (!pileVfx) return;
    // The effect usually sits under a wrapper of its own; never move the holder itself.
    engine::Object* effect = &pileVfx->GetObject();
    engine::Object* wrapper = effect->Parent();
    // The wrapper is moved only if the landed item is not inside it; otherwise the wrapper would
    // become a child of its own descendant.
    if (wrapper && wrapper != &GetObject() && !landed.GetObject().IsInside(*wrapper)) effect = wrapper;
    effect->SetParent(&landed.GetObject(), engine::Object::Keep::Local);
    // Reparenting keeps the local values, so the offset and scale left from the last use are
    // reset.
    effect->SetLocalPosition(engine::Vec3{0});
    effect->SetLocalScale(1);
    pileVfx->Burst(pileVfx->burst);
}

void CharacterItemsHolder::OnItemWasGiven(ItemToCarry& item) {
    ItemsHolderBase::OnItemWasGiven(item);
    PlayTransferFeedback();
}

void CharacterItemsHolder::PlayTransferFeedback() const {
    // Other characters use this holder too, and their transfers stay silent.
    if (!isPlayer) return;
    if (const auto vibration = ServiceLocator<VibrationService>::Get())
        vibration->PlayVibration(HapticType::LightImpact);
    if (const auto sound = ServiceLocator<SoundService>::Get()) sound->Play(SoundType::object_transfer);
}

void CharacterItemsHolder::OnFixedStep() {
    if (!animationHandler || currentItems.empty()) return;
    // Holds the base of the next item. From 1.0 with items 0.25 high, the bases are 1.0, 1.25 and
    // 1.5; each item's slope offset is added to its own position only and does not build up.
    float y = animationHandler->Position().y;
    const float pileHeight = PileHeight();
    for (const auto& ref : currentItems) {
        ItemToCarry* item = ref.Get();
        if (!item) continue;
        engine::Object& object = item->GetObject();
        // Items above one still in the air wait for it.
        const bool flying = std::any_of(itemsInTransition.begin(), itemsInTransition.end(),
                                        [&](const auto& other) { return other.Get() == item; });
        if (flying || engine::Tweens::IsTweening(object)) return;
        // The height passed in is the item's current one, read before this step moves it.
        const PileAnimationHandler::Slope slope = animationHandler->CalculateItemSlope(object.Position().y, pileHeight);
        object.SetPosition({slope.position.x, y + slope.verticalOffset, slope.position.z});
        object.SetLocalRotation(slope.localRotation);
        y += item->ItemSize().y;
    }
}
