/*
 * Runs the whole game through its start, hotel switches, saving and shutdown, and checks what the
 * controller leaves behind. Most tests launch to the first hotel through the fixture, act on the
 * controller or the application, and then read the session, the saved data or the log of publisher
 * calls. Tests about saving restart the sandbox before they read, so that they see what reached
 * the disk. The last test goes round the fixture and starts straight in a hotel scene.
 */
#include "app/types/Types.h"
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/save/HotelId.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/PreferenceStore.h"
#include "core/time/TimerManager.h"
#include "core/ui/UIController.h"
#include "platform/SDKManager.h"
#include "sdk/ADManager.h"
#include "sdk/LumKit.h"

namespace {

class HotelsControllerTest : public BootFixture {};

// Dereferences the record it finds, so the hotel must already have one in the saved data.
std::string LeftTime(GameData& data, HotelId hotel) { return data.savedGameData->FindHotel(hotel)->TimeHotelWasLeft; }

}  // namespace

TEST_F(HotelsControllerTest, FirstStartLoadsTheFirstHotelAndFinishesTheStartUp) {
    Launch();
    EXPECT_EQ(HotelsController::CurrentState(), HotelsController::LoadState::None);
    EXPECT_EQ(Data().CurrentHotelId->Value(), "Hotel_1");
    EXPECT_FALSE(HotelsController::WasNewHotelVisited());
    EXPECT_TRUE(Session().IsInitialized());
    EXPECT_TRUE(Session().Hotel()->WasInitialized());
    // the boot's scene is gone by now, and the steps after the first hotel still ran
    EXPECT_FALSE(engine::Scenes::IsLoaded("Boot"));
    // The counts are exact, so a start-up step that runs twice fails here just like one that never
    // runs.
    EXPECT_EQ(Calls("trackAplicationLoaded"), 1);
    EXPECT_EQ(Calls("OpenAd", Qv::ADManager::kBanner), 1);
    EXPECT_FALSE(Stored(GameData::kGameSavedKey).empty());
    EXPECT_TRUE(ServiceLocator<HotelsController>::Get()->GetObject().Find("SoundsRoot"));
}

TEST_F(HotelsControllerTest, SwitchingHotelsStampsTheLeaveTimeOfTheHotelLeft) {
    Launch();
    Switch("Hotel_2");
    EXPECT_EQ(Session().GetObject().SceneName(), "Hotel_2");
    EXPECT_EQ(Data().CurrentHotelId->Value(), "Hotel_2");
    EXPECT_TRUE(HotelsController::WasNewHotelVisited());
    EXPECT_FALSE(LeftTime(Data(), HotelId::Hotel_1).empty());
    EXPECT_TRUE(LeftTime(Data(), HotelId::Hotel_2).empty());
    EXPECT_EQ(Calls("OpenAd", Qv::ADManager::kBanner), 1) << "the banner comes with the first hotel only";

    // Going back swaps the two stamps: entering a hotel clears its leave time, and leaving one
    // sets it.
    Switch("Hotel_1");
    EXPECT_TRUE(LeftTime(Data(), HotelId::Hotel_1).empty());
    EXPECT_FALSE(LeftTime(Data(), HotelId::Hotel_2).empty());
}

TEST_F(HotelsControllerTest, ASecondLoadDuringTheFirstIsIgnored) {
    Launch();
    Controller().LoadHotel("Hotel_2");
    // No frame runs between the two requests, so this one arrives while the first load is still
    // under way.
    Controller().LoadHotel("Hotel_1");
    ASSERT_TRUE(RunUntilHotel("Hotel_2"));
    // Keeps playing after the hotel stands, so a second load that was merely postponed would have
    // time to show itself.
    sandbox.Run(1);
    EXPECT_EQ(Session().GetObject().SceneName(), "Hotel_2");
    EXPECT_TRUE(Session().IsInitialized());
}

TEST_F(HotelsControllerTest, EveryLoadEndsWithTheGameRunning) {
    Launch();
    // Game time is stopped before the switch, so the load has to finish without it and set the
    // scale back to 1 itself.
    TimerManager::Instance().ChangeTimeScale(0);
    Switch("Hotel_2");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

/// The first scene's interface root with a popup of its own.
class HotelsControllerPopupTest : public BootFixture {
protected:
    // The boot scene is replaced by one whose popup manager knows a single popup type, backed by a
    // template with nothing but a rectangle and the popup component.
    HotelsControllerPopupTest()
        : BootFixture(
              {{"templates/test/Map.yaml", "UiRect: {}\nPopupBase: {popupType: MapPopup}\n"}, {"scenes/Boot.yaml", R"(
children:
  UIRoot:
    use: ui/UIRoot
    children:
      Popups: {PopupManager: {popups: [{type: MapPopup, popup: test/Map}]}}
  Boot: {Boot: {}}
)"}}) {}
};

TEST_F(HotelsControllerPopupTest, LeavingAHotelClosesItsPopupsAndDropsTheWaitingOnes) {
    Launch();
    PopupManager& popups = UIController::Instance()->Popups();
    popups.Show(PopupType::MapPopup);
    // The same popup is asked for twice: the first request opens it and the second waits in the
    // queue, which gives the switch one of each to clear.
    popups.Show(PopupType::MapPopup);
    sandbox.RunFrames(2);
    ASSERT_EQ(popups.ActivePopups().size(), 1u);
    ASSERT_EQ(popups.QueuedCount(), 1u);
    Switch("Hotel_2");
    EXPECT_TRUE(popups.ActivePopups().empty());
    EXPECT_EQ(popups.QueuedCount(), 0u);
}

TEST_F(HotelsControllerTest, AutoSaveRunsOnRealTimeAndReachesTheDisk) {
    Launch();
    // The launch has already written a save, so the test looks for a changed value rather than for
    // a value at all.
    const std::string stamped = Stored(GameData::kGameSavedKey);
    Data().UnlockItem("Zone_7");
    Data().Dirty();
    // the exit dialog stops game time; saving must not stop with it
    TimerManager::Instance().ChangeTimeScale(0);
    // Half a second beyond the interval, so the save falls well inside the run.
    sandbox.Run(HotelsController::kAutoSaveTime + 0.5f);
    EXPECT_NE(Stored(GameData::kGameSavedKey), stamped);
    sandbox.Restart();
    EXPECT_THAT(Stored(SavedGameData::kKey), testing::HasSubstr("Zone_7"));
}

TEST_F(HotelsControllerTest, AnOrderlyEndSavesWhatWasBoughtAtOnce) {
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        Launch();
        // Each pass unlocks a zone of its own. The second pass starts on the save of the first, so
        // a shared name would be found there even if pausing saved nothing.
        Data().UnlockItem(quit ? "Zone_Q" : "Zone_P");
        Data().Dirty();
        if (quit) {
            sandbox.App().Quit();
        } else {
            sandbox.App().SetPaused(true);
        }
        sandbox.Restart();
        EXPECT_THAT(Stored(SavedGameData::kKey), testing::HasSubstr(quit ? "Zone_Q" : "Zone_P"));
    }
}

TEST(HotelsControllerAdoption, AHotelSessionInTheFirstSceneIsAdopted) {
    // The hotel scene carries the interface root, the boot, the session and the hotel together,
    // and no launch scene comes before it.
    Sandbox sandbox({{"scenes/Hotel_2.yaml", R"(
children:
  UIRoot: {use: ui/UIRoot}
  Boot: {Boot: {}}
  GameSession: {GameSession: {}}
  Hotel: {Hotel: {id: Hotel_2}}
)"}});
    AddAllTypes(sandbox.Types());
    // The launch scene is skipped, so the object it would be reached with is created by hand
    // before the load begins.
    engine::Object::Create("SDKManager").Add<QV::SDKManager>();
    LumKitApp::init();
    engine::Scenes::BeginLoad("Hotel_2");
    ASSERT_TRUE(sandbox.RunUntil([] {
        const auto controller = ServiceLocator<HotelsController>::Get();
        return controller && controller->ActiveSession() && !controller->IsLoading();
    }));
    const GameSession& session = *ServiceLocator<GameSession>::Get();
    // The current hotel follows the adopted scene, not the Hotel_1 that an ordinary first start
    // gives.
    EXPECT_EQ(session.Data().CurrentHotelId->Value(), "Hotel_2");
    EXPECT_TRUE(session.Hotel()->WasInitialized());
    EXPECT_TRUE(engine::Scenes::IsLoaded("Hotel_2"));
}
