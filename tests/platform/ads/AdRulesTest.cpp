/*
 * Checks which game events make the ad rules ask for an interstitial, and how the idle rule and
 * the awaitable ad calls behave. AdRulesTest binds the rules to a fresh GameSession; a test emits
 * events into that session or lets time pass, and then reads the placements from the publisher's
 * call log. The table kRules pairs each event with the placement it should lead to, or with none.
 * Ads keeps its binding between static calls, so Initialize and Deinitialize have to be paired
 * around each session.
 */
#include <functional>
#include <optional>

#include "app/types/Types.h"
#include "characters/guests/ServeCustomerCompleteEvent.h"
#include "characters/items/ItemTransferEvent.h"
#include "characters/items/ItemsHolderBase.h"
#include "characters/money/StackOfMoneyEmptyEvent.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "core/time/TimerManager.h"
#include "engine/input/Input.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/venues/ParkingCarServed.h"
#include "platform/PlatformFixture.h"
#include "platform/ads/Ads.h"
#include "platform/ads/InactivityTracker.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/Publisher.h"

namespace {

/// A hotel's session with the ad rules bound to it, and the interstitials that they asked for.
class AdRulesTest : public PlatformFixture {
protected:
    // The types are registered before a holder is spawned from text, and both the manager and the
    // session exist before the rules are bound to them.
    AdRulesTest() {
        AddAllTypes(sandbox.Types());
        Start();
        session = &engine::Object::Create("Session").Add<GameSession>();
        Ads::Initialize(*session);
    }
    // This body runs before the members of the base fixture are destroyed, so the rules let go of
    // the session while the sandbox still exists.
    ~AdRulesTest() override { Ads::Deinitialize(); }

public:
    // Emit, Interstitials and Holder are public because the functions in the rule table are not
    // members of the fixture and reach it through a reference.
    void Emit(const IEvent& record) { session->Events().Emit(record); }
    // Lists the placements in the order they were asked for and leaves out other calls, such as
    // the loading event from the start.
    std::vector<std::string> Interstitials() const {
        std::vector<std::string> places;
        for (const auto& call : Calls())
            if (call["call"] == "showInterstitial") places.push_back(call["args"][0].get<std::string>());
        return places;
    }
    // A new holder is empty, and the capacity decides how the rules see it: 5 leaves it with room,
    // while 0 makes it full with nothing in it. The sandbox owns the object behind the reference.
    ItemsHolderBase& Holder(std::string_view type, int capacity) {
        return *sandbox
                    .Spawn(fmt::format("CharacterItemsHolder: {{holderType: {}, maxBoxesCount: {}}}", type, capacity))
                    .Get<ItemsHolderBase>();
    }

protected:
    GameSession* session = nullptr;
};

// An empty optional in asked means that the event must lead to no request at all.
struct RuleCase {
    std::string name;
    std::function<void(AdRulesTest&)> happen;
    std::optional<std::string> asked;
};

class AdRule : public AdRulesTest, public testing::WithParamInterface<RuleCase> {};

// The whole list is compared, so a rule that asks twice or a second rule that answers the same
// event fails the case too.
TEST_P(AdRule, AsksForItsInterstitialOnlyWhenItsConditionHolds) {
    GetParam().happen(*this);
    // the hand-over requests wait a tenth of a second of real time, even with the game paused
    TimerManager::Instance().ChangeTimeScale(0);
    sandbox.RunFrames(4);
    const auto asked = Interstitials();
    if (GetParam().asked)
        EXPECT_THAT(asked, testing::ElementsAre(*GetParam().asked));
    else
        EXPECT_THAT(asked, testing::IsEmpty());
}

void Record(AdRulesTest& test, const IEvent& record) { test.Emit(record); }

ItemsHolderBase& HolderOf(AdRulesTest& test, std::string_view type, int capacity) {
    return test.Holder(type, capacity);
}

// Cases with a condition come with a counterpart that changes one flag or number. A room cleaned
// by the player asks and one cleaned by staff does not; a served car asks with 0 others waiting
// but not with 1. An upgrade whose flag announces the rating prompt is left out, so that the two
// do not meet.
const std::vector<RuleCase> kRules = {
    {"Upgrade", [](AdRulesTest& t) { Record(t, ItemUpgradeEvent({}, false)); }, "ad_interstitial_up"},
    {"UpgradeBeforeTheRatingPrompt", [](AdRulesTest& t) { Record(t, ItemUpgradeEvent({}, true)); }, std::nullopt},
    {"Unlock", [](AdRulesTest& t) { Record(t, UnlockRoomEvent("Zone_1.Room_02", {})); }, "ad_interstitial_up"},
    {"Stand", [](AdRulesTest& t) { Record(t, UnlockStendEvent("Stand")); }, "ad_interstitial_up"},
    {"Customisation",
     [](AdRulesTest& t) { Record(t, BuyCustomizeEvent(CustomizeTargetType::Room, CustomizationItemType::Bed)); },
     "ad_interstitial_up"},
    {"Hire", [](AdRulesTest& t) { Record(t, StaffEvent()); }, "ad_interstitial_up"},
    {"RoomCleanedByThePlayer", [](AdRulesTest& t) { Record(t, ApartmentIsFree({}, true)); },
     "ad_interstitial_room_cleared"},
    {"RoomCleanedByStaff", [](AdRulesTest& t) { Record(t, ApartmentIsFree({}, false)); }, std::nullopt},
    {"PileEmptied", [](AdRulesTest& t) { Record(t, StackOfMoneyEmptyEvent({})); },
     "ad_interstitial_money_stack_cleaned"},
    {"LastCarServedByThePlayer", [](AdRulesTest& t) { Record(t, ParkingCarServed({}, 0, true)); },
     "ad_interstitial_cars_served"},
    {"CarServedWithOthersWaiting", [](AdRulesTest& t) { Record(t, ParkingCarServed({}, 1, true)); }, std::nullopt},
    {"LastCarServedByTheValet", [](AdRulesTest& t) { Record(t, ParkingCarServed({}, 0, false)); }, std::nullopt},
    {"GuestServedByThePlayerIntoTheLastRoom",
     [](AdRulesTest& t) { Record(t, ServeCustomerCompleteEvent(ConciergeId::Reception_1, {}, nullptr, true, false)); },
     "ad_interstitial_clients_served"},
    {"GuestServedByThePlayerWithRoomsLeft",
     [](AdRulesTest& t) { Record(t, ServeCustomerCompleteEvent(ConciergeId::Reception_1, {}, nullptr, true, true)); },
     std::nullopt},
    {"GuestServedByAReceptionist",
     [](AdRulesTest& t) { Record(t, ServeCustomerCompleteEvent(ConciergeId::Reception_1, {}, nullptr, false, false)); },
     std::nullopt},
    {"PlayerHandsOverTheLastItem",
     [](AdRulesTest& t) {
         // The first holder gives and the second receives. The player's holder is new and
         // therefore empty, which the rule reads as having handed over the last item.
         Record(t, ItemTransferEvent(TransferableItemType::Towel, HolderOf(t, "Player", 5), HolderOf(t, "Shelf", 5)));
     },
     "ad_interstitial_gave_all_items"},
    {"PlayerFilledUp",
     [](AdRulesTest& t) {
         // With a capacity of 0 the receiving player is already full, so no items have to be moved
         // for the case. The next case differs only in its capacity of 5 and asks for nothing.
         Record(t, ItemTransferEvent(TransferableItemType::Towel, HolderOf(t, "Shelf", 5), HolderOf(t, "Player", 0)));
     },
     "ad_interstitial_items_max"},
    {"PlayerNotYetFull",
     [](AdRulesTest& t) {
         Record(t, ItemTransferEvent(TransferableItemType::Towel, HolderOf(t, "Shelf", 5), HolderOf(t, "Player", 5)));
     },
     std::nullopt},
    {"AnotherRecord",
     [](AdRulesTest& t) { Record(t, CustomizeEvent(CustomizeTargetType::Room, CustomizationItemType::Bed)); },
     std::nullopt},
};

// GoogleTest needs unique parameter names made of letters and digits, so a new case must not use
// spaces or underscores in its name.
INSTANTIATE_TEST_SUITE_P(Records, AdRule, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// The request is still in its delay when the player's holder is destroyed. Six frames are more
// than the four in which the table's hand-over cases get their request, so an empty list means it
// was dropped and not just late.
TEST_F(AdRulesTest, AHandOverRequestIsDroppedWithItsHolder) {
    ItemsHolderBase& player = Holder("Player", 5);
    Emit(ItemTransferEvent(TransferableItemType::Towel, player, Holder("Shelf", 5)));
    player.GetObject().Destroy();
    sandbox.RunFrames(6);
    EXPECT_THAT(Interstitials(), testing::IsEmpty());
}

TEST_F(AdRulesTest, TheIdleRuleAsksOnEveryIdleFrameAndTheRecordKeepsOneLineForTheSpell) {
    InactivityTracker& tracker = *session->Get<InactivityTracker>();
    int asked = 0;
    // This replaces the action of the rules with a counter and sets the limit to 20 seconds, so
    // the tracker can be watched without the publisher.
    tracker.Initialize([&] { ++asked; }, 20);
    sandbox.Run(19.9f);
    EXPECT_EQ(asked, 0);
    sandbox.Run(0.2f);
    EXPECT_GE(asked, 1);
    // How many frames fall between the limit and 20.1 seconds is left open; the exact check counts
    // on from here, one request for each of the ten frames.
    const int first = asked;
    sandbox.RunFrames(10);
    EXPECT_EQ(asked, first + 10) << "one more request on every idle frame";

    // The press and the release each get a frame so that the input is seen as a complete touch.
    // The count is then close to zero, and 19 more seconds stay below the limit of 20.
    engine::Input::InjectPress(0, {100, 100});
    sandbox.RunFrames(1);
    engine::Input::InjectRelease(0, {100, 100});
    sandbox.RunFrames(2);
    EXPECT_LT(tracker.CurrentTime(), 0.1f);
    const int beforeTouch = asked;
    sandbox.Run(19);
    EXPECT_EQ(asked, beforeTouch) << "a touch starts the count again";

    // the rules' own action goes to the publisher, whose record keeps one line for a spell of idle frames
    Ads::Deinitialize();
    Ads::Initialize(*session);
    // The 80 seconds hold a long run of idle frames but leave one line in the record. The touch
    // ends that spell, and the 25 seconds after it are enough for a second spell and a second
    // line.
    sandbox.Run(80);
    EXPECT_THAT(Interstitials(), testing::ElementsAre("ad_interstitial_inactivity"));
    engine::Input::InjectPress(0, {100, 100});
    sandbox.RunFrames(1);
    engine::Input::InjectRelease(0, {100, 100});
    sandbox.Run(25);
    EXPECT_THAT(Interstitials(), testing::ElementsAre("ad_interstitial_inactivity", "ad_interstitial_inactivity"));
}

// Neither 25 idle seconds nor a hire, which asks in the table above, leads to a request now, and
// the tracker is gone from the session.
TEST_F(AdRulesTest, LeavingTheHotelStopsTheRules) {
    Ads::Deinitialize();
    sandbox.Run(25);
    Emit(StaffEvent());
    sandbox.RunFrames(2);
    EXPECT_THAT(Interstitials(), testing::IsEmpty());
    EXPECT_FALSE(session->Get<InactivityTracker>());
    // The rules are bound again so that the Deinitialize in the destructor has a binding to end.
    Ads::Initialize(*session);
}

// Both calls are finished when they return, so await_resume can be read directly without a
// coroutine. The interstitial gives true although no card was shown, while a video that is not
// ready gives false.
TEST_F(AdRulesTest, TheAwaitableCallsAnswerAtOnceWhenNoAdIsThere) {
    auto interstitial = Ads::ShowInterstitialAd("ad_interstitial_up");
    EXPECT_FALSE(interstitial.IsRunning());
    EXPECT_TRUE(interstitial.await_resume()) << "the publisher's interstitial closes at once";

    files.Write("publisher.json", R"({"video": {"result": "notReady"}})");
    sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
    auto video = Ads::ShowRewardsAd("ad_rewarded_upgrade");
    EXPECT_FALSE(video.IsRunning());
    EXPECT_FALSE(video.await_resume());
    EXPECT_THAT(toasts, testing::IsEmpty()) << "an ad that is not there is not asked for";
}

TEST_F(AdRulesTest, ARewardedVideoAnswersWhetherItWasWatched) {
    auto video = Ads::ShowRewardsAd("ad_rewarded_upgrade");
    ASSERT_TRUE(video.IsRunning());
    // The wait ends as soon as the video has answered; the 10 seconds are a limit that makes the
    // test fail if it never does.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !video.IsRunning(); }, 10));
    EXPECT_TRUE(video.await_resume());
}

}  // namespace
