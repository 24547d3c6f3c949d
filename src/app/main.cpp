#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "app/Game.h"
#include "app/GamePicture.h"
#include "engine/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace fs = std::filesystem;

namespace {

/// Mesa's software rasteriser frees and takes back memory on every frame unless the heap is kept large.
constexpr int kTrimThreshold = 1 << 30;
constexpr int kTopPad = 64 << 20;

}  // namespace

int main(int argc, char** argv) {
    CLI::App options{"Vacancy: run a hotel, then three.", "vacancy"};
    app::GameOptions game{.dataFolder = app::Game::DefaultDataFolder(), .seed = std::random_device{}()};
    bool logInput = false;
    options.add_option("--data-dir", game.dataFolder, "Where the saved game and the event log live")
        ->capture_default_str();
    options.add_option("--publisher", game.publisherFile, "Publisher settings, merged over the shipped ones")
        ->check(CLI::ExistingFile);
    options.add_flag("--log-input", logInput, "Log each press and release of fingers and keys");
    options.set_version_flag("--version", VACANCY_VERSION);
    CLI11_PARSE(options, argc, argv);

    std::error_code failure;
    fs::create_directories(game.dataFolder, failure);
    if (failure) {
        fmt::print(stderr, "vacancy: cannot make the data folder {}: {}\n", game.dataFolder.string(),
                   failure.message());
        return 1;
    }

    std::string error;
    const std::unique_ptr<engine::Host> host = engine::Host::Open({.title = "Vacancy"}, error);
    if (!host) {
        fmt::print(stderr, "vacancy: {}\n", error);
        return 1;
    }
    engine::Window& window = host->GetWindow();
    if (window.IsSoftwareRenderer()) {
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
        mallopt(M_TOP_PAD, kTopPad);
    }

    game.screenSize = window.DrawableSize();
    // Made after the window and gone before it, so that whatever it draws with finds the context alive.
    app::Game running(game);
    engine::Log::Info(fmt::format("Vacancy {} on {}, {} x {} pixels, {}x multisampling{}", VACANCY_VERSION,
                                  window.Renderer(), window.DrawableSize().x, window.DrawableSize().y,
                                  engine::Renderer::kDefaultSamples,
                                  window.IsSoftwareRenderer() ? " while frames keep to the budget" : ""));
    engine::Input::SetLogged(logInput);
    app::GamePicture picture;
    // Multisampling is what costs most on a software renderer, and the first thing to give up there.
    picture.PaceSamples(window.IsSoftwareRenderer());
    host->SetPresenter(&picture);
    host->Run(running.App());
    host->SetPresenter(nullptr);
    return 0;
}
