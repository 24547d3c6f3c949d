/*
 * Checks the order in which PopupManager opens, queues and closes popups. A request either opens
 * at once or waits, and its callback adds the type to opened when the popup is shown, while the
 * fixture's heard collects the state changes. The test popups differ in how they close: StarsPopup
 * stays until FinishHide is called, and OfferPopup asks for its closing from OnCreate. The last
 * test also starts an SDKManager, to see how a popup and the mini video give way to each other.
 */
#include "UiFixture.h"
#include "core/ui/UiSeams.h"
#include "platform/PlatformUiPort.h"
#include "platform/SDKManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupManagerTest : public UiFixture {
protected:
    // An overlay does not wait behind an open popup, and multiple = false drops the request if its
    // type is already open or waiting. A queued request adds to opened only once its turn comes.
    void Show(PopupType type, bool overlay = false, bool multiple = true) {
        Popups().Show(type, [this](PopupBase& popup) { opened.push_back(popup.GetPopupType()); }, overlay, multiple);
    }
    std::vector<PopupType> opened;
};

TEST_F(PopupManagerTest, ShowsOneAtATimeAndThenTheWaitingOnesInOrder) {
    Show(PopupType::SettingsPopup);
    ASSERT_TRUE(Active(0));  // shown within the call
    EXPECT_EQ(Active(0)->GetObject().Parent(), &Popups().GetObject());
    Show(PopupType::MapPopup);
    Show(PopupType::StarsPopup);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::SettingsPopup));
    EXPECT_EQ(Popups().QueuedCount(), 2u);

    // Closing opens the next waiting popup within the same call, so no frame has to run before the
    // check.
    Popups().ClosePopup(PopupType::SettingsPopup);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::MapPopup));
    // The next popup is heard as shown before the closed one is heard as closed.
    EXPECT_THAT(heard, ElementsAre("SettingsPopup+", "MapPopup+", "SettingsPopup-"));
    Popups().ClosePopup(PopupType::MapPopup);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::StarsPopup));
    EXPECT_THAT(opened, ElementsAre(PopupType::SettingsPopup, PopupType::MapPopup, PopupType::StarsPopup));
}

TEST_F(PopupManagerTest, DropsADuplicateOnlyWhenAskedTo) {
    Show(PopupType::SettingsPopup);
    Show(PopupType::MapPopup, false, false);
    Show(PopupType::MapPopup, false, false);
    Show(PopupType::SettingsPopup, false, false);  // already open
    EXPECT_EQ(Popups().QueuedCount(), 1u);
    // By default duplicates are allowed, so a second MapPopup joins the one already waiting.
    Show(PopupType::MapPopup);
    EXPECT_EQ(Popups().QueuedCount(), 2u);
}

TEST_F(PopupManagerTest, AnOverlayShowsAtOnceAndItsClosingLeavesTheQueueWhileAnotherIsOpen) {
    Show(PopupType::SettingsPopup);
    Show(PopupType::StarsPopup);
    Show(PopupType::MapPopup, true);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::SettingsPopup, PopupType::MapPopup));
    // SettingsPopup is still open below the overlay, so StarsPopup has to go on waiting.
    Popups().ClosePopup(PopupType::MapPopup);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::SettingsPopup));
    EXPECT_EQ(Popups().QueuedCount(), 1u);
}

TEST_F(PopupManagerTest, WaitsWhileCreationIsNotAllowed) {
    Popups().SetPopupCreationAllowed(false);
    Show(PopupType::SettingsPopup, true);  // a queued overlay comes back as an ordinary request
    Show(PopupType::MapPopup);
    EXPECT_THAT(ActiveTypes(), IsEmpty());
    // Allowing creation again starts the queue by itself, but opens only the first request;
    // MapPopup then waits behind it.
    Popups().SetPopupCreationAllowed(true);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::SettingsPopup));
    EXPECT_EQ(Popups().QueuedCount(), 1u);
}

TEST_F(PopupManagerTest, ClosingTheLastPopupWhileCreationIsNotAllowedMovesTheFirstWaitingOneBehind) {
    Show(PopupType::SettingsPopup);
    Show(PopupType::MapPopup);
    Show(PopupType::StarsPopup);
    Popups().SetPopupCreationAllowed(false);
    // Closing the last popup takes MapPopup from the front of the queue, finds that it may not be
    // created and puts it back at the end. The order Map, Stars becomes Stars, Map, which is why
    // StarsPopup opens later.
    Popups().ClosePopup(PopupType::SettingsPopup);
    EXPECT_THAT(ActiveTypes(), IsEmpty());
    Popups().SetPopupCreationAllowed(true);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::StarsPopup));
}

TEST_F(PopupManagerTest, ClosesWhatIsOpenElseWhatWaitsElseWhatIsBeingCreated) {
    Show(PopupType::SettingsPopup);
    Show(PopupType::MapPopup);
    // MapPopup is not open yet, so closing it just takes its request out of the queue.
    Popups().ClosePopup(PopupType::MapPopup);
    EXPECT_EQ(Popups().QueuedCount(), 0u);
    Popups().ClosePopup(PopupType::InAppPopup);  // neither open, waiting nor in progress
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::SettingsPopup));

    Popups().ClosePopup(PopupType::SettingsPopup);
    // This one asks for its own closing while it is created: it is shown, opened, heard, and hidden at once.
    Show(PopupType::OfferPopup);
    EXPECT_THAT(opened, ElementsAre(PopupType::SettingsPopup, PopupType::OfferPopup));
    EXPECT_THAT(heard, ElementsAre("SettingsPopup+", "SettingsPopup-", "OfferPopup+", "OfferPopup-"));
    EXPECT_THAT(ActiveTypes(), IsEmpty());
}

TEST_F(PopupManagerTest, AHidingPopupStaysOpenUntilItsAnimationEnds) {
    Show(PopupType::StarsPopup);
    Show(PopupType::SettingsPopup);
    TestPopup* stars = Active(0);
    // The slow popup only notes that it is hiding and does not call the base OnHide, so it keeps
    // its place in the active list and SettingsPopup keeps waiting. FinishHide makes the base call
    // that frees the place.
    Popups().CloseAll();
    EXPECT_TRUE(stars->hiding);
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::StarsPopup));
    stars->FinishHide();
    EXPECT_THAT(ActiveTypes(), ElementsAre(PopupType::SettingsPopup));
    // The closed popup leaves the active list at once, but its object is gone from the children
    // only after a frame.
    sandbox.RunFrames();
    EXPECT_EQ(Popups().GetObject().Children().size(), 1u);  // the closed one is released
}

TEST_F(PopupManagerTest, ClearingForAHotelSwitchDropsTheWaitingAndClosesTheOpenAtOnce) {
    Show(PopupType::StarsPopup);
    Show(PopupType::MapPopup, true);
    Show(PopupType::SettingsPopup);
    // StarsPopup would normally wait for FinishHide, but Clear does not wait for it. The popup
    // opened last is closed first, and SettingsPopup, which was still waiting, is neither heard
    // nor opened.
    Popups().Clear();
    EXPECT_THAT(ActiveTypes(), IsEmpty());
    EXPECT_EQ(Popups().QueuedCount(), 0u);
    EXPECT_THAT(heard, ElementsAre("StarsPopup+", "MapPopup+", "MapPopup-", "StarsPopup-"));
    sandbox.RunFrames();
    EXPECT_THAT(Popups().GetObject().Children(), IsEmpty());
    EXPECT_THAT(opened, ElementsAre(PopupType::StarsPopup, PopupType::MapPopup));
}

TEST_F(PopupManagerTest, AnUnknownTypeIsLoggedAndLost) {
    // The root's popup list has no entry for DailyMission. The error has to be announced before
    // the request, because it is logged during the call.
    ExpectError("Missing popup of type DailyMission");
    Show(PopupType::DailyMission);
    EXPECT_THAT(ActiveTypes(), IsEmpty());
    EXPECT_EQ(Popups().QueuedCount(), 0u);
    EXPECT_THAT(Popups().PopupsInProgress(), IsEmpty());
}

}  // namespace

namespace {

class PopupMiniVideoTest : public PopupManagerTest {
protected:
    // Has to run before ShowMiniVideo, as the plain fixture starts no SDKManager.
    void StartPlatform() {
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
        *QV::PlatformUiPort::miniVideoRect = sdk::ScreenRect{0, 0, 100, 160};
    }
    // Runs a frame after the request, so that the video's state can be asked for straight away.
    void ShowMiniVideo() {
        QV::SDKManager::ShowMiniVideo();
        sandbox.RunFrames();
    }
};

TEST_F(PopupMiniVideoTest, APopupPutsTheMiniVideoAwayUntilThePlayerHasTouchedTheScreen) {
    StartPlatform();
    bool touched = false;
    UiSeams::SessionStarted() = [&] { return touched; };
    // The seam reads touched at each call, so changing the variable is enough for the second
    // round.
    for (const bool touchedFirst : {false, true}) {
        touched = touchedFirst;
        ShowMiniVideo();
        ASSERT_TRUE(QV::SDKManager::IsMiniVideoShowing());
        Show(PopupType::SettingsPopup);
        EXPECT_FALSE(QV::SDKManager::IsMiniVideoShowing());
        Popups().ClosePopup(PopupType::SettingsPopup);
        sandbox.RunFrames();
        // Untouched, the video comes back once the popup is closed; after a touch it stays away.
        EXPECT_EQ(QV::SDKManager::IsMiniVideoShowing(), !touchedFirst) << touchedFirst;
        // The first round leaves the video showing, so it is put away before the next one starts.
        QV::SDKManager::HideMiniVideo();
    }
}

}  // namespace
