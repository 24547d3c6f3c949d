/*
 * Takes payment for an unlock from a player standing on the pad, in money or by a watched video.
 * Entering sets the character, and OnFrame then either draws instalments through Pay or runs the
 * ring that leads to the video. Both ways end in StopActivate followed by OnComplete, which raises
 * OnUnlock once the price is met. Initialize must bind a cost first, since frames do nothing
 * without one, and the cost is changed in place, so its owner sees each instalment.
 */
#include "progression/unlock/UnlockZone.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/effects/VibrationService.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/PopupManager.h"
#include "core/ui/UIController.h"
#include "platform/SDKManager.h"
#include "platform/ui/OppoBearingPopup.h"
#include "progression/unlock/UnlockEvents.h"

namespace {
/// The store channel that shows no interstitial after a pad.
const std::string kQuietChannel = "oppo";
constexpr int kPadsPerBearingPopup = 2;
const std::string kPadInterstitial = "activity_win";
const std::string kAdPlacement = "level_up_qrtv";
}  // namespace

void UnlockZone::OnCreate() {
    ActivateZone::OnCreate();
    if (text) text->SetActive(!isAd);
    if (adText) adText->SetActive(isAd);
    if (shadowAnim) shadowAnim->AnimFinishCallback.Add(this, &UnlockZone::Ring_OnFinished);
}

void UnlockZone::OnStart() {
    // Recorded before the ad state is applied, because Ad_OnStateChanged may sink the pad and
    // needs this height to bring it back.
    defaultPosY = GetObject().LocalPosition().y;
    if (!isAd) return;
    QV::SDKManager::AddAutoCheckAd(kAdPlacement, this, &UnlockZone::Ad_OnStateChanged);
    Ad_OnStateChanged(QV::SDKManager::GetAdState(kAdPlacement));
}

void UnlockZone::OnDestroy() {
    if (isAd) QV::SDKManager::RemoveAutoCheckAd(kAdPlacement, this, &UnlockZone::Ad_OnStateChanged, false);
}

void UnlockZone::Ad_OnStateChanged(bool ready) {
    const engine::Vec3 at = GetObject().LocalPosition();
    // Only the height changes: the pad drops to -10 without a video and returns to its starting
    // height with one.
    GetObject().SetLocalPosition({at.x, ready ? defaultPosY : kOutOfReachY, at.z});
}

void UnlockZone::Ring_OnFinished() {
    // Stays set until the player steps off, so OnFrame cannot start the ring again during or after
    // the video.
    isAdPlaying = true;
    QV::SDKManager::ShowVideo(kAdPlacement,
                              engine::Guarded(this,
                                              [this] {
                                                  if (!cost) return;
                                                  // OnComplete unlocks an ad pad only when this flag
                                                  // is set, so it has to come first.
                                                  cost->hasShowAd = true;
                                                  StopActivate();
                                                  OnComplete();
                                              }),
                              [] {});
}

void UnlockZone::Initialize(Cost& bound, const RoomUpgradeData::IconVisualInfo* iconInfo,
                            const std::vector<std::string>& stringParams) {
    if (iconInfo) {
        // Kept beyond the display: OnComplete checks its type and the bearing popup shows its
        // icon.
        upgradeInfo = *iconInfo;
        if (zoneIcon) zoneIcon->SetSprite(iconInfo->icon);
        if (zoneName) {
            if (!iconInfo->specialFormat.empty()) zoneName->SetFormat(iconInfo->specialFormat);
            zoneName->SetValue(iconInfo->name, stringParams);
        }
    }
    Initialize(bound);
}

void UnlockZone::Initialize(Cost& bound) {
    cost = &bound;
    completionDue = false;
    session = ProgressSession::Current();
    if (!session) throw std::logic_error("UnlockZone needs a game session");
    boundPrice = cost->MaxValue();
    for (const auto& pin : pins) {
        if (pin) pin->SetCamera(session->WorldCamera());
    }
    if (isDebug) Debug::CLog(cost->ToPriceString(true));
    ShowPrice();
    // The starting rate in money per second: a price of 600 with a withdrawal time of 10 starts at
    // 60. The floor of 1 prevents division by zero.
    savedRate = cost->MaxValue() / static_cast<float>(std::max(1, session->Data().TimeToWithdrawMoney()));
}

void UnlockZone::OnTriggerEnter(engine::Collider& other) {
    if (!canTrigger) return;
    // Only the player pays: staff crossing a pad open to everybody neither take over nor end a payment.
    InteractionWithZone* marker = Qualifying(other);
    if (marker && marker->IsPlayer()) character = marker->Player();
}

void UnlockZone::OnTriggerExit(engine::Collider& other) {
    InteractionWithZone* marker = Qualifying(other);
    if (!marker || !marker->IsPlayer()) return;
    Emit(OnCharacterStoppedAddingMoneyEvent(false));
    StopActivate();
    isAdPlaying = false;
    // Leaving early throws the countdown away; the next stay waits it out from the start.
    if (shadowAnim) shadowAnim->Reset();
}

void UnlockZone::StopActivate() {
    ActivateZone::StopActivate();
    // The effect is switched off while the character is still known, since the next line forgets
    // it.
    if (character) character->SetWidthdrawVfx(false);
    character = {};
    isActivate = false;
}

void UnlockZone::OnFrame() {
    if (!cost) return;
    // Tested before the character, so a price already paid unlocks even if the player has just
    // left.
    if (completionDue) {
        Finish();
        return;
    }
    // Paying waits while the player walks, keeping its rate and what it owes.
    if (!character || character->Speed() > 0) return;
    if (!isActivate) {
        isActivate = true;
        // Each stay starts again from the base rate. Walking about on the pad does not clear
        // isActivate, so only stepping off or a stop loses the speed gained.
        rate = savedRate;
    }
    // Covers a cost that was already zero when bound, which Pay would never get to finish.
    if (cost->IsZero() && !isAd) {
        Finish();
        return;
    }
    if (isAd) {
        // A money price on an ad pad is never drawn; a video price waits out the ring once per stay.
        if (!cost->IsAd() || isAdPlaying || (shadowAnim && shadowAnim->IsStart())) return;
        if (shadowAnim) {
            shadowAnim->StartCountDown(kAdCountdown);
        } else {
            Ring_OnFinished();
        }
        PlayNextHaptic();
        return;
    }
    PlayNextHaptic();
    Pay(engine::Time::Delta());
}

void UnlockZone::Pay(float seconds) {
    rate += acceleration * seconds;
    accumulatedValue += rate * seconds;
    // Small amounts gather over several frames. At a rate of 60 and an acceleration of 60, a frame
    // of 0.02 s raises the rate to 61.2 and the sum to 1.224, so 1 is drawn.
    if (accumulatedValue < 1) return;
    // Only whole units are drawn, and never more than is left; the fraction is dropped.
    const float asked = std::floor(std::clamp(accumulatedValue, 0.0f, cost->Price.front().value));
    accumulatedValue = 0;
    Wallet& wallet = *session->Data().wallet;
    // Read before the withdrawal, because the event reports the balance the payment started from.
    const float before = wallet.GetValue(Currency::Dollar);
    const Cost taken = wallet.ContinueWithdraw(cost->CreateWithValue(asked));
    if (taken.IsZero()) {
        Emit(OnCharacterStoppedAddingMoneyEvent(true));
        // This drops the character, which only OnTriggerEnter sets, so paying resumes after the
        // player steps off and on again.
        StopActivate();
        return;
    }
    Emit(CurrencyChangeEvent(GetPlacement ? GetPlacement() : std::string(), -asked, before, Currency::Dollar, 0));
    cost->Decrease(taken);
    // The cost belongs to the saved record: without this the instalment would be lost at the next start.
    session->Data().Dirty();
    if (isDebug) Debug::CLog(cost->ToPriceString(true));
    ShowPrice();
    if (cost->IsZero()) completionDue = true;
}

void UnlockZone::Finish() {
    completionDue = false;
    Emit(OnCharacterStoppedAddingMoneyEvent(false));
    // Paying is closed before OnComplete, whose listeners may bind the pad to its next cost at
    // once.
    StopActivate();
    OnComplete();
}

void UnlockZone::OnComplete() {
    if (!cost) return;
    if (isAd) {
        // The ad path returns here, so a watched video is followed by no interstitial and does not
        // raise the pad count.
        if (cost->hasShowAd) OnUnlock(TargetId());
        return;
    }
    if (!cost->IsZero()) return;
    ++session->UnlockOrUpgradeCounts();
    OnUnlock(TargetId());
    if (!QV::SDKManager::IsChannels({kQuietChannel})) {
        QV::SDKManager::ShowInterstitial(kPadInterstitial);
        return;
    }
    // The carrier's channel shows the bearing popup on every second pad instead; a room's level pad only counts.
    if (session->UnlockOrUpgradeCounts() < kPadsPerBearingPopup || upgradeInfo.type == FloorZoneType::RoomUpgrade)
        return;
    // A room's level pad that brings the count to 2 leaves it there, so the next pad of another
    // kind reaches 3, shows the popup and starts the count again.
    session->UnlockOrUpgradeCounts() = 0;
    ShowBearingPopup();
}

void UnlockZone::ShowBearingPopup() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    // The icon is captured by value, so the popup does not depend on this pad still existing.
    ui->Popups().Show(PopupType::OppoBearingPopup, [icon = upgradeInfo.icon](PopupBase& popup) {
        OppoBearingPopup::OppoBearingPopupData data;
        data.icon = icon;
        data.closeAction = [] {
            if (const auto root = UIController::Instance()) root->Popups().ClosePopup(PopupType::OppoBearingPopup);
        };
        popup.Initialize(data);
    });
}

void UnlockZone::PlayNextHaptic() {
    if (haptics.empty()) return;
    engine::Ref<VibrationService> vibration = ServiceLocator<VibrationService>::Get();
    // The index moves on only after a vibration has played, so a refused one is tried again at the
    // next call; the default pair simply alternates.
    if (!vibration || !vibration->PlayVibration(haptics[currentHapticIndex])) return;
    currentHapticIndex = (currentHapticIndex + 1) % static_cast<int>(haptics.size());
}

void UnlockZone::ShowPrice() {
    if (!cost) return;
    if (text) text->SetText(cost->ToPriceString(true));
    // Bound at 200 with 50 left, the strip stands at 0.75; a pad bound at zero shows it empty.
    if (fill) fill->SetFillAmount(boundPrice > 0 ? 1 - cost->MaxValue() / boundPrice : 0);
}

void UnlockZone::Emit(const IEvent& record) {
    // Before the pad is bound there is no session, and the event is dropped.
    if (session) session->EventBus().Emit(record);
}
