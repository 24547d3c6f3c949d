/*
 * Checks two components that take their own object away after a delay, one by destroying it and
 * one by switching it off. Time is run to just before and just after the delay.
 */
#include "app/types/Types.h"
#include "core/effects/AutoDestroyable.h"
#include "core/effects/AutoDisable.h"
#include "support/Sandbox.h"

namespace {

class SelfRemovingTest : public testing::Test {
protected:
    SelfRemovingTest() { AddAllTypes(sandbox.Types()); }
    Sandbox sandbox;
};

TEST_F(SelfRemovingTest, AnAutoDestroyableGoesAfterItsDelayAndSaysSoOnce) {
    // Held by Ref, which reads as false once the object is destroyed; a plain reference would
    // dangle.
    engine::Ref<engine::Object> now = sandbox.Spawn("AutoDestroyable: {destroyDelay: 0}");
    engine::Ref<engine::Object> later = sandbox.Spawn("AutoDestroyable: {destroyDelay: 0.5}");
    engine::Tracked listener;
    int raised = 0;
    // Even a delay of 0 doesn't destroy during Spawn, which leaves time to subscribe before the
    // first frame.
    now->Get<AutoDestroyable>()->OnDestroyEvent.Add(&listener, [&](AutoDestroyable&) { ++raised; });
    sandbox.RunFrames(1);
    EXPECT_FALSE(now);
    EXPECT_EQ(raised, 1);
    sandbox.Run(0.4f);
    EXPECT_TRUE(later);
    sandbox.Run(0.2f);
    EXPECT_FALSE(later);
}

TEST_F(SelfRemovingTest, AutoDisableCountsFromEachActivation) {
    // A time of 0 turns the component off rather than making it act at once.
    engine::Object& never = sandbox.Spawn("AutoDisable: {time: 0}");
    engine::Object& panel = sandbox.Spawn("AutoDisable: {time: 0.5}");
    sandbox.Run(0.3f);
    panel.SetActive(false);
    panel.SetActive(true);
    // Now 0.6 seconds after the first activation but 0.3 after the second, so the panel must still
    // be on.
    sandbox.Run(0.3f);
    EXPECT_TRUE(panel.IsActiveSelf()) << "the first activation's call was dropped with it";
    sandbox.Run(0.3f);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_TRUE(never.IsActiveSelf());
}

}  // namespace
