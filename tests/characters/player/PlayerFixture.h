#pragma once

#include "app/types/Types.h"
#include "characters/animation/PlayerAnimator.h"
#include "characters/input/Input2DListener.h"
#include "characters/player/PlayerCharacter.h"
#include "characters/player/PlayerMovement.h"
#include "characters/player/PlayerSeams.h"
#include "characters/player/PlayerSettingsUpdatedEvent.h"
#include "characters/player/PlayerSkin.h"
#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "engine/input/Input.h"
#include "support/Sandbox.h"

/// A hotel session with nothing in it but the saved record and the bus.
class FakePlayerSession : public engine::Tracked, public IPlayerSession {
public:
    FakePlayerSession() { data.savedGameData = &saved; }

    GameData& Data() const override { return data; }
    GameEventSystem& Events() const override { return events; }
    IHotelCameras* Hotel() const override { return nullptr; }

    /// Saves a skin the way the game data does, and says so on the bus.
    void SaveSkin(PlayerSkinType skin) {
        saved.playerSkin = skin;
        events.Emit(PlayerSettingsUpdatedEvent(saved.permanentTransport, skin));
    }

    SavedGameData saved;
    mutable GameData data;
    mutable GameEventSystem events;
};

/// The shipped player on a floor, the joystick layer, and verbs for a finger on it.
class PlayerTest : public testing::Test {
protected:
    static constexpr engine::Vec2 kMiddle{270, 480};

    PlayerTest() {
        AddAllTypes(sandbox.Types());
        layer = sandbox
                    .Spawn(R"(
Canvas: {}
children:
  Joystick: {UiRect: {anchorMin: 0, anchorMax: 1, size: 0}, HitArea: {}, Input2DListener: {}}
)")
                    .Find("Joystick")
                    ->Get<Input2DListener>();
        player = &sandbox.Spawn("use: PlayerCharacter").Get<PlayerCharacter>().Get()->GetObject();
    }

    PlayerCharacter& Character() const { return *player->Get<PlayerCharacter>(); }
    PlayerMovement& Movement() const { return *Character().Movement(); }
    /// Only the walker, as when no session is needed.
    void StartWalker() { Movement().Initialize(layer, nullptr, Character().GetPlayerSkin()->Animator()); }

    void Press(engine::Vec2 at = kMiddle) {
        engine::Input::InjectPress(engine::Input::kMouseFinger, at);
        sandbox.RunFrames();
    }
    void MoveBy(engine::Vec2 by) {
        engine::Input::InjectMove(engine::Input::kMouseFinger, kMiddle + by);
        sandbox.RunFrames();
    }
    void Release() {
        engine::Input::InjectRelease(engine::Input::kMouseFinger, kMiddle);
        sandbox.RunFrames();
    }
    /// Screen y points up.
    void Drag(engine::Vec2 by) {
        Press();
        MoveBy(by);
    }

    /// Where the player went over some seconds of walking, flat.
    engine::Vec3 WalkFor(float seconds) {
        const engine::Vec3 from = player->Position();
        sandbox.Run(seconds);
        return engine::Flat(player->Position() - from);
    }

    Sandbox sandbox;
    engine::Ref<Input2DListener> layer;
    engine::Object* player = nullptr;
};
