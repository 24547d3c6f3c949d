#pragma once

#include <functional>

#include "characters/guests/Customer.h"
#include "core/money/Price.h"
#include "hotel/zones/ActivateZone.h"

class GameSession;

/// The VIP guest: a guest with a sign over its head and a zone at its feet that opens the VIP offer while it waits.
/// Once the video is watched it throws tip bills on its way to the bed and on its way out.
class VipCustomer : public Customer {
public:
    static constexpr std::string_view kAnalyticsId = "vip";
    static constexpr std::string_view kPlacement = "add_energy_qrtv";
    static constexpr std::string_view kInterstitial = "activity_fail";
    static constexpr std::string_view kOppoChannel = "oppo";
    static constexpr float kOppoInterstitialDelay = 0.5f;
    static constexpr float kTipsCollectDelay = 0.5f;
    static constexpr float kTipsForce = 2.5f;
    /// From the guest, where a tip bill leaves its hand.
    static inline const engine::Vec3 kTipsOffset{1, 1, 1};
    static constexpr float kTipsForward = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Initialize(GameSession& session, std::function<void()> rwWatchedAction, Price tips, float tipsThrowRate);
    /// The zone and the sign show and hide together.
    void ChangeActiveZoneVisibility(bool isVisible);
    void SetMoneyThrowState(bool canThrow);
    /// Tips fall on the way to the bed only.
    engine::Task<> MoveToApartment(engine::Vec3 position, engine::Vec3 direction) override;
    void ClosePopup(bool wasRwWatched);
    bool IsPopupActivated() const { return isPopupActivated; }
    engine::Ref<ActivateZone> Zone() const { return zone; }

private:
    void Zone_OnActivated();
    void ThrowTip();

    engine::Ref<ActivateZone> zone;
    engine::Ref<engine::Object> vipSign;
    std::function<void()> rwWatchedAction;
    Price tips;
    float tipsThrowRate = 0;
    float currentTipsThrowTimer = -1;
    engine::Ref<GameSession> session;
    bool isPopupActivated = false;

    DESIGNER_FIELDS_WITH(Customer, zone, vipSign)
};
