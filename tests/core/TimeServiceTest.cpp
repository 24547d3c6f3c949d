/*
 * Tests how the time service hands out update calls when subscriptions change before, during and
 * between passes. Subscribers write their names into one shared journal, so its content shows both
 * who was called and in which order, while each keeps the deltas it received. The sandbox's frames
 * drive the passes; nothing calls the service's update directly.
 */
#include "core/time/TimeService.h"
#include "support/Sandbox.h"

namespace {

class Subscriber : public engine::Tracked {
public:
    Subscriber(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}

    // The call is noted before the hook runs, so a subscriber that unsubscribes itself in the hook
    // still appears in the journal for that pass.
    void OnUpdate(float delta) {
        journal.push_back(name);
        deltas.push_back(delta);
        if (onCall) onCall();
    }

    std::vector<std::string>& journal;
    std::string name;
    std::vector<float> deltas;
    std::function<void()> onCall;
};

class TimeServiceTest : public testing::Test {
protected:
    void Subscribe(Subscriber& s, TimeService::UpdateType type = TimeService::UpdateType::Default) {
        service.SubscribeOnUpdate(&s, &Subscriber::OnUpdate, type);
    }
    void Unsubscribe(Subscriber& s, TimeService::UpdateType type = TimeService::UpdateType::Default) {
        service.UnsubscribeFromUpdate(&s, &Subscriber::OnUpdate, type);
    }

    Sandbox sandbox{{{"scenes/TransitionScene.yaml", "children:\n  Floor: {}\n"}}};
    TimeService service;
    std::vector<std::string> journal;
    Subscriber a{journal, "a"}, b{journal, "b"};
};

TEST_F(TimeServiceTest, AnUnsubscriptionCountsFromTheNextPass) {
    Subscribe(a);
    Subscribe(b);
    // The hook runs in the first pass, before b's turn. Since b is still called in that pass and
    // nobody in the second, the journal ends as a, b.
    a.onCall = [&] {
        Unsubscribe(b);
        Unsubscribe(a);
    };
    sandbox.RunFrames(2);
    EXPECT_THAT(journal, testing::ElementsAre("a", "b"));
}

TEST_F(TimeServiceTest, ResubscribingBeforeTheNextPassLeavesOneSubscription) {
    Subscribe(a);
    Unsubscribe(a);
    Subscribe(a);
    Unsubscribe(b);  // never subscribed: consumed without effect
    // Two frames give two calls; a doubled subscription would show as four.
    sandbox.RunFrames(2);
    EXPECT_THAT(journal, testing::ElementsAre("a", "a"));
}

TEST_F(TimeServiceTest, FramesGiveScaledTimeAndStepsTheFixedStep) {
    Subscribe(a);
    Subscribe(b, TimeService::UpdateType::Fixed);
    // A subscription of type None brings no calls: one with a frame's delta would break the check
    // that b saw nothing but the fixed step.
    Subscribe(b, TimeService::UpdateType::None);
    sandbox.RunFrames();
    // At scale 0 the frame update still comes, with a delta of 0, which is why a has two entries.
    engine::Time::SetScale(0);
    sandbox.RunFrames();
    engine::Time::SetScale(1);
    EXPECT_THAT(a.deltas, testing::ElementsAre(testing::FloatEq(Sandbox::kFrame), 0.0f));
    EXPECT_THAT(b.deltas, testing::Each(engine::Time::kFixedStep));
    EXPECT_FALSE(b.deltas.empty());
}

TEST_F(TimeServiceTest, ASubscriberMadeDuringAPassWaitsAndAGoneOneIsSkipped) {
    auto gone = std::make_unique<Subscriber>(journal, "gone");
    Subscribe(*gone);
    // Destroyed while still subscribed; the service must notice that through the tracked object
    // and not call into freed memory.
    gone.reset();
    Subscribe(a);
    a.onCall = [&] {
        Subscribe(b);
        a.onCall = nullptr;
    };
    // The first pass calls a, which adds b; b joins in the second pass, after a.
    sandbox.RunFrames(2);
    EXPECT_THAT(journal, testing::ElementsAre("a", "a", "b"));
}

TEST_F(TimeServiceTest, SubscriptionsSurviveASceneLoad) {
    Subscribe(a);
    const engine::Task<> load = engine::Scenes::Load("TransitionScene");
    ASSERT_TRUE(sandbox.RunUntil([&] { return !load.IsRunning(); }, 1));
    // Drops the calls made while the scene was loading, so that what remains comes from the one
    // frame after it.
    journal.clear();
    sandbox.RunFrames();
    EXPECT_THAT(journal, testing::ElementsAre("a"));
    EXPECT_TRUE(engine::Scenes::FindObject("Timer"));
}

}  // namespace
