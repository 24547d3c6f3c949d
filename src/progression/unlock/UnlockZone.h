#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/effects/HapticType.h"
#include "core/events/IEvent.h"
#include "core/money/Cost.h"
#include "core/ui/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldPin.h"
#include "hotel/zones/ActivateZone.h"
#include "progression/ProgressSession.h"
#include "progression/unlock/BorderShadowAnim.h"
#include "progression/upgrades/RoomUpgradeData.h"

/// The floor pad on which the player pays for the next level of something. While the player stands still on it, money
/// flows from the wallet into the bound cost at a rate that keeps growing; the paid-down cost is the owner's (usually
/// the saved hotel record), so a half-paid pad keeps its progress. The owner decides what the unlock means.
class UnlockZone : public ActivateZone {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void StopActivate() override;
    void OnComplete() override;

    /// Binds the pad to `cost`, which must outlive the binding; a pad can be bound again to the next level's cost.
    void Initialize(Cost& cost);
    /// Also shows the icon and the name of the pad's kind, the name filled with `stringParams`; without a record the
    /// pad keeps the look it has.
    void Initialize(Cost& cost, const RoomUpgradeData::IconVisualInfo* iconInfo,
                    const std::vector<std::string>& stringParams);
    /// The kind of the record bound last; None without one.
    FloorZoneType ZoneType() const { return upgradeInfo.type; }

    /// What is still to pay; null while the pad is not bound.
    const Cost* BoundCost() const { return cost; }

    /// Raised with `TargetId` once for each price paid in full.
    engine::Event<std::string> OnUnlock;
    /// The analytics place of the payments; asked at each payment.
    std::function<std::string()> GetPlacement = [] { return std::string(); };

private:
    void ShowPrice();
    void PlayNextHaptic();
    /// Draws one instalment from the wallet.
    void Pay(float seconds);
    /// Ends paying and reports the unlock.
    void Finish();
    /// The carrier channel's popup with this pad's icon.
    void ShowBearingPopup();
    void Emit(const IEvent& record);
    /// An ad pad lies out of reach under the floor while no video is ready.
    void Ad_OnStateChanged(bool ready);
    void Ring_OnFinished();

    static constexpr float kAdCountdown = 3;
    static constexpr float kOutOfReachY = -10;

    engine::Ref<engine::Label> text;
    /// The strip that fills as the bound price is paid; optional.
    engine::Ref<engine::Image> fill;
    /// The pad's labels drawn over the floor; they follow the hotel's camera once the pad is bound.
    std::vector<engine::Ref<engine::WorldPin>> pins;
    /// Shown in place of the price on a pad paid by a video.
    engine::Ref<engine::Object> adText;
    /// The icon and the name of the pad's kind; both optional.
    engine::Ref<engine::Image> zoneIcon;
    engine::Ref<LocalizedText> zoneName;
    bool isAd = false;
    engine::Ref<BorderShadowAnim> shadowAnim;
    bool isDebug = false;
    float acceleration = 60;
    std::vector<HapticType> haptics{HapticType::Selection, HapticType::LightImpact};

    float rate = 1;
    float savedRate = 1;
    engine::Ref<ZonePlayer> character;
    Cost* cost = nullptr;
    bool isActivate = false;
    float accumulatedValue = 0;
    int currentHapticIndex = 0;
    /// The last instalment paid the price off: the unlock follows on the next frame whatever the player does.
    bool completionDue = false;
    /// The price when the pad was bound, for the fill.
    float boundPrice = 0;
    RoomUpgradeData::IconVisualInfo upgradeInfo;
    bool isAdPlaying = false;
    float defaultPosY = 0;
    engine::Ref<ProgressSession> session;

    DESIGNER_FIELDS_WITH(ActivateZone, text, fill, pins, adText, zoneIcon, zoneName, isAd, shadowAnim, isDebug,
                         acceleration, haptics)
};
