/*
 * Checks the ways to reach a shared object: a locator that holds one service per type, and two
 * singleton bases that manage their own instance. Registrations are kept per type outside the
 * objects, so they outlast a destroyed service; a sandbox restart clears them. The tests create
 * rival instances and destroy them in different orders to see which one stays in place.
 */
#include "core/services/MonoSingleton.h"
#include "core/services/ServiceLocator.h"
#include "core/services/Singleton.h"
#include "support/Sandbox.h"

namespace {

class HotelsController : public engine::Behaviour {};
class PlainService : public engine::Tracked {
public:
    int calls = 0;
};

TEST(ServiceLocatorTest, RefusesASecondServiceOfOneTypeAndAnEmptyOne) {
    Sandbox sandbox;
    HotelsController& first = engine::Object::Create("HotelsController").Add<HotelsController>();
    HotelsController& second = engine::Object::Create("Other").Add<HotelsController>();
    ServiceLocator<HotelsController>::Register(&first);

    // Registering the same instance again is refused just like a different one, so a service must
    // register once.
    for (HotelsController* again : {&first, &second}) {
        try {
            ServiceLocator<HotelsController>::Register(again);
            ADD_FAILURE() << "registered twice";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Cant register HotelsController as service - type already registered");
        }
    }
    try {
        ServiceLocator<PlainService>::Register(static_cast<PlainService*>(nullptr));
        ADD_FAILURE() << "registered nothing";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cant register null instance as service");
    }
    EXPECT_FALSE(ServiceLocator<PlainService>::IsRegistered());
    // The refused attempts left the first registration as it was.
    EXPECT_EQ(ServiceLocator<HotelsController>::Get().Get(), &first);
}

TEST(ServiceLocatorTest, OnlyTheRegisteredInstanceUnregisters) {
    Sandbox sandbox;
    PlainService registered, other;
    ServiceLocator<PlainService>::Register(&registered);
    // Ignored, because other isn't the registered one. A spare instance that cleans up after
    // itself can't push out the one in use.
    ServiceLocator<PlainService>::Unregister(&other);
    EXPECT_TRUE(ServiceLocator<PlainService>::IsRegistered());
    ServiceLocator<PlainService>::Unregister(&registered);
    EXPECT_FALSE(ServiceLocator<PlainService>::IsRegistered());
    EXPECT_FALSE(ServiceLocator<PlainService>::Get());
}

TEST(ServiceLocatorTest, ADestroyedServiceStaysRegisteredAndReadsAsEmpty) {
    Sandbox sandbox;
    engine::Object& object = engine::Object::Create("HotelsController");
    ServiceLocator<HotelsController>::Register(&object.Add<HotelsController>());
    object.Destroy();
    sandbox.RunFrames();
    // The registration outlives the object, so IsRegistered() alone doesn't tell whether the
    // service can be used; the result of Get() has to be tested.
    EXPECT_TRUE(ServiceLocator<HotelsController>::IsRegistered());
    EXPECT_FALSE(ServiceLocator<HotelsController>::Get());
    // Going through the empty reference throws instead of touching the destroyed object.
    EXPECT_THROW(ServiceLocator<HotelsController>::Get()->GetObject(), std::exception);
}

TEST(ServiceLocatorTest, MakesAMissingServiceOnRequestAndForgetsAllOnRestart) {
    Sandbox sandbox;
    EXPECT_FALSE(ServiceLocator<PlainService>::Get(false));
    // Passing true makes and registers the service; the 3 read back on the next line proves that
    // later calls reach the same instance.
    ServiceLocator<PlainService>::Get(true)->calls = 3;
    EXPECT_EQ(ServiceLocator<PlainService>::Get()->calls, 3);
    sandbox.Restart();
    EXPECT_FALSE(ServiceLocator<PlainService>::IsRegistered());
}

}  // namespace

namespace fixtures {

// Sits in a named namespace because the singleton's object is named after the type, which gives
// the fixed text "fixtures::Pool" that the test looks for.
class Pool : public tzk::Singleton<Pool> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

}  // namespace fixtures

namespace {

using fixtures::Pool;

TEST(SingletonTest, AdoptsTheObjectNamedAfterTheTypeOrMakesIt) {
    Sandbox sandbox;
    Pool& placed = engine::Object::Create("fixtures::Pool").Add<Pool>();
    EXPECT_EQ(&Pool::Instance(), &placed);
    // Asked for twice on purpose: Init must run on the first request only.
    EXPECT_EQ(&Pool::Instance(), &placed);
    EXPECT_EQ(placed.inits, 1);

    placed.GetObject().Destroy();
    sandbox.RunFrames();
    // The adopted instance is gone, so this request makes a new object with the type's name and
    // runs Init on it once.
    Pool& made = Pool::Instance();
    EXPECT_EQ(made.GetObject().Name(), "fixtures::Pool");
    EXPECT_EQ(made.inits, 1);
}

class SoundsManager : public tzk::MonoSingleton<SoundsManager> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

TEST(SingletonTest, TheFirstMonoSingletonKeepsTheSlotWhenALaterOneGoes) {
    Sandbox sandbox;
    SoundsManager& first = engine::Object::Create("First").Add<SoundsManager>();
    // The slot is already taken, so this one exists as a component but never gets its Init call.
    SoundsManager& later = engine::Object::Create("Later").Add<SoundsManager>();
    EXPECT_EQ(SoundsManager::Instance().Get(), &first);
    EXPECT_EQ(later.inits, 0);

    later.GetObject().Destroy();
    sandbox.RunFrames();
    // A departing instance may clear the slot only if it holds it; otherwise the first would be
    // lost here.
    EXPECT_EQ(SoundsManager::Instance().Get(), &first);
    first.GetObject().Destroy();
    sandbox.RunFrames();
    // Unlike Singleton above, asking doesn't make a new instance, so callers must expect an empty
    // result.
    EXPECT_FALSE(SoundsManager::Instance());
}

}  // namespace
