/*
 * Tests the queue that shows upgrades to the player: a camera goes to a worker or a pay zone,
 * touches are blocked, and the change is applied part-way through. Tests emit events on the
 * session, the handler either acts at once or queues a show, and sandbox time is run forward to
 * see when the result lands. The test upgraders write their names to one shared list, so its order
 * is the order of the reveals. The handler has to be initialized with a session before that
 * session's events can reach it.
 */
#include "characters/input/Input2DListener.h"
#include "core/events/CoreEvents.h"
#include "core/session/IGameSession.h"
#include "core/ui/UIController.h"
#include "hotel/HotelFixture.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "progression/upgrades/UpgradeUnlockVisualHandler.h"
#include "sdk/LumKit.h"

namespace {

/// An upgrader that notes when its pay zone is revealed.
class ShownUpgrader : public BaseUpgrader {
public:
    bool IsFullyUpgraded() const override { return false; }
    // Notes the object's name instead of scaling the zone, and ignores hiding. The list pointer
    // has to be set first, which both upgrader helpers do right after spawning.
    void ChangeActiveZoneScaleState(bool isShown, bool) override {
        if (isShown) revealed->push_back(GetObject().Name());
    }
    std::vector<std::string>* revealed = nullptr;

protected:
    void UpgradeActions(bool, bool) override {}
};

/// A session whose hotel is seen through a camera of the test's.
class CameraSession : public HotelTestSession {
public:
    engine::Camera* HotelCamera() const override { return camera; }
    engine::Camera* camera = nullptr;
};

class UpgradeShowTest : public HotelFixture {
protected:
    explicit UpgradeShowTest(const Sandbox::Files& files = {}) : HotelFixture(files) {
        // The type has to be registered before YAML can name it. The UI root is spawned next
        // because its two input layers get the listeners that TouchesBlocked reads.
        sandbox.Types().Add<ShownUpgrader>();
        sandbox.Spawn("use: ui/UIRoot\n");
        for (engine::Object* layer : {Ui().InputManager(), Ui().InputManagerFree()}) layer->Add<Input2DListener>();
        engine::Object& object = sandbox.Spawn("use: progression/UpgradeShow\n");
        handler = object.Get<UpgradeUnlockVisualHandler>().Get();
        // Keeps every change in order, so one long busy period {true, false} can be told from two
        // short ones.
        handler->OnBusyStateChanged.Add(&object, [this](bool busy) { busyChanges.push_back(busy); });
    }
    // The hallways are handed over before Initialize, so they are in place when the first event
    // arrives. The default is an empty set, for tests in which hallways play no part.
    void Begin(UpgradeShowHallways hallways = {}) {
        handler->SetHallways(std::move(hallways));
        handler->Initialize(engine::Ref<IHotelSession>(&session));
    }

    engine::Object& Named(const std::string& name, const std::string& yaml = "{}") {
        engine::Object& object = sandbox.Spawn(yaml);
        object.SetName(name);
        return object;
    }
    static UIController& Ui() { return *UIController::Instance(); }
    ShownUpgrader& Upgrader(const std::string& name, const std::string& kind, bool active = true) {
        engine::Object& object = Named(name, std::string("active: ") + (active ? "true" : "false") +
                                                 "\nShownUpgrader: {upgradeEventType: " + kind + "}\n");
        ShownUpgrader& upgrader = *object.Get<ShownUpgrader>();
        upgrader.revealed = &revealed;
        return upgrader;
    }
    /// An upgrader whose pay zone stands at `at`.
    ShownUpgrader& ZonedUpgrader(const std::string& name, const std::string& kind, engine::Vec3 at) {
        // Doubled braces are literal braces to fmt, so the end reads Zone: {UnlockZone: {}}. The
        // zone has no position of its own and so stands where its parent does.
        engine::Object& object =
            Named(name, fmt::format("at: [{}, {}, {}]\nShownUpgrader: {{upgradeEventType: {}, "
                                    "activateZone: Zone}}\nchildren:\n  Zone: {{UnlockZone: {{}}}}\n",
                                    at.x, at.y, at.z, kind));
        ShownUpgrader& upgrader = *object.Get<ShownUpgrader>();
        upgrader.revealed = &revealed;
        return upgrader;
    }
    void AskReveal(ShownUpgrader& upgrader, float delay = 0.5f) {
        session.events.Emit(ShowUpgradeUnlockEvent(&upgrader, delay));
    }
    void AskStaffShow(engine::Object& worker, int& applied) {
        // The counter is captured by reference and goes up when the show applies the level, so it
        // has to outlive the show.
        session.events.Emit(ShowUpgradeEvent(&worker, 0, 1, [&applied] { ++applied; }));
    }
    bool CameraOn() const { return handler->GetObject().Find("ShowCamera")->IsActive(); }
    // True needs both input layers to be blocked, so false says that at least one is open, not
    // that both are.
    static bool TouchesBlocked() {
        return Ui().InputManager()->Get<Input2DListener>()->AreTouchesBlocked() &&
               Ui().InputManagerFree()->Get<Input2DListener>()->AreTouchesBlocked();
    }

    UpgradeUnlockVisualHandler* handler = nullptr;
    std::vector<bool> busyChanges;
    std::vector<std::string> revealed;
};

TEST_F(UpgradeShowTest, TwoStaffUpgradesPlayOneAfterTheOtherWithTheCameraOnBetween) {
    Begin();
    EXPECT_FALSE(CameraOn()) << "the show camera is off until a show";
    engine::Object& worker = Named("Worker", "at: [5, 0, 5]");
    int first = 0, second = 0;
    // Both shows are asked for before any time runs, and the busy state is reported once for the
    // pair.
    AskStaffShow(worker, first);
    AskStaffShow(worker, second);
    EXPECT_EQ(busyChanges, std::vector<bool>{true});

    // 0.6 s is short of the 0.7 s at which the level is applied, and 0.8 s is past it. By 2.4 s
    // the second show has applied its level too, and by 3.4 s it is over.
    sandbox.Run(0.6f);
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(TouchesBlocked());
    EXPECT_EQ(first, 0);
    sandbox.Run(0.2f);
    EXPECT_EQ(first, 1) << "the level is applied 0.7 s after the camera set off";
    sandbox.Run(1.6f);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(CameraOn()) << "between two staff shows the camera stays";
    EXPECT_EQ(handler->GetObject().Find("ShowCamera")->Get<engine::VirtualCamera>()->follow.Get(), &worker);
    sandbox.Run(1);
    EXPECT_FALSE(CameraOn());
    EXPECT_FALSE(TouchesBlocked());
    EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
}

TEST_F(UpgradeShowTest, AZoneOnScreenShowsAtOnceButARestaurantAndAnythingOffScreenGetAShow) {
    Begin();
    AskReveal(Upgrader("Room", "Room"));
    EXPECT_EQ(revealed, std::vector<std::string>{"Room"}) << "without a world camera every zone counts as on screen";
    EXPECT_TRUE(busyChanges.empty());

    // There is still no world camera, yet this kind gets a show. The 0.5 s delay and the 0.7 s up
    // to the change make 1.2 s, when the list still holds one name; by 1.4 s the reveal has
    // happened.
    AskReveal(Upgrader("Restaurant", "Restaurant"));
    sandbox.Run(0.5f + 0.7f);
    EXPECT_EQ(revealed.size(), 1u);
    EXPECT_TRUE(CameraOn());
    sandbox.Run(0.2f);
    EXPECT_EQ(revealed.back(), "Restaurant");
    sandbox.Run(1);
    EXPECT_FALSE(CameraOn());
}

TEST_F(UpgradeShowTest, OnlyAZoneOutOfTheWorldCamerasViewGetsAShow) {
    // This session takes over the hotel data of the fixture's session. Begin is not used here, as
    // it would bind the handler to the fixture's session, which has no camera.
    CameraSession seen;
    seen.data = std::move(session.data);
    seen.camera = sandbox.Spawn("Camera: {fieldOfView: 60, near: 1, far: 100}\nat: [0, 10, -20]\nturn: [30, 0, 0]\n")
                      .Get<engine::Camera>()
                      .Get();
    handler->Initialize(engine::Ref<IHotelSession>(&seen));
    seen.events.Emit(ShowUpgradeUnlockEvent(&ZonedUpgrader("InView", "Room", {0, 0, 0}), 0.5f));
    // About 48 units deep along the view, this zone lies within the 1 to 100 range. Half of a 60
    // degree view spans about 28 units at that depth, before the aspect ratio, so 200 to the left
    // is out of the side of the view and not beyond its far end.
    seen.events.Emit(ShowUpgradeUnlockEvent(&ZonedUpgrader("FarLeft", "Room", {-200, 0, 30}), 0.5f));
    EXPECT_EQ(revealed, std::vector<std::string>{"InView"});
    EXPECT_TRUE(handler->HasTasks());
    ASSERT_TRUE(sandbox.RunUntil([&] { return !handler->HasTasks(); }, 5));
    EXPECT_EQ(revealed, (std::vector<std::string>{"InView", "FarLeft"}));
    // The session is local to this test while the handler lives on in the fixture's scene, so the
    // handler has to let go of it first.
    handler->Deinitialize();
}

TEST_F(UpgradeShowTest, ElevatorsGoAfterTheWaitingZonesOrSecond) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> waiting;
        std::vector<std::string> shown;
    };
    // With zones waiting, the lift goes behind them: ZoneA, ZoneB, Lift. With none waiting it goes
    // second, so Kitchen, Bar, Lift becomes Kitchen, Lift, Bar. Alone it is simply first.
    const std::vector<Case> cases = {
        {{{"ZoneA", "Zone"}, {"ZoneB", "Zone"}, {"Lift", "Elevator"}, {"Bar", "Restaurant"}},
         {"ZoneA", "ZoneB", "Lift", "Bar"}},
        {{{"Kitchen", "Restaurant"}, {"Bar", "Restaurant"}, {"Lift", "Elevator"}}, {"Kitchen", "Lift", "Bar"}},
        {{{"Lift", "Elevator"}}, {"Lift"}},
    };
    Begin();
    for (const Case& c : cases) {
        // The list is shared by the cases, so it is emptied for each. The handler has no tasks
        // left at this point, because the round before ran until its queue was empty.
        revealed.clear();
        handler->SetAreSimpleEventsBlocked(true);  // so that all wait together
        for (const auto& [name, kind] : c.waiting) AskReveal(Upgrader(name, kind));
        handler->SetAreSimpleEventsBlocked(false);
        ASSERT_TRUE(sandbox.RunUntil([&] { return !handler->HasTasks(); }, 20));
        EXPECT_EQ(revealed, c.shown);
    }
}

TEST_F(UpgradeShowTest, APendingLevelUpHoldsZoneRevealsAndDropsSimpleShowsButNotStaffShows) {
    Begin();
    handler->SetAreSimpleEventsBlocked(true);
    AskReveal(Upgrader("Zone_2", "Zone"));
    bool looked = false;
    engine::Object& vip = Named("Vip");
    session.events.Emit(SimpleShowEvent(0, &vip, [&] { looked = true; }));
    int applied = 0;
    AskStaffShow(vip, applied);
    // 5 s is far more than the 1.2 s a reveal needs, so a missing reveal is due to the block and
    // not to a lack of time.
    sandbox.Run(5);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(revealed.empty()) << "the reveal waits without counting down";
    EXPECT_FALSE(looked);

    handler->SetAreSimpleEventsBlocked(false);
    // 0.4 s is short of the 0.5 s delay. One more second makes 1.4 s, past the 1.2 s at which the
    // reveal falls due.
    sandbox.Run(0.4f);
    EXPECT_TRUE(revealed.empty()) << "its half second starts now";
    sandbox.Run(1);
    EXPECT_EQ(revealed, std::vector<std::string>{"Zone_2"});
    // The simple show was not kept for later: its callback does not run after the block has ended
    // either.
    sandbox.Run(1);
    EXPECT_FALSE(looked);
}

TEST_F(UpgradeShowTest, ASimpleShowPlaysAtOnceUnlessAnotherShowIsPlaying) {
    Begin();
    engine::Object& vip = Named("Vip");
    int looks = 0;
    // This callback adds 1 and the second adds 10, so the total tells which of them ran. At the
    // 0.8 s check a delay of 3 would still be running.
    session.events.Emit(SimpleShowEvent(3, &vip, [&] { ++looks; }));
    sandbox.Run(0.1f);
    session.events.Emit(SimpleShowEvent(0, &vip, [&] { looks += 10; }));
    sandbox.Run(0.7f);
    EXPECT_EQ(looks, 1) << "the delay is not used, and the second show is dropped";
    EXPECT_TRUE(TouchesBlocked());
    sandbox.Run(0.5f);
    EXPECT_FALSE(TouchesBlocked());
    EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));

    // No time is run after Deinitialize, so that call itself has to free the touches and switch
    // the camera off.
    session.events.Emit(SimpleShowEvent(0, &vip));
    sandbox.Run(0.2f);
    handler->Deinitialize();  // the hotel is left mid-show
    EXPECT_FALSE(TouchesBlocked());
    EXPECT_FALSE(CameraOn());
}

class HallwayShowTest : public UpgradeShowTest {
protected:
    // The settings file goes to the sandbox on construction, so it is there when the test starts
    // the kit.
    HallwayShowTest() : UpgradeShowTest({{"publisher.json", R"({"game_settings": {"showNearestUpgrade": 0}})"}}) {}
};

TEST_F(HallwayShowTest, TheLastHallwaysZonesShowAtOnceAndInactiveOnesNever) {
    // The kit may need some frames to start up, so the test waits for it, for up to 2 s, before
    // the handler is initialized.
    LumKitApp::init();
    ASSERT_TRUE(sandbox.RunUntil([] { return LumKit::isInitialized(); }, 2));
    engine::Object& first = Named("FirstHallway");
    engine::Object& second = Named("SecondHallway");
    ShownUpgrader& near = Upgrader("Near", "Room");
    ShownUpgrader& far = Upgrader("Far", "Room");
    ShownUpgrader& hidden = Upgrader("Hidden", "Room", false);
    ShownUpgrader& hallwayUpgrader = Upgrader("HallwayPad", "Room");
    // Near belongs to the first hallway and any other upgrader to the second. The second lookup
    // ties HallwayPad's object to the second hallway, which is how its upgrade can make that
    // hallway the last unlocked one.
    Begin({.of = [&](const BaseUpgrader& upgrader) { return &upgrader == &near ? &first : &second; },
           .carriedBy = [&](const engine::Object& object) -> engine::Object* {
               return &object == &hallwayUpgrader.GetObject() ? &second : nullptr;
           },
           .lastUnlocked = &first});
    AskReveal(near);
    EXPECT_EQ(revealed, std::vector<std::string>{"Near"});
    // Asked for before Far, so Far's reveal also shows that a dropped zone does not hold up the
    // queue.
    AskReveal(hidden);
    AskReveal(far);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !handler->HasTasks(); }, 10));
    EXPECT_EQ(revealed, (std::vector<std::string>{"Near", "Far"})) << "a zone on an inactive object is dropped";

    // Next lies in the second hallway, as Far does. Far had to wait for a show, but Next is
    // revealed with no time run, because this event has moved the last hallway on.
    session.events.Emit(ItemUpgradeEvent(&hallwayUpgrader, false));
    AskReveal(Upgrader("Next", "Room"));
    EXPECT_EQ(revealed.back(), "Next") << "the upgraded hallway is now the last one";
}

}  // namespace
