#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/money/Price.h"
#include "engine/Engine.h"
#include "offers/IngameOfferData.h"
#include "offers/moneybox/IngameRewardTimer.h"
#include "progression/upgrades/ICondition.h"

class GameSession;
class IngameOfferData;
class IngameRewardOffer;

/// The hotel's money box: its timer decides when a box stands on one of the spots, the box's popup pays the offer
/// reward of the player's level. In the first hotel the box comes sooner until its fourth area is open.
class IngameOfferController : public engine::Behaviour {
public:
    /// The first hotel's area after which the box keeps its full cooldowns.
    static constexpr std::string_view kFirstHotelGate = "Zone_4";
    static constexpr float kFirstHotelFactor = 0.3f;

    void OnFrame() override;

    void Initialize(GameSession& gameSession);
    void Deinitialize();

private:
    void Condition_OnConditionFullfiled();
    void ForgetCondition();
    void CreateOfferTimer();
    void ResetFre(const std::string& id);
    engine::Object* GetBoosterSpawnPosition() const;
    engine::Vec3 PlayerPosition() const;
    void IngameOfferTimer_OnShowConditionMet();
    engine::Task<> PlaceBox(int placing, std::string address, Price reward, MoneyOfferIconByPrice look);
    void ActiveOffer_OnOfferElapsed(IngameRewardOffer& box);
    void Release(IngameRewardOffer& box);

    std::vector<engine::Ref<engine::Object>> moneyOfferSpawnPoints;
    std::shared_ptr<ICondition> offerSpawnCondition;

    engine::Ref<GameSession> session;
    IngameOfferData* data = nullptr;
    std::unique_ptr<IOfferTimer> ingameOfferTimer;
    std::shared_ptr<IngameRewardTimer::IngameRewardTimerData> timerData;
    engine::Ref<IngameRewardOffer> activeOffer;
    /// Counts the boxes asked for: a box whose model arrives after a newer one was asked for, or after the hotel's
    /// offers stopped, is dropped.
    int placings = 0;
    bool isRunning = false;

    DESIGNER_FIELDS(moneyOfferSpawnPoints, offerSpawnCondition)
};
