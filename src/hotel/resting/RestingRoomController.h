/*
 * Declares the controller behind one resting area, with targetItemType (a towel by default)
 * choosing the item that the shelf deals in. The fields fall into two groups: those named in the
 * designer list at the end, and the run-time state from session on, which starts empty, zero or
 * false. Guests are spread over separate lists for the queue, the places, paying and taking an
 * item, so a guest who leaves early has to be looked for in each of them.
 */
#pragma once

#include <vector>

#include "characters/guests/GuestSeams.h"
#include "characters/items/ItemsHolderBase.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IRestingVenue.h"
#include "hotel/resting/PoolCleanerBase.h"
#include "hotel/resting/RestPlaceBase.h"
#include "hotel/rooms/ApartmentState.h"
#include "progression/UpgradeEventType.h"
#include "progression/upgrades/RoomUpgrader.h"

class CharacterItemsHolder;
class IEvent;
class IHotelSession;
class IMoneyPile;
class ItemsHolderBase;
class PoolCleanerBase;
class PoolShelf;
class RestPlaceBase;
class RoomUpgrader;
// This opaque declaration fixes the underlying type at int, so the full definition must keep that
// type or the build breaks.
enum class MoneySourceTarget;

/// The pool or the fire zone: a guest takes a towel or a log from the shelf, pays as it passes the pay point, rests
/// on a free place for a while and leaves it dirty for the player or a hired attendant to clean. Each delivery to
/// the shelf brings copies with it. The shelf's count, the venue's money and each place's dirt survive a restart.
class RestingRoomController : public BaseObject, public IRestingVenue, public ICustomerRestingRoom {
public:
    // Fixed at compile time and shared by every instance; it is not in the designer list, so one
    // area cannot tune it alone.
    static constexpr float kPayDistance = 0.5f;

    void OnFrame() override;

    void Initialize(engine::Ref<IHotelSession> gameSession, engine::Ref<engine::Camera> gameCamera) override;
    void Deinitialize() override;
    bool CanSendCustomer() const override;
    void SendCustomerToPool(Customer& customer) override;

    engine::Ref<engine::Object> ShelfTransform() const;
    /// The items last seen on the shelf.
    int ShelfItemsCount() const;
    engine::Ref<PoolShelf> Shelf() const;
    // Places and Queue return the live lists, not copies: a caller that loops over them must not
    // trigger a change to them meanwhile.
    const std::vector<engine::Ref<RestPlaceBase>>& Places() const { return sunBeds; }
    const std::vector<engine::Ref<Customer>>& Queue() const { return customersQueue; }
    engine::Ref<RoomUpgrader> Upgrader() const { return upgrader; }
    engine::Ref<IMoneyPile> Pile() const { return moneyStack; }
    int Reward() const { return poolUseReward; }
    float UseDuration() const { return useDuration; }

private:
    void RestorePile();
    void ReadBalance();
    engine::Task<> RestoreShelf(int count);
    engine::Ref<RestPlaceBase> FreePlace() const;
    int WaitingForItem() const;
    int ShelfCount() const;
    void UpdateQueue();
    // The place and the guest are taken by value so that the coroutine keeps its own Refs while
    // suspended; references could dangle once the caller has returned.
    engine::Task<> Route(engine::Ref<RestPlaceBase> place, engine::Ref<Customer> customer);
    engine::Ref<CharacterItemsHolder> GiveHolder(Customer& customer);
    // Rest places report the same ApartmentState as guest rooms, so a change to that enum reaches
    // both.
    void Place_OnStateChanged(RestPlaceBase& place, ApartmentState state);
    void Place_OnUnlocked(RestPlaceBase& place);
    void Shelf_OnItemsCountUpdated(int count);
    void Upgrader_OnItemLevelChanged(int level, bool force);
    void Hotel_OnInitialized();
    void Events_Listener(const IEvent& record);
    void Stack_OnMoneyAmountChanged(float total);
    void ReportSupply(int count);
    void EmitEmptyAlert();
    std::vector<engine::Ref<PoolCleanerBase>> HiredStations() const;
    std::string HotelName() const;
    std::string ShelfKey() const;

    std::vector<engine::Ref<RestPlaceBase>> sunBeds;
    std::vector<engine::Ref<engine::Object>> queuePoints;
    int maxQueue = 3;
    engine::Ref<ItemsHolderBase> towelsShelf;
    engine::Ref<RoomUpgrader> upgrader;
    engine::Ref<IMoneyPile> moneyStack;
    engine::Ref<engine::Object> payPoint;
    MoneySourceTarget moneySourcePlacement{};
    engine::Template holder;
    std::vector<engine::Ref<PoolCleanerBase>> poolCleaners;
    engine::Ref<engine::Object> shelfEmptyRoot;
    TransferableItemType targetItemType = TransferableItemType::Towel;

    engine::Ref<IHotelSession> session;
    // Reward and UseDuration read 0 until these two are filled.
    int poolUseReward = 0;
    float useDuration = 0;
    bool wasHotelInitialized = false;
    std::vector<engine::Ref<Customer>> customersQueue;
    // A plain list of pairs: finding the guest of a place, or the place of a guest, takes a scan.
    std::vector<std::pair<engine::Ref<RestPlaceBase>, engine::Ref<Customer>>> customerOnSunbed;
    std::vector<engine::Ref<Customer>> customersToPay;
    std::vector<engine::Ref<CharacterItemsHolder>> customersToGetTowel;
    bool isListeningBus = false;
    bool isListeningHotel = false;
    bool isListeningPile = false;

    DESIGNER_FIELDS_WITH(BaseObject, sunBeds, queuePoints, maxQueue, towelsShelf, upgrader, moneyStack, payPoint,
                         moneySourcePlacement, holder, poolCleaners, shelfEmptyRoot, targetItemType)
};
