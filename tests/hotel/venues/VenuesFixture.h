#pragma once

#include <string>
#include <vector>

#include "characters/guests/Customer.h"
#include "characters/items/ItemToCarry.h"
#include "characters/staff/Waiter.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/restaurant/Restaurant.h"
#include "hotel/restaurant/RestaurantEvents.h"
#include "hotel/restaurant/WaiterBase.h"
#include "hotel/resting/PoolCleaner.h"
#include "hotel/resting/PoolCleanerBase.h"
#include "hotel/resting/PoolCustomerHolder.h"
#include "hotel/resting/PoolShelf.h"
#include "hotel/resting/RestPlaceBase.h"
#include "hotel/resting/RestingRoomController.h"
#include "hotel/rooms/RoomsFixture.h"

/// The seaside restaurant and pool and the lodge fire zone as they are shipped, on one walkable floor, in a hotel
/// whose guests arrive wherever they are sent, with the player and staff that the tests hire. Guests eat, rest and warm
/// up for a second.
class VenuesFixture : public RoomsFixture {
protected:
    static constexpr const char* kVenuesAsset = R"(
initializAmountOfMoney: [{Dollar: 0}]
timeToWithdrawMoney: 1
remoteData:
  - Id: Hotel_1
    moneyCountInStack: 100
    customerEatDuration: 1
    restaurantServeReward: 10
    sunbedUseDuration: 1
    poolUseReward: 12
    towelsForOneTowel: 2
    fireplaceUseDuration: 1
    fireplaceUseReward: 9
    logsForOneLog: 1
    waiterUpgradeData: [{movementSpeed: 8, capacity: 3}]
    poolCleanerUpgradeData: [{speedMovement: 8, serveTime: 2}]
    roomUnlockData:
      - {Id: Restaurant, costs: [0]}
      - {Id: Restaurant.Waiter, costs: [$waiter]}
      - {Id: Pool, costs: [0]}
      - {Id: Pool.Sunbed_1, costs: [0]}
      - {Id: Pool.Sunbed_2, costs: [0]}
      - {Id: Pool.Sunbed_3, costs: [100]}
      - {Id: Pool.Sunbed_4, costs: [100]}
      - {Id: Pool.Sunbed_5, costs: [100]}
      - {Id: Pool.Sunbed_6, costs: [100]}
      - {Id: Pool.Sunbed_7, costs: [100]}
      - {Id: Pool.Cleaner, costs: [$cleaner]}
      - {Id: FireZone, costs: [0]}
      - {Id: FireZone.Seat_1, costs: [0]}
      - {Id: FireZone.Seat_2, costs: [100]}
      - {Id: FireZone.Seat_3, costs: [100]}
      - {Id: FireZone.Seat_4, costs: [100]}
      - {Id: FireZone.Seat_5, costs: [100]}
      - {Id: FireZone.Seat_6, costs: [100]}
      - {Id: FireZone.Seat_7, costs: [100]}
      - {Id: Lumberjack, costs: [500]}
  - Id: Hotel_2
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}, {id: Hotel_2}]
)";
    static constexpr const char* kVenuesScene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, mainEntrance: Door, tutorialEntrance: Door, restaurant: Restaurant,
        pool: Pool, firezone: FireZone, navMesh: .}
NavSurface: {}
children:
  Guests: {TestGuests: {}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
  Door: {at: [0, 0, -30]}
  Floor: {WalkableArea: {center: [20, 0, 20], size: [80, 80]}}
  Restaurant: {use: places/seaside/Restaurant}
  Pool: {use: places/seaside/Pool, at: [0, 0, 40]}
  FireZone: {use: places/mountain/FireZone, at: [40, 0, 0]}
)";

    VenuesFixture() { LoadVenues(); }

    /// A fresh read of the game data over the same preferences; staff whose price is 0 are hired as the hotel opens.
    void LoadVenues(bool hireWaiter = true, bool hireCleaner = true) {
        if (session.data && session.data->savedGameData) {
            session.data->Dirty();
            session.data->Save();
        }
        progress.reset();
        LumKitGameConfig config;
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        session.data = std::make_unique<GameData>();
        std::string asset = kVenuesAsset;
        asset.replace(asset.find("$waiter"), 7, hireWaiter ? "0" : "500");
        asset.replace(asset.find("$cleaner"), 8, hireCleaner ? "0" : "500");
        engine::ReadFields(*session.data, engine::Node::Parse(asset));
        session.data->Initialize(config);
        progress.emplace(*session.data, session.events);
    }
    /// Builds the hotel and waits for the staff hired at load to be made.
    Hotel& OpenVenues() {
        if (hotel) TakeDown();
        hotel = &Build(kVenuesScene);
        sandbox.RunFrames(3);
        return *hotel;
    }

    ::Restaurant& Dining() { return *hotel->InChildren<::Restaurant>(); }
    RestingRoomController& Venue(std::string_view id) {
        for (const auto& venue : hotel->AllInChildren<RestingRoomController>()) {
            if (venue->Id() == id) return *venue;
        }
        throw std::runtime_error("no venue " + std::string(id));
    }
    RestPlaceBase& Place(RestingRoomController& venue, std::size_t index) { return *venue.Places().at(index); }

    /// A shipped guest walking the floor from `at`.
    Customer& Guest(engine::Vec3 at) {
        return engine::Template("characters/guests/Gent")
            .Instantiate<Customer>({.parent = &hotel->GetObject(), .position = at});
    }
    /// What the bills laid out in the hotel so far are worth.
    float Laid() {
        float worth = 0;
        for (const TestBill* bill : Bills(*hotel)) worth += bill->worth;
        return worth;
    }
    static std::string ShelfKey(const std::string& venue) { return "SavedItems_" + venue + "_Hotel_1"; }
    static std::string PlaceKey(const std::string& place) { return "LastState_" + place + "_Hotel_1"; }
};
