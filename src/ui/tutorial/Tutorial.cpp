/*
 * Resumes the scripted first play from its stored step and moves that step on. Initialize first
 * brings the scene in line with the stored step, then passes over a VIP or venue step that is
 * already done, and only then loads the arrow and subscribes to the session's records. Outside the
 * resume rules the step advances through NextStep, which ends in Dispose at the last step. Dispose
 * drops both session and arrow, so the helpers here test them before use.
 */
#include "ui/tutorial/Tutorial.h"

#include <algorithm>

#include "characters/guests/Customer.h"
#include "characters/guests/ServeCustomerCompleteEvent.h"
#include "characters/items/ItemTransferEvent.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "hotel/reception/CustomerAtReception.h"
#include "hotel/reception/Reception.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/storage/StorageRoom.h"
#include "hotel/storage/StorageShelf.h"
#include "offers/vip/VipCustomer.h"
#include "offers/vip/VipCustomerController.h"
#include "offers/vip/VipEvents.h"
#include "progression/UpgradeEventType.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "sdk/LumKit.h"
#include "ui/hud/HudScreen.h"
#include "ui/tutorial/TutorialEventsListener.h"

namespace {

bool IsVipEnabled() { return LumKit::gameConfig().isVipEnabled != 0; }

/// The floor under the object: every arrow hovers at the same height over its target.
engine::Vec3 FloorUnder(const engine::Object& target) {
    // A target at (4, 1.5, 7) gives (4, 0, 7); SetArrow then adds kArrowHeight, which puts the
    // arrow at (4, 3, 7).
    engine::Vec3 point = target.Position();
    point.y = 0;
    return point;
}

}  // namespace

// Load.

void Tutorial::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = dynamic_cast<GameSession*>(&gameSession->AsGameSession());
    totalSteps = static_cast<int>(engine::EnumMembers<Step>().size());
    currentStep.emplace(std::string(kStepKey), static_cast<int>(Step::FirstCustomer));
    // Needs the session and the step set above: the rules write the step, and through NextStep
    // they look up the hotel's upgrades.
    ApplyResumeRules();
    if (IsComplete()) {
        // A stored TowelUse turns into Complete inside the rules, where NextStep has already
        // disposed. A stored Complete does not pass through NextStep, so it is disposed here.
        if (!isDisposed) Dispose();
        return;
    }
    const ::Hotel* hotel = session ? session->Hotel() : nullptr;
    const bool inSecondHotel = hotel && hotel->Id() == HotelId::Hotel_2;
    // Must come before SkipBoughtVenue, which grows the shelf back when the pool turns out to be
    // bought.
    if (CurrentStep() <= Step::PoolUnlock && inSecondHotel) HideTowelShelf();
    if (IsVip() && (!IsVipEnabled() || VipCustomerController::WasVipLaunched())) NextStep();
    SkipBoughtVenue();
    if (isDisposed || !session) return;

    LoadArrow();
    session->EventBus().Listener.Add(this, &Tutorial::Events_Listener);
    isListening = true;
    if (IsHotelShow() && inSecondHotel) session->Hotel()->OnInitialized.Add(this, &Tutorial::Hotel_OnInitialized);
}

void Tutorial::ApplyResumeRules() {
    const Step step = CurrentStep();
    if (step == Step::FirstCustomer) {
        // the first room's pad comes with the dirty-room step
        if (engine::Object* pad = PayZone()) pad->SetActive(false);
    } else if (step >= Step::ServeCustomer && step <= Step::CustomerServe2) {
        // Steps 2 to 5 are not replayed after a reload; all of them resume at 6.
        SetStep(Step::StorageUnlock);
    } else if (step == Step::PaperUse) {
        OpenStorage();
        NextStep();
    } else if (step >= Step::VendingUnlock) {
        // Complete (14) passes this test too, so a hotel loaded after the tutorial has ended still
        // gets its first room and storage opened.
        if (firstUnlockRoom && !firstUnlockRoom->IsUnlocked()) UnlockFirstRoom(true);
        // The storage is left alone at this step; SkipBoughtVenue opens it if the vending venue is
        // already bought.
        if (step == Step::VendingUnlock) return;
        OpenStorage();
        // Using cans or towels is not asked for again after a reload: 11 moves on to 12, and 13 to
        // 14, which ends the tutorial.
        if (step == Step::CansUse || step == Step::TowelUse) NextStep();
    }
}

// Handles the current step only, but NextStep calls it again for the step it reaches. That
// recursion ends because the step only grows.
void Tutorial::SkipBoughtVenue() {
    if ((IsStorageUnlock() && IsVenueBought(UpgradeEventType::Toilet)) ||
        (IsVending() && IsVenueBought(UpgradeEventType::Vending))) {
        OpenStorage();
        NextStep();
    } else if (IsPool() && IsVenueBought(UpgradeEventType::Pool)) {
        if (const engine::Ref<StorageShelf> shelf = FirstShelf(TransferableItemType::Towel)) {
            GrowShelf(shelf->GetObject(), true);
        }
        NextStep();
    }
}

bool Tutorial::IsVenueBought(UpgradeEventType venue) const {
    const ::Hotel* hotel = session ? session->Hotel() : nullptr;
    if (!hotel) return false;
    // by kind, not by id: a pool's free first sunbed carries the pool's name
    return std::ranges::any_of(hotel->UpgradesById(), [venue](const auto& entry) {
        const auto* upgrader = dynamic_cast<const BaseUpgrader*>(entry.second.Get());
        return upgrader && upgrader->UpgradeEventType() == venue && upgrader->IsUnlocked();
    });
}

// Until the load finishes, arrow is null and requests to move or show it are dropped, not queued.
// The tutorial can be disposed during the wait, hence the test right after it; otherwise an arrow
// would be created that nobody destroys.
engine::Task<> Tutorial::LoadArrow() {
    const engine::Template made = co_await engine::Template::Load(std::string(kArrowAddress));
    if (isDisposed) co_return;
    engine::Object& instance = made.Instantiate({.parent = &GetObject(), .rotation = engine::kNoRotation});
    instance.SetActive(false);
    arrow = instance;
}

engine::Ref<IHotelPart> Tutorial::AddEventsListener(engine::Ref<IHotelSession> gameSession) {
    TutorialEventsListener& listener = GetObject().Add<TutorialEventsListener>();
    if (auto* game = dynamic_cast<GameSession*>(&gameSession->AsGameSession())) listener.Initialize(*game, *this);
    return listener;
}

void Tutorial::SetEventsListener(TutorialEventsListener& listener) { eventsListener = listener; }

// The step.

Tutorial::Step Tutorial::CurrentStep() const {
    return currentStep ? static_cast<Step>(currentStep->Value()) : Step::None;
}

void Tutorial::SetStep(Step step) { currentStep->SetValue(static_cast<int>(step)); }

// The enum has 15 members with None, so the bound is 14 and the step cannot pass Complete. From
// PaperUse with VIPs disabled, the loop goes from 7 to 8, finds nothing to wait for and stops at
// 9.
void Tutorial::NextStep() {
    // the VIP's step waits only while a VIP can still come for the first time
    while (currentStep->Value() < totalSteps - 1) {
        SetStep(static_cast<Step>(currentStep->Value() + 1));
        if (!IsVip() || (IsVipEnabled() && !VipCustomerController::WasVipLaunched())) break;
    }
    if (IsComplete()) {
        Dispose();
        return;
    }
    SkipBoughtVenue();
}

void Tutorial::Dispose() {
    // Unsubscribing needs the session, so it comes before the session is cleared below.
    if (isListening && session) session->EventBus().Listener.Remove(this, &Tutorial::Events_Listener);
    isListening = false;
    isDisposed = true;
    if (arrow) arrow->Destroy();
    arrow = {};
    session = {};
}

// The arrow.

void Tutorial::SetVisibleArrow(bool visible) {
    if (arrow) arrow->SetActive(visible);
}

void Tutorial::SetArrow(engine::Vec3 position) {
    if (arrow) arrow->SetPosition(position + engine::kUp * kArrowHeight);
}

void Tutorial::ShowArrowOver(const engine::Object& target) {
    SetArrow(FloorUnder(target));
    SetVisibleArrow(true);
}

// The scene's pieces.

engine::Object* Tutorial::PayZone() const {
    // The pad is what shows: the room moves it to its pad point rather than holding it there.
    const engine::Ref<UnlockZone> pad = firstUnlockRoom ? firstUnlockRoom->ActiveZone() : nullptr;
    return pad ? &pad->GetObject() : nullptr;
}

bool Tutorial::IsFirstUnlockRoom(const UnlockRoomEvent& unlock) const {
    const engine::Ref<BaseObject> room = firstUnlockRoom->LinkedObject();
    return room && room->Id() == unlock.id;
}

void Tutorial::UnlockFirstRoom(bool isImmediate) {
    if (!firstUnlockRoom || firstUnlockRoom->IsUnlocked()) return;
    if (const engine::Ref<Room> room = firstUnlockRoom->GetObject().Get<Room>()) room->ForceUnlock(isImmediate);
}

void Tutorial::OpenStorage() {
    // Acts only at level 0 or below, so the resume rules and the venue skips can both call it
    // without touching a storage that is already open.
    if (storage && storage->Upgrader() && storage->Upgrader()->Level() <= 0) storage->ForceUnlock();
}

engine::Ref<StorageShelf> Tutorial::FirstShelf(TransferableItemType type) const {
    if (!storage) return {};
    for (const engine::Ref<StorageShelf>& shelf : storage->Shelves()) {
        if (shelf && shelf->ItemType() == type) return shelf;
    }
    return {};
}
