#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RoomLights.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// The demo scene's one control: its button puts the room's lights out and on again, with a click, and its guest
/// walks. Only the demo scene uses it; it goes when the game's own start-up replaces that scene.
class LightSwitchDemo : public engine::Behaviour {
public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// What the button does; also for tests, which press no screen.
    void Toggle();

private:
    void Button_OnClick() { Toggle(); }
    void ShowState();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::RoomLights> lights;
    engine::Ref<engine::AudioSource> click;
    /// Names what the next press will do.
    engine::Ref<engine::Label> label;
    std::string darkText = "Lights off";
    std::string litText = "Lights on";
    /// Walks on the spot: the route is the clip of an animator above it.
    engine::Ref<engine::Animator> walker;
    /// A share of the walker's top speed, as its animator takes it.
    float walkSpeed = 1;

    DESIGNER_FIELDS(button, lights, click, label, darkText, litText, walker, walkSpeed)
};
