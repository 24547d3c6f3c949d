/*
 * Tests where and when the effects service spawns its effects. A request returns before the effect
 * exists, so the tests pass an action that collects each spawned object and then run frames until
 * it has been called. Between request and spawn the parent may move or be destroyed, and several
 * tests do just that. The last one goes through the VfxType values to check that each can be
 * spawned and which effects outlive a short wait.
 */
#include "app/types/Types.h"
#include "core/effects/VfxService.h"
#include "core/services/ServiceLocator.h"
#include "support/Sandbox.h"

namespace {

// Offers a hotel but no camera; the hotel is the place for effects that were requested without a
// parent.
class FakeSession : public engine::Tracked, public IGameSession {
public:
    engine::Object* HotelObject() const override { return hotel.Get(); }
    engine::Camera* HotelCamera() const override { return nullptr; }
    engine::Ref<engine::Object> hotel;
};

class VfxServiceTest : public testing::Test {
protected:
    VfxServiceTest() { AddAllTypes(sandbox.Types()); }

    Sandbox sandbox;
    VfxService service;
    std::vector<engine::Ref<engine::Object>> spawned;
    // Keeps handles and not pointers, so an effect that removes itself later leaves an empty
    // handle behind instead of a dangling one.
    VfxService::LoadAction keep = [this](engine::Object& effect) { spawned.emplace_back(effect); };
};

TEST_F(VfxServiceTest, ALocalPointIsTakenAtTheCallAndTheEffectStaysTheParentsChild) {
    engine::Object& parent = engine::Object::Create("Worker");
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(engine::AngleAxis(90, engine::kUp));
    service.PlayLocalVfx(VfxType::WorkerUpgrade, parent, {0, 1, 0}, keep);
    EXPECT_TRUE(spawned.empty()) << "never inside the call";
    // Moved between the request and the spawn. The turn about the up axis leaves the local point
    // 0, 1, 0 as it is, so with the parent at x = 1 the point was 1, 1, 0 in the world, and the
    // effect must appear there although its parent is now at x = 5.
    parent.SetPosition({5, 0, 0});
    ASSERT_TRUE(sandbox.RunUntil([&] { return !spawned.empty(); }, 1));
    engine::Object& effect = *spawned[0];
    EXPECT_EQ(effect.Parent(), &parent);
    EXPECT_LT(glm::distance(effect.Position(), engine::Vec3{1, 1, 0}), 1e-5f);
    // No rotation of its own, so the effect takes on the turn of its parent.
    EXPECT_EQ(effect.LocalRotation(), engine::kNoRotation);
}

TEST_F(VfxServiceTest, WithoutAParentItGoesUnderTheSessionsHotel) {
    FakeSession session;
    session.hotel = engine::Object::Create("Hotel");
    // Uses the service returned by BindSession and not the fixture's own, which was never given a
    // session.
    VfxService& bound = VfxService::BindSession(&session);
    EXPECT_EQ(&VfxService::BindSession(&session), &bound) << "a later session points the same service at itself";
    EXPECT_TRUE(ServiceLocator<VfxService>::IsRegistered());
    bound.PlayVfx(VfxType::StarsPoof, {2, 0, 3}, keep);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !spawned.empty(); }, 1));
    EXPECT_EQ(spawned[0]->Parent(), session.hotel.Get());
    EXPECT_EQ(spawned[0]->Position(), (engine::Vec3{2, 0, 3}));
}

TEST_F(VfxServiceTest, AnEffectWhoseParentWentIsNotSpawned) {
    engine::Object& parent = engine::Object::Create("Spot");
    service.PlayVfx(VfxType::StarsPoof, parent, keep);
    // The parent goes before the effect is spawned, so the request is dropped and the action is
    // not called at all.
    parent.Destroy();
    sandbox.RunFrames(5);
    EXPECT_TRUE(spawned.empty());
}

TEST_F(VfxServiceTest, WithNeitherParentNorHotelItIsAnError) {
    ExpectError("No hotel to spawn the effect StarsPoof in");
    // The fixture's service has no session, so a position alone leaves nowhere to put the effect;
    // it reports this and the test has no spawn to wait for.
    service.PlayVfx(VfxType::StarsPoof, {0, 0, 0}, keep);
}

TEST_F(VfxServiceTest, EveryEffectHasATemplateAndTheBurstsRemoveThemselves) {
    engine::Object& parent = engine::Object::Create("Anchor");
    for (VfxType type : engine::EnumValues<VfxType>()) {
        if (type != VfxType::None) service.PlayVfx(type, parent, keep);
    }
    // One less than the number of types, as None is not requested. A type that fails to spawn lets
    // the wait run out and ends the test here.
    ASSERT_TRUE(sandbox.RunUntil([&] { return spawned.size() == engine::EnumValues<VfxType>().size() - 1; }, 1));
    // Two seconds for the bursts to finish; the handles still set afterwards belong to effects
    // that do not remove themselves.
    sandbox.Run(2);
    std::vector<std::string> left;
    for (const auto& effect : spawned) {
        if (effect) left.push_back(effect->Name());
    }
    // The water runs while its item is dirty and the skates' glow while the boost lasts: their owners remove them.
    EXPECT_THAT(left, testing::UnorderedElementsAre("VfxWorkerReactive", "WaterDripDynamicSharp", "WaterfallSharp",
                                                    "WaterGeysirSharp"));
}

}  // namespace
