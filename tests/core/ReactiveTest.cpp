/*
 * Checks two change notifiers, an observable value and a state, by recording the calls their
 * subscribers get. Both stay silent when set to what they already hold; the observable also calls
 * a new subscriber at once with its current value.
 */
#include "core/reactive/Observable.h"
#include "core/reactive/State.h"
#include "support/Sandbox.h"

namespace {

class Watcher : public engine::Tracked {
public:
    void Value_OnChange(int value) { seen.push_back(value); }
    void State_OnChange(int old, int now) { seen.insert(seen.end(), {old, now}); }
    std::vector<int> seen;
};

TEST(ObservableTest, TellsANewSubscriberAtOnceAndEveryoneOnlyOnAChange) {
    kd::Rx::Observable<int> value(5);
    Watcher first, second;
    value.OnChange.Add(&first, &Watcher::Value_OnChange);
    EXPECT_THAT(first.seen, testing::ElementsAre(5));

    // Gets 50 on subscribing, nothing for the repeated 5, then 60.
    value.OnChange.Add(&second, [&](int v) { second.seen.push_back(v * 10); });
    value.SetValue(5);
    value.SetValue(6);
    EXPECT_THAT(first.seen, testing::ElementsAre(5, 6));
    EXPECT_THAT(second.seen, testing::ElementsAre(50, 60));

    value.OnChange.Remove(&first, &Watcher::Value_OnChange);
    value.SetValue(7);
    // Dispose drops the remaining subscribers but not the value: 8 is still stored, and nobody
    // hears of it.
    value.Dispose();
    value.SetValue(8);
    EXPECT_THAT(first.seen, testing::ElementsAre(5, 6));
    EXPECT_THAT(second.seen, testing::ElementsAre(50, 60, 70));
    EXPECT_EQ(value.Value(), 8);
}

enum class Door { Closed, Open };

TEST(StateTest, RaisesOldAndNewOnlyOnAChange) {
    State<Door> door;
    std::vector<std::pair<Door, Door>> changes;
    Watcher owner;
    door.OnChangeState.Add(&owner, [&](Door old, Door now) { changes.emplace_back(old, now); });
    // A new state starts at Closed, so this is no change and raises nothing.
    door.SetState(Door::Closed);
    door.SetState(Door::Open);
    door.SetState(Door::Open);
    EXPECT_EQ(door.currentState, Door::Open);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::pair(Door::Closed, Door::Open));
}

}  // namespace
