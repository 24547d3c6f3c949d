#pragma once

#include "core/ui/PopupType.h"
#include "engine/Engine.h"

class GameData;
class IGameSession;
class PopupBase;

/// Pays the player for the time away. While the game runs, a heartbeat stores the local time; at a hotel load the
/// time since the last beat becomes a dollar reward, offered a minute later in the offline popup and tripled for a
/// rewarded video. Until the popup is answered the heartbeat rests, so quitting before the answer keeps the absence
/// counting, and so does a hotel switch that drops the popup unanswered.
class OfflineRewardController : public engine::Behaviour {
public:
    static constexpr std::string_view LastGotOfflineRewardTimeKey = "LastGotOfflineRewardTime_";
    static constexpr std::string_view kObjectName = "OfflineController";
    static constexpr std::string_view kInterstitial = "extra_fail";
    static constexpr std::string_view kInterstitialChannel = "oppo";
    static constexpr float kInterstitialDelay = 0.5f;
    /// Longer absences are taken for a clock that was never set, or set far wrong.
    static constexpr int kMaxAbsenceDays = 1000;
    static constexpr int kWatchedFactor = 3;
    static constexpr int kWatchedBills = 15;
    static constexpr int kDeclinedBills = 5;
    static constexpr float kCollectDelay = 0.5f;
    static constexpr float kDropForce = 2;
    /// Above the player's feet, where the bills are thrown from.
    static constexpr float kDropHeight = 0.6f;

    /// A controller on a new object of the active hotel scene, initialised.
    static OfflineRewardController& Create(GameData& gameData, engine::Ref<IGameSession> gameSession);

    void OnDisable() override;
    void OnFrame() override;

    void Initialize(GameData& data, engine::Ref<IGameSession> gameSession);

    /// The dollars for `away`, paid by the minute for each unlocked hotel up to a cap; 0 under a minute.
    static int RewardFor(engine::TimeSpan away, int unlockedHotels);

    int RewardCount() const { return rewardCount; }
    /// A reward waits for its popup or for the answer; the heartbeat rests meanwhile.
    bool IsRewardPending() const { return shouldPopup; }

private:
    static constexpr float delayPopupSeconds = 60;
    static constexpr float saveIntervalSecons = 2;
    static constexpr int maxIntervalMinutes = 240;
    static constexpr int baseRewards = 25;

    static void StoreNow();
    engine::Task<> ShowPopup();
    void OnPopupCreated(PopupBase& popup);
    void CloseAction(bool watched);
    void Pay(bool watched);
    void PopupManager_OnPopupStateChanged(PopupType type, bool shown);

    GameData* gameData = nullptr;
    engine::Ref<IGameSession> session;
    float curSaveIntervalSecons = 0;
    int rewardCount = 0;
    bool shouldPopup = true;
    /// The popup was created and given its data, and has had no answer yet.
    bool popupShown = false;
};
