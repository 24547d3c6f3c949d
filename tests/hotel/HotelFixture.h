#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/types/Types.h"
#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Price.h"
#include "core/session/IGameSession.h"
#include "core/storage/BaseObject.h"
#include "hotel/Hotel.h"
#include "hotel/money/IBill.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/money/MoneySources.h"
#include "hotel/parts/IApartment.h"
#include "hotel/parts/ICustomer.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/parts/ILevelReached.h"
#include "hotel/parts/IReceptionReports.h"
#include "hotel/parts/IUnlocker.h"
#include "sdk/LumKitGameConfig.h"
#include "support/Sandbox.h"

/// What the stand-ins of the hotel's pieces did, in order.
inline std::vector<std::string>& BuildLog() {
    // One list for the whole process, whichever file asks for it. It outlives a test, which is why
    // the fixture clears it.
    static std::vector<std::string> log;
    return log;
}

/// A bill that remembers what was done to it.
class TestBill : public engine::Behaviour, public IBill {
public:
    void Init(MoneySourceTarget value) override { source = value; }
    void SetValue(float value) override { worth = value; }
    // Only records the call; the bill does not move.
    void Drop(float delay, float dropForce) override {
        collectDelay = delay;
        force = dropForce;
        dropped = true;
    }

    MoneySourceTarget source{};
    // Below any real worth, so a bill that never got a value differs from one worth 0.
    float worth = -1;
    float collectDelay = 0;
    float force = 0;
    bool dropped = false;
};

/// A pile of `cells` cells: full once that many bills lie on it.
class TestPile : public engine::Behaviour, public IMoneyPile {
public:
    explicit TestPile(int cells = 100) : cells(cells) {}
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { initialized = true; }
    void SetPlacement(MoneySourceTarget value) override { placement = value; }
    // Only bills take up cells, not money from Add. With 2 cells the pile is full at the second
    // bill; with 0 it is full from the start. std::ssize is signed, like cells.
    bool IsFull() const override { return std::ssize(bills) >= cells; }
    // Money that arrives without a bill: it counts in the total but fills no cell.
    void Add(const Price& money) override {
        hidden.push_back(money.value);
        Changed(money.value);
    }
    void AddBill(IBill& bill) override {
        // Works with a TestBill only, and reads its worth at this moment, so SetValue has to come
        // first.
        bills.push_back(dynamic_cast<TestBill*>(&bill)->worth);
        Changed(bills.back());
    }
    engine::Event<float>& AmountChanged() override { return amountChanged; }

    int cells;
    std::vector<float> bills;
    std::vector<float> hidden;
    float total = 0;
    bool initialized = false;
    MoneySourceTarget placement{};
    engine::Event<float> amountChanged;

private:
    // Listeners get the new total and not the amount added: 30 and then 4 raise 30 and 34.
    void Changed(float value) {
        total += value;
        amountChanged(total);
    }
};

class TestPlayer : public engine::Behaviour, public IPlayerCharacter {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/, Input2DListener* /*input*/) override {
        BuildLog().push_back("player");
    }
};

/// Any piece the hotel builds; `name` goes to the log.
class TestPart : public engine::Behaviour, public IHotelPart {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { BuildLog().push_back(name); }
    // The minus tells taking down from building in the same log.
    void Deinitialize() override { BuildLog().push_back("-" + name); }

    std::string name;
    // Lets scene text set the name, as in TestPart: {name: shows}. Without it the log would get an
    // empty word.
    DESIGNER_FIELDS(name)
};

class TestRoom;

/// The rooms below it, in order.
class TestRooms : public engine::Behaviour, public IRooms {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { BuildLog().push_back("rooms"); }
    void Deinitialize() override { BuildLog().push_back("-rooms"); }
    // Defined further down, where TestRoom is complete and its state can be read.
    engine::Ref<IApartment> GetFreeApartment() const override;
    engine::Ref<IApartment> GetUncleanApartment() const override;
};

// Logs like TestPart; it is a type of its own because a venue is also given a camera.
class TestVenue : public engine::Behaviour, public IRestingVenue {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/, engine::Ref<engine::Camera> /*camera*/) override {
        BuildLog().push_back(name);
    }
    void Deinitialize() override { BuildLog().push_back("-" + name); }

    std::string name;
    DESIGNER_FIELDS(name)
};

class TestCustomizator : public engine::Behaviour, public ICustomizator {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { BuildLog().push_back("customizator"); }
    // The level goes into the word, so the first design reads "design 0".
    void ApplyCustomizationByLevel(int level) override { BuildLog().push_back(fmt::format("design {}", level)); }
};

class TestTutorial : public engine::Behaviour, public ITutorial {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { BuildLog().push_back("tutorial"); }
    bool IsFirstCustomer() const override { return firstCustomer; }
    bool IsServeCustomer() const override { return serveCustomer; }
    // Puts the listener on the tutorial's own object and initialises it at once, so "funnel" is
    // logged during this call. The name has to be set before that, since Initialize writes it. The
    // caller gets the part back and can take it down, which logs "-funnel".
    engine::Ref<IHotelPart> AddEventsListener(engine::Ref<IHotelSession> session) override {
        TestPart& funnel = GetObject().Add<TestPart>();
        funnel.name = "funnel";
        funnel.Initialize(session);
        return funnel;
    }

    bool firstCustomer = false;
    bool serveCustomer = false;
    // Both answers can be given in scene text or changed by a test while it runs.
    DESIGNER_FIELDS(firstCustomer, serveCustomer)
};

class HotelTestUpgrader : public engine::Behaviour, public IUpgrader {
public:
    int Level() const override { return level; }
    // Carries the name, so a log with several upgraders shows which one was checked: "limits
    // Lamp".
    void CheckUpgradeLimited(bool /*isInitial*/) override { BuildLog().push_back("limits " + Name()); }
    // 99 is a mark that tests look for; no table of levels stands behind it.
    void ForceFullUpgrade() override { level = 99; }
    // Logs nothing, so upgraders do not show up in the order of a teardown.
    void Deinitialize() override {}

    int level = 0;
    DESIGNER_FIELDS(level)
};

/// A guest that arrives wherever it is sent on the next frame.
class TestGuest : public engine::Behaviour, public ICustomer {
public:
    // The guest stands at the goal as soon as this returns; only WaitStopped takes a frame. Goals
    // and times are added together, so the same index in both lists belongs to one call.
    void SetDestination(engine::Vec3 position) override {
        goals.push_back(position);
        goalTimes.push_back(static_cast<float>(engine::Time::RealNow()));
        GetObject().SetPosition(position);
    }
    engine::Task<> WaitStopped() override { co_await engine::NextFrame(); }
    void SetTopSpeed(float speed) override { topSpeed = speed; }
    int BubbleTiming() const override { return -1; }
    void ShowBubble() override {}
    // Leaves goals alone, so a test that reads them sees only the places given to SetDestination.
    engine::Task<> MoveToApartment(engine::Vec3 position, engine::Vec3 /*direction*/) override {
        GetObject().SetPosition(position);
        co_await engine::NextFrame();
    }
    engine::Task<> StandUpFromBed() override { co_await engine::NextFrame(); }
    engine::Vec3 GuestPosition() const override { return Position(); }

    std::vector<engine::Vec3> goals;
    std::vector<float> goalTimes;
    float topSpeed = 0;
};

class TestGuests : public engine::Behaviour, public ICustomersController {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { BuildLog().push_back("guests"); }
    void Deinitialize() override { BuildLog().push_back("-guests"); }
    engine::Task<engine::Ref<ICustomer>> CreateGuest(engine::Object* parent, engine::Vec3 position,
                                                     bool /*fillDuties*/) override {
        // Counts up before naming, so the first guest is Guest_1 and created equals the number of
        // guests made.
        engine::Object& guest = engine::Object::Create(fmt::format("Guest_{}", ++created), parent);
        guest.SetPosition(position);
        starts.push_back(position);
        // Ends without waiting for a frame, unlike the guest's own tasks.
        co_return engine::Ref<ICustomer>(guest.Add<TestGuest>());
    }
    // Only counts; the guest's object stays in the scene.
    void ReleaseGuestFromRoom(engine::Ref<ICustomer> /*customer*/) override { ++released; }

    int created = 0;
    int released = 0;
    std::vector<engine::Vec3> starts;
};

/// A room whose state reads as a word.
class TestRoom : public engine::Behaviour, public IApartment {
public:
    // The setters do not check the state before, so any order of calls is accepted and can be read
    // back from history. TestRooms compares these same words, so a change to "Free" or "Dirty" has
    // to be made there too.
    void SetReserved() override { Set("Reserved"); }
    void SetBusy() override { Set("Busy"); }
    void SetDitry() override { Set("Dirty"); }
    void ForceSetClean() override { Set("Free"); }
    int Level() const override { return 1; }
    engine::Vec3 BedPosition() const override { return Position(); }
    engine::Vec3 BedEnterDirection() const override { return engine::kForward; }
    void Set(std::string value) {
        // Copied here first, because the next line moves the value away.
        state = value;
        history.push_back(std::move(value));
    }

    std::string state = "Free";
    // Holds changes only: the "Free" a room starts with, or a state given in scene text, is not in
    // it. Reserving a room and then making it busy leaves Reserved, Busy.
    std::vector<std::string> history;
    DESIGNER_FIELDS(state)
};

// Takes the first free room in the order of the children, so a test can tell beforehand which one
// is given out. With none free the reference is empty.
inline engine::Ref<IApartment> TestRooms::GetFreeApartment() const {
    for (const auto& room : AllInChildren<TestRoom>()) {
        if (room->state == "Free") return engine::Ref<IApartment>(room);
    }
    return {};
}
inline engine::Ref<IApartment> TestRooms::GetUncleanApartment() const {
    for (const auto& room : AllInChildren<TestRoom>()) {
        // No setter of TestRoom gives "Cleaning"; it gets there through scene text or a direct
        // call of Set.
        if (room->state == "Dirty" || room->state == "Cleaning") return engine::Ref<IApartment>(room);
    }
    return {};
}

/// The reception's records of other subjects, as words.
class TestReports : public IReceptionReports {
public:
    void ZoneState(bool isAlertActive, bool player) override {
        // An alert hides who is serving: with both flags true the word is "alert".
        log.push_back(isAlertActive ? "alert" : player ? "served by player" : "served by staff");
    }
    void ServeCustomerComplete(ConciergeId desk, engine::Ref<ICustomer> /*customer*/, engine::Ref<IApartment> /*room*/,
                               bool wasServedByPlayer, bool hasEmptyRooms) override {
        // The flags print as words, so an entry ends like "player true rooms left false".
        log.push_back(fmt::format("complete {} player {} rooms left {}", engine::EnumName(desk), wasServedByPlayer,
                                  hasEmptyRooms));
    }
    void CustomerLeaveRoom(engine::Ref<ICustomer> /*customer*/, engine::Ref<IApartment> /*room*/) override {
        log.push_back("left room");
    }

    std::vector<std::string> log;
};

class HotelTestStand : public BaseObject, public IUnlocker {
public:
    // A count rather than a flag, so that unlocking twice shows.
    void Unlock() override { ++unlocks; }
    int unlocks = 0;
};

/// A hotel scene's session over a small game data asset.
class HotelTestSession : public engine::Tracked, public IHotelSession, public IGameSession {
public:
    IReceptionReports* ReceptionReports() override { return &reports; }
    TestReports reports;
    GameData& Data() const override { return *data; }
    GameEventSystem& EventBus() override { return events; }
    // One object plays both sessions, so data and events are the same from either side.
    IGameSession& AsGameSession() override { return *this; }
    // Hotel and camera are both null here; a test that needs one has to get it from its own scene.
    engine::Object* HotelObject() const override { return nullptr; }
    engine::Camera* HotelCamera() const override { return nullptr; }

    std::unique_ptr<GameData> data = std::make_unique<GameData>();
    GameEventSystem events;
};

/// A record that an upgrader reached a level.
class TestLevelReached : public IEvent, public ILevelReached {
public:
    explicit TestLevelReached(int level) : level(level) {}
    int ReachedLevel() const override { return level; }
    int level;
};

/// A sandbox with the hotel's types, bill and player templates and a game data asset whose bills are worth at most
/// 100.
class HotelFixture : public testing::Test {
protected:
    // Only Hotel_1 has numbers: a rent of 30 and tips of 4 at level 1. Hotel_2 is there by id
    // alone, so a test about income belongs in Hotel_1.
    static constexpr const char* kGameData = R"(
initializAmountOfMoney: [{Dollar: 0}]
remoteData:
  - Id: Hotel_1
    moneyCountInStack: 100
    roomBusyTime: 10
    roomIncomeData: [{level: 1, rentPrice: {Dollar: 30}, tips: {Dollar: 4}}]
  - Id: Hotel_2
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}, {id: Hotel_2}]
)";
    /// A hotel with only the pieces it requires.
    static constexpr const char* kBareHotel = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial}
children:
  Guests: {TestGuests: {}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
)";

    // The templates are handed over with the sandbox's files, before anything is spawned. The
    // types must be registered before the first scene text names them, and the data fields are
    // read before Initialize works on them.
    explicit HotelFixture(const Sandbox::Files& files = {}) : sandbox(WithTemplates(files)) {
        AddAllTypes(sandbox.Types());
        sandbox.Types()
            .Add<TestBill, TestPlayer, TestPart, TestRooms, TestVenue, TestCustomizator, TestTutorial,
                 HotelTestUpgrader, BaseObject, TestPile, TestGuest, TestGuests, TestRoom, HotelTestStand>();
        // Another test in the same process may have left entries.
        BuildLog().clear();
        LumKitGameConfig config;
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        engine::ReadFields(*session.data, engine::Node::Parse(kGameData));
        session.data->Initialize(config);
    }

    /// A hotel from scene text, built for the session.
    Hotel& Build(const std::string& yaml = kBareHotel) {
        Hotel& hotel = *sandbox.Spawn(yaml).Get<Hotel>();
        // Kept in the fixture, so that the test can go on asking whether the build is running.
        building = hotel.Initialize(session);
        // Gives up after 5 seconds. This records a failure but does not stop the test, so the
        // hotel returned may be only partly built.
        EXPECT_TRUE(sandbox.RunUntil([&] { return !building.IsRunning(); }, 5));
        return hotel;
    }
    // The pointers do not keep the bills alive; ask again after bills may have been destroyed.
    std::vector<TestBill*> Bills(Hotel& hotel) {
        std::vector<TestBill*> bills;
        for (const auto& bill : hotel.AllInChildren<TestBill>()) bills.push_back(bill.Get());
        return bills;
    }

    // Members go in reverse order: the build's task first, then the session, and the sandbox last,
    // so neither of them outlives the game it works in.
    Sandbox sandbox;
    HotelTestSession session;
    engine::Task<> building;

private:
    // Static, because it runs while the sandbox is still being constructed. It works on its own
    // copy of the list and adds the templates behind the test's files.
    static Sandbox::Files WithTemplates(Sandbox::Files files) {
        files.emplace_back("templates/PlayerCharacter.yaml", "TestPlayer: {}");
        files.emplace_back("templates/Dollar.yaml", "TestBill: {}");
        files.emplace_back("templates/CustomerIndicator.yaml", "Indicator: {}");
        return files;
    }
};
