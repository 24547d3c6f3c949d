#pragma once

#include <memory>
#include <string>

#include "hotel/HotelFixture.h"
#include "progression/ProgressFixture.h"

/// A small hotel over the shipped car park and elevator, with piles and bills that remember what they got, a player
/// who stands still wherever a test puts it, and pads that draw a whole price in a second.
class VenueFixture : public HotelFixture {
protected:
    static constexpr const char* kVenueData = R"(
initializAmountOfMoney: [{Dollar: 1000}]
timeToWithdrawMoney: 1
remoteData:
  - Id: Hotel_1
    moneyCountInStack: 100
    parkingCarArrivalCooldown: 2
    parkingCarServeReward: 15
    barClientArrivalCooldown: 2
    barServeReward: 20
    roomUnlockData:
      - {Id: Parking, costs: [100]}
      - {Id: Parking.Parker, costs: [50]}
      - {Id: Elevator, costs: [300]}
  - Id: Hotel_2
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}, {id: Hotel_2}]
)";
    static constexpr const char* kScene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, parking: Parking, elevator: Elevator}
children:
  Guests: {TestGuests: {}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
  Parking:
    use: places/garden/Parking
    children:
      Pile: {use: TestPileHolder}
  Elevator: {use: places/garden/Elevator, at: [40, 0, 0]}
  Player: {at: [-30, 0, -30], SphereCollider: {}, InteractionWithZone: {}, TestZonePlayer: {}}
)";

    VenueFixture() : HotelFixture({{"templates/TestPileHolder.yaml", "TestPile: {}"}}) {
        sandbox.Types().Add<TestZonePlayer>();
        // Pads ask the platform whether a video could pay them.
        platformFiles.Write("publisher.json", "{}");
        sdk::Publisher::UseSettingsFile(platformFiles.Path() / "publisher.json");
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
        Start();
    }
    ~VenueFixture() override { progress.reset(); }

    /// A new run of the game data over what the store holds.
    void Start() {
        progress.reset();
        session.data = std::make_unique<GameData>();
        LumKitGameConfig config;
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        engine::ReadFields(*session.data, engine::Node::Parse(kVenueData));
        session.data->Initialize(config);
        progress = std::make_unique<TestSession>(*session.data);
    }
    /// Tears the hotel down and builds it again from what was saved.
    Hotel& Reload() {
        session.data->Save();
        if (hotel) hotel->GetObject().Destroy();
        sandbox.RunFrames(1);
        Start();
        return Open();
    }
    Hotel& Open() {
        hotel = &Build(kScene);
        return *hotel;
    }

    engine::Object& Find(std::string_view path) const { return *hotel->GetObject().Find(path); }
    engine::Object& Player() const { return Find("Player"); }
    /// Puts the player there and lets the triggers see it.
    void StandAt(std::string_view path) {
        Player().SetPosition(Find(path).Position());
        sandbox.RunFrames(1);
    }
    void StepAway() {
        Player().SetPosition({-30, 0, -30});
        sandbox.RunFrames(1);
    }

    TempFolder platformFiles;
    Hotel* hotel = nullptr;
    std::unique_ptr<TestSession> progress;
};
