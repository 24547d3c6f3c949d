/*
 * Builds a small hotel around a real CustomersController, with fakes for movement, venues, halls
 * and the session. GuestsTest registers the types, gives one object the fake hotel and session,
 * then spawns the controller and initialises it with that session. From there a test makes guests
 * through the controller, builds venues and sets chances if it needs them, and reads the lists
 * that the fakes have noted. BuildVenues has to come before Serve for a guest to get a hall. The
 * venues are plain members of the fixture, and the hotel and the hall hold bare pointers to them.
 */
#pragma once

#include <vector>

#include "app/types/Types.h"
#include "characters/camera/CameraController.h"
#include "characters/guests/Customer.h"
#include "characters/guests/CustomerAnimator.h"
#include "characters/guests/CustomersController.h"
#include "characters/guests/ServeCustomerCompleteEvent.h"
#include "characters/money/BoosterUsedEvent.h"
#include "core/events/GameEventSystem.h"
#include "core/ui/Bubble.h"
#include "engine/navigation/NavAgent.h"
#include "progression/RemoteData.h"
#include "support/Sandbox.h"

/// Walks by arriving on the next frame, and turns at once: what guests do between their steps is theirs to test.
class FakeMovement : public engine::Behaviour, public ICustomerMovement {
public:
    void Initialize(IHotelCameras* newHotel) override { hotel = newHotel; }
    void SetDestination(engine::Vec3 position) override { destinations.push_back(position); }
    // Waits one frame and then puts the object at the last destination set, skipping earlier ones.
    // With none set it stays where it is.
    engine::Task<> WaitStopped() override {
        co_await engine::NextFrame();
        if (!destinations.empty()) GetObject().SetPosition(destinations.back());
    }
    // Has no wait in it, so the turn is done without a frame passing.
    engine::Task<> Rotate(engine::Vec3 direction) override {
        GetObject().SetForward(direction);
        co_return;
    }
    engine::Ref<engine::NavAgent> Agent() const override { return Get<engine::NavAgent>(); }

    IHotelCameras* hotel = nullptr;
    std::vector<engine::Vec3> destinations;
};

/// A venue that takes guests while open, and notes whom.
template <class Interface>
class FakeVenue : public Interface {
public:
    // Refs, so an entry for a guest that has since been destroyed reads as null instead of
    // dangling.
    std::vector<engine::Ref<Customer>> taken;
    bool open = true;

protected:
    // Open and Take serve the subclasses, which put them behind whatever method names their
    // interface has.
    bool Open() const { return open; }
    void Take(Customer& customer) { taken.emplace_back(customer); }
};

class FakeCabins : public FakeVenue<ICustomerCabins> {
public:
    bool CanSendCustomer() const override { return Open(); }
    void SendCustomerToCabin(Customer& customer) override { Take(customer); }
};

class FakeRestaurant : public FakeVenue<ICustomerRestaurant> {
public:
    bool HasSparePlaces() const override { return Open(); }
    void SendCustomerToRestaurant(Customer& customer) override { Take(customer); }
};

class FakeRestingRoom : public FakeVenue<ICustomerRestingRoom> {
public:
    bool CanSendCustomer() const override { return Open(); }
    void SendCustomerToPool(Customer& customer) override { Take(customer); }
};

class FakeHallway : public engine::Behaviour, public ICustomerHallway {
public:
    // Gives null for other types, and for these two as well until BuildVenues has set the
    // pointers.
    ICustomerCabins* GetCabinsControllerByType(TransferableItemType type) const override {
        return type == TransferableItemType::ToiletPaper ? toilets
               : type == TransferableItemType::Can       ? vending
                                                         : nullptr;
    }

    ICustomerCabins* toilets = nullptr;
    ICustomerCabins* vending = nullptr;
};

class FakeRoom : public ICustomerRoom {
public:
    explicit FakeRoom(ICustomerHallway* hallway) : hallway(hallway) {}
    ICustomerHallway* ApartmentZone() const override { return hallway; }

    ICustomerHallway* hallway;
};

class FakeHotel : public engine::Behaviour, public ICustomersHotel {
public:
    engine::Ref<CameraController> CameraRig() const override { return rig; }
    engine::Event<>& Initialized() override { return OnInitialized; }
    engine::Vec3 MainEntrance() const override { return entrance; }
    ICustomerRestaurant* Restaurant() const override { return restaurant; }
    ICustomerRestingRoom* Pool() const override { return pool; }
    ICustomerRestingRoom* Firezone() const override { return firezone; }

    engine::Ref<CameraController> rig;
    engine::Event<> OnInitialized;
    engine::Vec3 entrance{0, 0, -20};
    // The three venues stay null until BuildVenues, which is how a hotel without them looks to the
    // controller.
    ICustomerRestaurant* restaurant = nullptr;
    ICustomerRestingRoom* pool = nullptr;
    ICustomerRestingRoom* firezone = nullptr;
};

class FakeGuestSession : public engine::Behaviour, public ICustomersSession {
public:
    GameEventSystem& Events() override { return bus; }
    ICustomersHotel* CustomersHotel() const override { return hotel; }
    // Hands out the address of the live data, so chances a test changes later are seen without
    // another call to Initialize.
    const RemoteData* CurrentRemoteData() const override { return &remote; }

    GameEventSystem bus;
    ICustomersHotel* hotel = nullptr;
    RemoteData remote;
};

/// The guest-speed booster starting or ending, or another booster.
inline BoosterUsedEvent SpeedBoost(bool used, TimeLimitedOfferType type = TimeLimitedOfferType::CustomBoost) {
    return BoosterUsedEvent(type, {}, used);
}

/// A hotel with a session, a guests controller over test guests that walk at once, and no venues until a test adds
/// them.
class GuestsTest : public testing::Test {
protected:
    // Always and Never mark the two ends of the chance: 101 gives each guest a bubble timing and 1
    // gives none. Broken names a type that is not registered, so it cannot be read. Handless has
    // neither a hand nor a bubble of its own.
    static inline const Sandbox::Files kFiles = {
        {"templates/Test/Guest.yaml", R"(
use: people/guests/Gent
Customer: {movement: ., anim: .}
CustomerAnimator: {animator: Model}
FakeMovement: {}
children: {Talk: {use: Bubble, active: false, Bubble: {bubbleContent: Test/Chatty}}}
)"},
        {"templates/VipCustomer.yaml", R"(
use: people/VipCustomer
Customer: {movement: ., anim: ., isVip: true}
CustomerAnimator: {animator: Model}
FakeMovement: {}
)"},
        {"templates/Test/Handless.yaml", "NavAgent: {speed: 3}\nFakeMovement: {}\nCustomer: {}\n"},
        {"templates/Test/Broken.yaml", "NoSuchType: {}\n"},
        {"data/Test/Chatty.yaml", "customShowProbability: 50\ncustomDialogDuration: 2\ntextCustom: Hello\n"},
        {"data/Test/Always.yaml", "customShowProbability: 101\ntextCustom: Hello\n"},
        {"data/Test/Never.yaml", "customShowProbability: 1\ntextCustom: Hello\n"},
    };

    GuestsTest() {
        // Types are registered before the spawn, which looks them up by name. The session gets its
        // hotel before the controller is initialised with it.
        AddAllTypes(sandbox.Types());
        sandbox.Types().Add<FakeMovement, FakeHallway, FakeHotel, FakeGuestSession>();
        engine::Object& root = engine::Object::Create("Hotel");
        hotel = &root.Add<FakeHotel>();
        session = &root.Add<FakeGuestSession>();
        session->hotel = hotel;
        controller = &sandbox.Spawn("CustomersController: {customerReferences: [Test/Guest]}", &root)
                          .Get<CustomersController>()
                          .operator*();
        controller->Initialize(*session);
    }

    /// A guest made by the controller, ready on a later frame.
    Customer& NewGuest(bool fillDuties = true) {
        return Await(controller->CreateCustomer(hotel->GetObject(), {}, fillDuties));
    }
    Customer& NewVip() { return Await(controller->CreateVipCustomer(hotel->GetObject(), {})); }

    // Runs frames until the creation ends, for up to a second, and throws if it gave no guest, as
    // callers need a real reference. The check is EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    Customer& Await(engine::Task<engine::Ref<Customer>> creation) {
        engine::Ref<Customer> made;
        EXPECT_TRUE(sandbox.RunUntil([&] { return !creation.IsRunning(); }, 1));
        made = creation.await_resume();
        if (!made) throw std::runtime_error("no guest was made");
        return *made;
    }

    /// Every venue open, in a hall of its own with toilets and vending.
    void BuildVenues() {
        hallway = &hotel->GetObject().Add<FakeHallway>();
        hallway->toilets = &toilets;
        hallway->vending = &vending;
        hotel->restaurant = &restaurant;
        hotel->pool = &pool;
        hotel->firezone = &firezone;
    }
    void Serve(Customer& customer) {
        // Lives only for this call, so a listener has to take the hall from the event and not keep
        // the room.
        FakeRoom room{hallway};
        session->bus.Emit(ServeCustomerCompleteEvent(ConciergeId::Reception_1, customer, &room, true, true));
    }
    /// The guest's own bubble.
    static Bubble& Talk(Customer& customer) { return *customer.GetObject().Find("Talk")->Get<Bubble>(); }
    void MakeCamera() {
        engine::Object& player = engine::Object::Create("Player");
        sandbox.Spawn("use: CameraRig").Get<CameraController>()->Initialize(player);
    }
    // Sets all five chances, so an exception for one venue has to be written after this call.
    void SetChances(float chance) {
        RemoteData& remote = session->remote;
        remote.customerWantToiletPossibility = remote.customerWantVendingPossibility = chance;
        remote.customerWantRestaurantPossibility = remote.customerWantPoolPossibility = chance;
        remote.customerWantFireplacePossibility = chance;
    }

    Sandbox sandbox{kFiles};
    FakeHotel* hotel = nullptr;
    FakeGuestSession* session = nullptr;
    CustomersController* controller = nullptr;
    // Null until BuildVenues; a guest served before that gets no hall.
    FakeHallway* hallway = nullptr;
    FakeCabins toilets, vending;
    FakeRestaurant restaurant;
    FakeRestingRoom pool, firezone;
};
