/*
 * Checks references and events that notice when an object they point to has died. Types derive
 * from Tracked; once such an object is destroyed, a Ref to it turns empty, a callback wrapped by
 * Guarded returns a default value, and its handlers on an Event are skipped.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

struct Target : Tracked {
    int value = 3;
};
struct Derived : Target {};
struct Listener;

TEST(Ref, TurnsEmptyWhenItsTargetGoesAndThenThrows) {
    Ref<Target> ref;
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->value, std::logic_error);
    {
        Target target;
        ref = &target;
        EXPECT_TRUE(ref);
        EXPECT_EQ(ref->value, 3);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW((void)*ref, std::logic_error);
    EXPECT_EQ(ref, Ref<Target>{});

    // A new object in the same place and the same slot is another object.
    Target successor;
    EXPECT_FALSE(ref);
}

TEST(Ref, CopyHasAnIdentityOfItsOwn) {
    auto original = std::make_unique<Target>();
    // Copies the value but not the identity: destroying the original must not empty a Ref to the
    // copy.
    Target copy = *original;
    Ref<Target> toCopy = copy;
    original.reset();
    EXPECT_TRUE(toCopy);
}

TEST(Ref, CastsKeepTheLifeline) {
    auto derived = std::make_unique<Derived>();
    Ref<Target> base = derived.get();
    EXPECT_EQ(base.As<Derived>().Get(), derived.get());
    Ref<Tracked> tracked = base;
    EXPECT_FALSE(tracked.As<Listener>());
    derived.reset();
    EXPECT_FALSE(base.As<Derived>());
}

TEST(Ref, GuardedCallbackDoesNothingOnceItsOwnerIsGone) {
    auto owner = std::make_unique<Target>();
    int calls = 0;
    auto callback = Guarded(owner.get(), [&] { return ++calls; });
    EXPECT_EQ(callback(), 1);
    owner.reset();
    // The lambda is not run, so the count stays 1 and the call yields 0, the default int.
    EXPECT_EQ(callback(), 0);
    EXPECT_EQ(calls, 1);
}

struct Listener : Tracked {
    std::vector<std::string>* lines = nullptr;
    std::string name;
    void Hear(int value) { lines->push_back(fmt::format("{}:{}", name, value)); }
};

TEST(Event, CallsASnapshotInOrderAndSkipsDeadOwners) {
    std::vector<std::string> lines;
    auto a = std::make_unique<Listener>();
    auto b = std::make_unique<Listener>();
    a->lines = b->lines = &lines;
    a->name = "a";
    b->name = "b";
    Event<int> event;
    event.Add(a.get(), &Listener::Hear);
    // Removing b during the raise still lets b hear this one.
    event.Add(a.get(), [&](int) { event.Remove(b.get(), &Listener::Hear); });
    event.Add(b.get(), &Listener::Hear);
    event.Add(a.get(), &Listener::Hear);
    // Handlers run in order: a, the one that removes b, b, a. The removal only shows in the second
    // raise, where a alone is heard, twice.
    event(1);
    event(2);
    EXPECT_THAT(lines, testing::ElementsAre("a:1", "b:1", "a:1", "a:2", "a:2"));

    lines.clear();
    event.Remove(a.get(), &Listener::Hear);  // the last equal one
    a.reset();
    event(3);
    EXPECT_TRUE(lines.empty());
}

TEST(Event, MayDieInsideItsOwnHandler) {
    auto owner = std::make_unique<Listener>();
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Add(owner.get(), [&] { event.reset(); });
    // Still runs after the handler before it has destroyed the event, so raising may not depend on
    // the event once handlers have started.
    event->Add(owner.get(), [&] { ++calls; });
    (*event)();
    EXPECT_EQ(calls, 1);
}

}  // namespace
