#pragma once

#include "engine/Engine.h"

/// The first scene's start-up, once a run: starts the interface root, waits for the publisher SDK, loads the game
/// data and makes the application root, which loads the first hotel.
class Boot : public engine::Behaviour {
public:
    static constexpr int kFrameRate = 30;
    static constexpr std::string_view kAutoOfferConfig = "AutoPopup";
    static constexpr std::string_view kAutoOfferConfigKey = "jg";

    void OnCreate() override;

private:
    /// Belongs to the application: loading the first hotel destroys this scene, and the start-up has steps after it.
    static engine::Task<> Run();
};
