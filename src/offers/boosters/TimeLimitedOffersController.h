#pragma once

#include <array>
#include <memory>

#include "engine/Engine.h"
#include "offers/TimeOfferInfo.h"
#include "progression/upgrades/ICondition.h"

class GameSession;
class OffersService;
class TimeLimitedOffer;
struct BoosterUsedEvent;

/// The hotel's three time-limited boosters: offered once the hotel's condition holds, and one of each type, which
/// also takes up a booster that was running when the last hotel was left.
class TimeLimitedOffersController : public engine::Behaviour {
public:
    /// A booster kept with less than this is not taken up again.
    static constexpr float kShortestRestore = 3;
    static constexpr std::array kTypes{TimeLimitedOfferType::IncomeBoost, TimeLimitedOfferType::WorkersBoost,
                                       TimeLimitedOfferType::CustomBoost};

    void Initialize(GameSession& gameSession);
    void Deinitialize();

    /// Offers the three boosters, once, when the condition holds.
    void CreateAllOffers();
    bool IsOfferUsed(TimeLimitedOfferType type) const;
    /// The booster of that type, none before the boosters exist.
    TimeLimitedOffer* GetOffer(TimeLimitedOfferType type) const;
    BoosterUsedEvent GetCurrentOfferInfo(TimeLimitedOfferType type) const;

private:
    void Condition_OnConditionFullfiled();
    void Hotel_OnInitialized();
    void CheckSavedOffers();
    /// Makes the three boosters; a type with a kept time starts running with it, the others are offered.
    void CreateOffers(const std::array<float, kTypes.size()>& activeTimes);
    void ForgetCondition();

    std::shared_ptr<ICondition> offerSpawnCondition;

    engine::Ref<GameSession> session;
    OffersService* offersService = nullptr;
    bool hasCreatedOffers = false;
    bool waitsForHotel = false;
    engine::Ref<TimeLimitedOffer> IncomeOffer;
    engine::Ref<TimeLimitedOffer> workerOffer;
    engine::Ref<TimeLimitedOffer> customOffer;

    DESIGNER_FIELDS(offerSpawnCondition)
};
