/*
 * Moves, switches and scales colliders and checks which trigger hooks are called, on whom and in
 * what order. A pair needs a trigger and a solid, and its hooks run in the fixed step, not when a
 * position is set. TriggerLog components write what they hear into the fixture's shared list.
 * Take() returns that list and empties it, so a check sees what has happened since the last
 * Take().
 */
#include "PhysicsFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, MovingInAndOutEntersAndExitsOnBothSides) {
    Zone("Zone", {0, 1, 0});
    Object& guest = Ball("Guest", {5, 1, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    // The ball's centre is still outside the zone, which ends at x = 1, but its volume reaches in.
    guest.SetPosition({1.2f, 1, 0});
    EXPECT_THAT(Take(), IsEmpty()) << "hooks wait for the fixed step";
    // So short a frame does not fill a fixed step, and contacts are not looked at.
    sandbox.App().RunFrame(0.001f);
    EXPECT_THAT(Take(), IsEmpty()) << "a frame without a fixed step calls none";
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Guest enter Zone"));
    guest.SetPosition({0.5f, 1, 0});
    Step(3);
    EXPECT_THAT(Take(), IsEmpty()) << "moving inside is no news";

    guest.SetPosition({5, 1, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone exit Guest", "Guest exit Zone"));
}

TEST_F(TriggerTest, AZoneThatMovesAwayExits) {
    Object& zone = Zone("Zone", {0, 1, 0});
    Ball("Guest", {0, 1, 0});
    Step();
    // Throws away the lines of the first contact, so that the check below sees just the exit.
    Take();
    zone.SetPosition({0, 1, 10});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone exit Guest", "Guest exit Zone"));
}

TEST_F(TriggerTest, MovingAParentCarriesItsColliders) {
    Zone("Zone", {4, 1, 0});
    Object& cart = Object::Create("Cart");
    Object& guest = Ball("Guest", {0, 1, 0});
    guest.SetParent(&cart);
    Step();
    // The guest itself is not touched; its place in the world follows from the cart's, 4 further
    // along x.
    cart.SetPosition({4, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Guest enter Zone"));
}

TEST_F(TriggerTest, EnablingOrCreatingOverAnotherEnters) {
    Ball("Guest", {0, 1, 0});
    Object& zone = Zone("Zone", {0, 1, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Guest enter Zone"));

    zone.Get<BoxCollider>()->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), IsEmpty()) << "disabling is not leaving";
    // No exit was reported, yet the contact was forgotten, so switching the collider on again
    // counts as a new one.
    zone.Get<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Guest enter Zone"));

    // Off and on again with no step between is enough to enter anew, although both colliders
    // overlap at either step.
    zone.SetActive(false);
    zone.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Guest enter Zone"));
}

TEST_F(TriggerTest, DestroyingIsNotLeaving) {
    Zone("Zone", {0, 1, 0});
    Object& guest = Ball("Guest", {0, 1, 0});
    Step();
    Take();
    guest.Destroy();
    // Several steps are run to show that no late exit follows the destroyed guest.
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, AtScaleZeroNothingIsTouched) {
    Zone("Zone", {0, 1, 0});
    Object& guest = Ball("Guest", {0, 1, 0});
    guest.SetLocalScale(0);
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    guest.SetLocalScale(1);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Guest enter Zone"));
    // One axis at zero is enough to leave no volume. Unlike disabling, this does report an exit.
    guest.SetLocalScale({1, 0, 1});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone exit Guest", "Guest exit Zone"));
    EXPECT_EQ(guest.Get<Collider>()->Bounds().Center(), Vec3(0, 1, 0)) << "a point where it stands";
}

TEST_F(TriggerTest, ScaleGrowsTheVolume) {
    Object& zone = Zone("Zone", {0, 1, 0});
    Ball("Guest", {2, 1, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // The zone's half size grows from 1 to 2.5, past the centre of the ball at x = 2.
    zone.SetLocalScale(2.5f);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Guest enter Zone"));
}

TEST_F(TriggerTest, OnlyATriggerAndASolidMakeAPair) {
    Zone("ZoneA", {0, 1, 0});
    Zone("ZoneB", {0.5f, 1, 0});
    Box("WallA", {0, 1, 0}, Vec3{1}, false).Add<TriggerLog>(lines);
    Box("WallB", {0.5f, 1, 0}, Vec3{1}, false).Add<TriggerLog>(lines);
    // This object carries a trigger and a solid in the same place, far from the others, so the one
    // pair it could form is with itself.
    Object& both = Zone("Both", {20, 1, 0});
    both.Add<SphereCollider>();
    Step();
    // Two zones and two walls make four pairs, each heard on both sides, hence eight lines. The
    // order between pairs is left open.
    EXPECT_THAT(Take(), testing::UnorderedElementsAre("ZoneA enter WallA", "WallA enter ZoneA", "ZoneA enter WallB",
                                                      "WallB enter ZoneA", "ZoneB enter WallA", "WallA enter ZoneB",
                                                      "ZoneB enter WallB", "WallB enter ZoneB"))
        << "never two triggers, two solids, or one object with itself";
}

TEST_F(TriggerTest, AWalkerCountsAsASolid) {
    Zone("Zone", {3, 1, 0});
    CharacterController& walker = Walker({0, 0, 0});
    walker.GetObject().Add<TriggerLog>(lines);
    Step();
    // The walker moves into the zone at once, as a trigger does not block it, and the contact is
    // found at the next step.
    walker.Move({3, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Walker", "Walker enter Zone"));
}

TEST_F(TriggerTest, StayGoesOnlyToBehavioursThatListenForIt) {
    Object& zone = Zone("Zone", {0, 1, 0});
    // The zone now has two logs, the fixture's and this one, so its enter and exit lines come
    // twice.
    zone.Add<StayLog>(lines);
    Object& guest = Ball("Guest", {0, 1, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Zone enter Guest", "Guest enter Zone"));
    Step(2);
    // One line for each of the two steps, from the StayLog alone. The step that reported the enter
    // brought no stay as well.
    EXPECT_THAT(Take(), ElementsAre("Zone stay Guest", "Zone stay Guest"));
    guest.SetPosition({5, 1, 0});
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("Zone exit Guest", "Zone exit Guest", "Guest exit Zone"));
}

TEST_F(TriggerTest, StoppedBehavioursHearNothing) {
    Object& zone = Zone("Zone", {0, 1, 0});
    // This silences the zone's log but not its collider, so the pair still forms and the guest
    // hears of it.
    zone.Get<TriggerLog>()->SetEnabled(false);
    Ball("Guest", {0, 1, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Guest enter Zone"));
}

/// Switches off whatever comes in.
class Bouncer : public Behaviour {
public:
    // Changes a collider while the hooks of a step are still being called, which the dispatch has
    // to cope with.
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

/// Fails at every contact.
class Broken : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken hook"); }
};

TEST_F(TriggerTest, AHookThatFailsIsLoggedAndTheOthersStillHear) {
    Object& zone = Zone("Zone", {0, 1, 0});
    zone.Add<Broken>();
    // One log was added before the failing behaviour and one after it. Both lines from the zone
    // must appear, so the exception ends neither the zone's calls nor the guest's.
    zone.Add<TriggerLog>(lines);
    Ball("Guest", {0, 1, 0});
    ExpectError("broken hook");
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone enter Guest", "Zone enter Guest", "Guest enter Zone"));
}

TEST_F(TriggerTest, AColliderSwitchedOffByAHookIsHeardOfNoMore) {
    Object& door = Box("Door", {0, 1, 0}, Vec3{2}, true);
    door.Add<Bouncer>();
    Object& guest = Ball("Guest", {0, 1, 0});
    // The guest overlaps both the door and this zone in the same step. Once the door's hook has
    // disabled it, neither its own log nor the zone's may hear of either contact.
    Zone("Zone", {0.5f, 1, 0});
    Step();
    EXPECT_FALSE(guest.Get<SphereCollider>()->IsEnabled());
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, CollidersComeFromDataFiles) {
    Object& zone = sandbox.Spawn(R"(
at: [0, 0, 4]
BoxCollider: {size: [2, 1, 2], center: [0, 0.5, 0], trigger: true}
)");
    Object& guest = sandbox.Spawn("at: [0, 0, 4]\nCapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}");
    zone.Add<TriggerLog>(lines);
    guest.SetName("Guest");
    Step();
    // The guest has no log, so one line is expected. The zone's name is read back because the data
    // does not set it.
    EXPECT_THAT(Take(), ElementsAre(fmt::format("{} enter Guest", zone.Name())));
    // The size in the data is the full one and the centre is relative to the object: z runs from 4
    // - 1 = 3, and y from 0.5 - 0.5 = 0.
    EXPECT_EQ(zone.Get<BoxCollider>()->Bounds().min, Vec3(-1, 0, 3));

    Object& player = sandbox.Spawn("CharacterController: {radius: 0.4, height: 2, center: [0, 1, 0]}");
    // The height includes the rounded ends: 2 about a centre at 1 reaches from 0 to 2.
    EXPECT_EQ(player.Get<CharacterController>()->Bounds().max, Vec3(0.4f, 2, 0.4f));
    Object& bill = sandbox.Spawn(R"(
at: [0, 1, 0]
BoxCollider: {size: [0.5, 0.04, 0.25]}
DroppedBody: {kinematic: true, mass: 2, bounce: 0.1, friction: 5, gravity: false}
)");
    // Held and without gravity, the bill must stay where the data put it.
    Step(10);
    EXPECT_EQ(bill.Position(), Vec3(0, 1, 0));
}

}  // namespace
