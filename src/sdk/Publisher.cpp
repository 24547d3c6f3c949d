/*
 * Loads the shared publisher state when it is first built and steps it in the input phase of the
 * application. A step advances the cards by real time, then runs the callbacks posted since the
 * step before.
 */
#include "sdk/Publisher.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/scene/Application.h"

namespace sdk {

namespace {
engine::Static<std::filesystem::path> settingsFile;
engine::Static<bool> running{false};
}  // namespace

Publisher::Publisher()
    : settings(PublisherSettings::Load(*settingsFile)), calls(engine::Application::Current().Settings().dataFolder) {
    *running = true;
    engine::Application::Current().AddSystem(engine::Phase::Input, [this] { Step(); });
}

Publisher& Publisher::Get() { return engine::Service<Publisher>(); }

void Publisher::UseSettingsFile(std::filesystem::path file) {
    *settingsFile = std::move(file);
    // Before the service exists the path is only stored, and the constructor loads from it; going
    // through Get() regardless would build the service too early.
    if (*running) Get().settings = PublisherSettings::Load(*settingsFile);
}

void Publisher::Post(std::function<void()> callback) { posted.push_back(std::move(callback)); }

void Publisher::Step() {
    cards.Tick(engine::Time::RealDelta());
    // Taken first: what a callback posts waits for the frame after.
    auto due = std::exchange(posted, {});
    for (auto& callback : due) engine::Log::Catching("A publisher callback", callback);
}

}  // namespace sdk
