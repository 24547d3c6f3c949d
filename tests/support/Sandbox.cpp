#include "support/Sandbox.h"

#include <cmath>

#include "engine/EngineTypes.h"
#include "engine/assets/SceneFile.h"

namespace {

/// Any fixed date: tests must not depend on the day they run.
const engine::DateTime kClockStart{std::chrono::sys_days{std::chrono::year{2025} / 6 / 2} + std::chrono::hours{12}};

/// The assets that the build links beside the test program.
std::filesystem::path ShippedAssets() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"; }

}  // namespace

Sandbox::Sandbox(const Files& files) {
    for (const auto& [path, text] : files) assets.Write(path, text);
    Restart();
}

engine::Object& Sandbox::Spawn(const std::string& yaml, engine::Object* parent) {
    return engine::detail::BuildObject(yaml, parent);
}

void Sandbox::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame(kFrame);
}

void Sandbox::Run(float seconds) {
    // A hair under a whole frame still counts as one, so that 1 s is 30 frames and not 31.
    constexpr float kSlack = 1e-3f;
    RunFrames(static_cast<int>(std::ceil(seconds / kFrame - kSlack)));
}

bool Sandbox::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; waited <= seconds; waited += kFrame) {
        if (condition()) return true;
        RunFrames();
    }
    return condition();
}

void Sandbox::Restart() {
    application.reset();
    engine::ApplicationSettings settings;
    settings.assetFolders = {assets.Path(), ShippedAssets()};
    settings.dataFolder = data.Path();
    settings.virtualClockStart = kClockStart;
    application.emplace(std::move(settings));
    engine::AddEngineTypes(Types());
}
