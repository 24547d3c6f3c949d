/*
 * Binds the current hotel's mission list to the game and relays its events. Initialize sets the
 * list up and subscribes to it and to the wallet; from then on income and other progress pass
 * through CreaseMissionProgress into a mission, whose events come back through CompleteMission and
 * ResetMission. The list counts only while the session reference holds, which HasMissions checks
 * before the list is used for progress or claims. The popup gets callbacks into this object, and
 * its rewards end in DropAtPlayer.
 */
#include "progression/missions/DailyMissionController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "characters/money/MoneySourceTarget.h"
#include "core/debug/Debug.h"
#include "core/money/Price.h"
#include "core/money/Wallet.h"
#include "core/session/IGameSession.h"
#include "core/ui/UIController.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "hotel/Hotel.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMission.h"

void DailyMissionController::Init() { GetObject().KeepAcrossScenes(); }

void DailyMissionController::OnDestroy() { Detach(); }

void DailyMissionController::Detach() {
    if (!_datas) return;
    for (DailyMissionData& mission : _datas->baseDailyMissionDatas) {
        mission.FirstCompleteHandler.Remove(this, &DailyMissionController::CompleteMission);
        mission.ResetHandler.Remove(this, &DailyMissionController::ResetMission);
    }
}

void DailyMissionController::Initialize(IGameSession& session, HotelId hotel, Wallet& wallet) {
    // The session is held through a Tracked reference, which the interface alone doesn't provide.
    // This is tested before anything changes, so a throw here leaves the previous hotel's setup as
    // it was.
    auto* tracked = dynamic_cast<engine::Tracked*>(&session);
    if (!tracked) throw std::logic_error("DailyMissionController: the game session must be tracked");
    Detach();
    // Cleared before the lookup, so a throw for a missing list can't leave the old hotel's
    // missions paired with the new session.
    _datas = nullptr;
    gameSession = tracked;
    std::shared_ptr<DailyMissionDatas> datas = _allDailyMissionDatas->Find(hotel);
    if (!datas)
        throw std::runtime_error(fmt::format("DailyMissionController: no missions for {}", engine::EnumName(hotel)));
    _datas = std::move(datas);
    this->hotel = hotel;
    for (DailyMissionData& mission : _datas->baseDailyMissionDatas) {
        mission.SetPrefix(std::string(engine::EnumName(hotel)));
        // Once per mission however often the hotel is loaded: each hotel's list lives for the whole run.
        mission.FirstCompleteHandler.Remove(this, &DailyMissionController::CompleteMission);
        mission.FirstCompleteHandler.Add(this, &DailyMissionController::CompleteMission);
        mission.ResetHandler.Remove(this, &DailyMissionController::ResetMission);
        mission.ResetHandler.Add(this, &DailyMissionController::ResetMission);
    }
    // Removed first so that loading again with the same wallet doesn't subscribe twice; an income
    // of 50 would then count as 100.
    wallet.OnIncome.Remove(this, &DailyMissionController::Wallet_OnIncome);
    wallet.OnIncome.Add(this, &DailyMissionController::Wallet_OnIncome);
}

void DailyMissionController::Wallet_OnIncome(float amount) {
    // Tested here as well because CreaseMissionProgress would log an error, while income outside a
    // hotel is expected.
    if (!HasMissions()) return;
    CreaseMissionProgress(DailyMissionType::income, amount);
}

void DailyMissionController::CreaseMissionProgress(DailyMissionType type, float progress) {
    if (!HasMissions()) {
        engine::Log::Error(kNoListError);
        return;
    }
    DailyMissionData* mission = _datas->Find(type);
    if (!mission) {
        engine::Log::Error(fmt::format("{}{}", kNoMissionError, engine::EnumName(type)));
        return;
    }
    // The setter stores the sum and raises the events: 30 added to 80 stores 110, and with a
    // target of 100 that leads straight into CompleteMission before this call returns.
    mission->SetCompleteTimes(progress + mission->CompleteTimes());
}

void DailyMissionController::CompleteMission() {
    // This can re-enter CompleteMission when the mission that counts completions reaches its own
    // target. The nesting ends there, because its progress is then no longer below the target and
    // the next addition raises nothing.
    CreaseMissionProgress(DailyMissionType::missionComplete, 1);
    CompleteMissionInvoke();
}

void DailyMissionController::ResetMission() { ResetMissionInvoke(); }

bool DailyMissionController::CheckCompleteMission() const {
    if (!HasMissions()) return false;
    for (const DailyMissionData& mission : _datas->baseDailyMissionDatas) {
        // IsComplete is also true for a finished mission, whose target is 0, so finished ones have
        // to be ruled out separately.
        if (mission.IsFinished() || !mission.IsComplete()) continue;
        engine::Log::Info(fmt::format("Check_{}_{}_{}", engine::EnumName(mission.missionType), mission.CompleteTimes(),
                                      mission.Target()));
        return true;
    }
    return false;
}

std::optional<float> DailyMissionController::Claim(DailyMissionType type) {
    // Only moves the mission on and returns the dollars. No bills are thrown here; that takes a
    // call to OnReward or OnVideoReward.
    DailyMissionData* mission = HasMissions() ? _datas->Find(type) : nullptr;
    return mission ? mission->Claim() : std::nullopt;
}

void DailyMissionController::DebugData() const {
    if (!HasMissions()) return;
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    for (const DailyMissionData& mission : _datas->baseDailyMissionDatas) {
        Debug::Log(fmt::format("{}_{}_{}", engine::EnumName(mission.missionType), flag(mission.IsFinished()),
                               flag(mission.IsComplete())));
    }
}

void DailyMissionController::ShowPopup() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    // The callbacks capture this controller, which Init keeps across scenes. Whether a video is
    // ready is asked once, as the data is filled in, and not followed afterwards.
    ui->Popups().Show(PopupType::DailyMission, [this](PopupBase& popup) {
        DailyMission::DailyMissionPopupData data;
        data.gameSession = gameSession;
        data.hotel = hotel;
        data.closeHandler = [this] { Close(); };
        data.rewardHandler = [this](float amount) { OnReward(amount); };
        data.videoHandler = [this](float amount) { OnVideoReward(amount); };
        data.allDailyMissionDatas = _allDailyMissionDatas.Get();
        data.isAdReady = QV::SDKManager::IsAdReady(std::string(kDoubleVideo));
        popup.Initialize(data);
    });
}

void DailyMissionController::Close() {
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::DailyMission);
}

void DailyMissionController::OnReward(float amount) { DropAtPlayer(amount, kRewardBillsMin, kRewardBillsMax); }

// A claim of 50 dollars throws 100, with bill bounds of 14 and 19 instead of 8 and 13.
void DailyMissionController::OnVideoReward(float amount) { DropAtPlayer(2 * amount, kVideoBillsMin, kVideoBillsMax); }

void DailyMissionController::DropAtPlayer(float amount, int billsMin, int billsMax) {
    // The reference is to a Tracked object, so it is cast back to the interface. An emptied
    // reference gives null, which carries through the next two lines to the error below.
    const auto* session = dynamic_cast<const IGameSession*>(gameSession.Get());
    engine::Object* hotelObject = session ? session->HotelObject() : nullptr;
    const engine::Ref<Hotel> hotelRoot = hotelObject ? hotelObject->Get<Hotel>() : nullptr;
    if (!hotelRoot) {
        Debug::LogError(fmt::format("DailyMissionController: no hotel to pay {} dollars in", amount), this);
        return;
    }
    const engine::Ref<engine::Object> player = hotelRoot->PlayerObject();
    // Without a player the bills start above the hotel object's own position, so the claim is
    // still paid.
    const engine::Vec3 from = (player ? player->Position() : hotelObject->Position()) + engine::Vec3{0, kDropHeight, 0};
    hotelRoot->DropFixedMoney(Price(Currency::Dollar, amount), from, MoneySourceTarget::Instant_Offer,
                              engine::Random::Range(billsMin, billsMax + 1), kCollectDelay, kDropForce);
}
