/*
 * Switches the HUD between an offer badge and a running badge for each booster type. Initialize
 * subscribes to the event bus, has the controller create its offers, and a frame later
 * ShowCurrentState goes through the types once. From then on bus events drive the badges through
 * Events_Listener. ShowOffered and ShowUsed both find their pair of badges through Badges, and
 * both need the bus that Initialize stored.
 */
#include "offers/boosters/TimeLimitedOffersUiController.h"

#include "characters/money/BoosterUsedEvent.h"
#include "core/events/GameEventSystem.h"
#include "engine/async/Wait.h"
#include "offers/NotificationWithTimer.h"
#include "offers/boosters/BoosterOfferedEvent.h"
#include "offers/boosters/TimeLimitedOffer.h"
#include "offers/boosters/TimeLimitedOffersController.h"
#include "platform/AnalyticsRewardOfferEvent.h"

namespace {

/// Keeps the bar's own colour.
constexpr engine::Color kOwnColour{0, 0, 0, 0};

// Either badge may be null, so a type with one or no badge in the scene passes through here
// unharmed.
void Show(NotificationWithTimer* shown, NotificationWithTimer* hidden) {
    if (hidden) hidden->GetObject().SetActive(false);
    if (shown) shown->GetObject().SetActive(true);
}

}  // namespace

void TimeLimitedOffersUiController::Initialize(GameEventSystem& eventSystem, TimeLimitedOffersController& offers) {
    // Takes an earlier subscription off first, so a repeated Initialize does not handle each event
    // twice.
    Deinitialize();
    events = &eventSystem;
    controller = offers;
    // Listens before the offers are created, so that an event sent during creation is heard.
    events->Listener.Add(this, &TimeLimitedOffersUiController::Events_Listener);
    offers.CreateAllOffers();
    ShowCurrentState();
}

void TimeLimitedOffersUiController::Deinitialize() {
    // The bus goes with the hotel scene, as the controller does: a bus of a hotel left has nothing to take off.
    if (events && controller) events->Listener.Remove(this, &TimeLimitedOffersUiController::Events_Listener);
    // A null bus also tells a ShowCurrentState still waiting for its frame to skip its work.
    events = nullptr;
}

engine::Task<> TimeLimitedOffersUiController::ShowCurrentState() {
    co_await engine::NextFrame();
    for (const TimeLimitedOfferType type : TimeLimitedOffersController::kTypes) {
        // Looked up after the wait, as the controller may have gone during that frame.
        TimeLimitedOffer* offer = controller ? controller->GetOffer(type) : nullptr;
        if (!offer || !events) continue;
        // Boosters made before the HUD listened told nobody.
        if (offer->IsOfferActive()) {
            ShowUsed(offer->GetInfo());
        } else {
            offer->SendOffered(true);
        }
    }
}

void TimeLimitedOffersUiController::Events_Listener(const IEvent& record) {
    if (const auto* offered = record.As<BoosterOfferedEvent>()) ShowOffered(*offered);
    if (const auto* used = record.As<BoosterUsedEvent>()) ShowUsed(*used);
}

void TimeLimitedOffersUiController::ShowOffered(const BoosterOfferedEvent& offered) {
    const auto [offer, active] = Badges(offered.offerType);
    Show(offer, active);
    const bool workers = offered.offerType == TimeLimitedOfferType::WorkersBoost;
    events->Emit(
        AnalyticsRewardOfferEvent(workers ? "ui_workers_boost" : "ui_income_boost", RewardOfferState::OfferShown, 0));
    if (offer) {
        offer->Initialize(events, offered.getProgress, offered.getTime, offered.onOfferAsked, false, {}, kOwnColour);
    }
}

void TimeLimitedOffersUiController::ShowUsed(const BoosterUsedEvent& used) {
    const auto [offer, active] = Badges(used.limitedOfferType);
    // A boost that is not in use just swaps the badges back; the offer badge keeps what
    // ShowOffered last gave it.
    if (!used.wasUsed) {
        Show(offer, active);
        return;
    }
    Show(active, offer);
    if (active) active->Initialize(events, used.getProgress, used.getTime, {}, true, {}, kOwnColour);
}

// The offer badge comes first and the running one second. Callers unpack by position, so the order
// must hold. Other types give two nulls.
std::pair<NotificationWithTimer*, NotificationWithTimer*> TimeLimitedOffersUiController::Badges(
    TimeLimitedOfferType type) const {
    switch (type) {
        case TimeLimitedOfferType::IncomeBoost:
            return {incomeTimer.Get(), incomeActiveTimer.Get()};
        case TimeLimitedOfferType::WorkersBoost:
            return {workerTimer.Get(), workerActiveTimer.Get()};
        case TimeLimitedOfferType::CustomBoost:
            return {customTimer.Get(), customActiveTimer.Get()};
        default:
            return {nullptr, nullptr};
    }
}
