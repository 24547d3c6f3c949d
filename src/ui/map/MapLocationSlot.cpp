/*
 * Runs one hotel card on the map, from filling it in to paying out what the hotel earned.
 * Initialize stores the session, the callbacks and the hotel's state, then picks which root shows.
 * OnFrame re-reads the income at intervals and passes it to the video button, starting or ending
 * the bounce by the session's notify limit. A collect click emits its events, pays the wallet,
 * clears the hotel's saved money and reports through onItemChangedEvent.
 */
#include "ui/map/MapLocationSlot.h"

#include "characters/money/MoneySourceTarget.h"
#include "core/data/GameData.h"
#include "core/data/IdWords.h"
#include "core/events/CoreEvents.h"
#include "core/money/Price.h"
#include "core/session/GameSession.h"
#include "engine/tween/Tweens.h"
#include "offers/RewardedButton.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "platform/SDKManager.h"

namespace {

float NotifyLimit(const engine::Ref<GameSession>& session) {
    return session ? static_cast<float>(session->Data().hotelsData.HotelIncomeLimitToNotify()) : 0.0f;
}

void Show(const engine::Ref<engine::Object>& root, bool shown) {
    if (root) root->SetActive(shown);
}

}  // namespace

void MapLocationSlot::OnEnable() {
    if (button) button->onClick.Add(this, &MapLocationSlot::Button_OnClick);
    if (rwButton) {
        rwButton->onClick.Add(this, &MapLocationSlot::RwButton_OnClick);
        rwButton->OnTryWatch.Add(this, &MapLocationSlot::RwButton_OnTryWatch);
    }
}

void MapLocationSlot::OnDisable() {
    if (button) button->onClick.Remove(this, &MapLocationSlot::Button_OnClick);
    if (rwButton) {
        rwButton->onClick.Remove(this, &MapLocationSlot::RwButton_OnClick);
        rwButton->OnTryWatch.Remove(this, &MapLocationSlot::RwButton_OnTryWatch);
    }
}

void MapLocationSlot::OnFrame() {
    // With the default delay of 5 and a last refresh at 100, frames return here until the clock
    // reads 105.
    if (!CollectButtonShown() || engine::Time::RealNow() - currentUpdateDelay < UpdateIncomeDelay) return;
    currentUpdateDelay = engine::Time::RealNow();
    RefreshCollectButton();
}

void MapLocationSlot::Initialize(engine::Ref<GameSession> gameSession, const engine::SpriteAsset& hotelIcon,
                                 LocalizationKeys name, ChosenAction chosen, bool isActive, HotelId id, bool isUnlocked,
                                 IncomeFunc incomeFunc, int level, ItemChangedAction itemChanged) {
    for (const engine::Ref<LocalizedText>& text : names) {
        if (text) text->SetValue(name);
    }
    session = gameSession;
    onItemChangedEvent = std::move(itemChanged);
    getIncomeFunc = std::move(incomeFunc);
    onChosen = std::move(chosen);
    // A locked card keeps the pictures it already has, as does one given an empty hotelIcon.
    if (isUnlocked && hotelIcon) {
        for (const engine::Ref<engine::Image>& image : icon) {
            if (image) image->SetSprite(hotelIcon);
        }
    }
    hotelId = id;
    isCurrent = isActive;
    isOpen = isUnlocked;
    for (const engine::Ref<LocalizedText>& text : hotelLeveltexts) {
        // Levels count from 0 in the data and from 1 on the card: level 0 shows as 1.
        if (text) text->SetValue(LocalizedText::IntParams{level + 1});
    }
    // All three roots go off before one goes on, so a card set up again does not keep its former
    // look. The current hotel wins over the unlocked flag.
    Show(activeRoot, false);
    Show(unlockedRoot, false);
    Show(lockedRoot, false);
    Show(isActive ? activeRoot : isUnlocked ? unlockedRoot : lockedRoot, true);
    currentUpdateDelay = engine::Time::RealNow();
    // The first refresh is made at once, since OnFrame would wait a full UpdateIncomeDelay from
    // the time just stored.
    if (CollectButtonShown()) RefreshCollectButton();
}

bool MapLocationSlot::CollectButtonShown() const { return rwButton && rwButton->GetObject().IsActive(); }

void MapLocationSlot::RefreshCollectButton() {
    const float income = Income();
    if (income >= NotifyLimit(session)) {
        if (!bouncing) {
            bouncing = true;
            Bounce();
        }
    } else {
        // the running bounce ends its cycle and does not start again
        bouncing = false;
    }
    rwButton->Initialize(Price(Currency::Dollar, income), std::string(kPlacement), "", false);
}

void MapLocationSlot::Bounce() {
    if (!rwAnimationRoot) return;
    engine::Tweens::Scale(*rwAnimationRoot, kBounceScale, scaleTime)
        .SetEase(scaleCurve)
        .SetRealTime()
        .BindTo(*this)
        .OnComplete([self = engine::Ref<MapLocationSlot>(this)] {
            // The card may be gone when the tween completes, and a refresh or a collect may have
            // cleared bouncing meanwhile.
            if (self && self->bouncing) self->Bounce();
        });
}

void MapLocationSlot::Button_OnClick(SimpleButton& /*button*/) {
    // a locked hotel is bought with stars, never entered from its card
    if (!isOpen) return;
    if (onChosen) onChosen(*this);
    // On this channel MapPopup shows the same interstitial as it opens instead.
    if (!QV::SDKManager::IsChannels({std::string(kOppoChannel)}))
        QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
}

void MapLocationSlot::RwButton_OnTryWatch() {
    if (session)
        session->Events().Emit(
            AnalyticsRewardOfferEvent(std::string(kOfferType), RewardOfferState::OfferClick, Income()));
}

void MapLocationSlot::RwButton_OnClick(SimpleButton& /*button*/) {
    // The hotel the player is in keeps its money on the floor: paying it here as well would pay it twice.
    if (!session || isCurrent || !isOpen) return;
    // Read once, before the saved money is reset, so that the events and the payment carry the
    // same amount.
    const float income = Income();
    const Price price(Currency::Dollar, income);
    // Taken before CollectMoney, so the event carries the balance from before the payment.
    const float before = session->SessionWallet().GetValue(Currency::Dollar);
    session->Events().Emit(
        CurrencyChangeEvent(IdWords::Lower(engine::EnumName(MoneySourceTarget::Hotel_Income_Collect)), income, before,
                            Currency::Dollar, 0));
    session->Events().Emit(AnalyticsRewardOfferEvent(std::string(kOfferType), RewardOfferState::OfferGet, income));
    session->CollectMoney(price);
    session->Data().ResetHotelSavedMoney(hotelId);

    // Puts the next refresh a full delay away; until then the button shows the 0 set below.
    currentUpdateDelay = engine::Time::RealNow();
    rwButton->Initialize(Price(Currency::Dollar, 0), std::string(kPlacement), "", false);
    bouncing = false;
    if (onItemChangedEvent) onItemChangedEvent(hotelId, 0);
}
