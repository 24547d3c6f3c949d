/*
 * Runs the VIP guest's offer and its tips. When the zone is activated the guest opens the offer
 * popup, and ClosePopup gets the result: a watched video calls the action given to Initialize, an
 * unwatched one may bring an interstitial. Tips run on a timer of their own, which
 * SetMoneyThrowState switches on and off and OnFrame advances. The guest does not decide when it
 * comes, waits or leaves; its owner does, and has to call Initialize before the zone can open
 * anything.
 */
#include "offers/vip/VipCustomer.h"

#include "characters/money/MoneySourceTarget.h"
#include "core/data/GameData.h"
#include "core/scene/FollowDirection.h"
#include "core/session/GameSession.h"
#include "core/time/TimerManager.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/UIController.h"
#include "offers/IngameOfferData.h"
#include "offers/OfferPopup.h"
#include "offers/vip/VipEvents.h"
#include "platform/SDKManager.h"

namespace {

bool OnOppo() { return QV::SDKManager::IsChannels({std::string(VipCustomer::kOppoChannel)}); }

void ShowInterstitial() { QV::SDKManager::ShowInterstitial(std::string(VipCustomer::kInterstitial)); }

}  // namespace

void VipCustomer::OnEnable() {
    if (zone) zone->OnActivated.Add(this, &VipCustomer::Zone_OnActivated);
}

void VipCustomer::OnDisable() {
    if (zone) zone->OnActivated.Remove(this, &VipCustomer::Zone_OnActivated);
}

void VipCustomer::Initialize(GameSession& gameSession, std::function<void()> watched, Price tip, float throwRate) {
    session = gameSession;
    rwWatchedAction = std::move(watched);
    tips = tip;
    tipsThrowRate = throwRate;
    ::Hotel* hotel = gameSession.Hotel();
    if (vipSign && hotel && hotel->WorldCamera())
        FollowExtends::AddFollowing(*vipSign, hotel->WorldCamera()->GetObject(), true);
    currentTipsThrowTimer = -1;
    // The zone stays hidden until the owner shows it, so the offer can't open while the guest is
    // still walking in.
    ChangeActiveZoneVisibility(false);
}

void VipCustomer::ChangeActiveZoneVisibility(bool isVisible) {
    if (zone) zone->GetObject().SetActive(isVisible);
    if (vipSign) vipSign->SetActive(isVisible);
}

// A negative timer means off. Starting from 0 puts the first tip a full tipsThrowRate after the
// switch, not at once.
void VipCustomer::SetMoneyThrowState(bool canThrow) { currentTipsThrowTimer = canThrow ? 0 : -1; }

engine::Task<> VipCustomer::MoveToApartment(engine::Vec3 position, engine::Vec3 direction) {
    SetMoneyThrowState(true);
    co_await Customer::MoveToApartment(position, direction);
    SetMoneyThrowState(false);
}

void VipCustomer::OnFrame() {
    if (currentTipsThrowTimer < 0) return;
    currentTipsThrowTimer += engine::Time::Delta();
    // tipsThrowRate is the seconds between two tips, so a larger value means fewer. The overshoot
    // is dropped: at a rate of 0.5 with frames of 0.2 s, a tip falls every 0.6 s.
    if (currentTipsThrowTimer < tipsThrowRate) return;
    ThrowTip();
    currentTipsThrowTimer = 0;
}

void VipCustomer::ThrowTip() {
    ::Hotel* hotel = session ? session->Hotel() : nullptr;
    if (!hotel) return;
    // The offset is not turned with the guest; only the forward part is. A guest at the origin
    // facing (0, 0, 1) drops the bill at (1, 1, 1.5).
    hotel->DropMoneyTips(tips, Position() + kTipsOffset + kTipsForward * Forward(), MoneySourceTarget::Tips_Vip,
                         kTipsCollectDelay, kTipsForce);
}

void VipCustomer::Zone_OnActivated() {
    // A popup already asked for would send the guest off twice.
    if (isPopupActivated || !session) return;
    const auto ui = UIController::Instance();
    if (!ui) return;
    // Set before the popup is requested, because the request is answered through a callback and
    // the zone could fire again in between. ClosePopup clears it.
    isPopupActivated = true;
    session->Events().Emit(PlayerApproachedVipEvent(engine::Ref<VipCustomer>(this)));
    ui->Popups().Show(
        PopupType::OfferPopup,
        engine::Guarded(this,
                        [this](PopupBase& popup) {
                            // On this channel the interstitial follows the opening of the popup;
                            // on the others it comes after closing without a watched video.
                            // ClosePopup holds the other half of this choice.
                            if (OnOppo())
                                TimerManager::Instance().DelayInvoke(kOppoInterstitialDelay, ShowInterstitial);
                            const IngameOfferInfo* settings = session->Data().ingameOfferData.CurrentOffersInfo();
                            OfferPopup::OfferPopupData offer;
                            // Without a current offer the popup still opens, with the texts and
                            // sprite left at their defaults.
                            if (settings) {
                                offer.text = settings->vipPopupName;
                                offer.rewardText = LocalizedText::GetLocalizedText(settings->vipRewardText);
                                offer.sprite = settings->vipIcon;
                            }
                            offer.rwType = OfferPopup::PopupRewardType::RootMoney;
                            offer.isLongOffer = true;
                            offer.placement = std::string(kPlacement);
                            offer.closeAction = engine::Guarded(this, [this](bool watched) { ClosePopup(watched); });
                            offer.events = &session->Events();
                            offer.rewardAmount = 0;
                            offer.analyticsId = std::string(kAnalyticsId);
                            popup.Initialize(offer);
                        }),
        false, true);
}

void VipCustomer::ClosePopup(bool wasRwWatched) {
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::OfferPopup);
    // While this was set, the controller held back the guest's time-out. It is cleared just before
    // the watched action, which moves the guest on within the same call, so no frame can time the
    // guest out in between.
    isPopupActivated = false;
    if (wasRwWatched) {
        if (rwWatchedAction) rwWatchedAction();
    } else if (!OnOppo()) {
        ShowInterstitial();
    }
}
