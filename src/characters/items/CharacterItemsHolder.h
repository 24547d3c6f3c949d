#pragma once

#include "characters/items/ItemsHolderBase.h"

class PileAnimationHandler;
namespace engine {
class ParticleEmitter;
}

/// The stack a character carries: it holds up to a capacity, takes only while its character stands still, gives
/// while standing still or, to the listed kinds, on the move, and stacks upward with a sway.
class CharacterItemsHolder : public ItemsHolderBase {
public:
    using StillRule = std::function<bool()>;

    void OnCreate() override;
    /// Lays the landed items along the sway, bottom up.
    void OnFixedStep() override;

    int MaxItemsCount() const { return maxBoxesCount; }
    const StillRule& IsStopped() const { return isStopped; }
    void SetIsStopped(StillRule rule) { isStopped = std::move(rule); }

protected:
    void InitFlightHandler() override;
    /// Equal items stack one item height apart.
    engine::Vec3 GetItemLocalPosition(ItemToCarry& item) override;
    void OnItemFlightEnded(ItemToCarry& item) override;
    void OnItemWasGiven(ItemToCarry& item) override;
    bool CountsCarryMission() const override { return false; }

    int maxBoxesCount = 5;
    std::vector<ItemsHolderType> itemsToGiveOnRun;

    engine::Ref<engine::ParticleEmitter> pileVfx;
    engine::Ref<PileAnimationHandler> animationHandler;
    /// The items on offer when the receive began, and those of them not yet landed.
    int startItemsCount = 0;
    int currentItemsCount = 0;
    bool isPlayer = false;

private:
    /// The height of the top item times the count.
    float PileHeight() const;
    void PlayTransferFeedback() const;
    void PlayPileVfx(ItemToCarry& landed);

    StillRule isStopped = [] { return true; };

    DESIGNER_FIELDS_WITH(ItemsHolderBase, maxBoxesCount, itemsToGiveOnRun)
};
