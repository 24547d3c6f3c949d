#pragma once

#include <algorithm>
#include <vector>

#include "progression/upgrades/BaseUpgrader.h"

/// What the upgraders of walking workers share: the first paid level hires the worker, each further one is applied
/// while the upgrade show looks at the worker, stars fly from the worker, and the workers boost speeds the worker up.
/// A kind makes and levels its own worker.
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
    /// Hands the worker the boost's factor.
    virtual void ApplySpeedScaler() = 0;

    /// After the kind's own set-up: listens for the workers boost.
    void Listen();
    void LaunchStars(bool isImmediate, bool force) override;
    void PlayMusic() override;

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
    void Events_Listener(const IEvent& record);
    void LogEmptyTable() const;

    bool isListening = false;
};
