/*
 * Turns the time since the last stored stamp into a dollar reward and sees it through to one
 * answer. Initialize reads the stamp, works out the reward and starts the delayed popup; the
 * popup's own action or its closing by other means then leads to Pay, which drops the money and
 * restarts the absence. shouldPopup ties the parts together: while it is true OnFrame writes no
 * stamp, and once Pay clears it later answers are ignored.
 */
#include "progression/offline/OfflineRewardController.h"

#include "characters/money/MoneySourceTarget.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/session/IGameSession.h"
#include "core/storage/DateText.h"
#include "core/storage/PreferenceStore.h"
#include "core/time/TimerManager.h"
#include "core/ui/UIController.h"
#include "hotel/Hotel.h"
#include "platform/SDKManager.h"
#include "ui/popups/OfflineRewardPopup.h"

namespace {

bool OnInterstitialChannel() {
    return QV::SDKManager::IsChannels({std::string(OfflineRewardController::kInterstitialChannel)});
}

}  // namespace

OfflineRewardController& OfflineRewardController::Create(GameData& gameData, engine::Ref<IGameSession> gameSession) {
    auto& controller = engine::Object::Create(std::string(kObjectName)).Add<OfflineRewardController>();
    controller.Initialize(gameData, gameSession);
    return controller;
}

void OfflineRewardController::OnDisable() {
    if (const auto ui = UIController::Instance()) ui->Popups().OnPopupStateChanged.RemoveAll(this);
}

void OfflineRewardController::Initialize(GameData& data, engine::Ref<IGameSession> gameSession) {
    gameData = &data;
    session = gameSession;
    // The member starts out true, which holds the heartbeat back until here; a beat before the
    // stamp is read below would wipe out the absence.
    shouldPopup = false;

    const engine::DateTime now = engine::Time::LocalNow();
    engine::TimeSpan away = now - PreferenceStore::GetDateTime(LastGotOfflineRewardTimeKey, DateText::kZeroDate);
    if (away > std::chrono::days(kMaxAbsenceDays)) {
        // Writing the present and reading it back leaves an absence of about zero, so RewardFor
        // returns 0 and the heartbeat starts from a sound stamp.
        StoreNow();
        away = engine::Time::LocalNow() - PreferenceStore::GetDateTime(LastGotOfflineRewardTimeKey, now);
    }
    rewardCount = RewardFor(away, static_cast<int>(gameData->GetUnlockedHotels().size()));
    if (rewardCount <= 0) return;
    if (const auto ui = UIController::Instance()) {
        ui->Popups().OnPopupStateChanged.Add(this, &OfflineRewardController::PopupManager_OnPopupStateChanged);
    }
    ShowPopup();
    // The popup comes only after the delay, so the flag is set well before CloseAction can test
    // it.
    shouldPopup = true;
}

int OfflineRewardController::RewardFor(engine::TimeSpan away, int unlockedHotels) {
    // Also catches a negative span, as when the clock was set back since the last beat.
    if (away < std::chrono::minutes(1)) return 0;
    const double minutes = std::chrono::duration<double, std::ratio<60>>(away).count();
    // Minutes are multiplied by the hotels before truncation, so part minutes can add up: 90.5
    // minutes with 2 hotels make 181 units, under the cap of 480, and pay 181 * 25 = 4525. The cap
    // is applied before the cast to int.
    const double paid = std::min(std::trunc(minutes * unlockedHotels), double{maxIntervalMinutes} * unlockedHotels);
    return static_cast<int>(paid) * baseRewards;
}

void OfflineRewardController::StoreNow() {
    PreferenceStore::SetDateTime(LastGotOfflineRewardTimeKey, engine::Time::LocalNow());
}

engine::Task<> OfflineRewardController::ShowPopup() {
    co_await engine::Seconds(delayPopupSeconds);
    const auto ui = UIController::Instance();
    if (!ui) co_return;
    ui->Popups().Show(PopupType::OfflinePopup, [self = engine::Ref<OfflineRewardController>(this)](PopupBase& popup) {
        if (self) self->OnPopupCreated(popup);
    });
}

void OfflineRewardController::OnPopupCreated(PopupBase& popup) {
    // On this channel the interstitial follows the opening of the popup by half a second;
    // elsewhere CloseAction shows it after a declined offer.
    if (OnInterstitialChannel()) {
        TimerManager::Instance().DelayInvoke(kInterstitialDelay,
                                             [] { QV::SDKManager::ShowInterstitial(std::string(kInterstitial)); });
    }
    OfflineRewardPopup::OfflineRewardPopupData data;
    data.closeAction = [self = engine::Ref<OfflineRewardController>(this)](bool watched) {
        if (self) self->CloseAction(watched);
    };
    data.rewardCount = rewardCount;
    popupShown = true;
    popup.Initialize(data);
}

void OfflineRewardController::CloseAction(bool watched) {
    if (!shouldPopup) return;
    // Cleared before ClosePopup below, so that the state listener does not take this close for a
    // second, declining answer.
    popupShown = false;
    Pay(watched);
    if (!watched && !OnInterstitialChannel()) QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::OfflinePopup);
}

void OfflineRewardController::Pay(bool watched) {
    shouldPopup = false;
    // The stamp moves to now before any money is dropped, so the same absence cannot be paid
    // twice.
    StoreNow();
    const engine::Object* hotelObject = session ? session->HotelObject() : nullptr;
    const engine::Ref<Hotel> hotel = hotelObject ? hotelObject->Get<Hotel>() : engine::Ref<Hotel>();
    const engine::Ref<engine::Object> player = hotel ? hotel->PlayerObject() : engine::Ref<engine::Object>();
    if (!player) return;
    // A reward of 4525 becomes 13575 after a watched video and stays 4525 otherwise.
    const float dollars = static_cast<float>(watched ? rewardCount * kWatchedFactor : rewardCount);
    hotel->DropFixedMoney(Price(Currency::Dollar, dollars), player->Position() + engine::kUp * kDropHeight,
                          MoneySourceTarget::AutoPopup_Video, watched ? kWatchedBills : kDeclinedBills, kCollectDelay,
                          kDropForce);
}

void OfflineRewardController::OnFrame() {
    // A beat here would overwrite the stamp that the pending reward was counted from.
    if (shouldPopup) return;
    curSaveIntervalSecons += engine::Time::Delta();
    if (curSaveIntervalSecons < saveIntervalSecons) return;
    curSaveIntervalSecons = 0;
    StoreNow();
}

void OfflineRewardController::PopupManager_OnPopupStateChanged(PopupType type, bool shown) {
    // Reacts only to the hiding of an offline popup that was set up here and is still unanswered.
    if (type != PopupType::OfflinePopup || shown || !popupShown) return;
    popupShown = false;
    // Left for another hotel, the reward stays stored and is offered there; closed by anything else, it counts as
    // declined, without the interstitial of a declining tap.
    if (HotelsController::CurrentState() == HotelsController::LoadState::SceneLoad) return;
    Pay(false);
}
