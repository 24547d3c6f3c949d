#pragma once

#include <functional>
#include <memory>

#include "engine/Engine.h"

class GameEventSystem;
class IEvent;
class IngameOfferData;
class IngameRewardOffer;

/// The money offers that a timer places.
NAMED_ENUM(OfferType, None = 0, RwMoneyOffer = 1);

/// Set-up data of an offer timer.
struct OfferTimerData {
    virtual ~OfferTimerData() = default;
};

/// Decides when an offer is placed in the world.
class IOfferTimer {
public:
    virtual ~IOfferTimer() = default;
    virtual std::shared_ptr<OfferTimerData> GetData() const = 0;
    virtual void Initialize(std::shared_ptr<OfferTimerData> data) = 0;
    virtual void Deinitialize() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Reset() = 0;

    engine::Event<> OnShowConditionMet;
};

/// Places the money box after its cooldown, unless a purchase came within the quiet time, and at the latest after
/// the self-show delay; when the player runs out of money on a pad, at once. A box nobody took moves to the spot the
/// player is clearly nearer to.
class IngameRewardTimer : public IOfferTimer, public engine::Tracked {
public:
    struct IngameRewardTimerData : OfferTimerData {
        std::function<IngameRewardOffer*()> getCurrentOffer;
        /// The active spot nearest the player; none when no spot is active.
        std::function<engine::Object*()> getNearestPlayerPoint;
        std::function<engine::Vec3()> getPlayerPos;
        const IngameOfferData* offerData = nullptr;
        GameEventSystem* events = nullptr;
        /// The owner changes these two in place.
        float cooldown = 0;
        float selfShowDelay = 0;
    };

    std::shared_ptr<OfferTimerData> GetData() const override { return data; }
    void Initialize(std::shared_ptr<OfferTimerData> timerData) override;
    void Deinitialize() override;
    void Update(float deltaTime) override;
    void Reset() override;

private:
    void Events_Listener(const IEvent& record);
    void CheckCanShow();
    bool CooldownDone() const { return currentCooldown >= data->cooldown; }
    bool SelfShowDone() const { return currentSelfShowCooldown >= data->selfShowDelay; }

    std::shared_ptr<IngameRewardTimerData> data;
    float currentCooldown = 0;
    float currentSelfShowCooldown = 0;
    float lastUpgradeTime = 0;
};

/// Makes the timer of an offer type.
struct OfferTimerFabric {
    /// None for a type without a timer.
    static std::unique_ptr<IOfferTimer> CreateInstance(OfferType offerType);
};
