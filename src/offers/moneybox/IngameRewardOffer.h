#pragma once

#include "core/money/Price.h"
#include "engine/Engine.h"
#include "hotel/zones/ActivateZone.h"
#include "offers/IngameOfferData.h"

class GameSession;
class PopupBase;

/// The money box in the world: standing in the zone at its foot opens the offer popup, and after the video the
/// reward falls at the player's feet.
class IngameRewardOffer : public engine::Behaviour {
public:
    static constexpr std::string_view kPlacement = "box_qrtv";
    static constexpr std::string_view kAnalyticsId = "soft_currency";
    static constexpr std::string_view kInterstitial = "level_fail";
    static constexpr float kAppearTime = 0.5f;
    static constexpr float kHideTime = 0.4f;
    static constexpr int kFewestBills = 12;
    static constexpr int kMostBills = 17;

    void OnEnable() override;
    void OnDisable() override;

    /// Binds the box and plays its appearance.
    void Initialize(GameSession& gameSession, const Price& price, const MoneyOfferIconByPrice& look);
    /// Hides the box.
    void Deinitialize();

    const Price& Reward() const { return reward; }
    /// The popup was asked for or is open.
    bool IsActivated() const { return isActivated; }

    /// The reward was taken.
    engine::Event<IngameRewardOffer&> OnOfferElapsed;

private:
    void Zone_OnActivated();
    void Popup_OnOpen(PopupBase& popup);
    void ClosePopup(bool wasRwWatched);

    engine::Ref<engine::Object> scaleRoot;
    engine::Ref<ActivateZone> zone;

    Price reward;
    engine::Ref<GameSession> session;
    MoneyOfferIconByPrice offerInfo;
    bool isActivated = false;

    DESIGNER_FIELDS(scaleRoot, zone)
};
