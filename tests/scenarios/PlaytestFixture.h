#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace fixture {

/// Moves its object over the floor the way a finger leans from where it went down, as a touch joystick does.
class DragWalker : public engine::Behaviour {
public:
    void OnFrame() override {
        if (!engine::Input::IsPointerDown()) return;
        const engine::Touch& touch = engine::Input::TouchAt(0);
        const engine::Vec2 lean = touch.position - touch.start;
        if (glm::length(lean) < deadZone) return;
        const engine::Vec2 step = engine::Normalized(lean) * speed * engine::Time::Delta();
        const engine::Vec3 to = Position() + engine::Vec3{step.x, 0, step.y};
        GetObject().SetPosition(glm::clamp(to, engine::Vec3{-yard, 0, -yard}, engine::Vec3{yard, 0, yard}));
    }

    float speed = 4;
    /// In pixels.
    float deadZone = 10;
    /// Half the side of the square it keeps to.
    float yard = 8;

    DESIGNER_FIELDS(speed, deadZone, yard)
};

/// Shows on its label how often its button was clicked.
class ClickCounter : public engine::Behaviour {
public:
    void OnEnable() override { button->OnClick.Add(this, &ClickCounter::Count); }
    void OnDisable() override { button->OnClick.Remove(this, &ClickCounter::Count); }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> label;

private:
    void Count() { label->SetText(std::to_string(++clicks)); }

    int clicks = 0;

    DESIGNER_FIELDS(button, label)
};

/// Keeps the number of Escape presses in the preference store.
class EscapeCounter : public engine::Behaviour {
public:
    static constexpr std::string_view kKey = "escapes";

    void OnFrame() override {
        if (!engine::Input::KeyPressed(engine::Key::Escape)) return;
        auto& prefs = engine::Service<engine::Preferences>();
        prefs.SetInt(kKey, prefs.GetInt(kKey) + 1);
    }

    DESIGNER_FIELDS()
};

/// Remembers where the last finger went down.
class PressSpot : public engine::Behaviour {
public:
    void OnFrame() override {
        if (engine::Input::PointerPressed()) lastPress = engine::Input::PointerPosition();
    }

    std::optional<engine::Vec2> lastPress;

    DESIGNER_FIELDS()
};

/// A yard seen from straight above, a player who walks by drags, places by the game's naming, and a HUD with a
/// button that a cover can hide.
inline constexpr std::string_view kScene = R"(
children:
  Camera: {at: [0, 20, 0], turn: [90, 0, 0], Camera: {}}
  Player: {DragWalker: {}}
  Pad: {at: [-4, 0, -3]}
  Zone_1.Room_02:
    at: [3, 0, 4]
    children:
      Pad:
        children:
          Price: {}
  Far: {at: [20, 0, 0]}
  Spot: {at: [-2, 0, 1], PressSpot: {}}
  Keys: {EscapeCounter: {}}
  Stored: {active: false, children: {Pad: {}}}
  Hud:
    Canvas: {}
    children:
      Count:
        UiRect: {size: [200, 100], position: [0, -300]}
        Image: {}
        Button: {image: .}
        ClickCounter: {button: ., label: Label}
        children:
          Label: {UiRect: {anchorMin: 0, anchorMax: 1, size: 0}, Label: {text: "0", raycastTarget: false}}
      Cover: {active: false, UiRect: {anchorMin: 0, anchorMax: 1, size: 0}, HitArea: {}}
)";

inline void AddTypes(engine::TypeRegistry& types) { types.Add<DragWalker, ClickCounter, EscapeCounter, PressSpot>(); }

/// The game on the yard, with its own data folder, once the yard is running.
class Yard {
public:
    Yard() {
        assets.Write("scenes/Demo.yaml", kScene);
        Start();
    }

    playtest::Playtest& Game() { return *game; }
    void Start() {
        game.emplace(playtest::PlaytestOptions{.dataFolder = data.Path(),
                                               .extraAssetFolders = {assets.Path()},
                                               .extraTypes = &AddTypes,
                                               .firstScene = "Demo"});
        EXPECT_TRUE(game->Until("Player", 1)) << "the yard did not load";
    }
    void Stop() { game.reset(); }

private:
    TempFolder assets;
    TempFolder data;
    std::optional<playtest::Playtest> game;
};

}  // namespace fixture
