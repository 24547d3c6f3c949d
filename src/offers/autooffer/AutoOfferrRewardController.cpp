/*
 * Opens the automatic money popup when the platform's counter calls, and drops the payment as
 * bills at the player. PopupWin sets isActivated, which stands for an offer not yet paid: it holds
 * the counter back through PopupClose, and Pay clears it. The answer comes through CloseAction
 * from the popup's buttons, or through the popup manager's state change when the popup goes
 * another way. Init must run before an offer can be priced, since the reward is read from the
 * session's data.
 */
#include "offers/autooffer/AutoOfferrRewardController.h"

#include <cmath>

#include "characters/money/MoneySourceTarget.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/session/GameSession.h"
#include "core/session/SessionSeams.h"
#include "core/ui/UIController.h"
#include "engine/base/Random.h"
#include "hotel/Hotel.h"
#include "offers/autooffer/AutoOfferPopup.h"
#include "platform/SDKManager.h"

namespace {

constexpr float kDropHeight = 0.6f;
constexpr float kCollectDelay = 0.5f;
constexpr float kDropForce = 2;
constexpr int kWatchedFewest = 12;
constexpr int kWatchedMost = 17;
constexpr int kDeclinedFewest = 6;
constexpr int kDeclinedMost = 9;

}  // namespace

void AutoOfferrRewardController::Init(GameSession& gameSession) {
    session = gameSession;
    // A further call only swaps the session; without this check the handlers would be added a
    // second time.
    if (isArmed) return;
    isArmed = true;
    QV::SDKManager::StartCountGamingIntTimes(std::string(kCounterType), std::string(kConfigName), kFirstShow,
                                             kDefaultInterval);
    QV::SDKManager::AddAutoPopupIntInvoke(this, &AutoOfferrRewardController::PopupWin);
    QV::SDKManager::AddAutoPopupIntConditionInvoke(this, &AutoOfferrRewardController::PopupCondition);
    QV::SDKManager::AddAutoPopupIntCloseInvoke(this, &AutoOfferrRewardController::PopupClose);
    if (const auto ui = UIController::Instance()) {
        ui->Popups().OnPopupStateChanged.Add(this, &AutoOfferrRewardController::PopupManager_OnPopupStateChanged);
    }
}

void AutoOfferrRewardController::OnDisable() {
    if (!isArmed) return;
    isArmed = false;
    QV::SDKManager::RemoveAutoPopupIntInvoke(this, &AutoOfferrRewardController::PopupWin);
    QV::SDKManager::RemoveAutoPopupIntConditionInvoke(this, &AutoOfferrRewardController::PopupCondition);
    QV::SDKManager::RemoveAutoPopupIntCloseInvoke(this, &AutoOfferrRewardController::PopupClose);
    QV::SDKManager::StopCountGamingIntTimes();
    if (const auto ui = UIController::Instance()) {
        ui->Popups().OnPopupStateChanged.Remove(this, &AutoOfferrRewardController::PopupManager_OnPopupStateChanged);
    }
}

void AutoOfferrRewardController::PopupWin() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    // Set only once there is a UI to show the popup: with no UI the flag stays false and
    // PopupClose goes on letting the counter run.
    isActivated = true;
    ui->Popups().Show(
        PopupType::AutoOfferPopup,
        [self = engine::Ref<AutoOfferrRewardController>(this)](PopupBase& popup) {
            if (self) self->Popup_OnOpen(popup);
        },
        false, true);
}

void AutoOfferrRewardController::Popup_OnOpen(PopupBase& popup) {
    AutoOfferPopup::AutoOfferPopupData data;
    data.closeAction = [self = engine::Ref<AutoOfferrRewardController>(this)](bool watched) {
        // The Ref is tested when the answer comes, as the controller may be gone by then.
        if (self) self->CloseAction(watched);
    };
    // The text names what "No thanks" pays, while a watched video pays the full reward through
    // Pay(true).
    data.reward = fmt::format("{}", GetBoosterReward(false).value);
    data.adType = kPlacement;
    popup.Initialize(data);
}

Price AutoOfferrRewardController::GetBoosterReward(bool isWatchVideo) const {
    // Without an analytics level source the reward of level 0 is used.
    const int level = SessionSeams::AnalyticsLevel() ? SessionSeams::AnalyticsLevel()() : 0;
    const Price reward = session->Data().ingameOfferData.GetCurrentOfferReward(level);
    return isWatchVideo ? reward : DeclinedReward(reward);
}

Price AutoOfferrRewardController::DeclinedReward(const Price& reward) {
    // Rounded to a float first: a fifth of 80 is 16, where a wider product would round up to 17.
    const float share = kDeclinedShare * reward.value;
    // A reward of 52 gives a share of 10.4 and so pays 11.
    return Price(Currency::Dollar, std::ceil(share));
}

void AutoOfferrRewardController::CloseAction(bool result) {
    // Pay clears the flag, so a second answer to the same offer ends here.
    if (!isActivated) return;
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::AutoOfferPopup);
    Pay(result);
    // On the channel named here the popup has already asked for its interstitial on opening, so
    // declining shows one only on the others.
    if (!result && !QV::SDKManager::IsChannels({std::string(AutoOfferPopup::kInterstitialChannel)})) {
        QV::SDKManager::ShowInterstitial(std::string(AutoOfferPopup::kInterstitial));
    }
}

void AutoOfferrRewardController::Pay(bool watched) {
    // Cleared before the early return below, so that the counter can go on even when there is no
    // player to pay, and a close reported later does not pay again.
    isActivated = false;
    const engine::Object* hotelObject = session ? session->HotelObject() : nullptr;
    const engine::Ref<Hotel> hotel = hotelObject ? hotelObject->Get<Hotel>() : engine::Ref<Hotel>();
    const engine::Ref<engine::Object> player = hotel ? hotel->PlayerObject() : engine::Ref<engine::Object>();
    if (!player) return;
    // Only the number of bills is random; the amount handed over is the one from GetBoosterReward.
    const int bills = watched ? engine::Random::Range(kWatchedFewest, kWatchedMost + 1)
                              : engine::Random::Range(kDeclinedFewest, kDeclinedMost + 1);
    hotel->DropFixedMoney(GetBoosterReward(watched), player->Position() + engine::kUp * kDropHeight,
                          MoneySourceTarget::AutoPopup_Video, bills, kCollectDelay, kDropForce);
}

void AutoOfferrRewardController::PopupManager_OnPopupStateChanged(PopupType type, bool shown) {
    // Once an answer has been paid the flag is down, and the closing of its popup passes without
    // effect.
    if (type != PopupType::AutoOfferPopup || shown || !isActivated) return;
    // Closed by anything but its buttons, it counts as declined; when the hotel is being left, there is no floor to
    // pay onto, and the counter may simply go on.
    if (HotelsController::CurrentState() == HotelsController::LoadState::SceneLoad) {
        isActivated = false;
        return;
    }
    Pay(false);
}
