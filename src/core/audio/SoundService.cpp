/*
 * Decides whether a sound may start, tracks each started wrapper by type and clears wrappers away
 * in Sweep, which runs on the time service's updates. Stopping only adds to listForDestroy; Sweep
 * also queues what has ended or lost its owner and then destroys the whole queue, so activeSounds
 * shrinks in that one place. The Sound and Music switches are stored as preferences and also
 * applied to wrappers already playing, together with a volume level for the category.
 */
#include "core/audio/SoundService.h"

#include <algorithm>

#include "core/audio/SoundWrapper.h"
#include "core/debug/Debug.h"
#include "core/storage/PreferenceStore.h"
#include "core/time/TimeService.h"
#include "core/util/VisibilityHelper.h"
#include "engine/camera/Camera.h"

SoundService::SoundService(TimeService& time, std::shared_ptr<const SoundData> data, engine::Object& soundsRoot)
    : soundsRoot(soundsRoot), data(std::move(data)) {
    time.SubscribeOnUpdate(this, &SoundService::Sweep, TimeService::UpdateType::Default);
    // Only the switches are loaded here; levelByCategory starts empty, which stands for each
    // sound's own volume.
    stateByCategory[SoundCategory::Sound] = IsSoundEnabled();
    stateByCategory[SoundCategory::Music] = IsMusicEnabled();
}

engine::Ref<SoundWrapper> SoundService::Play(SoundType type, const engine::Tracked* owner) {
    if (type == SoundType::None) return {};
    const SoundInfo* info = data ? data->GetAudio(type) : nullptr;
    if (!info) {
        Debug::LogError(fmt::format("No sound is set for {}", engine::EnumName(type)));
        return {};
    }
    if (info->Category() == SoundCategory::Sound && !IsSoundEnabled()) return {};
    if (const auto found = activeSounds.find(type); found != activeSounds.end()) {
        // Finished wrappers count until the sweep takes them.
        if (!info->AllowMultiple() || std::ssize(found->second) >= info->MaxSoundsCount()) return {};
    }

    engine::Object& object = data->Wrapper().Instantiate({.parent = soundsRoot.Get()});
    engine::Ref<SoundWrapper> wrapper = object.Get<SoundWrapper>();
    if (!wrapper) {
        Debug::LogError("The sound template has no SoundWrapper");
        object.Destroy();
        return {};
    }
    wrapper->Initialize(*info);
    // The owned flag tells a sound started without an owner from one whose owner has died; without
    // it, Sweep would judge ownerless sounds by an empty lifeline.
    activeSounds[type].push_back({wrapper, owner != nullptr, owner ? owner->GetLifeline() : engine::Lifeline{}});
    // Music always plays, silent while it is switched off, so that switching it on needs no restart.
    if (info->Category() == SoundCategory::Music && !IsMusicEnabled()) wrapper->SetVolume(0, true);
    return wrapper;
}

engine::Ref<SoundWrapper> SoundService::PlayAtPosition(SoundType type, engine::Vec3 position,
                                                       const engine::Tracked* owner) {
    const IGameSession* session = gameSession.Get();
    const engine::Camera* camera = session ? session->HotelCamera() : nullptr;
    if (!camera || !VisibilityHelper::IsVisible(position, *camera)) return {};
    engine::Ref<SoundWrapper> wrapper = Play(type, owner);
    if (wrapper) wrapper->GetObject().SetPosition(position);
    return wrapper;
}

void SoundService::Stop(SoundType type) {
    const auto found = activeSounds.find(type);
    if (found == activeSounds.end()) return;
    // Queuing leaves activeSounds untouched, so the loop stays valid and the type keeps counting
    // against its limit until the sweep.
    for (const Entry& entry : found->second) Queue(type, entry.wrapper);
}

void SoundService::Stop(const engine::Ref<SoundWrapper>& wrapper) {
    if (!wrapper) return;
    if (activeSounds.contains(wrapper->Type())) Queue(wrapper->Type(), wrapper);
}

void SoundService::StopAll(SoundCategory category) {
    for (const auto& [type, entries] : activeSounds) {
        for (const Entry& entry : entries) {
            if (category == SoundCategory::None || (entry.wrapper && entry.wrapper->Category() == category)) {
                Queue(type, entry.wrapper);
            }
        }
    }
}

// Works in two passes because erasing from activeSounds while walking it would invalidate the
// loop. The first pass only queues, and the second removes the entries and destroys the objects.
void SoundService::Sweep(float /*delta*/) {
    for (const auto& [type, entries] : activeSounds) {
        for (const Entry& entry : entries) {
            const bool ownerGone = entry.owned && !entry.owner.IsAlive();
            if (!entry.wrapper || !entry.wrapper->IsPlaying() || ownerGone) Queue(type, entry.wrapper);
        }
    }
    // A wrapper may be queued twice, once by a Stop and once by the pass above; its entry is
    // already gone the second time.
    for (auto doomed = listForDestroy.rbegin(); doomed != listForDestroy.rend(); ++doomed) {
        if (const auto found = activeSounds.find(doomed->type); found != activeSounds.end()) {
            auto& entries = found->second;
            std::erase_if(entries, [&](const Entry& entry) { return entry.wrapper == doomed->wrapper; });
            // An empty list must not stay behind: Play refuses a type without AllowMultiple as
            // soon as the type is found in the map, so a leftover key would block that sound for
            // good.
            if (entries.empty()) activeSounds.erase(found);
        }
        if (doomed->wrapper) doomed->wrapper->GetObject().Destroy();
    }
    listForDestroy.clear();
}

void SoundService::ChangeSoundAvailability(bool isAvailable) {
    if (isAvailable == IsSoundEnabled()) return;
    // The preference is stored first and then applied to what is playing. Switching off silences
    // running sounds without stopping them, and new ones are refused in Play.
    SetIsSoundEnabled(isAvailable);
    UpdateCategoryState(SoundCategory::Sound, isAvailable);
}

void SoundService::ChangeMusicAvailability(bool isAvailable) {
    if (isAvailable == IsMusicEnabled()) return;
    SetIsMusicEnabled(isAvailable);
    UpdateCategoryState(SoundCategory::Music, isAvailable);
}

// The action runs inside the walk over activeSounds, so it must not start sounds or remove
// entries.
template <class Action>
void SoundService::ForEachOf(SoundCategory category, Action action) {
    for (const auto& [type, entries] : activeSounds) {
        for (const Entry& entry : entries) {
            if (entry.wrapper && entry.wrapper->Category() == category) action(*entry.wrapper);
        }
    }
}

void SoundService::UpdateCategoryState(SoundCategory category, bool state) {
    // The state is recorded only where a wrapper of the category plays, as the settings have always behaved.
    ForEachOf(category, [&](SoundWrapper& wrapper) {
        // Switching back on returns to the last level recorded for the category, or to the sound's
        // own volume when none was recorded.
        const auto level = levelByCategory.find(category);
        if (!state) {
            wrapper.SetVolume(0, true);
        } else if (level != levelByCategory.end()) {
            wrapper.SetVolume(level->second, true);
        } else {
            wrapper.RestoreDefaultVolume(true);
        }
        stateByCategory[category] = state;
    });
}

void SoundService::UpdateCategotyLevel(SoundCategory category, float level) {
    ForEachOf(category, [&](SoundWrapper& wrapper) {
        const auto state = stateByCategory.find(category);
        if (state == stateByCategory.end() || state->second) {
            // The level can lower a sound but not lift it above its own volume: for a sound set to
            // 0.5, level 0.8 gives 0.5 and level 0.3 gives 0.3.
            wrapper.SetVolume(level > wrapper.InitialVolume() ? wrapper.InitialVolume() : level, false);
        }
        // Recorded even while the category is switched off, so that UpdateCategoryState can apply
        // it when the category comes back on.
        levelByCategory[category] = level;
    });
}

std::vector<engine::Ref<SoundWrapper>> SoundService::Playing(SoundType type) const {
    std::vector<engine::Ref<SoundWrapper>> wrappers;
    if (const auto found = activeSounds.find(type); found != activeSounds.end()) {
        // Stopped or finished wrappers are still listed until the next sweep, and a reference may
        // already be empty.
        for (const Entry& entry : found->second) wrappers.push_back(entry.wrapper);
    }
    return wrappers;
}

// A preference that was never stored counts as on.
bool SoundService::IsSoundEnabled() { return PreferenceStore::GetInt(kSoundPreference, 1) == 1; }
void SoundService::SetIsSoundEnabled(bool value) { PreferenceStore::SetInt(kSoundPreference, value ? 1 : 0); }
bool SoundService::IsMusicEnabled() { return PreferenceStore::GetInt(kMusicPreference, 1) == 1; }
void SoundService::SetIsMusicEnabled(bool value) { PreferenceStore::SetInt(kMusicPreference, value ? 1 : 0); }
