/*
 * Runs a rest area: guests queue, fetch an item from the shelf, walk past the pay point and occupy
 * a place until it turns dirty. Route carries one guest through these steps as a coroutine, while
 * OnFrame takes the payment separately. A guest is routed only when a place is free and the shelf
 * holds an item no other guest is waiting for, so changes to places and to the shelf both move the
 * queue. The money pile and shelf count are stored as they change and restored by Initialize, and
 * Deinitialize undoes the subscriptions.
 */
#include "hotel/resting/RestingRoomController.h"

#include <algorithm>

#include "characters/guests/Customer.h"
#include "characters/guests/CustomersController.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Price.h"
#include "core/scene/FollowDirection.h"
#include "core/storage/PreferenceStore.h"
#include "engine/camera/Camera.h"
#include "hotel/Hotel.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/resting/PoolCleaner.h"
#include "hotel/resting/PoolCleanerBase.h"
#include "hotel/resting/PoolShelf.h"
#include "hotel/resting/RestPlaceBase.h"
#include "hotel/storage/StorageShelf.h"
#include "hotel/supply/OnSupplyItemStateChanged.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "progression/upgrades/RoomUpgrader.h"

namespace {
// Drops the height, so that distances are compared on the floor plane alone.
engine::Vec3 OnGround(engine::Vec3 position) { return {position.x, 0, position.z}; }
}  // namespace

std::string RestingRoomController::HotelName() const {
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    return std::string(engine::EnumName(hotel ? hotel->Id() : HotelId::None));
}

std::string RestingRoomController::ShelfKey() const { return "SavedItems_" + Id() + "_" + HotelName(); }

// The stored count changes only at the end of Shelf_OnItemsCountUpdated, so until then it still
// tells what the shelf held before.
int RestingRoomController::ShelfItemsCount() const { return PreferenceStore::GetInt(ShelfKey(), 0); }

engine::Ref<PoolShelf> RestingRoomController::Shelf() const { return towelsShelf.As<PoolShelf>(); }

engine::Ref<engine::Object> RestingRoomController::ShelfTransform() const {
    const auto handler = towelsShelf ? towelsShelf->InteractionHandler() : nullptr;
    return handler ? engine::Ref<engine::Object>(handler->GetObject()) : nullptr;
}

int RestingRoomController::ShelfCount() const { return towelsShelf ? towelsShelf->CurrentBoxesCount() : 0; }

void RestingRoomController::Initialize(engine::Ref<IHotelSession> gameSession, engine::Ref<engine::Camera> gameCamera) {
    session = gameSession;
    RestorePile();
    // Has to run before the places are initialized, since it sets the useDuration that each of
    // them receives.
    ReadBalance();
    const engine::Ref<PoolShelf> shelf = Shelf();
    if (shelf) shelf->SetZoneAnalyticsType(upgrader->UpgradeEventType());
    towelsShelf->Initialize(session.As<IItemsSession>());
    // Subscribed before RestoreShelf is started, so that count changes from restored items are
    // heard too.
    towelsShelf->OnItemsCountUpdated.Add(this, &RestingRoomController::Shelf_OnItemsCountUpdated);
    if (shelfEmptyRoot) {
        shelfEmptyRoot->SetActive(true);
        if (gameCamera) FollowExtends::AddFollowing(*shelfEmptyRoot, gameCamera->GetObject(), false);
    }
    if (const int saved = ShelfItemsCount(); saved >= 1) RestoreShelf(saved);
    upgrader->OnItemLevelChanged.Add(this, &RestingRoomController::Upgrader_OnItemLevelChanged);
    GameData& data = session->Data();
    RoomUpgrader::RoomUpgradeData upgradeData;
    upgradeData.target = *this;
    upgradeData.level = data.IsUnlockedItem(Id()) ? 1 : 0;
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    upgrader->Initialize(upgradeData);
    for (const auto& place : sunBeds) {
        place->Initialize(session, gameCamera, useDuration);
        place->OnStateChanged.Add(this, &RestingRoomController::Place_OnStateChanged);
        // Places already unlocked need no handler; for the others it removes itself after the
        // first unlock.
        if (!place->Upgrader()->IsUnlocked()) place->OnUnlocked.Add(this, &RestingRoomController::Place_OnUnlocked);
    }
    session->EventBus().Listener.Add(this, &RestingRoomController::Events_Listener);
    isListeningBus = true;
    if (const engine::Ref<Hotel> hotel = InParents<Hotel>()) {
        hotel->OnInitialized.Add(this, &RestingRoomController::Hotel_OnInitialized);
        isListeningHotel = true;
    }
    for (const auto& station : poolCleaners) station->Initialize(session);
}

void RestingRoomController::RestorePile() {
    moneyStack->SetPlacement(moneySourcePlacement);
    moneyStack->Initialize(session);
    const float stored = GetStoredMoney(Id(), HotelName());
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    // A remainder below 1 is discarded and stored as 0, while a stored 25 goes back onto the pile
    // as one stack.
    if (stored < 1) {
        SetStoredMoney(Id(), HotelName(), 0);
    } else if (hotel) {
        const engine::Vec3 at = dynamic_cast<engine::Behaviour&>(*moneyStack).Position();
        hotel->StackMoney(*moneyStack, at, Price(Currency::Dollar, stored), false);
    }
    // Subscribed after the restore, so amounts the pile reports during the calls above are not
    // written back to the store.
    moneyStack->AmountChanged().Add(this, &RestingRoomController::Stack_OnMoneyAmountChanged);
    isListeningPile = true;
}

void RestingRoomController::Stack_OnMoneyAmountChanged(float total) { SetStoredMoney(Id(), HotelName(), total); }

void RestingRoomController::ReadBalance() {
    const RemoteData* balance = session->Data().currentRemoteData;
    const engine::Ref<PoolShelf> shelf = Shelf();
    // Without remote data, or for an upgrade type not listed below, reward, duration and copies
    // per item keep the values they had.
    if (!balance) return;
    switch (upgrader->UpgradeEventType()) {
        case UpgradeEventType::Pool:
            poolUseReward = balance->poolUseReward;
            if (shelf) shelf->SetItemsGeneratedByOneItem(balance->towelsForOneTowel);
            useDuration = balance->sunbedUseDuration;
            break;
        case UpgradeEventType::FireZone:
            poolUseReward = balance->fireplaceUseReward;
            if (shelf) shelf->SetItemsGeneratedByOneItem(balance->logsForOneLog);
            useDuration = balance->fireplaceUseDuration;
            break;
        default:
            break;
    }
}

// A saved count beyond the shelf's places, as an older layout may leave, fills the shelf and no more.
engine::Task<> RestingRoomController::RestoreShelf(int count) {
    const engine::Ref<RestingRoomController> self = *this;
    const engine::Ref<PoolShelf> shelf = Shelf();
    if (shelf) count = std::min(count, shelf->MaxItemsCount());
    const engine::Template item = co_await engine::Template::Load(StorageShelf::ItemPath(targetItemType));
    // The room or its shelf may be gone by the time the template has loaded, so both are tested
    // before anything is made.
    if (!self || !towelsShelf) co_return;
    ItemsHolderBase::Items made;
    for (int i = 0; i < count; ++i) {
        ItemToCarry& one = item.Instantiate<ItemToCarry>({.parent = &GetObject()});
        one.ItemType = targetItemType;
        made.emplace_back(one);
    }
    towelsShelf->ForceAddItems(made);
}

void RestingRoomController::Deinitialize() {
    for (const auto& place : sunBeds) {
        if (!place) continue;
        place->Deinitialize();
        place->OnStateChanged.Remove(this, &RestingRoomController::Place_OnStateChanged);
        place->OnUnlocked.Remove(this, &RestingRoomController::Place_OnUnlocked);
    }
    if (upgrader) upgrader->OnItemLevelChanged.Remove(this, &RestingRoomController::Upgrader_OnItemLevelChanged);
    if (isListeningPile && moneyStack) {
        moneyStack->AmountChanged().Remove(this, &RestingRoomController::Stack_OnMoneyAmountChanged);
    }
    if (towelsShelf) towelsShelf->OnItemsCountUpdated.Remove(this, &RestingRoomController::Shelf_OnItemsCountUpdated);
    // The flags tell which subscriptions are still held: the bus one ends with the first hired
    // attendant, and the hotel one once the hotel is initialized.
    if (session && isListeningBus) session->EventBus().Listener.Remove(this, &RestingRoomController::Events_Listener);
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    if (hotel && isListeningHotel) hotel->OnInitialized.Remove(this, &RestingRoomController::Hotel_OnInitialized);
    isListeningPile = isListeningBus = isListeningHotel = false;
}

bool RestingRoomController::CanSendCustomer() const {
    // The queue is limited by both the setting and the points to stand on: a maxQueue of 5 with 4
    // points admits 4 guests.
    const int room = std::min(maxQueue, static_cast<int>(queuePoints.size()));
    return upgrader && upgrader->Level() > 0 && static_cast<int>(customersQueue.size()) < room;
}

// Takes the first match in list order. A reserved place does not match, which keeps two guests
// from being sent to the same one.
engine::Ref<RestPlaceBase> RestingRoomController::FreePlace() const {
    const auto free = std::ranges::find_if(sunBeds, [](const auto& place) {
        return place->Upgrader()->IsUnlocked() && place->CurrentState() == ApartmentState::Free;
    });
    return free == sunBeds.end() ? nullptr : *free;
}

// Each holder in the list stands for one shelf item that a guest is on the way to collect.
// References whose holder is gone are skipped, so they claim nothing.
int RestingRoomController::WaitingForItem() const {
    return static_cast<int>(std::ranges::count_if(customersToGetTowel, [](const auto& held) { return bool(held); }));
}

void RestingRoomController::SendCustomerToPool(Customer& customer) {
    const engine::Ref<RestPlaceBase> place = FreePlace();
    // A newcomer goes straight in only when nobody queues, so it can't overtake. With 3 items on
    // the shelf and 3 guests still to collect theirs, it has to queue even if a place is free.
    if (customersQueue.empty() && place && WaitingForItem() < ShelfCount()) {
        Route(place, customer);
        return;
    }
    customersQueue.emplace_back(customer);
    const std::size_t index = customersQueue.size() - 1;
    // A guest beyond the last queue point is kept in the queue but gets no destination until the
    // line moves up.
    if (index < queuePoints.size()) {
        if (const auto movement = customer.Movement()) movement->SetDestination(queuePoints[index]->Position());
    }
}

void RestingRoomController::UpdateQueue() {
    for (std::size_t i = 0; i < customersQueue.size() && i < queuePoints.size(); ++i) {
        if (const auto movement = customersQueue[i] ? customersQueue[i]->Movement() : nullptr) {
            movement->SetDestination(queuePoints[i]->Position());
        }
    }
}

engine::Ref<CharacterItemsHolder> RestingRoomController::GiveHolder(Customer& customer) {
    CharacterItemsHolder& made = holder.Instantiate<CharacterItemsHolder>({.parent = &customer.GetObject()});
    made.SetHolderType(ItemsHolderType::Customer);
    made.UpdateTypesToGetFrom({ItemsHolderType::Shelf});
    const TransferableItemType wanted = targetItemType;
    // Accepts only the room's kind, and only with empty hands, so a guest takes one item.
    made.SetAdditemCondition(
        [&made, wanted](TransferableItemType type) { return type == wanted && made.CurrentBoxesCount() == 0; });
    made.Initialize(session.As<IItemsSession>());
    // From here on the holder counts in WaitingForItem, until Route erases it after the item is
    // picked up.
    customersToGetTowel.emplace_back(made);
    return made;
}

// Walks one guest from shelf to pay point to place. An empty customer means the guest at the front
// of the queue.
engine::Task<> RestingRoomController::Route(engine::Ref<RestPlaceBase> place, engine::Ref<Customer> customer) {
    const engine::Ref<RestingRoomController> self = *this;
    if (!customer) {
        if (customersQueue.empty()) co_return;
        customer = customersQueue.front();
        customersQueue.erase(customersQueue.begin());
        UpdateQueue();
        // A queued guest that no longer exists is just taken off the queue; nothing has been
        // reserved for it yet.
        if (!customer) co_return;
    }
    // Claiming the item and reserving the place happen before the first co_await. The loop in
    // Shelf_OnItemsCountUpdated depends on this: it checks WaitingForItem and FreePlace again
    // right after calling Route, and would otherwise pick the same place twice.
    const engine::Ref<CharacterItemsHolder> carried = GiveHolder(*customer);
    customerOnSunbed.emplace_back(place, customer);
    place->SetState(ApartmentState::Reserved);
    const engine::Ref<engine::Object> shelfPoint = ShelfTransform();
    engine::Vec3 at = shelfPoint ? shelfPoint->Position() : towelsShelf->Position();
    at.y = 0;
    co_await customer->SetDestination(at, shelfPoint ? shelfPoint->Forward() : customer->Forward());
    // Guest and room can both disappear during any wait, so this test is repeated after each
    // co_await before either is used.
    if (!customer || !self) co_return;
    // The wait also ends when the room or the holder is gone, so the coroutine is not left waiting
    // for an item that can't come.
    co_await engine::Until([self, carried] { return !self || !carried || carried->CurrentBoxesCount() >= 1; });
    if (!customer || !self) co_return;
    // The item is now in the guest's hands, so its claim on the shelf ends. Left in the list, it
    // would hold back another guest although an item is there.
    std::erase(customersToGetTowel, carried);
    customer->SetHasBoxes(true);
    // From here OnFrame watches the guest and charges it on coming near the pay point, whether or
    // not this walk has finished.
    customersToPay.push_back(customer);
    co_await customer->SetDestination(payPoint->Position(), payPoint->Forward());
    if (!customer || !self) co_return;
    const engine::Ref<engine::Object> lie = place->PlayerPoint();
    co_await customer->SetDestination(lie->Position(), lie->Forward());
    if (!customer || !self) co_return;
    if (carried) {
        carried->GetObject().SetPosition(carried->Position() - engine::Vec3{0, 100, 0});
        carried->GetObject().Destroy();
    }
    customer->SetHasBoxes(false);
    customer->SetLayingOnSunbed(true, upgrader->UpgradeEventType());
    // Starts the place's use timer, so it is set only once the guest has arrived.
    place->SetState(ApartmentState::Busy);
}

void RestingRoomController::OnFrame() {
    if (!payPoint) return;
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    // Runs backwards, so erasing an entry does not shift those still to be visited.
    for (std::size_t i = customersToPay.size(); i-- > 0;) {
        const engine::Ref<Customer> guest = customersToPay[i];
        if (guest && glm::distance(OnGround(guest->Position()), OnGround(payPoint->Position())) > kPayDistance)
            continue;
        // Erased before the payment, so each entry pays at most once. A guest that no longer
        // exists is dropped here without paying.
        customersToPay.erase(customersToPay.begin() + static_cast<std::ptrdiff_t>(i));
        if (guest && hotel && poolUseReward > 0) {
            hotel->StackMoney(*moneyStack, guest->Position(),
                              Price(Currency::Dollar, static_cast<float>(poolUseReward)), true);
        }
    }
}

// Built anew on each call because a cleaner can be hired at any time. Stations in the result have
// a cleaner, so callers use it without a test.
std::vector<engine::Ref<PoolCleanerBase>> RestingRoomController::HiredStations() const {
    std::vector<engine::Ref<PoolCleanerBase>> hired;
    for (const auto& station : poolCleaners) {
        if (station && station->Cleaner()) hired.push_back(station);
    }
    return hired;
}

// Every place that turns dirty goes to the hired attendants, a place restored dirty included.
void RestingRoomController::Place_OnStateChanged(RestPlaceBase& place, ApartmentState state) {
    // Reserved and Busy are set by Route itself and need no answer here.
    if (state != ApartmentState::Dirty && state != ApartmentState::Free) return;
    const auto seated =
        std::ranges::find_if(customerOnSunbed, [&](const auto& entry) { return entry.first.Get() == &place; });
    if (seated != customerOnSunbed.end()) {
        const engine::Ref<Customer> guest = seated->second;
        // The entry goes when the place turns dirty, so the later change to Free finds no guest
        // and releases nobody a second time.
        customerOnSunbed.erase(seated);
        if (guest) {
            guest->SetLayingOnSunbed(false, upgrader->UpgradeEventType());
            const engine::Ref<Hotel> hotel = InParents<Hotel>();
            const auto controller = hotel ? hotel->CustomersController().As<CustomersController>() : nullptr;
            if (controller) controller->ReleaseCustomerFromDuty(*guest, CustomersController::CustomerDuty::Pool);
        }
    }
    if (state == ApartmentState::Dirty) {
        for (const auto& station : HiredStations()) station->Cleaner()->AddTarget(place);
        return;
    }
    // The freed place is first taken off the cleaners' targets and only then offered to the next
    // guest, whose routing reserves it.
    for (const auto& station : HiredStations()) station->Cleaner()->RemoveTarget(place);
    if (WaitingForItem() < ShelfCount()) Route(place, nullptr);
}

void RestingRoomController::Place_OnUnlocked(RestPlaceBase& place) {
    place.OnUnlocked.Remove(this, &RestingRoomController::Place_OnUnlocked);
    // Treats the unlocked place as if it had just entered its current state, so a free one can
    // take a queued guest at once.
    Place_OnStateChanged(place, place.CurrentState());
}

void RestingRoomController::Shelf_OnItemsCountUpdated(int count) {
    // Sends guests while there are unclaimed items and free places. With 4 queued, a count of 3
    // and 1 guest already waiting, two are routed; WaitingForItem then reaches 3 and the loop
    // stops.
    while (!customersQueue.empty() && WaitingForItem() < count) {
        const engine::Ref<RestPlaceBase> place = FreePlace();
        if (!place) break;
        Route(place, nullptr);
    }
    // Must come before the count is stored below, because ReportSupply compares it with the stored
    // one. Before the hotel is initialized nothing is reported, which keeps the restore silent.
    if (wasHotelInitialized) ReportSupply(count);
    if (shelfEmptyRoot) shelfEmptyRoot->SetActive(count == 0);
    PreferenceStore::SetInt(ShelfKey(), count);
}

// Suppliers hear of a shelf that grew or lost an item since it was last seen; an empty one also raises its alert.
void RestingRoomController::ReportSupply(int count) {
    const int saved = ShelfItemsCount();
    const engine::Ref<PoolShelf> shelf = Shelf();
    // For a shelf of another type the count itself serves as the limit, so only an empty shelf
    // passes the test for Empty.
    const int places = shelf ? shelf->MaxItemsCount() : count;
    GameEventSystem& bus = session->EventBus();
    if (count > saved)
        bus.Emit(OnSupplyItemStateChanged(OnSupplyItemStateChanged::SupplyItemState::Full, towelsShelf, 1));
    // Full and Empty can both be sent for one change. With 6 places, going from 4 to 5 sends both,
    // from 5 to 6 only Full, from 6 to 5 only Empty, and from 1 to 0 Empty with the alert. An
    // unchanged count sends nothing.
    if ((count == 0 || count < places) && count != saved) {
        bus.Emit(OnSupplyItemStateChanged(OnSupplyItemStateChanged::SupplyItemState::Empty, towelsShelf, 1));
        if (count == 0) bus.Emit(ZoneStateEvent(true, true, false, upgrader->UpgradeEventType()));
    }
}

void RestingRoomController::EmitEmptyAlert() {
    session->EventBus().Emit(ZoneStateEvent(true, true, false, upgrader->UpgradeEventType()));
    session->EventBus().Emit(
        OnSupplyItemStateChanged(OnSupplyItemStateChanged::SupplyItemState::Empty, towelsShelf, 1));
}

void RestingRoomController::Upgrader_OnItemLevelChanged(int level, bool force) {
    // Unlocking does not change the shelf's count, so an empty shelf has to be announced here.
    // Before the hotel is initialized this is left to Hotel_OnInitialized.
    if (level > 0 && !force && ShelfCount() == 0 && wasHotelInitialized) EmitEmptyAlert();
}

void RestingRoomController::Hotel_OnInitialized() {
    isListeningHotel = false;
    wasHotelInitialized = true;
    // The stored count is tested as well because RestoreShelf may still be loading: 0 items now
    // with 5 stored is a shelf about to be filled, not an empty one.
    if (ShelfCount() == 0 && ShelfItemsCount() == 0 && upgrader->IsUnlocked()) EmitEmptyAlert();
}

// Only the first attendant announced after the load takes over the places already dirty.
void RestingRoomController::Events_Listener(const IEvent& record) {
    const auto* hired = dynamic_cast<const BuyPoolCleanerEvent*>(&record);
    // Other events, and a hire without a cleaner, leave the subscription in place.
    if (!hired || !hired->cleaner) return;
    for (const auto& place : sunBeds) {
        // These places turned dirty earlier and won't announce it again, so they are handed over
        // here. Later ones reach the cleaner through Place_OnStateChanged.
        if (place->CurrentState() == ApartmentState::Dirty) hired->cleaner->AddTarget(*place);
    }
    session->EventBus().Listener.Remove(this, &RestingRoomController::Events_Listener);
    isListeningBus = false;
}
