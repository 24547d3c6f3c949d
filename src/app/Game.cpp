/*
 * Builds the application from the given options, registers the types with it, picks the
 * publisher's settings and starts the SDK, and only then begins loading the first scene, so that
 * the types its data may name are already known. The two folder helpers use no Game object, so a
 * caller can fill in the options with them first.
 */
#include "app/Game.h"

#include <cstdlib>

#include "app/types/Types.h"
#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"
#include "sdk/LumKit.h"
#include "sdk/Publisher.h"

namespace fs = std::filesystem;

namespace app {

Game::Game(const GameOptions& options) {
    engine::ApplicationSettings settings{.productName = "Vacancy",
                                         .version = VACANCY_VERSION,
                                         .assetFolders = options.extraAssetFolders,
                                         .dataFolder = options.dataFolder,
                                         .seed = options.seed,
                                         .virtualClockStart = options.clockStart,
                                         .screenSize = options.screenSize};
    // The shipped folder goes last: with extras A and B the list is A, B, shipped.
    settings.assetFolders.push_back(ShippedAssets());
    application = std::make_unique<engine::Application>(std::move(settings));
    AddAllTypes(engine::Service<engine::TypeRegistry>());
    if (!options.publisherFile.empty()) sdk::Publisher::UseSettingsFile(options.publisherFile);
    LumKitApp::init();
    engine::Scenes::BeginLoad(options.firstScene);
}

Game::~Game() = default;

fs::path Game::DefaultDataFolder() {
    // An empty variable counts as unset. Without HOME as well, the folder is
    // ./.local/share/vacancy, relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vacancy";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "vacancy";
}

// Resolves the link to the running program, so the working directory does not matter.
fs::path Game::ShippedAssets() { return fs::canonical("/proc/self/exe").parent_path() / "assets"; }

}  // namespace app
