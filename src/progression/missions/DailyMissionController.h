#pragma once

#include <memory>

#include "core/services/MonoSingleton.h"
#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "progression/missions/AllDailyMissionDatas.h"

class IGameSession;
class Wallet;

/// The one entry point for mission progress, alive for the whole run; its missions follow the current hotel. It opens
/// the mission popup and pays its claims as bills thrown at the player.
class DailyMissionController : public tzk::MonoSingleton<DailyMissionController> {
public:
    static constexpr std::string_view kNoListError = "CreaseMissionProgress Datas Error";
    static constexpr std::string_view kNoMissionError = "CreaseMissionProgress Data Error: ";

    /// The first controller made; later ones leave it in place.
    static engine::Ref<DailyMissionController> Ins() { return Instance(); }

    void Init() override;
    void OnDestroy() override;

    /// At the end of every hotel load. Throws for a hotel without a mission list, which leaves the controller
    /// without missions. The wallet's income counts from here on.
    void Initialize(IGameSession& session, HotelId hotel, Wallet& wallet);

    /// Adds to the first mission of that type in the current hotel's list. Income that arrives while no hotel's
    /// missions are set up (a refund during a hotel load, before this hotel's Initialize) is dropped without a word.
    void CreaseMissionProgress(DailyMissionType type, float progress);
    /// Whether some mission of the current hotel awaits its claim.
    bool CheckCompleteMission() const;
    /// Pays nothing and changes nothing unless that mission is complete and not finished now; else its dollars.
    std::optional<float> Claim(DailyMissionType type);
    /// One log line per mission, for the debug panel.
    void DebugData() const;

    /// Opens the mission popup over the current hotel.
    void ShowPopup();
    void Close();
    /// Throws the dollars of a claim at the player.
    void OnReward(float amount);
    /// Throws twice the dollars of a claim, in more bills.
    void OnVideoReward(float amount);

    /// The current hotel's missions in display order; null while no hotel's missions are set up.
    DailyMissionDatas* Missions() const { return HasMissions() ? _datas.get() : nullptr; }

    /// A mission reached its target.
    engine::Event<> CompleteMissionInvoke;
    /// A mission was claimed.
    engine::Event<> ResetMissionInvoke;

    engine::Asset<AllDailyMissionDatas> _allDailyMissionDatas;

    DESIGNER_FIELDS(_allDailyMissionDatas)

    static constexpr std::string_view kDoubleVideo = "double_qrtv";
    /// Bills are thrown from this far above the player's feet.
    static constexpr float kDropHeight = 0.6f;
    static constexpr int kRewardBillsMin = 8;
    static constexpr int kRewardBillsMax = 13;
    static constexpr int kVideoBillsMin = 14;
    static constexpr int kVideoBillsMax = 19;
    static constexpr float kCollectDelay = 0.5f;
    static constexpr float kDropForce = 2;

private:
    void DropAtPlayer(float amount, int billsMin, int billsMax);
    /// The list belongs to the hotel whose session is still standing.
    bool HasMissions() const { return _datas && gameSession; }
    void Detach();
    void CompleteMission();
    void ResetMission();
    void Wallet_OnIncome(float amount);

    /// Turns empty when the hotel scene unloads.
    engine::Ref<engine::Tracked> gameSession;
    std::shared_ptr<DailyMissionDatas> _datas;
    HotelId hotel = HotelId::None;
};
