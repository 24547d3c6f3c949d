#pragma once

#include <algorithm>
#include <vector>

#include "progression/upgrades/BaseUpgrader.h"

/// What the upgraders of walking workers share: the first paid level hires the worker, made from its template once
/// that has loaded, each further one is applied while the upgrade show looks at the worker, stars fly from the
/// worker, and the workers boost speeds the worker up. A kind makes, levels and records its own worker.
class StaffUpgrader : public BaseUpgrader {
public:
    /// Seconds the show stays on the worker once its level is applied.
    static constexpr float kShowDuration = 1;

    bool IsFullyUpgraded() const override;
    void Deinitialize() override;
    void Upgrade(bool isImmediate, bool force) override;

    float SpeedScaler() const { return speedScaler; }

protected:
    /// The worker's object; empty until it is made.
    virtual engine::Ref<engine::Object> Worker() const = 0;
    /// Makes the worker of the current level from its template, at its station.
    virtual void MakeWorker(const engine::Template& prefab) = 0;
    /// Gives the existing worker the current level, with the upgrade effect when `useVfx`.
    virtual void LevelWorker(bool useVfx) = 0;
    /// Hands the worker the boost's factor.
    virtual void ApplySpeedScaler() = 0;
    /// Records the current level under the station's id.
    virtual void SaveLevel() = 0;
    /// Tells the bus of the worker made, for whoever gives it work.
    virtual void AnnounceWorker() = 0;
    /// The station's look once its worker is hired, whether or not the worker is made yet.
    virtual void ShowHired() {}

    /// After BaseUpgrader::Initialize: loads the worker's template and listens for the workers boost.
    void Start(std::string address);
    void LaunchStars(bool isImmediate, bool force) override;
    void PlayMusic() override;
    void UpgradeActions(bool isImmediate, bool force) override;

    /// The balance entry of `level`, counting from 1; a level beyond the table takes its last entry, so that a
    /// short table never fails a paid level.
    template <class T>
    T EntryOfLevel(const std::vector<T>& entries, int level) const {
        if (entries.empty()) {
            LogEmptyTable();
            return T{};
        }
        return entries[static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(entries.size()) - 1))];
    }
    std::string StationId() const { return data.target ? data.target->Id() : std::string(); }

    float speedScaler = 1;
    /// The last level was a replay: a worker made later is no new hire.
    bool wasLastUpgradeForce = false;

private:
    engine::Task<> LoadWorker(std::string address);
    void SpawnWorker();
    void Events_Listener(const IEvent& record);
    void LogEmptyTable() const;

    engine::Template workerPrefab;
    bool isListening = false;
};
