/*
 * Implements the shared steps that start the game in a sandbox, move between hotels and end a run.
 * Each step that waits does so by running the sandbox until the wanted hotel has an active
 * session, and the accessors then reach the live objects through the service locator. The
 * accessors dereference what they find, so they need a launched game.
 */
#include "core/boot/BootFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/types/Types.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/PreferenceStore.h"
#include "sdk/CallLog.h"
#include "sdk/LumKit.h"

namespace {

/// A hotel with nothing in it but its host.
std::string BareHotel(std::string_view id) {
    // Doubled braces come out of the formatter as single ones, so only the lone pair takes the id:
    // for Hotel_1 the last line reads Hotel: {Hotel: {id: Hotel_1}}.
    return fmt::format(R"(
children:
  GameSession: {{GameSession: {{}}}}
  Hotel: {{Hotel: {{id: {}}}}}
)",
                       id);
}

/// A test may bring a hotel scene of its own.
Sandbox::Files WithHotels(Sandbox::Files files) {
    for (const std::string hotel : {"Hotel_1", "Hotel_2"}) {
        const std::string path = "scenes/" + hotel + ".yaml";
        // Only a missing path is filled in, so a scene the test brought is never listed twice.
        if (std::ranges::none_of(files, [&](const auto& file) { return file.first == path; })) {
            files.emplace_back(path, BareHotel(hotel));
        }
    }
    return files;
}

}  // namespace

BootFixture::BootFixture(const Sandbox::Files& files) : sandbox(WithHotels(files)) {}

void BootFixture::Launch() {
    AddAllTypes(sandbox.Types());
    LumKitApp::init();
    engine::Scenes::BeginLoad("Launch");
    ASSERT_TRUE(RunUntilHotel("Hotel_1"));
}

void BootFixture::Relaunch() {
    sandbox.Restart();
    AddAllTypes(sandbox.Types());
    LumKitApp::init();
    // Returns as soon as the load has begun; a caller that needs the hotel must still run until it
    // stands.
    engine::Scenes::BeginLoad("Launch");
}

void BootFixture::Switch(const std::string& hotel) {
    Controller().LoadHotel(hotel);
    ASSERT_TRUE(RunUntilHotel(hotel));
}

bool BootFixture::RunUntilHotel(const std::string& hotel) {
    return sandbox.RunUntil([&] {
        const auto controller = ServiceLocator<HotelsController>::Get();
        const GameSession* session = controller ? controller->ActiveSession() : nullptr;
        // The scene name is compared as well, because during a switch the session of the hotel
        // being left may still be the active one.
        return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
    });
}

HotelsController& BootFixture::Controller() const { return *ServiceLocator<HotelsController>::Get(); }

GameSession& BootFixture::Session() const { return *ServiceLocator<GameSession>::Get(); }

GameData& BootFixture::Data() const { return Session().Data(); }

int BootFixture::Calls(std::string_view name, std::string_view firstArgument) const {
    int count = 0;
    // The log holds one JSON object per line and is read from the start on each call, so the count
    // covers everything logged in the file so far.
    std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json call = nlohmann::json::parse(line);
        if (call["call"] != name) continue;
        // The emptiness check comes before the index, so a call without arguments simply does not
        // match.
        if (firstArgument.empty() || (!call["args"].empty() && call["args"][0] == firstArgument)) ++count;
    }
    return count;
}

std::string BootFixture::Stored(std::string_view key) const { return PreferenceStore::GetString(key); }
