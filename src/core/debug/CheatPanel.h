#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Button.h"

class GameSession;

/// The testers' panel in the platform's interface of the test and material builds: a money drop at the player, a
/// switch of the platform's ad test mode, and a log line for each daily mission of the hotel. Elsewhere it stays shut.
class CheatPanel : public engine::Behaviour {
public:
    static constexpr float kMoneyAmount = 1000;
    static constexpr int kBillsMin = 12;
    static constexpr int kBillsMax = 17;
    /// Bills are thrown from this far above the player's feet.
    static constexpr float kDropHeight = 0.6f;
    static constexpr float kCollectDelay = 0.5f;
    static constexpr float kDropForce = 2;
    static constexpr std::string_view kAdTestOnText = "打开广告";
    static constexpr std::string_view kAdTestOffText = "关闭广告";

    void OnCreate() override;
    void OnDestroy() override;

    /// Only in the test and material builds.
    void Show();
    void Close();
    /// Nothing without a session, which only the test build gives the panel.
    void Money();
    void AdState();
    void DebugLog();
    void Gems() {}
    void NoAd() {}

    static engine::Ref<GameSession> Session() { return *session; }
    static void SetSession(engine::Ref<GameSession> value) { *session = value; }

private:
    void ShowAdState();

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnMoney;
    engine::Ref<engine::Button> btnDebug;
    engine::Ref<engine::Button> btnAd;
    engine::Ref<engine::Button> btnGem;
    engine::Ref<engine::Button> btnNoAd;
    /// The scene's button that opens the panel.
    engine::Ref<engine::Button> btnShow;

    static inline engine::Static<engine::Ref<GameSession>> session;

    DESIGNER_FIELDS(btnClose, btnMoney, btnDebug, btnAd, btnGem, btnNoAd, btnShow)
};
