#pragma once

#include <functional>
#include <vector>

#include "core/save/HotelId.h"
#include "core/ui/LocalizationKeys.h"
#include "core/ui/LocalizedText.h"
#include "engine/Engine.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class GameSession;
class RewardedButton;
class SimpleButton;

/// One hotel's card on the map: its picture, name and level, a button that chooses it and, for a hotel the player
/// has left, a video button that collects what it earned meanwhile. Exactly one of its three looks shows: the
/// hotel the player is in, one that is open, or one still locked.
class MapLocationSlot : public engine::Behaviour {
public:
    static constexpr std::string_view kPlacement = "pass_qrtv";
    static constexpr std::string_view kInterstitial = "extra_win";
    static constexpr std::string_view kOppoChannel = "oppo";
    static constexpr std::string_view kOfferType = "collect_revenue";
    static constexpr float kBounceScale = 1.05f;

    using ChosenAction = std::function<void(MapLocationSlot&)>;
    using IncomeFunc = std::function<float(HotelId)>;
    using ItemChangedAction = std::function<void(HotelId, int)>;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Initialize(engine::Ref<GameSession> gameSession, const engine::SpriteAsset& hotelIcon, LocalizationKeys name,
                    ChosenAction chosen, bool isActive, HotelId id, bool isUnlocked, IncomeFunc incomeFunc, int level,
                    ItemChangedAction itemChanged);

    HotelId GetHotelId() const { return hotelId; }
    bool IsBouncing() const { return bouncing; }

    /// Seconds of real time between refreshes of the collect button.
    float UpdateIncomeDelay = 5;

private:
    void Button_OnClick(SimpleButton& button);
    void RwButton_OnClick(SimpleButton& button);
    void RwButton_OnTryWatch();
    void RefreshCollectButton();
    bool CollectButtonShown() const;
    void Bounce();
    float Income() const { return getIncomeFunc ? getIncomeFunc(hotelId) : 0.0f; }

    std::vector<engine::Ref<engine::Image>> icon;
    std::vector<engine::Ref<LocalizedText>> names;
    engine::Ref<SimpleButton> button;
    std::vector<engine::Ref<LocalizedText>> hotelLeveltexts;
    engine::Ref<RewardedButton> rwButton;
    engine::Ref<engine::Object> rwAnimationRoot;
    engine::Ref<engine::Object> activeRoot;
    engine::Ref<engine::Object> unlockedRoot;
    engine::Ref<engine::Object> lockedRoot;
    float scaleTime = 0.5f;
    engine::Curve scaleCurve;

    ChosenAction onChosen;
    IncomeFunc getIncomeFunc;
    double currentUpdateDelay = 0;
    engine::Ref<GameSession> session;
    ItemChangedAction onItemChangedEvent;
    /// The bounce runs, and starts again each time it completes while this holds.
    bool bouncing = false;
    HotelId hotelId = HotelId::None;
    bool isCurrent = false;
    bool isOpen = false;

    DESIGNER_FIELDS(UpdateIncomeDelay, icon, names, button, hotelLeveltexts, rwButton, rwAnimationRoot, activeRoot,
                    unlockedRoot, lockedRoot, scaleTime, scaleCurve)
};
