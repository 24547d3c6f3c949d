/*
 * Checks the order in which the event bus calls its listeners, and what happens when they
 * subscribe, emit or throw while a record is going round. Listeners write their name and the
 * ping's number into one shared journal, so the journal's order is the order of the calls. The
 * onHear hook lets a test act from inside an emission.
 */
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "support/Sandbox.h"

namespace {

struct PingEvent : IEvent {
    int number = 0;
};

/// Writes what it hears into a shared journal.
class Listener : public engine::Tracked {
public:
    Listener(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void Events_Listener(const IEvent& record) {
        // As gives null for a record of another kind, so such a record leaves no trace in the
        // journal.
        if (const auto* ping = record.As<PingEvent>()) journal.push_back(name + std::to_string(ping->number));
        // The hook runs after the entry is written, so a listener that throws or emits again has
        // already left its own mark.
        if (onHear) onHear(record);
    }

    std::vector<std::string>& journal;
    std::string name;
    std::function<void(const IEvent&)> onHear;
};

class EventBus : public testing::Test {
protected:
    void Subscribe(Listener& listener) { bus.Listener.Add(&listener, &Listener::Events_Listener); }
    void Unsubscribe(Listener& listener) { bus.Listener.Remove(&listener, &Listener::Events_Listener); }
    void Ping(int number) {
        PingEvent ping;
        ping.number = number;
        bus.Emit(ping);
    }

    GameEventSystem bus;
    std::vector<std::string> journal;
    Listener a{journal, "a"}, b{journal, "b"};
};

TEST_F(EventBus, CallsListenersInSubscriptionOrderAndDuplicatesTwice) {
    Ping(0);  // no listener: nothing happens
    Subscribe(a);
    Subscribe(b);
    Subscribe(a);
    Ping(1);
    EXPECT_THAT(journal, testing::ElementsAre("a1", "b1", "a1"));

    journal.clear();
    // Had the first subscription of a gone instead, the journal would read b2, a2.
    Unsubscribe(a);  // the last subscription goes
    Ping(2);
    EXPECT_THAT(journal, testing::ElementsAre("a2", "b2"));
}

TEST_F(EventBus, ChangesDuringAnEmissionCountFromTheNextOne) {
    Listener c{journal, "c"};
    Subscribe(a);
    Subscribe(b);
    // The running emission keeps the list it began with: b still hears 1 although it was just
    // removed, and c first hears 2.
    a.onHear = [&](const IEvent&) {
        Unsubscribe(b);
        Subscribe(c);
        // Makes the change happen once; a second run would subscribe c again. It has to stay the
        // last statement, since it destroys the very closure that is running.
        a.onHear = nullptr;
    };
    Ping(1);
    Ping(2);
    EXPECT_THAT(journal, testing::ElementsAre("a1", "b1", "a2", "c2"));
}

TEST_F(EventBus, AnInnerEmissionReachesEveryoneBeforeTheOuterGoesOn) {
    Subscribe(a);
    Subscribe(b);
    a.onHear = [&](const IEvent& record) {
        // The check for 1 ends the recursion: the inner ping carries 2 and emits nothing further.
        if (record.As<PingEvent>()->number == 1) Ping(2);
    };
    Ping(1);
    EXPECT_THAT(journal, testing::ElementsAre("a1", "a2", "b2", "b1"));
}

TEST_F(EventBus, AThrowingHandlerStopsTheRecordAtItAndReachesTheEmitter) {
    Subscribe(a);
    Subscribe(b);
    a.onHear = [](const IEvent&) { throw std::runtime_error("faulty listener"); };
    EXPECT_THROW(Ping(1), std::runtime_error);
    EXPECT_THAT(journal, testing::ElementsAre("a1"));
}

TEST_F(EventBus, SkipsAListenerThatIsGoneAndRecordsOfOtherKinds) {
    auto gone = std::make_unique<Listener>(journal, "gone");
    Subscribe(*gone);
    Subscribe(a);
    // The listener dies without unsubscribing. The bus must notice that by itself and still reach
    // a, which comes after it.
    gone.reset();
    bus.Emit(CurrencyChangeEvent("reception", 5, 10, Currency::Dollar));
    Ping(1);
    EXPECT_THAT(journal, testing::ElementsAre("a1"));
}

}  // namespace
