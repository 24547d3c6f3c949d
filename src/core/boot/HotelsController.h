#pragma once

#include <memory>
#include <string>

#include "core/ui/UiSeams.h"
#include "engine/Engine.h"

class Analytics;
class GameData;
class GameSession;
class SoundService;

/// The application root, for the whole run: registers the app-lifetime services, keeps the saved game on disk and
/// loads hotel scenes, the first at start-up and any other when the player switches hotels.
class HotelsController : public engine::Behaviour {
public:
    using LoadState = UiSeams::LoadState;

    static constexpr std::string_view kObjectName = "HotelsController";
    static constexpr std::string_view kSoundsRootName = "SoundsRoot";
    static constexpr std::string_view kTransitionScene = "TransitionScene";
    static constexpr std::string_view kNewHotelVisitedKey = "WasNewHotelVisited";
    static constexpr float kAutoSaveTime = 3;

    void OnDestroy() override;

    /// Registers the services, starts the auto-save and loads the current hotel. A second controller removes itself.
    engine::Task<> Initialize(std::shared_ptr<GameData> data);
    /// Loads the hotel scene of that name and starts its session. A call while a load runs is ignored.
    engine::Task<> LoadHotel(std::string hotel);
    /// Writes the saved record when it is dirty, stamps the time and flushes the store.
    void AutoSave();
    void DeinitializeCurrentHotel();

    GameSession* ActiveSession() const { return activeSession.Get(); }
    bool IsLoading() const { return isLoading; }

    static LoadState CurrentState();
    /// The last auto-save; the zero date when there was none.
    static engine::DateTime GameSavedTime();
    static void SetGameSavedTime(engine::DateTime utc);
    static bool WasNewHotelVisited();
    /// Also answers the Loader's bar.
    static void SetState(LoadState state);

    /// Seconds of real time, so that a paused game still saves.
    float autoSaveTime = kAutoSaveTime;

private:
    engine::Task<> ShowHotel(std::string hotel);
    engine::Task<> RunAutoSave();
    engine::Task<> FadeInLoader();
    /// On every orderly end and on pause: nothing bought may be lost with the payment kept.
    void SaveNow();
    void Application_OnPause(bool paused);
    void Application_OnQuit();

    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> soundsRoot;
    engine::Ref<GameSession> activeSession;
    engine::Ref<Analytics> analytics;
    SoundService* soundService = nullptr;
    bool isFirstLoaded = false;
    bool isLoading = false;
    bool ownsServices = false;
};
