/*
 * Owns the game's long-lived services and moves the player between hotels. Initialize registers
 * the services, starts the autosave loop and loads the current hotel. LoadHotel then takes down
 * the running session, if there is one, and ShowHotel opens the next scene and hands its session
 * to analytics, ads and sound. The isLoading flag lets one load run at a time, and activeSession
 * is empty between teardown and the next session. The load state is shared by the whole program,
 * so it can be set before a controller exists.
 */
#include "core/boot/HotelsController.h"

#include "core/audio/SoundData.h"
#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/effects/VibrationService.h"
#include "core/save/HotelId.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/session/SessionSeams.h"
#include "core/storage/DateText.h"
#include "core/storage/PreferenceStore.h"
#include "core/time/TimeService.h"
#include "core/time/TimerManager.h"
#include "core/ui/LoaderScreen.h"
#include "core/ui/UIController.h"
#include "offers/OffersService.h"
#include "platform/SDKManager.h"
#include "platform/ads/Ads.h"
#include "platform/analytics/Analytics.h"
#include "progression/GameSessionProgress.h"

namespace {

HotelsController::LoadState& State() {
    static engine::Static<HotelsController::LoadState> state;
    return *state;
}

}  // namespace

HotelsController::LoadState HotelsController::CurrentState() { return State(); }

void HotelsController::SetState(LoadState state) {
    State() = state;
    // The hook reads the state when it is called, so installing it again on each change makes no
    // difference.
    UiSeams::CurrentLoadState() = [] { return State(); };
}

engine::DateTime HotelsController::GameSavedTime() { return GameData::GameSavedTime(); }

void HotelsController::SetGameSavedTime(engine::DateTime utc) {
    PreferenceStore::SetString(GameData::kGameSavedKey, DateText::ToJson(utc));
}

bool HotelsController::WasNewHotelVisited() { return PreferenceStore::GetInt(kNewHotelVisitedKey) == 1; }

void HotelsController::OnDestroy() {
    // A duplicate that gave up in Initialize never registered, and must not remove what the real
    // controller set up.
    if (!ownsServices) return;
    ServiceLocator<HotelsController>::Unregister(this);
    engine::Application::Current().OnPause.RemoveAll(this);
    engine::Application::Current().OnQuit.RemoveAll(this);
}

engine::Task<> HotelsController::Initialize(std::shared_ptr<GameData> data) {
    gameData = std::move(data);
    // A second controller destroys its own object and leaves before it touches any service.
    if (ServiceLocator<HotelsController>::Get()) {
        GetObject().Destroy();
        co_return;
    }
    ServiceLocator<HotelsController>::Register(this);
    ownsServices = true;
    GetObject().KeepAcrossScenes();

    ServiceLocator<OffersService>::Register(std::make_unique<OffersService>());
    ServiceLocator<VibrationService>::Register(std::make_unique<VibrationService>());
    // Must be registered before the sound service below, whose constructor takes it by reference
    // and subscribes to its updates.
    ServiceLocator<TimeService>::Register(std::make_unique<TimeService>());

    engine::Object& root = engine::Object::Create(std::string(kSoundsRootName), &GetObject());
    soundsRoot = &root;
    if (!gameData->soundData) Debug::LogError("The game data names no sound data: the game runs silent", this);
    auto sounds =
        std::make_unique<SoundService>(*ServiceLocator<TimeService>::Get(), gameData->soundData.Shared(), root);
    soundService = sounds.get();
    ServiceLocator<SoundService>::Register(std::move(sounds));
    soundService->Play(SoundType::bg_music);

    engine::Application::Current().OnPause.Add(this, &HotelsController::Application_OnPause);
    engine::Application::Current().OnQuit.Add(this, &HotelsController::Application_OnQuit);
    // Not awaited: the loop runs beside the hotel load, and its first save comes one full interval
    // from now.
    RunAutoSave();
    analytics = &GetObject().Add<Analytics>();
    SessionSeams::AnalyticsLevel() = [analytics = analytics] { return analytics ? analytics->Level() : 0; };

    co_await LoadHotel(gameData->CurrentHotelId->Value());
    SetGameSavedTime(engine::Time::UtcNow());
}

engine::Task<> HotelsController::RunAutoSave() {
    for (;;) {
        co_await engine::RealSeconds(autoSaveTime);
        AutoSave();
    }
}

void HotelsController::AutoSave() {
    gameData->Save();
    SetGameSavedTime(engine::Time::UtcNow());
    PreferenceStore::Save();
}

void HotelsController::SaveNow() {
    // A pause or quit can arrive before there is any saved data to write. Unlike AutoSave, this
    // does not stamp the saved time itself.
    if (!gameData || !gameData->savedGameData) return;
    gameData->Save();
    PreferenceStore::Save();
}

void HotelsController::Application_OnPause(bool paused) {
    if (paused) SaveNow();
}

void HotelsController::Application_OnQuit() { SaveNow(); }

// The name is taken by value because the coroutine goes on using it after it suspends, when a
// caller's string may be gone.
engine::Task<> HotelsController::LoadHotel(std::string hotel) {
    if (isLoading) {
        // tearing the hotel down twice would leave a session half built
        Debug::Log("A hotel load is under way; " + hotel + " is not loaded");
        co_return;
    }
    isLoading = true;
    // The routine is dropped with the controller when the game ends mid-load: then there is no flag to clear.
    struct Done {
        engine::Ref<HotelsController> controller;
        // Runs on each way out of the routine, an exception from ShowHotel included, so a failed
        // load does not block later ones.
        ~Done() {
            if (controller) controller->isLoading = false;
        }
    } done{engine::Ref<HotelsController>(this)};

    SetState(LoadState::SceneLoad);
    if (hotel != GameData::kDefaultHotel) PreferenceStore::SetInt(kNewHotelVisitedKey, 1);
    // A running hotel is covered by the loader before it is torn down. On the first load there is
    // nothing to cover, and the teardown returns at once.
    if (activeSession) {
        co_await FadeInLoader();
        DeinitializeCurrentHotel();
        co_await engine::Scenes::Load(std::string(kTransitionScene));
    } else {
        DeinitializeCurrentHotel();
    }
    co_await ShowHotel(std::move(hotel));
}

engine::Task<> HotelsController::FadeInLoader() {
    const auto ui = UIController::Instance();
    if (!ui) co_return;
    // Shared with the callback, which may outlive this routine if the routine is dropped during
    // the fade.
    auto shown = std::make_shared<bool>(false);
    ui->Screens().Show(ScreenType::Loader);
    ui->Screens().Loader().Initialize(false, [shown] { *shown = true; });
    co_await engine::Until([shown] { return *shown; });
}

engine::Task<> HotelsController::ShowHotel(std::string hotel) {
    engine::Ref<GameSession> adopted;
    // LoadHotel has emptied activeSession by now, so this searches the scene that is open. A
    // session found there is used as it is, and no scene is loaded.
    if (!activeSession) adopted = engine::Scenes::Find<GameSession>();
    // The adopted scene decides which hotel this is, so the data below is written for it and not
    // for the name that was asked for.
    if (adopted) hotel = adopted->GetObject().SceneName();

    const HotelId id = HotelIdExtends::FromString(HotelId::None, hotel);
    gameData->FillHotelIncome(id);
    gameData->SwitchCurrentHotel(hotel);
    gameData->SaveHotelLeftTime(id, false);
    gameData->Dirty();
    // Saved before the scene load suspends the routine, so the switch of hotel does not depend on
    // the load finishing.
    gameData->Save();

    if (!adopted) {
        co_await engine::Scenes::Load(hotel);
        // The banner and home events come once per controller, after the first scene it loads
        // itself; adopting a scene does not count.
        if (!isFirstLoaded) {
            isFirstLoaded = true;
            QV::SDKManager::ShowBanner();
            QV::SDKManager::HomeEvents();
        }
        const auto ui = UIController::Instance();
        if (!ui || ui->Popups().ActivePopups().empty()) QV::SDKManager::ShowMiniVideo();
    }

    TimerManager::Instance().InitTimeScale();
    SetState(LoadState::Init);
    // Looked up only after the load, because the session lives in the hotel scene.
    activeSession = adopted ? adopted : engine::Scenes::Find<GameSession>();
    if (!activeSession) throw std::runtime_error("The hotel scene " + hotel + " has no game session");
    if (analytics) analytics->Initialize(*GameSessionProgress::For(activeSession));
    Ads::Initialize(*activeSession);
    // Analytics, ads and sound receive the session before it initializes, so they are in place for
    // whatever its start-up triggers.
    soundService->SetGameSession(engine::Ref<IGameSession>(activeSession.Get()));
    co_await activeSession->Initialize(gameData.get());
    // The state clears and the loader closes only once the session has finished initializing.
    SetState(LoadState::None);
    if (const auto ui = UIController::Instance()) ui->Screens().CloseScreen(ScreenType::Loader);
}

void HotelsController::DeinitializeCurrentHotel() {
    if (!activeSession) return;
    // The scene name comes from the session, so the leaving time is recorded while the session is
    // still there.
    gameData->SaveHotelLeftTime(HotelIdExtends::FromString(HotelId::None, activeSession->GetObject().SceneName()),
                                true);
    activeSession->Deinitialize();
    if (analytics) analytics->Deinitialize();
    Ads::Deinitialize();
    // From here until the next hotel sets its session, PlayAtPosition plays nothing.
    soundService->SetGameSession({});
    // popups act on the hotel they were opened in
    if (const auto ui = UIController::Instance()) ui->Popups().Clear();
    // Cleared last because the steps above still use it; ShowHotel relies on finding it empty.
    activeSession = nullptr;
}
