/*
 * Gives zone tests a sandbox, a player and a guest to move around, and a zone to put them on.
 * Characters start ten units away, and StepOn and StepOff teleport them and run a frame.
 */
#pragma once

#include "app/types/Types.h"
#include "hotel/zones/ZonePlayer.h"
#include "support/Sandbox.h"

/// A player whose joystick and speed a test sets.
class TestZonePlayer : public ZonePlayer {
public:
    bool IsActiveMoving() const override { return moving; }
    float Speed() const override { return moving ? 1.0f : 0.0f; }
    void SetWidthdrawVfx(bool shown) override { vfx = shown; }

    bool moving = false;
    bool vfx = false;

    DESIGNER_FIELDS(moving)
};

/// Zones and the characters that walk onto them; zones stand at the origin, characters start off them.
class ZoneFixture : public testing::Test {
protected:
    // The types must be registered before the first Spawn, which looks behaviours up by the names
    // in the text.
    ZoneFixture() { AddTypes(); }

    void AddTypes() {
        AddAllTypes(sandbox.Types());
        sandbox.Types().Add<TestZonePlayer>();
    }

    engine::Object& Zone(const std::string& behaviour) {
        // A trigger box of size 2 at the origin is clearly out of reach of a character at x = 10.
        return sandbox.Spawn("BoxCollider: {trigger: true, size: 2}\n" + behaviour);
    }
    engine::Object& Player() {
        return sandbox.Spawn("SphereCollider: {}\nInteractionWithZone: {}\nTestZonePlayer: {}\nat: [10, 0, 0]");
    }
    engine::Object& Guest() { return sandbox.Spawn("SphereCollider: {}\nInteractionWithZone: {}\nat: [10, 0, 0]"); }

    void StepOn(engine::Object& character) {
        character.SetPosition({0, 0, 0});
        // The frame lets physics notice the move and tell the zone; without it a check right after
        // the step would see the old state.
        sandbox.RunFrames(1);
    }
    void StepOff(engine::Object& character) {
        character.SetPosition({10, 0, 0});
        sandbox.RunFrames(1);
    }
    static void Walk(engine::Object& player, bool moving) { player.Get<TestZonePlayer>()->moving = moving; }

    Sandbox sandbox;
};
