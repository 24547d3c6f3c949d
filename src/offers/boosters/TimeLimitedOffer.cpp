/*
 * Runs one booster through its cycle: offered on the HUD, started by a watched video in the offer
 * popup, counted down, then offered again. A single timer, currentActiveOfferTimer, counts up in
 * both phases, and isWorking tells which duration it is measured against. ShowBoosterPopup leads
 * to Popup_OnOpen, whose close action is ClosePopup; that calls UseBooster, and OnFrame later
 * calls TimerElapsed. The events sent to the session's bus carry callbacks that read the timer
 * live. Initialize must come first, as it supplies the session, the service and the settings.
 */
#include "offers/boosters/TimeLimitedOffer.h"

#include <algorithm>

#include "characters/money/BoosterUsedEvent.h"
#include "characters/money/Money.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/money/IntExtends.h"
#include "core/session/GameSession.h"
#include "core/time/TimerManager.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/UIController.h"
#include "offers/OfferPopup.h"
#include "offers/OffersService.h"
#include "offers/boosters/BoosterOfferedEvent.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMissionController.h"
#include "sdk/LumKit.h"

namespace {

/// The staff and guest boosters name their factor in percent.
constexpr float kPercent = 100;

bool OnInterstitialChannel() {
    return QV::SDKManager::IsChannels({std::string(TimeLimitedOffer::kInterstitialChannel)});
}

/// Minutes and seconds of what is left, two digits each; the hours are not shown.
std::string SpanText(float seconds) {
    // Time already past its end shows as 00:00. As the hours are cut off, 3725 seconds are 62
    // minutes and 5 seconds and show as 02:05.
    const int whole = std::max(0, engine::RoundToInt(seconds));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

DailyMissionType MissionOf(TimeLimitedOfferType type) {
    switch (type) {
        case TimeLimitedOfferType::WorkersBoost:
            return DailyMissionType::workerBoost;
        case TimeLimitedOfferType::IncomeBoost:
            return DailyMissionType::incomeBoost;
        default:
            return DailyMissionType::customBoost;
    }
}

}  // namespace

void TimeLimitedOffer::Initialize(TimeLimitedOfferType type, GameSession& gameSession, OffersService& service,
                                  float activeTime) {
    offerType = type;
    session = gameSession;
    offersService = &service;
    if (const TimeOfferInfo* info = gameSession.Data().ingameOfferData.GetOfferInfo(type)) {
        offerInfo = *info;
    } else {
        Debug::LogError(fmt::format("The hotel has no settings of the booster {}", engine::EnumName(type)), this);
    }
    if (activeTime >= 0) {
        // UseBooster sets the timer to 0 and stores the full duration, so the kept time has to be
        // put in after it. With a duration of 120 and 45 seconds left the timer becomes 75, and
        // the next frame stores the true remainder again.
        UseBooster();
        currentActiveOfferTimer = offerInfo.activeDuration - activeTime;
        return;
    }
    SendOffered(true);
    // Reached only by a booster that is offered, so one taken up from the last hotel does not open
    // the popup.
    if (LumKit::gameConfig().autoShowLimitedBooster == 1) ShowBoosterPopup();
}

void TimeLimitedOffer::OnFrame() {
    if (!session) return;
    // Counts while the booster is merely offered too, because the badge's progress and time are
    // read from the same timer.
    currentActiveOfferTimer += engine::Time::Delta();
    if (!isWorking) return;
    // Stored in each running frame, so that leaving the hotel at any moment keeps the current
    // remainder. The last frame stores zero or less, which the controller does not take up again.
    offersService->SetOfferUsageTime(offerType, offerInfo.activeDuration - currentActiveOfferTimer);
    if (currentActiveOfferTimer >= offerInfo.activeDuration) TimerElapsed();
}

void TimeLimitedOffer::OnDisable() {
    // Leaving the hotel: the next hotel's booster takes the effect up again from the time kept in the service.
    if (isWorking) SetBillsEffect(false);
}

void TimeLimitedOffer::ShowBoosterPopup() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    // Holds back TimerElapsed while the popup is open. A video watched in that time restarts the
    // timer, and the booster runs on without being ended and offered in between.
    isPopupShown = true;
    ui->Popups().Show(
        PopupType::OfferPopup,
        [self = engine::Ref<TimeLimitedOffer>(this)](PopupBase& popup) {
            if (self) self->Popup_OnOpen(popup);
        },
        false, true);
}

void TimeLimitedOffer::Popup_OnOpen(PopupBase& popup) {
    if (OnInterstitialChannel()) {
        TimerManager::Instance().DelayInvoke(kInterstitialDelay,
                                             [] { QV::SDKManager::ShowInterstitial(std::string(kInterstitial)); });
    }
    const bool isIncome = offerType == TimeLimitedOfferType::IncomeBoost;
    OfferPopup::OfferPopupData data;
    data.text = offerInfo.boosterText;
    // A factor of 2 is passed as 2 for the income booster, while a factor of 1.5 is passed as 150
    // for the others. The format is a designer's setting known only at run time, hence
    // fmt::runtime; a malformed one makes fmt throw.
    data.rewardText = fmt::format(fmt::runtime(offerInfo.rewardAmountFormat),
                                  isIncome ? offerInfo.scaler : offerInfo.scaler * kPercent);
    data.additionalRewardText = LocalizedText::GetLocalizedText(offerInfo.boosterOfferText);
    data.rwType = offerType == TimeLimitedOfferType::WorkersBoost ? OfferPopup::PopupRewardType::TextBack
                                                                  : OfferPopup::PopupRewardType::TextFront;
    data.placement = Placement();
    data.timeText = IntExtends::SecondsToMinutes(offerInfo.activeDuration, true, false);
    data.sprite = offerInfo.iconBig;
    data.closeAction = [self = engine::Ref<TimeLimitedOffer>(this)](bool watched) {
        if (self) self->ClosePopup(watched);
    };
    data.events = &session->Events();
    data.analyticsId = AnalyticsId();
    popup.Initialize(data);
}

void TimeLimitedOffer::ClosePopup(bool watched) {
    isPopupShown = false;
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::OfferPopup);
    if (watched) {
        session->Events().Emit(AnalyticsRewardOfferEvent(AnalyticsId(), RewardOfferState::OfferGet, 0));
        UseBooster();
    } else if (!OnInterstitialChannel()) {
        QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
    }
}

void TimeLimitedOffer::UseBooster() {
    // The timer, the state and the effect on bills are set before the event goes out, so a
    // listener that asks IsOfferActive or reads the progress at once gets the new run.
    currentActiveOfferTimer = 0;
    isWorking = true;
    SetBillsEffect(true);
    session->Events().Emit(GetInfo());
    offersService->SetOfferUsageTime(offerType, offerInfo.activeDuration);
    if (const auto missions = DailyMissionController::Ins()) missions->CreaseMissionProgress(MissionOf(offerType), 1);
}

void TimeLimitedOffer::TimerElapsed() {
    // A popup still open ends the time in the first frame after it closes.
    if (isPopupShown) return;
    if (isWorking) {
        isWorking = false;
        SetBillsEffect(false);
        session->Events().Emit(BoosterUsedEvent(offerType, offerInfo, false));
    }
    // Sent after the end of the run has been announced; OnOfferEnded comes last, so its listeners
    // find the booster already on offer.
    SendOffered(false);
    OnOfferEnded(*this);
}

BoosterUsedEvent TimeLimitedOffer::GetInfo() {
    const engine::Ref<TimeLimitedOffer> self(this);
    // The callbacks read the offer whenever they are called and give 0 or an empty text once it is
    // gone. The record is marked as running whatever isWorking says, so callers check that first.
    return BoosterUsedEvent(
        offerType, offerInfo, true, [self] { return self ? self->ActiveProgress() : 0.0f; },
        [self] { return self ? self->ActiveTime() : std::string(); });
}

void TimeLimitedOffer::SendOffered(bool wasOffered) {
    const engine::Ref<TimeLimitedOffer> self(this);
    std::function<std::string()> time;
    // Only the first offer in a hotel has a time text; after a run the function stays empty, and
    // receivers must test it before calling.
    if (wasOffered) time = [self] { return self ? self->StayTime() : std::string(); };
    session->Events().Emit(BoosterOfferedEvent(
        offerType, [self] { return self ? self->OfferedProgress() : 0.0f; }, std::move(time), offerInfo,
        [self] {
            if (self) self->ShowBoosterPopup();
        },
        wasOffered));
}

void TimeLimitedOffer::SetBillsEffect(bool running) const {
    if (offerType != TimeLimitedOfferType::IncomeBoost) return;
    // Both settings belong to the Money class and not to this booster, so they outlast it. Each
    // start needs its matching call with false, which TimerElapsed and OnDisable make.
    Money::SetSpecialSkinUsed(running);
    Money::SetValueScaler(running ? offerInfo.scaler : 1);
}

std::string TimeLimitedOffer::AnalyticsId() const {
    return offerType == TimeLimitedOfferType::WorkersBoost ? "ui_workers_boost" : "ui_income_boost";
}

std::string TimeLimitedOffer::Placement() const {
    switch (offerType) {
        case TimeLimitedOfferType::WorkersBoost:
            return "skin";
        case TimeLimitedOfferType::IncomeBoost:
            return "item_qrtv";
        default:
            return "skin_qrtv";
    }
}

float TimeLimitedOffer::OfferedProgress() const {
    return 1 - std::clamp(currentActiveOfferTimer / offerInfo.showOfferDuration, 0.0f, 1.0f);
}

float TimeLimitedOffer::ActiveProgress() const {
    // Falls from 1 to 0: 30 seconds into a duration of 120 give 0.75. The clamp matters while an
    // open popup delays the end and the timer runs past the duration.
    return 1 - std::clamp(currentActiveOfferTimer / offerInfo.activeDuration, 0.0f, 1.0f);
}

std::string TimeLimitedOffer::StayTime() const {
    return SpanText(offerInfo.showOfferDuration - currentActiveOfferTimer);
}

std::string TimeLimitedOffer::ActiveTime() const {
    return SpanText(offerInfo.activeDuration - currentActiveOfferTimer);
}
