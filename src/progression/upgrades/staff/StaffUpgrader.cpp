/*
 * Runs the hire and levelling of a walking worker around a template that loads asynchronously, so
 * the first level and the template may come in either order. Whichever comes second calls
 * SpawnWorker, and the Worker() checks keep it to one worker. Later paid levels go through a
 * camera show before they are applied. The boost factor is kept here and handed to the worker
 * again after every hire and level.
 */
#include "progression/upgrades/staff/StaffUpgrader.h"

#include <cctype>

#include "characters/money/BoosterUsedEvent.h"
#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/services/ServiceLocator.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/UpgradeEvents.h"

namespace {

constexpr float kWorkerStarsHeight = 0.5f;

std::string Lower(std::string_view name) {
    std::string text(name);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// With three costs, levels 0 to 2 still have something to buy and level 3 is full.
bool StaffUpgrader::IsFullyUpgraded() const { return currentLevel >= (data.costs ? std::ssize(*data.costs) : 0); }

void StaffUpgrader::Start(std::string address) {
    LoadWorker(std::move(address));
    // The flag keeps a repeated Start from adding the listener twice.
    if (isListening || !session) return;
    session->EventBus().Listener.Add(this, &StaffUpgrader::Events_Listener);
    isListening = true;
}

engine::Task<> StaffUpgrader::LoadWorker(std::string address) {
    workerPrefab = co_await engine::Template::Load(std::move(address));
    // A level replayed or bought while the template loaded hires now.
    if (currentLevel > 0 && !Worker()) SpawnWorker();
}

void StaffUpgrader::SpawnWorker() {
    MakeWorker(workerPrefab);
    // MakeWorker may fail and leave no worker; the steps below need one.
    if (!Worker()) return;
    ApplySpeedScaler();
    SaveLevel();
    AnnounceWorker();
    if (!wasLastUpgradeForce) Emit(StaffEvent(this));
}

void StaffUpgrader::UpgradeActions(bool /*isImmediate*/, bool force) {
    // Remembered for a worker made after the load: a forced level then spawns it without a
    // StaffEvent.
    wasLastUpgradeForce = force;
    if (currentLevel == 1) {
        if (workerPrefab && !Worker()) SpawnWorker();
        ShowHired();
        return;
    }
    // Without a worker a higher level is not lost: if levels 1 to 3 are replayed during the load,
    // LoadWorker makes the worker once, directly at level 3.
    if (!Worker()) return;
    LevelWorker(!force);
    ApplySpeedScaler();
    SaveLevel();
    if (!force) Emit(StaffEvent(this));
}

void StaffUpgrader::Deinitialize() {
    BaseUpgrader::Deinitialize();
    if (isListening && session) session->EventBus().Listener.Remove(this, &StaffUpgrader::Events_Listener);
    isListening = false;
}

void StaffUpgrader::Events_Listener(const IEvent& record) {
    const auto* booster = record.As<BoosterUsedEvent>();
    if (!booster || booster->limitedOfferType != TimeLimitedOfferType::WorkersBoost) return;
    // The factor goes back to 1 when the record says the boost is not in use. It is stored even
    // with no worker, as SpawnWorker applies it later.
    speedScaler = booster->wasUsed ? booster->offerInfo.scaler : 1;
    if (Worker()) ApplySpeedScaler();
}

void StaffUpgrader::Upgrade(bool isImmediate, bool force) {
    if (!force) UpgradeEvent(StationId());
    // With no worker for the camera to look at, or no show wanted, the level is applied at once.
    if (isImmediate || force || currentLevel == 0 || !Worker()) {
        BaseUpgrader::Upgrade(isImmediate, force);
        return;
    }
    // The level rises once the show's camera has reached the worker.
    const engine::Ref<StaffUpgrader> self(*this);
    Emit(ShowUpgradeEvent(Worker(), 0, kShowDuration, [self] {
        // The qualified call skips this override, which would otherwise request another show
        // instead of raising the level.
        if (self) self->BaseUpgrader::Upgrade(false, false);
    }));
}

void StaffUpgrader::LaunchStars(bool isImmediate, bool force) {
    if (isImmediate || force) return;
    const int stars = session->Data().GetStarsForItemUpgrade(upgradeEventType, currentLevel);
    if (stars <= 0) return;
    // At the hire the worker is not there yet.
    engine::Vec3 origin{0};
    if (currentLevel > 1 && Worker()) {
        origin = Worker()->Position() + engine::Vec3{0, kWorkerStarsHeight, 0};
    } else if (activateZone) {
        origin = activateZone->Position();
    }
    session->CollectStars(stars, origin, Lower(engine::EnumName(upgradeEventType)), launchStarsResultDelay);
}

void StaffUpgrader::PlayMusic() {
    // The hire itself is silent here; the sound belongs to the levels of an existing worker.
    if (currentLevel == 1 || !Worker()) return;
    if (const engine::Ref<SoundService> sounds = ServiceLocator<SoundService>::Get()) {
        sounds->Play(SoundType::upgrade_worker);
    }
}

void StaffUpgrader::LogEmptyTable() const {
    // EntryOfLevel calls this at every lookup in an empty table and then returns T{}, which is 0
    // for speeds and capacities.
    engine::Log::Error("The staff table of " + StationId() + " has no rows: its worker gets the defaults");
}
