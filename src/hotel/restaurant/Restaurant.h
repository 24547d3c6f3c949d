#pragma once

#include <vector>

#include "characters/guests/GuestSeams.h"
#include "characters/items/ItemsHolderBase.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"
#include "hotel/restaurant/RestaurantTable.h"
#include "hotel/restaurant/WaiterBase.h"
#include "progression/upgrades/RoomUpgrader.h"

class IEvent;
class IHotelSession;
class ItemsHolderBase;
class RoomUpgrader;
class TargetAmountHolder;
class WaiterBase;

/// The hotel's restaurant: guests sit at free tables or queue, order a few dishes, are served by the player or the
/// waiters, eat and pay on their table. The restaurant's stored money is the total of its tables, so that income
/// credited while the hotel was away is spread over them on the next load.
class Restaurant : public BaseObject, public IHotelPart, public ICustomerRestaurant {
public:
    using Order = RestaurantTable::Order;

    void Initialize(engine::Ref<IHotelSession> gameSession) override;
    void Deinitialize() override;
    /// Open, and the queue has room; free tables are not asked.
    bool HasSparePlaces() const override;
    void SendCustomerToRestaurant(Customer& customer) override;
    /// One to all of the possible dishes, each 1 to `maxAmountOfOneItem` plates, in the order drawn.
    Order GetOrder() const;

    const std::vector<engine::Ref<RestaurantTable>>& Tables() const { return tables; }
    const std::vector<engine::Ref<Customer>>& Queue() const { return customersQueue; }
    engine::Ref<RoomUpgrader> Upgrader() const { return upgrader; }
    engine::Ref<WaiterBase> Station() const { return waiterBase; }

private:
    void SpreadStoredMoney();
    engine::Task<> Seat(engine::Ref<Customer> customer);
    void UpdateQueue();
    /// Every hired waiter, the first station's first.
    std::vector<engine::Ref<WaiterBase>> Stations() const;
    void Table_OnTableStateChanged(RestaurantTable& table, RestaurantTable::TableState state);
    void Table_OnMoneyChanged(RestaurantTable& table, float change);
    void Events_Listener(const IEvent& record);
    std::string HotelName() const;

    std::vector<engine::Ref<RestaurantTable>> tables;
    engine::Ref<RoomUpgrader> upgrader;
    std::vector<engine::Ref<engine::Object>> queuePoints;
    int maxQueue = 3;
    std::vector<engine::Ref<ItemsHolderBase>> dishShelves;
    engine::Ref<ItemsHolderBase> bin;
    engine::Ref<WaiterBase> waiterBase;
    std::vector<engine::Ref<WaiterBase>> waiterBaseAd;
    std::vector<TransferableItemType> possibleOrderPositions;
    int maxAmountOfOneItem = 3;

    engine::Ref<IHotelSession> session;
    std::vector<engine::Ref<Customer>> customersQueue;
    std::vector<std::pair<engine::Ref<RestaurantTable>, engine::Ref<Customer>>> customerOnTable;
    bool isListening = false;

    DESIGNER_FIELDS_WITH(BaseObject, tables, upgrader, queuePoints, maxQueue, dishShelves, bin, waiterBase,
                         waiterBaseAd, possibleOrderPositions, maxAmountOfOneItem)
};
