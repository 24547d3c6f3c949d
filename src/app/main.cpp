#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/types/Types.h"
#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace fs = std::filesystem;

namespace {

/// Shown until the game has a start-up of its own.
constexpr std::string_view kFirstScene = "Demo";

/// Mesa's software rasteriser frees and takes back memory on every frame unless the heap is kept large.
constexpr int kTrimThreshold = 1 << 30;
constexpr int kTopPad = 64 << 20;

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vacancy";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "vacancy";
}

/// The build puts them beside the program.
fs::path ShippedAssets() { return fs::canonical("/proc/self/exe").parent_path() / "assets"; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App options{"Vacancy: run a hotel, then three.", "vacancy"};
    fs::path dataFolder = DefaultDataFolder();
    fs::path publisherFile;
    bool logInput = false;
    options.add_option("--data-dir", dataFolder, "Where the saved game and the event log live")->capture_default_str();
    options.add_option("--publisher", publisherFile, "Publisher settings, merged over the shipped ones")
        ->check(CLI::ExistingFile);
    options.add_flag("--log-input", logInput, "Log each press and release of fingers and keys");
    options.set_version_flag("--version", VACANCY_VERSION);
    CLI11_PARSE(options, argc, argv);

    std::error_code failure;
    fs::create_directories(dataFolder, failure);
    if (failure) {
        fmt::print(stderr, "vacancy: cannot make the data folder {}: {}\n", dataFolder.string(), failure.message());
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

    engine::ApplicationSettings settings{.productName = "Vacancy",
                                         .version = VACANCY_VERSION,
                                         .assetFolders = {ShippedAssets()},
                                         .dataFolder = dataFolder,
                                         .seed = std::random_device{}(),
                                         .screenSize = window.DrawableSize()};
    // Made after the window and gone before it, so that whatever it draws with finds the context alive.
    engine::Application application(std::move(settings));
    AddAllTypes(engine::Service<engine::TypeRegistry>());
    engine::Log::Info(fmt::format("Vacancy {} on {}, {} x {} pixels, {}x multisampling{}", VACANCY_VERSION,
                                  window.Renderer(), window.DrawableSize().x, window.DrawableSize().y,
                                  engine::Renderer::kDefaultSamples,
                                  window.IsSoftwareRenderer() ? " while frames keep to the budget" : ""));
    engine::Input::SetLogged(logInput);
    if (engine::AssetFiles::Exists("scenes", kFirstScene)) engine::Scenes::BeginLoad(std::string(kFirstScene));
    engine::UiRenderer interface;
    engine::Renderer renderer;
    renderer.SetOverlay([&interface](engine::Vec2 drawableSize) { interface.Draw(drawableSize); });
    // Multisampling is what costs most on a software renderer, and the first thing to give up there.
    renderer.PaceSamples(window.IsSoftwareRenderer());
    host->SetPresenter(&renderer);
    host->Run(application);
    host->SetPresenter(nullptr);
    return 0;
}
