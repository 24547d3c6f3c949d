/*
 * Runs a money box from its appearance to its payout. Initialize supplies the session, reward and
 * look, which the later steps need. Filling the zone asks for the popup, Popup_OnOpen fills it in,
 * and its close action leads to ClosePopup. That either drops the money and reports the offer as
 * elapsed, or leaves the box ready for another try. isActivated spans the whole popup visit and
 * keeps a second one from starting.
 */
#include "offers/moneybox/IngameRewardOffer.h"

#include "characters/money/MoneySourceTarget.h"
#include "core/session/GameSession.h"
#include "core/time/TimerManager.h"
#include "core/ui/UIController.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "hotel/zones/ActivateZone.h"
#include "offers/OfferPopup.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "platform/SDKManager.h"

namespace {

constexpr std::string_view kInterstitialChannel = "oppo";
constexpr float kInterstitialDelay = 0.5f;
constexpr float kDropHeight = 0.6f;
constexpr float kCollectDelay = 0.5f;
constexpr float kDropForce = 2;

// Decides when the interstitial comes: on this channel shortly after the popup opens, elsewhere
// when it is closed without the video.
bool OnInterstitialChannel() { return QV::SDKManager::IsChannels({std::string(kInterstitialChannel)}); }

}  // namespace

void IngameRewardOffer::OnEnable() {
    if (zone) zone->OnActivated.Add(this, &IngameRewardOffer::Zone_OnActivated);
}

void IngameRewardOffer::OnDisable() {
    if (zone) zone->OnActivated.Remove(this, &IngameRewardOffer::Zone_OnActivated);
}

void IngameRewardOffer::Initialize(GameSession& gameSession, const Price& price, const MoneyOfferIconByPrice& look) {
    session = gameSession;
    reward = price;
    offerInfo = look;
    if (scaleRoot) {
        // The scale set in the scene is read before it is zeroed, so a root of scale 1.2 grows
        // back to 1.2. The zone below grows to 1.
        const engine::Vec3 scale = scaleRoot->LocalScale();
        scaleRoot->SetLocalScale(0);
        engine::Tweens::Scale(*scaleRoot, scale, kAppearTime).SetEase(engine::Ease::OutBack);
    }
    if (zone) {
        zone->GetObject().SetLocalScale(0);
        engine::Tweens::Scale(zone->GetObject(), 1, kAppearTime).SetEase(engine::Ease::OutBack);
    }
}

void IngameRewardOffer::Deinitialize() {
    // The zone goes off first, so the box cannot be activated while it shrinks.
    if (zone) zone->GetObject().SetActive(false);
    if (scaleRoot) engine::Tweens::Scale(*scaleRoot, 0, kHideTime);
}

void IngameRewardOffer::Zone_OnActivated() {
    // Filled again while its popup waits or is open, the box would be paid twice.
    const auto ui = UIController::Instance();
    if (isActivated || !session || !ui) return;
    isActivated = true;
    // The callback holds a Ref instead of a bare pointer: a popup that opens after the box is gone
    // finds it empty and does nothing.
    ui->Popups().Show(
        PopupType::OfferPopup,
        [self = engine::Ref<IngameRewardOffer>(this)](PopupBase& popup) {
            if (self) self->Popup_OnOpen(popup);
        },
        false, true);
}

void IngameRewardOffer::Popup_OnOpen(PopupBase& popup) {
    if (OnInterstitialChannel()) {
        TimerManager::Instance().DelayInvoke(kInterstitialDelay,
                                             [] { QV::SDKManager::ShowInterstitial(std::string(kInterstitial)); });
    }
    OfferPopup::OfferPopupData data;
    data.text = offerInfo.text;
    data.rewardText = "+" + reward.ToPriceString(true);
    data.rwType = OfferPopup::PopupRewardType::RootMoney;
    data.placement = kPlacement;
    data.sprite = offerInfo.icon;
    // The box may also go while the popup is open, so the close action checks its Ref too.
    data.closeAction = [self = engine::Ref<IngameRewardOffer>(this)](bool watched) {
        if (self) self->ClosePopup(watched);
    };
    data.events = &session->Events();
    data.analyticsId = kAnalyticsId;
    data.rewardAmount = reward.value;
    popup.Initialize(data);
}

void IngameRewardOffer::ClosePopup(bool wasRwWatched) {
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::OfferPopup);
    if (wasRwWatched) {
        session->Events().Emit(
            AnalyticsRewardOfferEvent(std::string(kAnalyticsId), RewardOfferState::OfferGet, reward.value));
        const engine::Object* hotelObject = session->HotelObject();
        const engine::Ref<Hotel> hotel = hotelObject ? hotelObject->Get<Hotel>() : engine::Ref<Hotel>();
        const engine::Ref<engine::Object> player = hotel ? hotel->PlayerObject() : engine::Ref<engine::Object>();
        if (player) {
            // The money starts 0.6 above the player's position and waits kCollectDelay. Without a
            // player this step is skipped, yet the offer still ends below.
            hotel->DropFixedMoney(reward, player->Position() + engine::kUp * kDropHeight,
                                  MoneySourceTarget::Instant_Offer, engine::Random::Range(kFewestBills, kMostBills + 1),
                                  kCollectDelay, kDropForce);
        }
        // Cleared before the event, because a listener may destroy the box; no member is touched
        // after the call.
        isActivated = false;
        OnOfferElapsed(*this);
        return;
    }
    if (!OnInterstitialChannel()) QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
    // The box stays in place, and filling its zone again can reopen the popup.
    isActivated = false;
}
