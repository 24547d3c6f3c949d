#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "support/Sandbox.h"

/// A running platform facade with the platform interface over a portrait screen, and the player's verbs on it.
class PlatformUiFixture : public testing::Test {
protected:
    static constexpr float kToastSeconds = 3;

    /// Starts the platform with these settings over the shipped ones, and these asset files over the shipped ones.
    void Start(std::string_view settings = "{}", const Sandbox::Files& files = {}, bool withFacade = true);
    /// The platform interface, as the launch scene places it.
    engine::Object& MakeRoot();
    /// A template placed on a canvas of its own, which becomes the root that paths start from.
    engine::Object& MakeOnCanvas(const std::string& address);
    engine::Object& Root() { return *root; }
    engine::Object& At(std::string_view path);

    void RunFrames(int count = 1) { sandbox->RunFrames(count); }
    void Run(float seconds) { sandbox->Run(seconds); }
    /// Taps the middle of the object at `path` below the root; whatever lies on top gets the tap.
    void Tap(std::string_view path);
    void PressKey(engine::Key key);
    /// The calls that reached the publisher stand-ins so far, by name.
    std::vector<std::string> CallNames() const;
    std::vector<std::string> CallsNamed(std::string_view name) const;
    /// The first argument of each call of that name.
    std::vector<std::string> FirstArgsOf(std::string_view name) const;

    std::optional<Sandbox> sandbox;
    TempFolder settingsFolder;
    engine::Ref<engine::Object> root;
};
