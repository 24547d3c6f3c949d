/*
 * Takes one ride from its offer to its end. A fresh offer loads a point into the world; its zone
 * opens the popup, and a watched video leads through ClosePopup to UseTransport, which loads and
 * mounts the ride. A ride carried over skips the point and the popup and enters at UseTransport.
 * From the mount on, OnFrame counts the time up and ends the ride through StopTransportUse. Loads
 * and delays finish later, so isOfferActive and pointDismissed tell the late steps whether they
 * still apply.
 */
#include "offers/rides/TransportOffer.h"

#include <algorithm>

#include "characters/player/PlayerCharacter.h"
#include "core/data/GameData.h"
#include "core/effects/VfxService.h"
#include "core/money/IntExtends.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/time/TimerManager.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/UIController.h"
#include "core/util/Extensions.h"
#include "engine/tween/Tweens.h"
#include "hotel/zones/ActivateZone.h"
#include "offers/IngameOfferData.h"
#include "offers/OfferPopup.h"
#include "offers/OffersService.h"
#include "offers/rides/CharacterTransport.h"
#include "offers/rides/TransportInfo.h"
#include "offers/rides/TransportOfferPoint.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMissionController.h"

namespace {

bool OnOppo() { return QV::SDKManager::IsChannels({std::string(TransportOffer::kOppoChannel)}); }

void ShowInterstitial() { QV::SDKManager::ShowInterstitial(std::string(TransportOffer::kInterstitial)); }

}  // namespace

// `rideInfo` and the session's data are kept by pointer, so both must outlive this offer.
void TransportOffer::Initialize(const TransportInfo& rideInfo, engine::Object* root, GameSession& gameSession,
                                engine::Ref<OffersService> offersService, float activeTime) {
    info = &rideInfo;
    session = gameSession;
    data = &gameSession.Data().ingameOfferData;
    service = offersService;
    // Below zero means that no time is being counted; OnFrame does nothing until a mounted ride
    // sets it to 0 or more.
    currentTimer = -1;
    if (activeTime < 0) {
        session->Events().Emit(AnalyticsRewardOfferEvent(std::string(kAnalyticsId), RewardOfferState::OfferShown, 0));
        ShowPoint(root);
        return;
    }
    // LoadTransport starts the timer at 0, and this callback then moves it on to the time already
    // ridden. With a use duration of 120 and 45 seconds left, the timer becomes 75, and OnFrame
    // goes on storing 120 - 75 = 45 and counting down from there.
    UseTransport(false, [this, activeTime] {
        currentTimer = UseDuration() - activeTime;
        if (service) service->SetOfferUsageTime(Type(), activeTime);
    });
}

void TransportOffer::Deinitialize() {
    HidePoint();
    if (isOfferActive) StopTransportUse(true);
}

engine::Task<> TransportOffer::ShowPoint(engine::Object* root) {
    const engine::Template model = co_await engine::Template::Load(info->model.Address());
    // Taken or replaced while the point was still on its way.
    if (pointDismissed || isOfferActive) co_return;
    point = model.Instantiate<TransportOfferPoint>({.parent = root});
    point->Show();
    if (const engine::Ref<ActivateZone> zone = point->Zone())
        zone->OnActivated.Add(this, &TransportOffer::Zone_OnActivated);
}

// Works at any stage: before the point has loaded it only sets the flag that makes ShowPoint give
// up, and a second call finds no point and returns.
void TransportOffer::HidePoint() {
    pointDismissed = true;
    if (!point) return;
    if (const engine::Ref<ActivateZone> zone = point->Zone())
        zone->OnActivated.Remove(this, &TransportOffer::Zone_OnActivated);
    // The marker outlives `point`, which is cleared below while the marker still shrinks. The
    // callback therefore holds its own reference and destroys the marker at the end, if it still
    // exists.
    engine::Ref<engine::Object> shown = &point->GetObject();
    point->Hide([shown] {
        if (shown) shown->Destroy();
    });
    point = {};
}

void TransportOffer::OnFrame() {
    if (currentTimer < 0) return;
    currentTimer += engine::Time::Delta();
    // Stored before the end is tested, so the service also gets the value of the last frame.
    if (service) service->SetOfferUsageTime(Type(), UseDuration() - currentTimer);
    if (currentTimer >= UseDuration()) StopTransportUse(false);
}

void TransportOffer::Zone_OnActivated() {
    // A popup already asked for would pay the ride a second time.
    if (isPopupShown) return;
    ShowOfferPopup();
}

void TransportOffer::ShowOfferPopup() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    // Set when the popup is asked for, not when it appears, so that the zone cannot ask twice in
    // between. Without a UI the method has already returned and the zone can try again. ClosePopup
    // clears it.
    isPopupShown = true;
    ui->Popups().Show(
        PopupType::OfferPopup,
        engine::Guarded(this,
                        [this](PopupBase& popup) {
                            // On this channel the interstitial follows the opening of the popup;
                            // elsewhere ClosePopup shows it when the video was not watched.
                            if (OnOppo())
                                TimerManager::Instance().DelayInvoke(kOppoInterstitialDelay, ShowInterstitial);
                            OfferPopup::OfferPopupData offer;
                            offer.text = info->boosterText;
                            offer.rewardText = LocalizedText::GetLocalizedText(info->boosterOfferText);
                            // A speed factor of 1.5 gives (1.5 - 1) * 100 = 50 percent.
                            offer.additionalRewardText = fmt::format(fmt::runtime(info->rewardAmountFormat),
                                                                     (info->speedIncreaseValue - 1) * 100);
                            offer.rwType = OfferPopup::PopupRewardType::TextBackLong;
                            offer.placement = std::string(kPlacement);
                            offer.timeText = IntExtends::SecondsToMinutes(UseDuration(), true, false);
                            offer.sprite = info->iconBig;
                            offer.closeAction = engine::Guarded(this, [this](bool watched) { ClosePopup(watched); });
                            offer.events = &session->Events();
                            offer.rewardAmount = 0;
                            offer.isFirstFree = true;
                            offer.analyticsId = std::string(kAnalyticsId);
                            popup.Initialize(offer);
                        }),
        false, true);
}

void TransportOffer::ClosePopup(bool wasRwWatched) {
    isPopupShown = false;
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::OfferPopup);
    if (wasRwWatched) {
        session->Events().Emit(AnalyticsRewardOfferEvent(std::string(kAnalyticsId), RewardOfferState::OfferGet, 0));
        UseTransport(true, {});
    } else if (!OnOppo()) {
        ShowInterstitial();
    }
}

// `complete` runs only once the ride is mounted; if the load is given up, it is never called.
void TransportOffer::UseTransport(bool useVfx, std::function<void()> complete) {
    HidePoint();
    currentTimer = -1;
    // Must be set before the load starts, since LoadTransport drops a ride whose offer is not
    // active. Listeners of OnOfferUsed therefore find the offer active, but the ride not yet
    // mounted.
    isOfferActive = true;
    OnOfferUsed();
    const engine::Ref<PlayerCharacter> player = Player();
    if (useVfx) {
        PlaySwitchVfx();
        engine::Tweens::After(*this, kSwitchDelay, [this, player, complete] {
            LoadTransport(player, complete);
        }).SetRealTime();
    } else {
        LoadTransport(player, std::move(complete));
    }
    if (const auto missions = DailyMissionController::Ins())
        missions->CreaseMissionProgress(DailyMissionType::speedBoost, 1);
}

engine::Task<> TransportOffer::LoadTransport(engine::Ref<PlayerCharacter> player, std::function<void()> complete) {
    const engine::Template ride = co_await engine::Template::Load(info->ingameTransport.Address());
    // Ended while it loaded, or the player went with the hotel.
    if (!isOfferActive || !player) co_return;
    // The ride becomes a sibling of the player, not a child.
    Mount(ride.Instantiate<CharacterTransport>({.parent = player->GetObject().Parent()}), *player);
    // The ride time starts here, so the switch delay and the loading cost the player nothing. The
    // record sent next reads the time through callbacks, so it also follows the correction
    // `complete` makes for a ride carried over.
    currentTimer = 0;
    session->Events().Emit(GetInfo());
    if (complete) complete();
}

void TransportOffer::Mount(CharacterTransport& ride, PlayerCharacter& player) {
    transport = ride;
    ride.SetSpeedScaler(info->speedIncreaseValue);
    ride.SetType(Type());
    player.SetTransport(&ride);
}

// `immediate` ends the ride within this call, as Deinitialize needs; otherwise the switch effect
// plays first and the ride goes after kSwitchDelay.
void TransportOffer::StopTransportUse(bool immediate) {
    session->Events().Emit(TransportStateChangedEvent(info, false, engine::Guarded(this, [this] { return Progress(); }),
                                                      engine::Guarded(this, [this] { return GetActiveTime(); })));
    // Stops OnFrame at once. Otherwise each frame of the switch delay would find the time used up
    // and end the ride again.
    currentTimer = -1;
    const auto end = [this] {
        isOfferActive = false;
        Dismount();
        // Raised last, when the player is already off the ride. UseTransport has cleared `point`,
        // so a ride that was taken reports true.
        OnOfferElapsed(!point);
    };
    if (immediate) {
        end();
        return;
    }
    PlaySwitchVfx();
    engine::Tweens::After(*this, kSwitchDelay, end).SetRealTime();
}

void TransportOffer::Dismount() {
    const engine::Ref<PlayerCharacter> player = Player();
    // The player is released only from this very ride; if another has been mounted since, it
    // stays.
    if (player && transport && player->Transport() == static_cast<ICharacterTransport*>(transport.Get()))
        player->SetTransport(nullptr);
    if (transport) transport->GetObject().Destroy();
    transport = {};
}

TransportStateChangedEvent TransportOffer::GetInfo() {
    return {info, true, engine::Guarded(this, [this] { return Progress(); }),
            engine::Guarded(this, [this] { return GetActiveTime(); })};
}

std::string TransportOffer::GetActiveTime() {
    // The last frame can run past the duration, for example 60.02 of 60; the floor shows zero
    // then, not a negative time.
    return Extensions::FloatToTimeFormat(std::max(0.0f, UseDuration() - currentTimer), false);
}

TransportType TransportOffer::Type() const { return info ? info->offerType : TransportType::None; }

float TransportOffer::UseDuration() const { return data ? data->TransportUseDuration() : 0; }

// With a duration of 60, a timer of 15 gives 1 - 0.25 = 0.75. The clamp makes the idle timer of -1
// count as a full share, and a duration of 0 gives 0 without dividing.
float TransportOffer::Progress() const {
    const float duration = UseDuration();
    return duration > 0 ? 1 - std::clamp(currentTimer / duration, 0.0f, 1.0f) : 0;
}

// Looked up anew through the session's hotel on each call; empty if the session, the hotel or its
// player object is missing.
engine::Ref<PlayerCharacter> TransportOffer::Player() const {
    ::Hotel* hotel = session ? session->Hotel() : nullptr;
    const engine::Ref<engine::Object> player = hotel ? hotel->PlayerObject() : nullptr;
    return player ? player->Get<PlayerCharacter>() : engine::Ref<PlayerCharacter>{};
}

void TransportOffer::PlaySwitchVfx() const {
    const engine::Ref<PlayerCharacter> player = Player();
    const auto vfx = ServiceLocator<VfxService>::Get();
    if (player && vfx) vfx->PlayLocalVfx(VfxType::VfxPlayerSwitch, player->GetObject(), engine::Vec3{0});
}

// Only stores its sources; `root` and `activeTime` are ignored, and the ride starts when
// UseTransport is called.
void DummyTransportOffer::Initialize(const TransportInfo& rideInfo, engine::Object* /*root*/, GameSession& gameSession,
                                     engine::Ref<OffersService> offersService, float /*activeTime*/) {
    info = &rideInfo;
    session = gameSession;
    data = &gameSession.Data().ingameOfferData;
    service = offersService;
    currentTimer = -1;
}

// Leaves the timer at -1 and sends no record, so this ride has no end of its own and lasts until
// it is stopped.
engine::Task<> DummyTransportOffer::LoadTransport(engine::Ref<PlayerCharacter> player, std::function<void()> complete) {
    const engine::Template ride = co_await engine::Template::Load(info->ingameTransport.Address());
    if (!isOfferActive || !player) co_return;
    Mount(ride.Instantiate<CharacterTransport>({.parent = player->GetObject().Parent()}), *player);
    if (complete) complete();
}

// Raises no OnOfferElapsed and sends no record: listeners are not told that this ride has gone.
void DummyTransportOffer::StopTransportUse(bool immediate) {
    const auto end = [this] {
        isOfferActive = false;
        Dismount();
    };
    if (immediate) {
        end();
        return;
    }
    PlaySwitchVfx();
    engine::Tweens::After(*this, kSwitchDelay, end).SetRealTime();
}
