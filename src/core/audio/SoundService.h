#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/audio/SoundData.h"
#include "core/session/IGameSession.h"
#include "engine/base/Math.h"

class SoundWrapper;
class TimeService;

/// Plays the game's sounds and music by type, each as a wrapper under the sounds root, and destroys the wrappers once
/// a sound has ended or was stopped. Sounds are fire and forget; a caller holds a wrapper only to stop a loop.
class SoundService : public engine::Tracked {
public:
    static constexpr std::string_view kSoundPreference = "IsSoundEnabled";
    static constexpr std::string_view kMusicPreference = "IsMusicEnabled";

    SoundService(TimeService& time, std::shared_ptr<const SoundData> data, engine::Object& soundsRoot);
    SoundService(const SoundService&) = delete;

    /// Empty when the sound is refused. With an owner, the wrapper is stopped once the owner is gone, so a loop cannot
    /// outlive whoever started it.
    engine::Ref<SoundWrapper> Play(SoundType type, const engine::Tracked* owner = nullptr);
    /// Plays only while a session is set and the point lies in its camera's view.
    engine::Ref<SoundWrapper> PlayAtPosition(SoundType type, engine::Vec3 position,
                                             const engine::Tracked* owner = nullptr);
    /// Stopped wrappers play on until the next sweep, which destroys them.
    void Stop(SoundType type);
    void Stop(const engine::Ref<SoundWrapper>& wrapper);
    /// Stops every wrapper of the category; None stops them all.
    void StopAll(SoundCategory category = SoundCategory::None);

    void ChangeSoundAvailability(bool isAvailable);
    void ChangeMusicAvailability(bool isAvailable);
    void UpdateCategotyLevel(SoundCategory category, float level);

    static bool IsSoundEnabled();
    static void SetIsSoundEnabled(bool value);
    static bool IsMusicEnabled();
    static void SetIsMusicEnabled(bool value);

    void SetGameSession(engine::Ref<IGameSession> session) { gameSession = session; }
    const engine::Ref<IGameSession>& GameSession() const { return gameSession; }
    /// The tracked wrappers of a type, in the order of playing.
    std::vector<engine::Ref<SoundWrapper>> Playing(SoundType type) const;

private:
    struct Entry {
        engine::Ref<SoundWrapper> wrapper;
        /// Whether an owner was given; then `owner` must stay alive.
        bool owned = false;
        engine::Lifeline owner;
    };
    struct Doomed {
        SoundType type;
        engine::Ref<SoundWrapper> wrapper;
    };

    void Sweep(float delta);
    void Queue(SoundType type, const engine::Ref<SoundWrapper>& wrapper) { listForDestroy.push_back({type, wrapper}); }
    void UpdateCategoryState(SoundCategory category, bool state);
    template <class Action>
    void ForEachOf(SoundCategory category, Action action);

    engine::Ref<engine::Object> soundsRoot;
    std::shared_ptr<const SoundData> data;
    std::map<SoundType, std::vector<Entry>> activeSounds;
    std::vector<Doomed> listForDestroy;
    std::map<SoundCategory, bool> stateByCategory;
    std::map<SoundCategory, float> levelByCategory;
    engine::Ref<IGameSession> gameSession;
};
