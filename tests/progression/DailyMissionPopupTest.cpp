/*
 * Plays the daily mission popup in a built hotel, from progress through the controller to bills on
 * the floor. The fixture brings up the interface, the platform, the controller and the hotel in
 * that order; a test then adds progress, opens the popup and taps its buttons by finger input.
 * Results are read from the labels, the mission data, the dropped bills and the publisher's call
 * log. The popup member must be set from Open before a row is looked up.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "characters/money/MoneySourceTarget.h"
#include "core/ui/UIController.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "hotel/HotelFixture.h"
#include "platform/PlatformUiPort.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMission.h"
#include "progression/missions/DailyMissionController.h"
#include "progression/missions/DailyMissionItem.h"
#include "sdk/CallLog.h"
#include "sdk/Publisher.h"

namespace {

/// The session of a hotel whose root it knows, as the game's session does.
class MissionSession : public HotelTestSession {
public:
    engine::Object* HotelObject() const override { return hotel; }
    // Null until the fixture has spawned the hotel, and not owned here.
    engine::Object* hotel = nullptr;
};

// A claim pays the rate times the target of the current tier: income pays 60 * 2 = 120, then 100 *
// 3 = 300, then 200 * 4 = 800. The other two have a single tier.
constexpr const char* kMissions = R"(
baseDailyMissionDatas:
  - {missionType: income, des: "Earn {0} dollars", icon: currency/Dollar, targets: [60, 100, 200], rewardsCounts: [2, 3, 4]}
  - {missionType: unlockRoom, des: "Unlock {0} rooms", icon: upgrades/Room, targets: [1], rewardsCounts: [50]}
  - {missionType: missionComplete, des: "Complete {0} missions", icon: hud/DailyMissions, targets: [5], rewardsCounts: [10]}
)";

/// A built hotel with the shipped interface, the platform and the mission controller over a short list of missions;
/// the popup is opened and played by tapping its buttons.
class DailyMissionPopupTest : public HotelFixture {
protected:
    // The video argument becomes the publisher's config, so a derived fixture can choose how
    // videos turn out. By default one succeeds after a second.
    explicit DailyMissionPopupTest(std::string_view video = R"({"result": "success", "seconds": 1})")
        : HotelFixture({{"data/missions/Hotel_1.yaml", kMissions},
                        {"publisher.json", fmt::format(R"({{"video": {}}})", video)}}) {
        sandbox.Spawn("use: ui/UIRoot\n");
        UIController::Instance()->Initialize();
        UIController::Instance()->Screens().CloseScreen(ScreenType::Loader);
        engine::Object::Create("SDKManager").Add<QV::SDKManager>();
        controller = sandbox.Spawn("DailyMissionController: {_allDailyMissionDatas: missions/AllDailyMissionDatas}\n")
                         .Get<DailyMissionController>()
                         .Get();
        // Takes over the data the base fixture prepared; session.data is left moved-from, so the
        // tests go through missionSession.
        missionSession.data = std::move(session.data);
        Hotel& hotel = *sandbox.Spawn(kBareHotel).Get<Hotel>();
        // Has to be set before Initialize, which is handed this session.
        missionSession.hotel = &hotel.GetObject();
        building = hotel.Initialize(engine::Ref<IHotelSession>(&missionSession));
        // Building runs over several frames, so it is waited out here for up to 5 seconds. EXPECT
        // is used because a gtest ASSERT returns from the function and cannot stand in a
        // constructor.
        EXPECT_TRUE(sandbox.RunUntil([&] { return !building.IsRunning(); }, 5));
        hotelRoot = &hotel;
        DailyMission::OnCloseInvoke().Add(&closeListener, [this] { ++closes; });
    }

    // Asks for a popup and returns the first active one, which is an older popup if one is already
    // open. The result is null when none is active or the first is of another type; the caller
    // stores it in popup.
    DailyMission* Open() {
        controller->ShowPopup();
        sandbox.Run(1);  // past the entrance
        const auto& open = UIController::Instance()->Popups().ActivePopups();
        return open.empty() ? nullptr : dynamic_cast<DailyMission*>(open.front().Get());
    }
    engine::Object& Row(DailyMissionType type) { return popup->Item(type)->GetObject(); }
    std::string Text(DailyMissionType type, std::string_view path) {
        return Row(type).Find(path)->Get<engine::Label>()->Text();
    }
    bool Shows(DailyMissionType type, std::string_view path) { return Row(type).Find(path)->IsActive(); }
    /// A finger on the middle of the object, as the player taps it.
    void Tap(engine::Object& object) {
        // The middle of the rect is converted from canvas to screen coordinates, because input is
        // injected in screen space. The object must have a UiRect.
        const engine::UiRect& rect = *object.Get<engine::UiRect>();
        const engine::Vec2 at = rect.RootCanvas()->ToScreen(rect.CanvasBox().Center());
        engine::Input::InjectPress(engine::Input::kMouseFinger, at);
        // Press and release get a frame each, so that the interface sees them as two separate
        // events.
        sandbox.RunFrames(1);
        engine::Input::InjectRelease(engine::Input::kMouseFinger, at);
        sandbox.RunFrames(1);
    }
    void Tap(DailyMissionType type, std::string_view path) { Tap(*Row(type).Find(path)); }
    DailyMissionData& Mission(DailyMissionType type) { return *controller->Missions()->Find(type); }
    void Progress(DailyMissionType type, float amount) { controller->CreaseMissionProgress(type, amount); }

    /// The bills on the floor: their total, their count, and whether each came as a mission reward should.
    struct Drop {
        float total = 0;
        int count = 0;
        // Starts true and is narrowed bill by bill, so with no bills it stays true; it says
        // something only along with the count.
        bool asReward = true;
    };
    // Adds up every bill under the hotel. Bills of earlier claims still lying there are included,
    // so the total grows over a test.
    Drop Dropped() const {
        Drop drop;
        for (const auto& bill : hotelRoot->AllInChildren<TestBill>()) {
            drop.total += bill->worth;
            ++drop.count;
            drop.asReward = drop.asReward && bill->source == MoneySourceTarget::Instant_Offer &&
                            bill->collectDelay == 0.5f && bill->force == 2;
        }
        return drop;
    }
    // Turns each line of the log into the call's name and, if it has arguments, the first one as
    // JSON. Strings keep their quotes that way, which is why a search for pause includes them. A
    // log that cannot be opened gives an empty list.
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json call = nlohmann::json::parse(line);
            names.push_back(call["call"].get<std::string>() +
                            (call["args"].empty() ? "" : " " + call["args"][0].dump()));
        }
        return names;
    }

    MissionSession missionSession;
    DailyMissionController* controller = nullptr;
    Hotel* hotelRoot = nullptr;
    DailyMission* popup = nullptr;
    int closes = 0;
    /// Goes before the rest of the fixture, so that a popup closed while the hotel is taken down counts nowhere.
    engine::Tracked closeListener;
};

TEST_F(DailyMissionPopupTest, AClaimPaysRewardTimesTargetAtThePlayerOnceAndMovesToTheNextTier) {
    Progress(DailyMissionType::income, 25);
    // Comes to 75 of 60, which completes the tier with 15 to spare.
    Progress(DailyMissionType::income, 50);
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Text(DailyMissionType::income, "Description"), "Earn 60 dollars");
    EXPECT_EQ(Text(DailyMissionType::income, "Reward/Amount"), "120");
    EXPECT_TRUE(Shows(DailyMissionType::income, "Complete/Claim"));
    EXPECT_FALSE(Shows(DailyMissionType::income, "InProgress"));
    EXPECT_TRUE(Shows(DailyMissionType::unlockRoom, "InProgress"));
    EXPECT_EQ(Text(DailyMissionType::unlockRoom, "Progress/Text"), "0/1");

    // Fetched before the tap, because the claim hides this button and a finger could no longer
    // reach it.
    engine::Button& claim = *Row(DailyMissionType::income).Find("Complete/Claim")->Get<engine::Button>();
    Tap(DailyMissionType::income, "Complete/Claim");
    const Drop drop = Dropped();
    EXPECT_EQ(drop.total, 120) << "the excess over the target is lost";
    // The number of bills may vary within bounds, but their total has to be exact.
    EXPECT_GE(drop.count, 8);
    EXPECT_LE(drop.count, 13);
    EXPECT_TRUE(drop.asReward);
    EXPECT_EQ(Mission(DailyMissionType::income).CompleteTimes(), 0);
    EXPECT_EQ(Mission(DailyMissionType::income).CompleteCounts(), 1);
    // The next tier starts from 0; the 15 over the first target are not carried along.
    EXPECT_EQ(Text(DailyMissionType::income, "Progress/Text"), "0/100");
    EXPECT_EQ(Text(DailyMissionType::income, "Reward/Amount"), "300");
    EXPECT_TRUE(Shows(DailyMissionType::income, "InProgress"));
    EXPECT_EQ(Mission(DailyMissionType::missionComplete).CompleteTimes(), 1) << "the first completion counted";

    // Pressing the button directly goes round the hit test, so the claim itself has to refuse.
    claim.Press();  // a second tap that reaches the button before it hides
    EXPECT_EQ(Dropped().total, 120) << "a claim of an incomplete mission pays nothing";
    EXPECT_EQ(Mission(DailyMissionType::income).CompleteCounts(), 1);
}

TEST_F(DailyMissionPopupTest, ARowFollowsProgressWhileOpenAndGoesAfterTheLastTier) {
    popup = Open();
    ASSERT_TRUE(popup);
    for (float target : {60.0f, 100.0f, 200.0f}) {
        // One short of the target must not be enough, and the last unit must complete the tier
        // while the popup is open.
        Progress(DailyMissionType::income, target - 1);
        EXPECT_TRUE(Shows(DailyMissionType::income, "InProgress"));
        Progress(DailyMissionType::income, 1);
        ASSERT_TRUE(Shows(DailyMissionType::income, "Complete/Claim")) << target;
        Tap(DailyMissionType::income, "Complete/Claim");
    }
    EXPECT_FALSE(Row(DailyMissionType::income).IsActive()) << "a mission with three targets is gone after three claims";
    // Bills of all three claims are still on the floor: 120 + 300 + 800 = 1220.
    EXPECT_EQ(Dropped().total, 60 * 2 + 100 * 3 + 200 * 4);
    EXPECT_TRUE(Mission(DailyMissionType::income).IsFinished());
}

TEST_F(DailyMissionPopupTest, TheVideoDoublesTheClaimOnlyWhenWatched) {
    Progress(DailyMissionType::unlockRoom, 1);
    popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Shows(DailyMissionType::unlockRoom, "Complete/Double"));

    Tap(DailyMissionType::unlockRoom, "Complete/Double");
    Tap(DailyMissionType::unlockRoom, "Complete/Double");  // while the video plays
    auto& cards = sdk::Publisher::Get().Cards();
    // The second tap must not start another video, so there is still a single card.
    ASSERT_EQ(cards.Cards().size(), 1u);
    // Closing the card before its second is over makes the video fail, and the claim must remain
    // open.
    cards.Close(cards.Cards().front().id);
    sandbox.RunFrames(2);
    EXPECT_EQ(Dropped().total, 0) << "a video closed before its end changes nothing";
    EXPECT_TRUE(Shows(DailyMissionType::unlockRoom, "Complete/Claim"));

    Tap(DailyMissionType::unlockRoom, "Complete/Double");
    // Outlasts the one-second video, so this time it reports success.
    sandbox.Run(1.5f);
    const Drop drop = Dropped();
    // The plain reward is 50 * 1, doubled to 100.
    EXPECT_EQ(drop.total, 100);
    EXPECT_GE(drop.count, 14);
    EXPECT_LE(drop.count, 19);
    EXPECT_FALSE(Row(DailyMissionType::unlockRoom).IsActive());
}

TEST_F(DailyMissionPopupTest, OpensWithItsEntranceAndClosesBackToTheHud) {
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->GetObject().Find("Dim")->Get<engine::Image>()->GetColor().a, DailyMission::kBackgroundAlpha);
    EXPECT_FLOAT_EQ(popup->GetObject().Find("Panel")->Get<engine::CanvasGroup>()->Alpha(), 1);
    const std::vector<std::string> calls = CallNames();
    EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("\"pause\"")));
    Tap(*popup->GetObject().Find("Close"));
    // The popup leaves over time, so the list of active popups is checked only after a second.
    sandbox.Run(1);
    EXPECT_TRUE(UIController::Instance()->Popups().ActivePopups().empty());
    EXPECT_EQ(closes, 1);
}

TEST_F(DailyMissionPopupTest, APopupThatOpensAsTheLastClosesKeepsItsNativeAd) {
    *QV::PlatformUiPort::nativeAdRect = sdk::ScreenRect{20, 20, 500, 200};
    // Queues a first popup, so the call inside Open adds a second that has to wait its turn. Open
    // returns the first.
    controller->ShowPopup();
    popup = Open();  // waits for the first
    ASSERT_TRUE(popup);
    Tap(*popup->GetObject().Find("Close"));
    sandbox.Run(1);
    ASSERT_EQ(UIController::Instance()->Popups().ActivePopups().size(), 1u) << "the second popup opened";
    std::vector<std::string> adCalls;
    for (const std::string& call : CallNames())
        if (call.starts_with("OpenYsAd") || call.starts_with("CloseAd")) adCalls.push_back(call);
    ASSERT_FALSE(adCalls.empty());
    // The order counts: if the first popup closed its ad after the second had opened one, the last
    // call would be CloseAd and the second popup would stand without an ad.
    EXPECT_TRUE(adCalls.back().starts_with("OpenYsAd")) << testing::PrintToString(adCalls);
}

class NoVideoMissionPopupTest : public DailyMissionPopupTest {
protected:
    NoVideoMissionPopupTest() : DailyMissionPopupTest(R"({"result": "notReady"})") {}
};

// The mission is complete, so the plain claim has to show; only the missing video keeps the double
// button away.
TEST_F(NoVideoMissionPopupTest, WithNoVideoReadyTheDoubleButtonsStayHidden) {
    Progress(DailyMissionType::unlockRoom, 1);
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shows(DailyMissionType::unlockRoom, "Complete/Claim"));
    EXPECT_FALSE(Shows(DailyMissionType::unlockRoom, "Complete/Double"));
}

}  // namespace
