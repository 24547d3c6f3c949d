#pragma once

#include <string>
#include <vector>

#include "characters/items/TransferableItemType.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/cabins/BaseCabin.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IHallwayParts.h"
#include "progression/upgrades/RoomUpgrader.h"

class Customer;
class Hotel;

/// A room of toilets or vending machines off a hallway. Guests sent here after their night take a free cabin or wait
/// in a short queue, pay as they pass the pay point, use the cabin and are handed back to the guests controller. The
/// cabins' states and the room's money pile are kept across loads.
class CabinsRoomController : public BaseObject, public ICabinsRoom {
public:
    static constexpr float Precision = 0.8f;
    static constexpr std::string_view kStateKey = "State_";

    void OnFrame() override;

    void Initialize(engine::Ref<IHotelSession> session, Hallway& hallway,
                    engine::Ref<engine::Camera> gameCamera) override;
    void Deinitialize() override;
    /// Open, and room left in the queue; guests inside the cabins do not count.
    bool CanSendCustomer() const override;
    void SendCustomerToCabin(Customer& customer) override;

    TransferableItemType CabinsType() const override { return cabinsType; }
    engine::Ref<BaseUpgrader> Upgrader() const override;
    const std::vector<engine::Ref<BaseCabin>>& Cabins() const { return cabins; }
    int QueueLength() const { return static_cast<int>(customersQueue.size()); }

protected:
    /// What one use pays, how long it lasts and how many uses an item gives, per room kind.
    struct UseParams {
        int reward = 0;
        float duration = 0;
        int usesPerItem = 1;
    };

    /// Initialises the cabins with the room kind's balance values.
    virtual void FillStartParams(engine::Ref<engine::Camera> gameCamera);
    virtual UseParams StartParams() const { return {}; }
    /// The room's reaction to every state change of a cabin.
    virtual engine::Task<> Cabin_OnStateChanged(engine::Ref<BaseCabin> cabin, BaseCabin::State state);

    /// The guest recorded for the cabin, now taken off the record; empty when there is none.
    engine::Ref<Customer> TakeCustomerInCabin(const BaseCabin& cabin);
    engine::Ref<Customer> CustomerInCabin(const BaseCabin& cabin) const;

    std::vector<engine::Ref<BaseCabin>> cabins;
    std::vector<engine::Ref<engine::Object>> queuePoints;
    int maxQueue = 3;
    engine::Ref<RoomUpgrader> upgrader;
    engine::Ref<IMoneyPile> moneyStack;
    engine::Ref<engine::Object> payPoint;
    MoneySourceTarget moneySourcePlacement = MoneySourceTarget::None;
    TransferableItemType cabinsType = TransferableItemType::None;

    engine::Ref<IHotelSession> session;
    engine::Ref<Hotel> hotel;
    int cabinUseReward = 0;

private:
    struct Occupant {
        engine::Ref<BaseCabin> cabin;
        engine::Ref<Customer> customer;
    };

    void RestorePile();
    void Stack_OnMoneyAmountChanged(float total);
    void Upgrader_OnItemLevelChanged(int level, bool force);
    void Cabin_StateChanged(BaseCabin& cabin, BaseCabin::State state);
    /// Without a guest, the head of the queue goes.
    engine::Task<> SendIntoCabin(engine::Ref<BaseCabin> cabin, engine::Ref<Customer> customer);
    void WalkQueue();
    void Pay();
    void SaveState(const BaseCabin& cabin, BaseCabin::State state) const;
    BaseCabin::State SavedState(int index) const;
    std::string StateKey(int index) const;
    std::string HotelName() const;
    int IndexOf(const BaseCabin& cabin) const;

    std::vector<engine::Ref<Customer>> customersQueue;
    std::vector<Occupant> customerInCabin;
    std::vector<engine::Ref<Customer>> customersToPay;
    bool isListening = false;

    DESIGNER_FIELDS_WITH(BaseObject, cabins, queuePoints, maxQueue, upgrader, moneyStack, payPoint,
                         moneySourcePlacement, cabinsType)
};
