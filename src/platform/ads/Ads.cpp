/*
 * Listens to game events, popup changes and idle time, and turns selected ones into interstitial
 * requests. Initialize ties these sources to one session through a single static Binding, whose
 * identity as owner lets the handlers be removed later. Each event leads to at most one request,
 * sent without checking availability or waiting for a result. The two awaitable calls work apart
 * from the binding: they check availability first, then wait for the SDK's callback. Call
 * Deinitialize before binding another session, because Initialize does not remove earlier
 * handlers.
 */
#include "platform/ads/Ads.h"

#include "characters/guests/ServeCustomerCompleteEvent.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemTransferEvent.h"
#include "characters/money/StackOfMoneyEmptyEvent.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "core/ui/PopupManager.h"
#include "core/ui/UIController.h"
#include "engine/base/Static.h"
#include "engine/tween/Tweens.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/venues/ParkingCarServed.h"
#include "platform/ads/InactivityTracker.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/LumKit.h"

namespace {

/// The bound session and its tracker; also the owner of the rules' handlers.
struct Binding : engine::Tracked {
    engine::Ref<GameSession> session;
    engine::Ref<InactivityTracker> tracker;
};

// Returns the same object every time. That matters because RemoveAll finds the handlers by the
// owner they were added with.
Binding& Bound() {
    static engine::Static<Binding> binding;
    return *binding;
}

// Accepts null, so a transfer with a missing end simply does not count as the player's.
bool IsPlayers(const ItemsHolderBase* holder) { return holder && holder->HolderType() == ItemsHolderType::Player; }

// Only character holders can be full here; for any other kind the cast gives null and the answer
// is false. With a limit of 5, the fifth box makes it full.
bool IsFull(const ItemsHolderBase& holder) {
    const auto* character = dynamic_cast<const CharacterItemsHolder*>(&holder);
    return character && character->CurrentBoxesCount() == character->MaxItemsCount();
}

/// The request waits a moment of real time, and is dropped with the holder.
void RequestLater(const ItemsHolderBase& holder, std::string_view id) {
    // The lambda copies the view, not the characters, so `id` must point to text that outlives the
    // delay. The constants in Ads do, being string literals.
    engine::Tweens::After(holder, Ads::kItemsDelay, [id] { LumKit::showInterstitial(id); }).SetRealTime();
}

void OnItemTransfer(const ItemTransferEvent& transfer) {
    const ItemsHolderBase* from = transfer.fromHolder.Get();
    const ItemsHolderBase* to = transfer.toHolder.Get();
    // The giving side is checked first and the branches exclude each other, so one transfer leads
    // to one request at most. Counts are read now, not after the delay: a player who refills in
    // the meantime still triggers the request.
    if (IsPlayers(from) && from->CurrentBoxesCount() == 0)
        RequestLater(*from, Ads::AD_INTERSTITIAL_GAVE_ALL_ITEMS);
    else if (IsPlayers(to) && IsFull(*to))
        RequestLater(*to, Ads::AD_INTERSTITIAL_ITEMS_MAX);
}

}  // namespace

void Ads::Initialize(GameSession& gamesession) {
    Binding& bound = Bound();
    bound.session = &gamesession;
    gamesession.Events().Listener.Add(&bound, [](const IEvent& record) { Events_Listener(record); });
    bound.tracker = &gamesession.GetObject().Add<InactivityTracker>();
    // The configured limit replaces the tracker's default. Each idle frame past it sends another
    // request, as nothing here thins them out.
    bound.tracker->Initialize([] { Request(AD_INTERSTITIAL_INACTIVITY); }, LumKit::gameConfig().inactivitySec);
    // Without a UI controller only the popup rule is missing; the session and idle rules still
    // work.
    if (const auto ui = UIController::Instance())
        ui->Popups().OnPopupStateChanged.Add(
            &bound, [](PopupType type, bool isShown) { PopupManager_OnPopupStateChanged(type, isShown); });
}

void Ads::Deinitialize() {
    Binding& bound = Bound();
    // The tracker was added to the session's object, so it is handled only while the session
    // exists. The popups belong to the UI and are released separately below.
    if (bound.session) {
        bound.session->Events().Listener.RemoveAll(&bound);
        if (bound.tracker) bound.tracker->Remove();
    }
    if (const auto ui = UIController::Instance()) ui->Popups().OnPopupStateChanged.RemoveAll(&bound);
}

// Releases only the session's handlers and the reference to it. The tracker and popup handler are
// left to Deinitialize, which must run first: with the session forgotten, it would skip the
// tracker.
void Ads::Dispose() {
    Binding& bound = Bound();
    if (bound.session) bound.session->Events().Listener.RemoveAll(&bound);
    bound.session = nullptr;
}

void Ads::Request(std::string_view id) { LumKit::showInterstitial(id); }

// The first matching type ends the chain, even if its condition then rejects the event. A manual
// upgrade, for example, sends nothing and is not tested further.
void Ads::Events_Listener(const IEvent& record) {
    if (const auto* upgrade = record.As<ItemUpgradeEvent>()) {
        if (!upgrade->manual) Request(AD_INTERSTITIAL_UP);
    } else if (record.As<UnlockRoomEvent>() || record.As<UnlockStendEvent>() || record.As<BuyCustomizeEvent>() ||
               record.As<StaffEvent>()) {
        Request(AD_INTERSTITIAL_UP);
    } else if (const auto* free = record.As<ApartmentIsFree>()) {
        if (free->wasCleanedByPlayer) Request(AD_INTERSTITIAL_ROOM_CLEARED);
    } else if (record.As<StackOfMoneyEmptyEvent>()) {
        Request(AD_INTERSTITIAL_MONEY_STACK_CLEANED);
    } else if (const auto* transfer = record.As<ItemTransferEvent>()) {
        OnItemTransfer(*transfer);
    } else if (const auto* car = record.As<ParkingCarServed>()) {
        // Both conditions must hold: the last car is gone and a character served it. With one car
        // left, no request is made.
        if (car->carsLeft == 0 && car->servedByCharacter) Request(AD_INTERSTITIAL_CARS_SERVED);
    } else if (const auto* served = record.As<ServeCustomerCompleteEvent>()) {
        if (served->wasServedByPlayer && !served->hasEmptyRooms) Request(AD_INTERSTITIAL_CLIENTS_SERVED);
    }
}

void Ads::PopupManager_OnPopupStateChanged(PopupType type, bool isShown) {
    if (type == PopupType::OfferPopup && !isShown) Request(AD_INTERSTITIAL_OFFER_POPUP_CLOSED);
}

// The id is taken by value so that it stays alive in the coroutine while it waits.
engine::Task<bool> Ads::ShowInterstitialAd(std::string id) {
    if (!LumKit::isInterstitialAvailable(id)) co_return false;
    engine::Completion<bool> closed;
    // The callback holds its own copy of the completion, and completing that copy ends the wait
    // below. If the callback never comes, the task stays pending.
    LumKit::showInterstitial(id, [closed] { closed.Complete(true); });
    co_return co_await closed.GetTask();
}

// False can mean that no video was ready or that the SDK reported no success, and the caller
// cannot tell which. Grant the reward only on true.
engine::Task<bool> Ads::ShowRewardsAd(std::string id) {
    if (!LumKit::isRewardedAvailable(id)) co_return false;
    engine::Completion<bool> watched;
    LumKit::showRewarded(id, [watched](bool success) { watched.Complete(success); });
    co_return co_await watched.GetTask();
}
