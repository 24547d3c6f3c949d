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
#include "hotel/parts/IHotelSession.h"
#include "hotel/parts/ILevelReached.h"
#include "sdk/LumKitGameConfig.h"
#include "support/Sandbox.h"

/// What the stand-ins of the hotel's pieces did, in order.
inline std::vector<std::string>& BuildLog() {
    static std::vector<std::string> log;
    return log;
}

/// A bill that remembers what was done to it.
class TestBill : public engine::Behaviour, public IBill {
public:
    void Init(MoneySourceTarget value) override { source = value; }
    void SetValue(float value) override { worth = value; }
    void Drop(float delay, float dropForce) override {
        collectDelay = delay;
        force = dropForce;
        dropped = true;
    }

    MoneySourceTarget source{};
    float worth = -1;
    float collectDelay = 0;
    float force = 0;
    bool dropped = false;
};

/// A pile of `cells` cells: full once that many bills lie on it.
class TestPile : public IMoneyPile {
public:
    explicit TestPile(int cells = 100) : cells(cells) {}
    bool IsFull() const override { return std::ssize(bills) >= cells; }
    void Add(const Price& money) override { hidden.push_back(money.value); }
    void AddBill(IBill& bill) override { bills.push_back(dynamic_cast<TestBill*>(&bill)->worth); }

    int cells;
    std::vector<float> bills;
    std::vector<float> hidden;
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
    void Deinitialize() override { BuildLog().push_back("-" + name); }

    std::string name;
    DESIGNER_FIELDS(name)
};

class TestRooms : public engine::Behaviour, public IRooms {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { BuildLog().push_back("rooms"); }
    void Deinitialize() override { BuildLog().push_back("-rooms"); }
};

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
    void ApplyCustomizationByLevel(int level) override { BuildLog().push_back(fmt::format("design {}", level)); }
};

class TestTutorial : public engine::Behaviour, public ITutorial {
public:
    void Initialize(engine::Ref<IHotelSession> /*session*/) override { BuildLog().push_back("tutorial"); }
    bool IsFirstCustomer() const override { return firstCustomer; }
    bool IsServeCustomer() const override { return serveCustomer; }
    engine::Ref<IHotelPart> AddEventsListener(engine::Ref<IHotelSession> session) override {
        TestPart& funnel = GetObject().Add<TestPart>();
        funnel.name = "funnel";
        funnel.Initialize(session);
        return funnel;
    }

    bool firstCustomer = false;
    bool serveCustomer = false;
    DESIGNER_FIELDS(firstCustomer, serveCustomer)
};

class TestUpgrader : public engine::Behaviour, public IUpgrader {
public:
    int Level() const override { return level; }
    void CheckUpgradeLimited(bool /*isInitial*/) override { BuildLog().push_back("limits " + Name()); }
    void ForceFullUpgrade() override { level = 99; }
    void Deinitialize() override {}

    int level = 0;
    DESIGNER_FIELDS(level)
};

/// A hotel scene's session over a small game data asset.
class TestSession : public engine::Tracked, public IHotelSession, public IGameSession {
public:
    GameData& Data() const override { return *data; }
    GameEventSystem& EventBus() override { return events; }
    IGameSession& AsGameSession() override { return *this; }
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
  Guests: {TestPart: {name: guests}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
)";

    explicit HotelFixture(const Sandbox::Files& files = {}) : sandbox(WithTemplates(files)) {
        AddAllTypes(sandbox.Types());
        sandbox.Types()
            .Add<TestBill, TestPlayer, TestPart, TestRooms, TestVenue, TestCustomizator, TestTutorial, TestUpgrader,
                 BaseObject>();
        BuildLog().clear();
        LumKitGameConfig config;
        config.pricesBalance = config.customBalance = config.softOfferBalance = "null";
        engine::ReadFields(*session.data, engine::Node::Parse(kGameData));
        session.data->Initialize(config);
    }

    /// A hotel from scene text, built for the session.
    Hotel& Build(const std::string& yaml = kBareHotel) {
        Hotel& hotel = *sandbox.Spawn(yaml).Get<Hotel>();
        building = hotel.Initialize(session);
        EXPECT_TRUE(sandbox.RunUntil([&] { return !building.IsRunning(); }, 5));
        return hotel;
    }
    std::vector<TestBill*> Bills(Hotel& hotel) {
        std::vector<TestBill*> bills;
        for (const auto& bill : hotel.AllInChildren<TestBill>()) bills.push_back(bill.Get());
        return bills;
    }

    Sandbox sandbox;
    TestSession session;
    engine::Task<> building;

private:
    static Sandbox::Files WithTemplates(Sandbox::Files files) {
        files.emplace_back("templates/PlayerCharacter.yaml", "TestPlayer: {}");
        files.emplace_back("templates/Dollar.yaml", "TestBill: {}");
        return files;
    }
};
