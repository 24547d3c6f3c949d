/*
 * Puts single guests through their poses and steps and checks what the animator, the movement and
 * the bubble show afterwards. Guests come from the fixture's controller or from a template; a
 * Customer made from a template by hand is initialised with the session first. Steps such as
 * SendToCabin return tasks that move on as the sandbox runs frames, so a test starts a step, runs
 * until the task ends, and then reads flags and positions. FakeMovement arrives on the next frame,
 * so the longer times measured here come from the guest's own waits.
 */
#include "characters/guests/GuestsFixture.h"

namespace {

using engine::Vec3;
using Duty = CustomersController::CustomerDuty;

/// The animator's value of each of the guest's flags, in the animator's names.
std::map<std::string, bool> Flags(const Customer& customer) {
    static const std::array kNames = {"IsSleeping",  "WantToilet", "SittingInToilet", "IsHappy",  "SittingAtTheTable",
                                      "TableEating", "IsBrowsing", "IsSunbedLaying",  "HasBoxes", "WalkingWithCan"};
    std::map<std::string, bool> flags;
    for (const char* name : kNames) flags[name] = customer.Animator()->Anim()->GetBool(name);
    return flags;
}

TEST_F(GuestsTest, EveryShippedGuestIsAGuestWithAHand) {
    for (const char* address :
         {"characters/guests/Backpacker", "characters/guests/Bun", "characters/guests/Curls", "characters/guests/Gent",
          "characters/guests/Pigtails", "characters/guests/SunHat", "VipCustomer"}) {
        Customer& guest = engine::Template(address).Instantiate<Customer>();
        guest.Initialize(*session);
        EXPECT_TRUE(guest.Animator()) << address;
        EXPECT_TRUE(guest.HandRoot()) << address;
        EXPECT_EQ(guest.IsVip(), std::string_view(address) == "VipCustomer") << address;
    }
}

TEST_F(GuestsTest, EachPoseSetsItsOwnFlagAndNoOther) {
    struct Case {
        const char* what;
        std::function<void(Customer&)> pose;
        const char* flag;  ///< null: nothing changes
    };
    // The rest pose depends on the place: Pool lays the guest down, FireZone reuses the toilet's
    // sitting flag, and Sunbed sets none. A wish for a can changes no flag, unlike one for toilet
    // paper.
    const std::vector<Case> cases = {
        {"toilet wish", [](Customer& c) { c.SetWantCabinState(true, TransferableItemType::ToiletPaper); },
         "WantToilet"},
        {"vending wish", [](Customer& c) { c.SetWantCabinState(true, TransferableItemType::Can); }, nullptr},
        {"towel", [](Customer& c) { c.SetHasBoxes(true); }, "HasBoxes"},
        {"table", [](Customer& c) { c.SetTableSitting(true); }, "SittingAtTheTable"},
        {"eating", [](Customer& c) { c.SetEating(true); }, "TableEating"},
        {"browsing", [](Customer& c) { c.SetBrowsing(true); }, "IsBrowsing"},
        {"sleeping", [](Customer& c) { c.SetSleeping(true); }, "IsSleeping"},
        {"can", [](Customer& c) { c.SetWalkingWithCan(true); }, "WalkingWithCan"},
        {"sunbed", [](Customer& c) { c.SetLayingOnSunbed(true, UpgradeEventType::Pool); }, "IsSunbedLaying"},
        {"fire seat", [](Customer& c) { c.SetLayingOnSunbed(true, UpgradeEventType::FireZone); }, "SittingInToilet"},
        {"other rest", [](Customer& c) { c.SetLayingOnSunbed(true, UpgradeEventType::Sunbed); }, nullptr},
    };
    for (const Case& each : cases) {
        Customer& guest = NewGuest();
        each.pose(guest);
        for (const auto& [name, value] : Flags(guest)) {
            // The null test comes first because comparing a string with a null pointer is
            // undefined. With a null flag all ten values must be false.
            EXPECT_EQ(value, each.flag && name == each.flag) << each.what << ": " << name;
        }
    }
    // Indices 2 and 9 match the third and tenth entries of kNames, but the names differ from the
    // animator's: isSittingInToilet here, SittingInToilet there. Index 10 is past the last flag
    // and gives none.
    EXPECT_EQ(CustomerAnimator::GetParamType(2), "isSittingInToilet");
    EXPECT_EQ(CustomerAnimator::GetParamType(9), "isWalkingWithCan");
    EXPECT_EQ(CustomerAnimator::GetParamType(10), "none");
}

TEST_F(GuestsTest, TheDebugFlagWritesEveryFlagOnceOnTheNextPhysicsStep) {
    std::vector<std::string> lines;
    // Declared ahead of the sink, which captures it by reference and needs it to pass other
    // messages on. It is empty until SetSink returns, hence the test before the call.
    engine::Log::Sink before;
    before = engine::Log::SetSink([&](engine::Log::Level level, std::string_view text) {
        if (const auto arrow = text.find("> "); text.find(":  ") != std::string_view::npos) {
            lines.emplace_back(text.substr(arrow == std::string_view::npos ? 0 : arrow + 2));
        } else if (before) {
            before(level, text);
        }
    });
    engine::Object& guest = sandbox.Spawn("use: characters/guests/Gent\nCustomerAnimator: {debug: true}");
    // Set after the spawn, so a True for hasBoxes shows that the values are read at the step and
    // not when the guest is made.
    guest.Get<CustomerAnimator>()->SetHasBoxes(true);
    sandbox.RunFrames(4);
    // Put back before the checks: the sink refers to lines and before, which end with this test,
    // and a failed ASSERT returns early.
    engine::Log::SetSink(before);
    ASSERT_EQ(lines.size(), 10u) << "once";
    EXPECT_EQ(lines[0], "isSleeping:  False");
    EXPECT_EQ(lines[8], "hasBoxes:  True");
}

TEST_F(GuestsTest, TheBubbleChanceDecidesOnceWhetherAndWhenAGuestSpeaks) {
    struct Case {
        const char* content;
        std::set<int> timings;
    };
    for (const Case& each : {Case{"Test/Never", {-1}}, Case{"Test/Always", {0, 1, 2}}}) {
        std::set<int> seen;
        // Sixty guests make a missed timing unlikely: were the three equally likely, a given one
        // would stay out with a chance of (2/3)^60, about 3 in 100 billion.
        for (int i = 0; i < 60; ++i) {
            Customer& guest =
                *sandbox
                     .Spawn(fmt::format("use: Test/Guest\nchildren: {{Talk: {{Bubble: {{bubbleContent: {}}}}}}}",
                                        each.content))
                     .Get<Customer>();
            guest.Initialize(*session);
            seen.insert(guest.BubbleTiming());
        }
        EXPECT_EQ(seen, each.timings) << each.content;
    }
}

TEST_F(GuestsTest, ABubbleShowsAndHidesAfterItsDurationAndAGuestWithoutOneIsGivenOne) {
    MakeCamera();
    Customer& guest = NewGuest();
    engine::Object& bubble = Talk(guest).GetObject();
    guest.ShowBubble();
    EXPECT_TRUE(bubble.IsActiveSelf());
    // Test/Chatty lasts 2 seconds: still shown at 1.8, gone by 2.1.
    sandbox.Run(1.8f);
    EXPECT_TRUE(bubble.IsActiveSelf());
    sandbox.Run(0.3f);
    EXPECT_FALSE(bubble.IsActiveSelf());

    Customer& plain = *sandbox.Spawn("use: Test/Handless").Get<Customer>();
    plain.Initialize(*session);
    const engine::Ref<Bubble> made = plain.GetObject().InChildren<Bubble>(engine::Search::IncludeInactive);
    ASSERT_TRUE(made) << "made from the built-in template";
    EXPECT_EQ(made->GetObject().LocalPosition(), Customer::bubblePos);
    EXPECT_FALSE(made->GetObject().IsActiveSelf()) << "hidden until the guest speaks";
}

TEST_F(GuestsTest, TheSpeedBoosterDoublesRegularGuestsOnlyAndReachesGuestsMadeDuringIt) {
    Customer& early = NewGuest();
    Customer& vip = NewVip();
    const float base = early.Movement()->Agent()->speed;
    session->bus.Emit(SpeedBoost(true, TimeLimitedOfferType::IncomeBoost));
    EXPECT_EQ(early.Movement()->Agent()->speed, base) << "another booster";

    session->bus.Emit(SpeedBoost(true));
    // These two are made after the start event went out, so the boost must reach them as they are
    // created.
    Customer& during = NewGuest();
    Customer& vipDuring = NewVip();
    EXPECT_EQ(early.Movement()->Agent()->speed, 2 * base);
    EXPECT_EQ(during.Movement()->Agent()->speed, 2 * base);
    EXPECT_EQ(vip.SpeedRatio(), 1);
    EXPECT_EQ(vipDuring.SpeedRatio(), 1);

    session->bus.Emit(SpeedBoost(false));
    EXPECT_EQ(early.Movement()->Agent()->speed, base);
    EXPECT_EQ(during.Movement()->Agent()->speed, base);
}

TEST_F(GuestsTest, AGuestLiesDownInItsRoomAndStandsUpWithinASecondWhateverItsAnimatorShows) {
    Customer& guest = NewGuest();
    engine::Task<> walk = guest.MoveToApartment({3, 0, 4}, {1, 0, 0});
    ASSERT_TRUE(sandbox.RunUntil([&] { return !walk.IsRunning(); }, 1));
    EXPECT_EQ(guest.Position(), Vec3(3, 0, 4));
    EXPECT_NEAR(guest.Forward().x, 1, 1e-5);
    EXPECT_TRUE(Flags(guest)["IsSleeping"]);
    // Gives the animator time to leave its idle state; otherwise the first stand-up below would be
    // the one-second case.
    sandbox.Run(1);
    ASSERT_FALSE(guest.Animator()->IsIdle()) << "asleep";

    engine::Task<> standUp = guest.StandUpFromBed();
    sandbox.RunFrames(2);
    EXPECT_FALSE(standUp.IsRunning()) << "left its sleeping pose";
    EXPECT_FALSE(Flags(guest)["IsSleeping"]);

    // Waits for the idle state, from which the stand-up is held by time alone: still running at
    // 0.9 seconds, over by 1.1.
    ASSERT_TRUE(sandbox.RunUntil([&] { return guest.Animator()->IsIdle(); }, 2));
    standUp = guest.StandUpFromBed();
    sandbox.Run(0.9f);
    EXPECT_TRUE(standUp.IsRunning()) << "an animator in its walking state already holds the guest a while";
    sandbox.Run(0.2f);
    EXPECT_FALSE(standUp.IsRunning()) << "but not for ever";

    guest.Animator()->Anim()->SetEnabled(false);
    standUp = guest.StandUpFromBed();
    EXPECT_FALSE(standUp.IsRunning()) << "an animator at rest off screen holds nobody";
}

TEST_F(GuestsTest, AToiletVisitStepsInSitsFacingOutAndLeavesHappy) {
    Customer& guest = NewGuest();
    const Vec3 door{2, 0, 0};
    const Vec3 inward{0, 0, 1};
    engine::Task<> enter = guest.SendToCabin(door, inward, TransferableItemType::ToiletPaper);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !enter.IsRunning(); }, 1));
    EXPECT_TRUE(Flags(guest)["WantToilet"]);
    // A reference to the list and not to an entry, so it stays valid while later steps add
    // destinations.
    auto& moves = guest.GetObject().Get<FakeMovement>()->destinations;
    EXPECT_EQ(moves.back(), door);
    EXPECT_FALSE(Flags(guest)["SittingInToilet"]);

    // The enter task ends at the door. The step inside and the sitting follow after it, and are
    // checked at 0.25 and 0.7 seconds.
    sandbox.Run(0.25f);
    EXPECT_EQ(moves.back(), door + inward * Customer::kCabinStep);
    sandbox.Run(0.45f);
    EXPECT_TRUE(Flags(guest)["SittingInToilet"]);
    EXPECT_NEAR(guest.Forward().z, -1, 1e-5);

    // inward is +z, so the guest sits facing -z and leaves towards z = -kCabinStep, one step
    // outside the door at z = 0.
    engine::Task<> exit = guest.ExitCabin(TransferableItemType::ToiletPaper);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !exit.IsRunning(); }, 1));
    EXPECT_NEAR(moves.back().z, door.z - inward.z * Customer::kCabinStep, 1e-5) << "back out through the door";
    const auto flags = Flags(guest);
    EXPECT_TRUE(flags.at("IsHappy"));
    EXPECT_FALSE(flags.at("WantToilet"));
    EXPECT_FALSE(flags.at("SittingInToilet"));
}

TEST_F(GuestsTest, AVendingVisitBrowsesAndLeavesWithACan) {
    Customer& guest = NewGuest();
    engine::Task<> enter = guest.SendToCabin({2, 0, 0}, {0, 0, 1}, TransferableItemType::Can);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !enter.IsRunning(); }, 1));
    EXPECT_TRUE(Flags(guest)["IsBrowsing"]);
    EXPECT_FALSE(Flags(guest)["WantToilet"]);

    engine::Task<> exit = guest.ExitCabin(TransferableItemType::Can);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !exit.IsRunning(); }, 1));
    EXPECT_FALSE(Flags(guest)["IsBrowsing"]);
    EXPECT_TRUE(Flags(guest)["WalkingWithCan"]);
}

TEST_F(GuestsTest, AnItemInTheHandReplacesTheLastAndAHandlessGuestKeepsNothing) {
    Customer& guest = NewGuest();
    engine::Object& can = engine::Object::Create("Can");
    engine::Object& drink = engine::Object::Create("Drink");
    // An odd scale, so that the reset to 1 in the hand can be seen.
    can.SetLocalScale(3);
    ASSERT_TRUE(guest.PutItemInHand(can));
    EXPECT_EQ(can.Parent(), guest.HandRoot().Get());
    EXPECT_EQ(guest.HandRoot()->Name(), "Hand");
    EXPECT_EQ(can.LocalScale(), Vec3(1));
    ASSERT_TRUE(guest.PutItemInHand(drink));
    sandbox.RunFrames();
    EXPECT_EQ(guest.HandRoot()->Children(), std::vector<engine::Object*>{&drink});

    Customer& handless = *sandbox.Spawn("use: Test/Handless").Get<Customer>();
    handless.Initialize(*session);
    engine::Object& other = engine::Object::Create("Other");
    // A refused item is left without a parent, so it is still the caller's to place or destroy.
    EXPECT_FALSE(handless.PutItemInHand(other));
    EXPECT_EQ(other.Parent(), nullptr);
}

TEST_F(GuestsTest, AStepOfAGuestThatIsDestroyedEndsAndItsDriverGoesOn) {
    Customer& guest = NewGuest();
    engine::Task<> walk = guest.SetDestination({5, 0, 5}, {1, 0, 0});
    // Destroyed while the walk is still under way. The task must end all the same, or whoever
    // awaits it would wait for ever.
    guest.GetObject().Destroy();
    ASSERT_TRUE(sandbox.RunUntil([&] { return !walk.IsRunning(); }, 1));
}

}  // namespace
