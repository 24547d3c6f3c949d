#pragma once

#include <vector>

#include "core/save/HotelId.h"
#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

class GameSession;

/// The HUD's way to the map, shown once the player has been to a second hotel. Every few seconds it looks for a
/// hotel left behind whose waiting income reaches the notification limit, and then shows its notification: bills
/// hopping over the button and a pointer bouncing at it, until that income is collected.
class MapButton : public engine::Behaviour {
public:
    /// Three pictures that move together.
    struct ItemsPair {
        engine::Ref<engine::Object> item1;
        engine::Ref<engine::Object> item2;
        engine::Ref<engine::Object> item3;

        DESIGNER_FIELDS(item1, item2, item3)
    };

    static constexpr std::string_view kOfferType = "collect_revenue";

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Initialize(GameSession& gameSession);

    bool IsNotificationShown() const { return isNotificationShown; }
    HotelId LastNotifier() const { return lastNotifier; }

    /// Game seconds between income checks.
    float UpdateIncomeDelay = 3;

private:
    void OnClick();
    void OnHotelChosen(HotelId id);
    void OnMoneyWidthdraw(HotelId id, int currentAmount);
    void CheckIncome();
    void ShowNotification();
    void HideNotification();
    void PlayMoneySequence();

    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Object>> notificationRoots;
    std::vector<ItemsPair> money;
    ItemsPair pointer;

    engine::Ref<GameSession> session;
    bool isActive = true;
    float currentUpdateDelay = 0;
    bool isNotificationShown = false;
    HotelId lastNotifier = HotelId::None;
    float lastSum = 0;
    engine::Sequence fullMoneySequence;

    DESIGNER_FIELDS(UpdateIncomeDelay, button, notificationRoots, money, pointer)
};
