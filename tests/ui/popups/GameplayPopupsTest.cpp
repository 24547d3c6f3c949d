/*
 * Drives the popups of play from outside, through taps and simulated time: the choice of a room
 * design, the bubble over a closed zone and the settings. The base fixture launches the game on
 * its own publisher settings and waits for the loading screen to go. The derived one opens the
 * design choice with callbacks that write into vectors, so a test can compare the whole history of
 * calls after every step. What the platform was asked is read back from the call log, by count or
 * as raw lines.
 */
#include <fstream>

#include "core/audio/SoundService.h"
#include "core/boot/BootFixture.h"
#include "core/effects/VibrationService.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "hotel/zones/ZonePopups.h"
#include "sdk/CallLog.h"
#include "sdk/Publisher.h"
#include "support/Taps.h"
#include "ui/popups/ClosedZonePopup.h"
#include "ui/popups/PopupOptionCell.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/SeveralOptionsPopup.h"

namespace {

/// The game over its two small hotels once the platform's loading screen has gone, with the verbs of the gameplay
/// popups.
class GameplayPopupsTest : public BootFixture {
protected:
    // The settings file is written and handed to the publisher before Launch, so the boot already
    // runs on it. A constructor cannot hold a googletest ASSERT, hence the EXPECT: a loading
    // screen that stays for 10 seconds fails the test, but its body still runs.
    GameplayPopupsTest() {
        files.Write("publisher.json", "{}");
        sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
        Launch();
        EXPECT_TRUE(sandbox.RunUntil(
            [] {
                // The point is the middle of a 540 by 960 screen. Nothing there at all counts as
                // loaded too.
                const engine::Graphic* top = engine::Service<engine::UiSystem>().TopmostAt({270, 480});
                return !top || top->GetObject().Path().find("Loading") == std::string::npos;
            },
            10));
    }

    static PopupManager& Popups() { return UIController::Instance()->Popups(); }
    template <class T>
    static T* Shown() {
        // Looks at the front popup alone, so null means that none is active or that the front one
        // is of another type, even if a T stands further back.
        const auto& active = Popups().ActivePopups();
        return active.empty() ? nullptr : dynamic_cast<T*>(active.front().Get());
    }
    // The log holds one record per line, matched as text. The closing quote is part of the
    // pattern, so a call whose name merely begins the same is not counted. A log that was never
    // written gives an empty list.
    std::vector<std::string> CallLines(std::string_view call) const {
        std::vector<std::string> lines;
        std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            if (line.find(fmt::format("\"call\":\"{}\"", call)) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
    static std::string TextOf(const engine::Object& object) { return object.Get<engine::Label>()->Text(); }

    TempFolder files;
};

class RoomOptionsPopupTest : public GameplayPopupsTest {
protected:
    /// Three designs of room level 3, the last one paid by a video.
    SeveralOptionsPopup& Open() {
        // The three designs differ in colour and the last one alone is rewarded, so the tests can
        // tell the cards apart by index: 0 and 1 have an Ok button, 2 has a Watch button.
        SeveralOptionsPopup::OptionsPopupData data;
        data.optionsInfo = {{engine::SpriteAsset("upgrades/Room"), engine::Color{1, 0.5f, 0.4f, 1}, false},
                            {engine::SpriteAsset("upgrades/Room"), engine::Color{0.4f, 0.8f, 0.7f, 1}, false},
                            {engine::SpriteAsset("upgrades/RoomRw"), engine::Color{0.7f, 0.5f, 0.9f, 1}, true}};
        data.roomNextNumber = 3;
        data.moneyMultiplier = 1.5f;
        data.starsReward = 2;
        data.rwStarsReward = 5;
        data.onPreviewClicked = [this](int index) { previews.push_back(index); };
        data.onOptionChosen = [this](int index) { choices.push_back(index); };
        data.OnInitialized = [this] { log.push_back("ready"); };
        // The initialiser owns a copy of the data, so it depends on nothing local to this method.
        // The popup must be active as soon as Show returns, because the result is dereferenced
        // straight away.
        Popups().Show(PopupType::SeveralOptionsPopup, [data](PopupBase& popup) { popup.Initialize(data); });
        return *Shown<SeveralOptionsPopup>();
    }
    // An empty part gives the card itself, otherwise the part is a path below it. An index past
    // the last cell throws from at().
    engine::Object& Card(SeveralOptionsPopup& popup, int index, std::string_view part) {
        engine::Object& card = popup.Cells().at(index)->GetObject();
        return part.empty() ? card : *card.Find(part);
    }

    std::vector<int> previews, choices;
    std::vector<std::string> log;
};

TEST_F(RoomOptionsPopupTest, ShowsEachDesignWithItsRewardAndPreviewsTheFirstWhenTheRoomIsReady) {
    SeveralOptionsPopup& popup = Open();
    ASSERT_EQ(popup.Cells().size(), 3u);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const bool rewarded = index == 2;
        EXPECT_EQ(Card(popup, index, "Watch").IsActiveSelf(), rewarded);
        EXPECT_EQ(Card(popup, index, "Ok").IsActiveSelf(), !rewarded);
        EXPECT_EQ(Card(popup, index, "Stars/RwCount").IsActiveSelf(), rewarded);
        EXPECT_EQ(Card(popup, index, "Stars/Count").IsActiveSelf(), !rewarded);
        // The rewarded card takes its number from rwStarsReward, 5, the others from starsReward,
        // 2. Both labels exist on each card, so the checks above make sure that only the right one
        // is switched on.
        EXPECT_EQ(TextOf(Card(popup, index, rewarded ? "Stars/RwCount" : "Stars/Count")), rewarded ? "+5" : "+2");
        EXPECT_EQ(TextOf(Card(popup, index, "Money/Count")), "x1.5");
    }
    EXPECT_EQ(TextOf(*popup.GetObject().Find("Panel/Content/Level")), "LEVEL 3");
    EXPECT_EQ(CallLines("trackRewardedOffer").size(), 1u);
    const std::vector<std::string> events = CallLines("TJCustomEvent");
    // The three fragments have to stand in one and the same record, but their order within it is
    // left free.
    EXPECT_TRUE(std::ranges::any_of(events, [](const std::string& line) {
        return line.find("self_Upgrade") != std::string::npos && line.find("roomlevel") != std::string::npos &&
               line.find("\"2\"") != std::string::npos;
    })) << testing::PrintToString(events);

    // The popup is on screen before it accepts input. Until OnInitialized has fired, a tap must
    // neither choose nor preview; afterwards the first design is previewed without any tap.
    Tap(sandbox, Card(popup, 1, "Ok"));  // before the room is ready for it
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(previews.empty());
    sandbox.Run(0.3f);
    EXPECT_EQ(log, std::vector<std::string>{"ready"});
    EXPECT_EQ(previews, std::vector<int>{0});
    EXPECT_TRUE(Card(popup, 0, "Selected").IsActiveSelf());
}

TEST_F(RoomOptionsPopupTest, APreviewMovesTheSelectionAndAChoiceEndsThePopupOnce) {
    SeveralOptionsPopup& popup = Open();
    sandbox.Run(1);
    // Tapping the selected design again must not call the preview a second time, so the history
    // stays at a single 0.
    Tap(sandbox, Card(popup, 0, "Face/Picture"));  // already the one previewed
    EXPECT_EQ(previews, std::vector<int>{0});
    Tap(sandbox, Card(popup, 1, "Face/Picture"));
    EXPECT_EQ(previews, (std::vector<int>{0, 1}));
    EXPECT_FALSE(Card(popup, 0, "Selected").IsActiveSelf());
    EXPECT_TRUE(Card(popup, 1, "Selected").IsActiveSelf());

    Tap(sandbox, Card(popup, 1, "Ok"));
    // The second tap lands on the other card while the popup is on its way out. The history is
    // compared again once the popup has gone, to catch a choice reported late.
    Tap(sandbox, Card(popup, 0, "Ok"));  // while it hides: no free second level
    EXPECT_EQ(choices, std::vector<int>{1});
    EXPECT_TRUE(sandbox.RunUntil([] { return Popups().ActivePopups().empty(); }, 2));
    EXPECT_EQ(choices, std::vector<int>{1});
}

TEST_F(RoomOptionsPopupTest, TheRewardedDesignIsChosenByAWatchedVideo) {
    SeveralOptionsPopup& popup = Open();
    sandbox.Run(1);
    Tap(sandbox, Card(popup, 2, "Watch"));
    // Press calls the button directly instead of going through a point on the screen. The final
    // comparison with exactly one 2 shows that this press was dropped, not merely put off until
    // the video ended.
    Card(popup, 0, "Ok").Get<engine::Button>()->Press();  // a press that reaches the popup during the video
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(sandbox.RunUntil([&] { return !choices.empty(); }, 5));
    EXPECT_EQ(choices, std::vector<int>{2});
}

TEST_F(RoomOptionsPopupTest, ClosingEveryPopupLeavesTheChoiceOpenButLeavingTheHotelClosesIt) {
    Open();
    // CloseAll has to spare this popup, since the player still owes a choice. A change of hotel
    // does remove it, and then no choice may be reported for the room left behind.
    Popups().CloseAll();
    sandbox.Run(1);
    ASSERT_TRUE(Shown<SeveralOptionsPopup>());
    Switch("Hotel_2");
    EXPECT_FALSE(Shown<SeveralOptionsPopup>());
    EXPECT_TRUE(choices.empty());
}

TEST_F(GameplayPopupsTest, TheClosedZoneBubbleTellsTheLevelAndFollowsItsZone) {
    // Twenty up and twenty back make 45 degrees the pitch that aims at the origin, where the first
    // x of the loop below puts the zone.
    engine::Object& cameraObject = engine::Object::Create("Camera", Session().HotelObject());
    cameraObject.SetPosition({0, 20, -20});
    cameraObject.SetRotation(engine::FromEuler({45, 0, 0}));
    const engine::Camera& camera = cameraObject.Add<engine::Camera>();
    engine::Object& zone = engine::Object::Create("Zone", Session().HotelObject());

    ZonePopups::Current()->ShowClosedZone(&zone, 5);
    // The second request is dropped, not queued: one popup is active, none waits, and the text
    // still names level 5 instead of 6.
    ZonePopups::Current()->ShowClosedZone(&zone, 6);  // one bubble at a time
    ClosedZonePopup* bubble = Shown<ClosedZonePopup>();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(Popups().ActivePopups().size(), 1u);
    EXPECT_EQ(Popups().QueuedCount(), 0u);
    EXPECT_EQ(TextOf(*bubble->GetObject().Find("Bubble/Text")), "Reach level 5 to open");
    EXPECT_EQ(TextOf(*bubble->GetObject().Find("Bubble/Star/Number")), "5");

    const auto rect = bubble->GetObject().Get<engine::UiRect>();
    for (const float x : {0.0f, 4.0f, -3.0f}) {
        zone.SetPosition({x, 0, 0});
        sandbox.RunFrames(2);
        // The bubble is expected over a point 2.5 above the zone's position, projected by the same
        // camera, to within one pixel. The zone moves both ways along x, and two frames pass after
        // each move so that the bubble can catch up.
        const engine::Vec3 seen = camera.WorldToScreen(zone.Position() + engine::Vec3{0, 2.5f, 0});
        EXPECT_NEAR(rect->ScreenPosition().x, seen.x, 1) << x;
        EXPECT_NEAR(rect->ScreenPosition().y, seen.y, 1) << x;
    }
    // The bubble must let touches through: the topmost graphic just off its anchor is the touch
    // area, so the popup does not stop the player's movement.
    const engine::Graphic* touched =
        engine::Service<engine::UiSystem>().TopmostAt(rect->ScreenPosition() + engine::Vec2{0, 20});
    ASSERT_TRUE(touched);
    EXPECT_THAT(touched->GetObject().Path(), testing::StartsWith("UIRoot/Touch")) << "the player walks on";

    ZonePopups::Current()->ClosePopup(ZonePopups::kClosedZone);
    EXPECT_TRUE(sandbox.RunUntil([] { return Popups().ActivePopups().empty(); }, 1));
}

TEST_F(GameplayPopupsTest, TheSettingsShowTheStoredSwitchesAndChangeThemOnEveryTap) {
    // Sound is turned off before the popup opens, so the sound and music switches start in
    // different states and a popup that ignored the stored values would show.
    SoundService::SetIsSoundEnabled(false);
    Popups().Show(PopupType::SettingsPopup);
    SettingsPopup* settings = Shown<SettingsPopup>();
    ASSERT_TRUE(settings);
    sandbox.Run(0.5f);
    engine::Object& content = *settings->GetObject().Find("Panel/Content");
    EXPECT_FALSE(content.Find("Sound/Switch/On")->IsActiveSelf());
    EXPECT_TRUE(content.Find("Music/Switch/On")->IsActiveSelf());

    Tap(sandbox, *content.Find("Sound/Switch"));
    EXPECT_TRUE(SoundService::IsSoundEnabled());
    EXPECT_TRUE(content.Find("Sound/Switch/On")->IsActiveSelf());
    Tap(sandbox, *content.Find("Music/Switch"));
    EXPECT_FALSE(SoundService::IsMusicEnabled());
    // Two taps have to cancel out and leave vibration on.
    Tap(sandbox, *content.Find("Vibration/Switch"));
    Tap(sandbox, *content.Find("Vibration/Switch"));
    EXPECT_TRUE(VibrationService::IsVibrationEnabled());

    Tap(sandbox, *content.Find("Privacy"));
    EXPECT_EQ(Calls("OpenPrivacyPolicy"), 1);
    // The policy opens as a card of the publisher, which is closed by its id before the settings
    // are touched again. The frames let the closing take effect before the tap on Close.
    sdk::Publisher::Get().Cards().Close(sdk::Publisher::Get().Cards().Cards().front().id);
    sandbox.RunFrames();
    Tap(sandbox, *settings->GetObject().Find("Close"));
    EXPECT_TRUE(Popups().ActivePopups().empty());
}

}  // namespace
