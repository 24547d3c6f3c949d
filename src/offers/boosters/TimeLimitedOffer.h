#pragma once

#include <string>

#include "engine/Engine.h"
#include "offers/TimeOfferInfo.h"

class GameSession;
class OffersService;
class PopupBase;
struct BoosterUsedEvent;

/// One time-limited booster of a hotel: offered, bought through the offer popup, running for its active time, then
/// offered again. It sets its own effect on bills while it runs, and keeps its seconds left in the offers service
/// so that it goes on in the next hotel.
class TimeLimitedOffer : public engine::Behaviour {
public:
    static constexpr std::string_view kInterstitial = "game_win";
    static constexpr std::string_view kInterstitialChannel = "oppo";
    static constexpr float kInterstitialDelay = 0.5f;

    void OnFrame() override;
    void OnDisable() override;

    /// A negative `activeTime` offers the booster; otherwise it runs at once with that many seconds left.
    void Initialize(TimeLimitedOfferType type, GameSession& gameSession, OffersService& service, float activeTime);
    void Deinitialize() {}

    void ShowBoosterPopup();
    /// Starts the full active time, also when it runs already.
    void UseBooster();
    void TimerElapsed();

    /// The record of the running booster, with its progress and time.
    BoosterUsedEvent GetInfo();
    /// Tells the bus that it is on offer, with its progress and time.
    void SendOffered(bool wasOffered);

    TimeLimitedOfferType OfferType() const { return offerType; }
    bool IsOfferActive() const { return isWorking; }

    engine::Event<TimeLimitedOffer&> OnOfferEnded;

private:
    void Popup_OnOpen(PopupBase& popup);
    void ClosePopup(bool watched);
    void SetBillsEffect(bool running) const;
    std::string AnalyticsId() const;
    std::string Placement() const;
    float OfferedProgress() const;
    float ActiveProgress() const;
    std::string StayTime() const;
    std::string ActiveTime() const;

    engine::Ref<GameSession> session;
    OffersService* offersService = nullptr;
    TimeLimitedOfferType offerType = TimeLimitedOfferType::None;
    TimeOfferInfo offerInfo;
    float currentActiveOfferTimer = 0;
    bool isWorking = false;
    bool isPopupShown = false;

    DESIGNER_FIELDS()
};
