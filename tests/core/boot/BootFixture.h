#pragma once

#include <string>
#include <vector>

#include "core/boot/HotelsController.h"
#include "core/session/GameSession.h"
#include "support/Sandbox.h"

/// The game from its launch scene on, over two small hotels whose roots build nothing, with the verbs of starting,
/// switching hotels and ending a run.
class BootFixture : public testing::Test {
protected:
    /// `files` are laid over the two hotels and the shipped assets.
    explicit BootFixture(const Sandbox::Files& files = {});

    /// Launches the game and plays until the first hotel stands.
    void Launch();
    /// A new run on what the last one flushed to disk.
    void Relaunch();
    /// Asks for the hotel and plays until it stands.
    void Switch(const std::string& hotel);
    [[nodiscard]] bool RunUntilHotel(const std::string& hotel);

    HotelsController& Controller() const;
    GameSession& Session() const;
    GameData& Data() const;
    /// The calls that reached the publisher stand-ins by that name, and with that first argument when one is given.
    int Calls(std::string_view name, std::string_view firstArgument = {}) const;
    std::string Stored(std::string_view key) const;

    Sandbox sandbox;
};
