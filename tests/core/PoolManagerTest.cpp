/*
 * Exercises an object pool through Take, Return and ReturnAll, with a sandbox that supplies the
 * template and moves time on. Objects are compared by identity to see whether one was reused or
 * newly made.
 */
#include "app/types/Types.h"
#include "core/pool/PoolManager.h"
#include "support/Sandbox.h"

namespace {

const std::string kPath = "test/Coin";

class PoolManagerTest : public testing::Test {
protected:
    PoolManagerTest() { AddAllTypes(sandbox.Types()); }

    // Stands before pool because members are initialised in order, so the sandbox is up when
    // Instance() is called.
    Sandbox sandbox{{{"templates/test/Coin.yaml", "PoolObject: {}\n"}}};
    PoolManager& pool = PoolManager::Instance();
};

TEST_F(PoolManagerTest, AnObjectComesBackByItselfAndIsHandedOutAgainReset) {
    engine::Tracked listener;
    auto coin = pool.Take(kPath, true, 0.5f);
    int handedOut = 0;
    // Added after the first Take, so just the second one is counted.
    coin->OnNewCallback.Add(&listener, [&] { ++handedOut; });
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->GetObject().Parent()->Name(), "Pool_" + kPath);
    EXPECT_EQ(coin->GetObject().Parent()->Parent(), &pool.GetObject());
    sandbox.Run(0.4f);
    EXPECT_TRUE(coin->GetObject().IsActive());
    sandbox.Run(0.2f);
    EXPECT_FALSE(coin->GetObject().IsActive());

    engine::Object& hand = engine::Object::Create("Hand");
    hand.SetPosition({10, 0, 0});
    // The position is local to the parent: 1 under a parent at 10 gives 11.
    auto again = pool.Take(kPath, true, 0.5f, {.parent = &hand, .position = {1, 0, 0}});
    EXPECT_EQ(again, coin);
    EXPECT_EQ(handedOut, 1);
    EXPECT_TRUE(again->GetObject().IsActive());
    EXPECT_EQ(again->Pos(), (engine::Vec3{11, 0, 0}));
    sandbox.Run(0.4f);
    EXPECT_TRUE(again->GetObject().IsActive()) << "its time started over";
}

TEST_F(PoolManagerTest, AnObjectReturnedTwiceIsHandedOutOnce) {
    auto coin = pool.Take(kPath);
    pool.Return(*coin);
    // The second return must not queue the coin again, or first and second would be the same
    // object.
    pool.Return(*coin);
    auto first = pool.Take(kPath);
    auto second = pool.Take(kPath);
    EXPECT_EQ(first, coin);
    EXPECT_NE(second, coin);
}

TEST_F(PoolManagerTest, ReturningAllTakesOneAFrame) {
    std::vector<engine::Ref<PoolObject>> coins;
    for (int i = 0; i < 3; ++i) coins.push_back(pool.Take(kPath));
    const auto activeCount = [&] { return std::ranges::count_if(coins, [](auto& c) { return c->IsRunning(); }); };
    pool.ReturnAll(kPath);
    // One of the three goes back within the call itself, the other two in the frames after it.
    EXPECT_EQ(activeCount(), 2);
    sandbox.RunFrames(1);
    EXPECT_EQ(activeCount(), 1);
    sandbox.RunFrames(1);
    EXPECT_EQ(activeCount(), 0);
    EXPECT_EQ(pool.Take(kPath), coins.back()) << "the last returned is the first handed out";
}

TEST_F(PoolManagerTest, ANewPoolCanMakeObjectsInAdvance) {
    // The 3 includes the object handed out, so one child is active and two wait.
    auto coin = pool.Take("test/Coin", false, 0, {}, 3);
    const auto& node = coin->GetObject().Parent()->Children();
    EXPECT_EQ(node.size(), 3u);
    EXPECT_EQ(std::ranges::count_if(node, [](auto* o) { return o->IsActiveSelf(); }), 1);
}

}  // namespace
