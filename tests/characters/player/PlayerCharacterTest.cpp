/*
 * Takes the player character through changes of skin and ride, with fakes for the session, the
 * carried stack and the ride. Saving a skin writes the record and emits an event; the character
 * then loads the skin, with NextType naming it until it is on, and moves the stack, the walker's
 * animator and the ride over to it. Start must come first in each test, because it puts the fake
 * stack in place before the character is initialised.
 */
#include "PlayerFixture.h"
#include "characters/items/CharacterCarryHandler.h"
#include "characters/player/PlayerCarryingOnTransportHandler.h"

namespace {

using engine::Vec3;

/// Carries a stack whose root the skin places.
class FakeCarry : public engine::Behaviour, public IPlayerCarryHandler {
public:
    // The stack's root begins under the player itself, so finding it under the skin's carry point
    // later proves that the character moved it.
    void Initialize(IPlayerSession&, engine::Ref<PlayerAnimator> skinAnimator, engine::Ref<PlayerMovement>) override {
        animator = skinAnimator;
        boxes = engine::Object::Create("Boxes", &GetObject());
    }
    engine::Ref<engine::Object> BoxesRoot() const override { return boxes; }
    void SetAnimator(engine::Ref<PlayerAnimator> value) override { animator = value; }
    void SetTransportAnimator(engine::Ref<PlayerAnimator> value) override { rideAnimator = value; }

    engine::Ref<engine::Object> boxes;
    engine::Ref<PlayerAnimator> animator;
    engine::Ref<PlayerAnimator> rideAnimator;
};

/// A ride that doubles the pace and swaps the host's controller for the riding one.
class FakeRide : public engine::Behaviour, public ICharacterTransport {
public:
    TransportType Type() const override { return type; }
    float SpeedScaler() const override { return 2; }
    // Empty, as this ride has no animation of its own; only the host's controller changes.
    engine::Ref<PlayerAnimator> TransportAnimator() const override { return {}; }
    engine::Asset<engine::AnimatorController> NewCharAnimator() const override {
        return engine::Asset<engine::AnimatorController>("people/HostRiding");
    }
    void AddCharacter(engine::Object& model) override { model.SetParent(&GetObject()); }
    engine::Object& RideObject() const override { return GetObject(); }

    TransportType type = TransportType::Pony;
};

class PlayerCharacterTest : public PlayerTest {
protected:
    void Start() {
        // In place of the template's own stack.
        player->Get<CharacterCarryHandler>()->Remove();
        // Gives the removal a frame to take effect, so that the fake is the one carry handler the
        // character can find.
        sandbox.RunFrames(1);
        carry = &player->Add<FakeCarry>();
        Character().Initialize(session, layer);
    }
    PlayerSkin& Skin() const { return *Character().GetPlayerSkin(); }
    engine::Animator& SkinAnimator() const { return *Skin().Animator()->Animator(); }
    /// The skins under the player, and none anywhere else.
    int SkinCount() const {
        // Inactive skins count too, so one that was merely switched off instead of destroyed would
        // show up.
        return static_cast<int>(engine::Scenes::FindAll<PlayerSkin>(engine::Search::IncludeInactive).size());
    }
    FakeRide& Ride(TransportType type) {
        FakeRide& ride = engine::Object::Create("Ride").Add<FakeRide>();
        ride.type = type;
        return ride;
    }

    FakePlayerSession session;
    FakeCarry* carry = nullptr;
};

TEST_F(PlayerCharacterTest, PutsOnTheSavedSkinInPlaceOfTheTemplatesOwn) {
    // Saved before Start, so the skin is picked up from the record during initialisation and not
    // from an event.
    session.saved.playerSkin = PlayerSkinType::PlayerSkinGold;
    player->SetPosition({3, 0, 4});
    Start();
    const engine::Ref<PlayerSkin> first = Character().GetPlayerSkin();
    EXPECT_EQ(Character().NextType(), PlayerSkinType::PlayerSkinGold);
    // Loading takes frames, and the type goes back to None once the new skin is on. The extra
    // frame afterwards lets the old one be destroyed.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Character().NextType() == PlayerSkinType::None; }, 2));
    sandbox.RunFrames();

    EXPECT_EQ(Skin().GetPlayerSkinType(), PlayerSkinType::PlayerSkinGold);
    EXPECT_FALSE(first) << "the old skin went";
    EXPECT_EQ(SkinCount(), 1);
    EXPECT_EQ(Skin().GetObject().Position(), Vec3(3, 0, 4));
    EXPECT_EQ(carry->animator, Skin().Animator());
    // The stack has to move before the old skin goes, or it would hang from a skin that no longer
    // exists.
    EXPECT_EQ(carry->boxes->Parent(), Skin().GetObject().Find("Model/Body/Carry").Get());

    // The walker drives the new skin's animator.
    Drag({0, 50});
    sandbox.Run(1);
    EXPECT_GT(SkinAnimator().GetFloat("Speed"), 1);
}

TEST_F(PlayerCharacterTest, ItsCollectorPicksUpMoneyAsThePlayers) {
    Start();
    ASSERT_TRUE(Character().MoneyCollector());
    EXPECT_TRUE(Character().MoneyCollector()->IsCanCollect());
    EXPECT_TRUE(Character().MoneyCollector()->IsPlayer());
}

TEST_F(PlayerCharacterTest, KeepsItsSkinWhenTheSavedNumberNamesNone) {
    Start();
    const engine::Ref<PlayerSkin> own = Character().GetPlayerSkin();
    // Each number is sent through the usual save and event; none of them matches a skin, so the
    // current one stays and nothing is left loading.
    for (const int number : {0, 7, -1}) {
        session.SaveSkin(static_cast<PlayerSkinType>(number));
        sandbox.Run(0.5f);
        EXPECT_EQ(Character().GetPlayerSkin(), own) << number;
        EXPECT_EQ(Character().NextType(), PlayerSkinType::None);
    }
}

TEST_F(PlayerCharacterTest, ASkinSavedWhileAnotherLoadsIsLoadedToo) {
    Start();
    // Two loads are under way at once here. NextType follows the latest request, and the single
    // skin at the end shows that the other one does not stay behind.
    session.SaveSkin(PlayerSkinType::PlayerSkinGold);
    session.SaveSkin(PlayerSkinType::PlayerSkinGold);  // the same again starts nothing
    session.SaveSkin(PlayerSkinType::PlayerSkinDefault);
    EXPECT_EQ(Character().NextType(), PlayerSkinType::PlayerSkinDefault);
    sandbox.Run(1);
    EXPECT_EQ(Skin().GetPlayerSkinType(), PlayerSkinType::PlayerSkinDefault) << "the last load to finish stays";
    EXPECT_EQ(SkinCount(), 1);
    EXPECT_EQ(Character().NextType(), PlayerSkinType::None);
}

TEST_F(PlayerCharacterTest, ASkinThatLoadsAfterThePlayerWentIsNeverMade) {
    Start();
    session.SaveSkin(PlayerSkinType::PlayerSkinGold);
    player->Destroy();
    // Long enough for the load to finish after the player is gone; a skin made then would have no
    // owner and would be counted below.
    sandbox.Run(1);
    EXPECT_EQ(SkinCount(), 0);
    session.SaveSkin(PlayerSkinType::PlayerSkinDefault);  // nobody listens any more
}

TEST_F(PlayerCharacterTest, ARideScalesTheWalkSwapsTheControllerAndKeepsTheCarryFlag) {
    Start();
    // Set before the ride comes, because a new controller starts with its own parameter values and
    // the flag has to be carried over to it, and back again later.
    SkinAnimator().SetBool("HasBoxes", true);
    FakeRide& ride = Ride(TransportType::Pony);
    Character().SetTransport(&ride);

    EXPECT_EQ(SkinAnimator().Controller().Address(), "people/HostRiding");
    EXPECT_TRUE(SkinAnimator().GetBool("HasBoxes"));
    EXPECT_EQ(ride.GetObject().Parent(), player) << "a ride that is not worn carries the model";
    // The model moves into the ride while the skin object itself stays with the player.
    EXPECT_EQ(Skin().Skin()->Parent(), &ride.GetObject());
    EXPECT_EQ(carry->boxes->Parent(), Skin().Skin()->Find("Body/Carry").Get())
        << "a ride without a stack point keeps the walking one";
    Drag({0, 50});
    // The first second lets the walk reach its pace; the next one is measured, and with the scaler
    // of 2 it covers about 10.
    sandbox.Run(1);
    EXPECT_NEAR(glm::length(WalkFor(1)), 10, 0.2f);
    Release();

    Character().SetTransport(nullptr);
    EXPECT_EQ(SkinAnimator().Controller().Address(), "people/Host");
    EXPECT_TRUE(SkinAnimator().GetBool("HasBoxes"));
    // Without the ride the model returns to the skin, so it does not stay behind in the ride's
    // object.
    EXPECT_EQ(Skin().Skin()->Parent(), &Skin().GetObject());
    EXPECT_EQ(Character().Transport(), nullptr);
}

TEST_F(PlayerCharacterTest, ARideWornOnTheBodyHangsFromItsPointAndGoesWithANewSkin) {
    Start();
    // This type is worn, so here the ride hangs from the model instead of the model from the ride.
    FakeRide& hat = Ride(TransportType::HatHelicopter);
    Character().SetTransport(&hat);
    EXPECT_EQ(hat.GetObject().Parent(), Skin().GetObject().Find("Model/Body/Head/Top").Get());
    EXPECT_EQ(Skin().Skin()->Parent(), &Skin().GetObject()) << "the model stays on its feet";

    // The hat hangs from the old skin's head. It has to be moved to the new skin before the old
    // one goes, and the new animator needs the riding controller too.
    session.SaveSkin(PlayerSkinType::PlayerSkinGold);
    sandbox.Run(1);
    ASSERT_EQ(Skin().GetPlayerSkinType(), PlayerSkinType::PlayerSkinGold);
    EXPECT_EQ(Character().Transport(), &hat);
    EXPECT_EQ(SkinAnimator().Controller().Address(), "people/HostRiding");
}

}  // namespace
