/*
 * Runs guests through the tables and keeps the restaurant's stored money in step with the tables'
 * piles. SendCustomerToRestaurant() starts Seat(), which reserves an Empty table or gives the
 * guest a queue point. The table then reports its states to Table_OnTableStateChanged(), which
 * informs the event bus, takes served tables off the waiters, releases finished guests and calls
 * in the next one queued. Initialize() has to run first, since it sets the session and subscribes
 * to the tables.
 */
#include "hotel/restaurant/Restaurant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/guests/Customer.h"
#include "characters/guests/CustomersController.h"
#include "characters/items/TargetAmountHolder.h"
#include "characters/staff/Waiter.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/events/GameEventSystem.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/restaurant/RestaurantEvents.h"
#include "hotel/restaurant/WaiterBase.h"
#include "progression/upgrades/RoomUpgrader.h"

void Restaurant::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    GameData& data = session->Data();
    RoomUpgrader::RoomUpgradeData upgradeData;
    upgradeData.target = *this;
    // The level starts at 1 for an unlocked restaurant and at 0 for a locked one; HasSparePlaces()
    // wants the upgrader's level above 0.
    upgradeData.level = data.IsUnlockedItem(Id()) ? 1 : 0;
    upgradeData.costs = &data.GetRoomUnlockData(Id()).costs;
    upgrader->Initialize(upgradeData);
    SpreadStoredMoney();
    for (const auto& shelf : dishShelves) shelf->Initialize(session.As<IItemsSession>());
    // Subscribed before the stations are initialized, so that a BuyWaiterEvent raised during their
    // setup is heard as well.
    session->EventBus().Listener.Add(this, &Restaurant::Events_Listener);
    isListening = true;
    std::vector<engine::Ref<WaiterBase>> stations;
    if (waiterBase) stations.push_back(waiterBase);
    stations.insert(stations.end(), waiterBaseAd.begin(), waiterBaseAd.end());
    for (const auto& station : stations) station->Initialize(session, dishShelves, bin);
}

std::string Restaurant::HotelName() const {
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    return std::string(engine::EnumName(hotel ? hotel->Id() : HotelId::None));
}

// Income credited to the restaurant while the hotel was away is what its total exceeds its tables' piles by.
void Restaurant::SpreadStoredMoney() {
    const std::string hotel = HotelName();
    const float own = GetStoredMoney(Id(), hotel);
    float onTables = 0;
    for (const auto& table : tables) onTables += GetStoredMoney(table->Id(), hotel);
    // If the tables hold more than the restaurant, say 60 against 50, the restaurant's figure
    // wins: the tables' amounts are zeroed and the whole 50 is dealt out anew.
    const bool keepTables = own - onTables >= 0;
    float left = keepTables ? own - onTables : own;
    // Rounding up makes the shares cover the whole sum. With 100 stored and 60 of it on three
    // tables, left is 40 and share is 14, so the tables receive 14, 14 and 12.
    const float share = tables.empty() ? 0 : std::ceil(left / static_cast<float>(tables.size()));
    for (const auto& table : tables) {
        if (!keepTables) SetStoredMoney(table->Id(), hotel, 0);
        // With more tables than money left drops below zero: 2 over five tables gives 1, 1, 0, 0,
        // 0, and the max keeps the last two from receiving a negative amount.
        table->Initialize(session, std::max(0.0f, std::min(share, left)));
        // Subscribed after the table's Initialize(), whose closing SetState(Empty) would otherwise
        // come back here while the other tables are still being set up.
        table->OnTableStateChanged.Add(this, &Restaurant::Table_OnTableStateChanged);
        table->OnMoneyChanged.Add(this, &Restaurant::Table_OnMoneyChanged);
        left -= share;
    }
}

void Restaurant::Deinitialize() {
    for (const auto& table : tables) {
        if (!table) continue;
        table->Deinitialize();
        table->OnTableStateChanged.Remove(this, &Restaurant::Table_OnTableStateChanged);
    }
    // Events_Listener() may already have unsubscribed itself, which isListening records.
    if (isListening && session) session->EventBus().Listener.Remove(this, &Restaurant::Events_Listener);
    isListening = false;
}

bool Restaurant::HasSparePlaces() const {
    // The smaller limit counts: with maxQueue at 3 but two queue points, two guests may wait.
    const int room = std::min(maxQueue, static_cast<int>(queuePoints.size()));
    return upgrader && upgrader->Level() > 0 && static_cast<int>(customersQueue.size()) < room;
}

// The task is not awaited, so the caller isn't told when the guest reaches the table.
void Restaurant::SendCustomerToRestaurant(Customer& customer) { Seat(engine::Ref<Customer>(customer)); }

Restaurant::Order Restaurant::GetOrder() const {
    Order order;
    if (possibleOrderPositions.empty()) return order;
    // The upper bound of Range is exclusive, hence the + 1: three possible dishes give Range(1,
    // 4), so 1 to 3 of them.
    const int dishes = engine::Random::Range(1, static_cast<int>(possibleOrderPositions.size()) + 1);
    std::vector<TransferableItemType> left = possibleOrderPositions;
    // Drawn dishes leave the pool, so each pass adds a new key and the loop ends. This relies on
    // possibleOrderPositions holding no duplicates, as a repeat would overwrite an entry without
    // making the order longer.
    while (std::ssize(order) < dishes) {
        const int index = engine::Random::Range(0, static_cast<int>(left.size()));
        order[left[static_cast<std::size_t>(index)]] = engine::Random::Range(1, maxAmountOfOneItem + 1);
        left.erase(left.begin() + index);
    }
    return order;
}

std::vector<engine::Ref<WaiterBase>> Restaurant::Stations() const {
    std::vector<engine::Ref<WaiterBase>> hired;
    if (waiterBase && waiterBase->Waiter()) hired.push_back(waiterBase);
    for (const auto& station : waiterBaseAd) {
        if (station && station->Waiter()) hired.push_back(station);
    }
    return hired;
}

// The guest is passed by value because a coroutine's reference parameter could dangle once the
// caller has gone on.
engine::Task<> Restaurant::Seat(engine::Ref<Customer> customer) {
    const engine::Ref<Restaurant> self = *this;
    const auto free = std::ranges::find_if(
        tables, [](const auto& table) { return table->CurrentState() == RestaurantTable::TableState::Empty; });
    if (free == tables.end()) {
        if (customersQueue.size() >= queuePoints.size()) {
            Debug::LogError(fmt::format("The restaurant {} has no queue point left for a guest", Id()));
            co_return;
        }
        // The queue's size before the push is the newcomer's index: the first guest gets point 0,
        // the second point 1.
        engine::Object& point = *queuePoints[customersQueue.size()];
        customersQueue.push_back(customer);
        co_await customer->SetDestination(point.Position(), point.Forward());
        co_return;
    }
    const engine::Ref<RestaurantTable> table = *free;
    customerOnTable.emplace_back(table, customer);
    // Reserved before the walk starts, so that another guest sent meanwhile doesn't find the same
    // table Empty.
    table->SetState(RestaurantTable::TableState::Resered);
    const engine::Ref<engine::Object> sit = table->ClientPoint();
    co_await customer->SetDestination(sit->Position(), sit->Forward());
    // The guest or the restaurant may have gone during the walk, so both are checked before
    // members are used again.
    if (!customer || !self) co_return;
    table->AddCustomer(*customer, GetOrder());
    // The waiters get the plates holder after AddCustomer() has given it the order's target items.
    for (const auto& station : Stations()) station->Waiter()->AddNewTarget(*table->PlatesHolder());
}

void Restaurant::UpdateQueue() {
    // Guests move up by index: once the front is removed, the one from point 1 walks to point 0.
    // Seat() refuses guests beyond the number of points, which keeps queuePoints[i] in range.
    for (std::size_t i = 0; i < customersQueue.size(); ++i) {
        if (const auto movement = customersQueue[i] ? customersQueue[i]->Movement() : nullptr) {
            movement->SetDestination(queuePoints[i]->Position());
        }
    }
}

void Restaurant::Table_OnTableStateChanged(RestaurantTable& table, RestaurantTable::TableState state) {
    switch (state) {
        case RestaurantTable::TableState::Empty:
            if (!customersQueue.empty()) {
                const engine::Ref<Customer> next = customersQueue.front();
                // Taken off the queue before being seated, so that UpdateQueue() sees the
                // remaining guests at their new indices.
                customersQueue.erase(customersQueue.begin());
                if (next) SendCustomerToRestaurant(*next);
                UpdateQueue();
            }
            break;
        case RestaurantTable::TableState::ClientWaiting:
            session->EventBus().Emit(RestaurantOrderStateEvent(true, table));
            break;
        case RestaurantTable::TableState::ClientEating:
            session->EventBus().Emit(RestaurantOrderStateEvent(false, table));
            for (const auto& station : Stations()) station->Waiter()->RemoveTarget(*table.PlatesHolder());
            break;
        // The guest's entry is copied and erased before the table turns Empty. That change
        // re-enters this method and may seat a queued guest at the same table, adding a new entry
        // to customerOnTable, which would invalidate the iterator.
        case RestaurantTable::TableState::ClientFinished: {
            const auto seated =
                std::ranges::find_if(customerOnTable, [&](const auto& entry) { return entry.first.Get() == &table; });
            engine::Ref<Customer> guest;
            if (seated != customerOnTable.end()) {
                guest = seated->second;
                customerOnTable.erase(seated);
            }
            table.SetState(RestaurantTable::TableState::Empty);
            const engine::Ref<Hotel> hotel = InParents<Hotel>();
            const auto controller = hotel ? hotel->CustomersController().As<CustomersController>() : nullptr;
            if (guest && controller)
                controller->ReleaseCustomerFromDuty(*guest, CustomersController::CustomerDuty::Restaurant);
            break;
        }
        default:
            break;
    }
}

void Restaurant::Table_OnMoneyChanged(RestaurantTable& /*table*/, float change) {
    const std::string hotel = HotelName();
    const float old = GetStoredMoney(Id(), hotel);
    // Money taken from a table arrives as a negative change: 50 with -20 becomes 30, while 50 with
    // -60 stops at 0.
    const float total = std::clamp(old + change, 0.0f, std::numeric_limits<float>::max());
    Debug::Log(fmt::format("Rest money: {} New rest money: {}", old, total));
    SetStoredMoney(Id(), hotel, total);
}

// Only the first waiter announced after the load takes over the tables already waiting.
void Restaurant::Events_Listener(const IEvent& record) {
    const auto* hired = dynamic_cast<const BuyWaiterEvent*>(&record);
    // Other events, and a hire without a waiter, leave the subscription in place.
    if (!hired || !hired->waiter) return;
    for (const auto& table : tables) {
        if (table->CurrentState() == RestaurantTable::TableState::ClientWaiting) {
            hired->waiter->AddNewTarget(*table->PlatesHolder());
        }
    }
    session->EventBus().Listener.Remove(this, &Restaurant::Events_Listener);
    isListening = false;
}
