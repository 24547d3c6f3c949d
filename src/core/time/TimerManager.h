#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

/// Timed work that outlives the hotel scene: delayed calls, handles counted down each frame, the frame events and the
/// time scale with one remembered value for pausing. Routines that must survive a hotel switch are started on it.
class TimerManager : public engine::Behaviour {
public:
    using WaitToDoHandle = std::function<void()>;

    static constexpr std::string_view kObjectName = "(Singleton)UITimerManager";

    /// Runs once, after WaitTime seconds of game time.
    class DelayHandleInstance {
    public:
        void Reset(float waitTime) { WaitTime = waitTime; }
        /// The handle still runs out and leaves the list, calling nothing.
        void ClearHandle() { Handle = nullptr; }
        void Execute() const {
            if (Handle) Handle();
        }

        float WaitTime = 0;
        WaitToDoHandle Handle;
    };

    /// Runs every InverseTime seconds once InitialTime has run out, until it is removed.
    class LoopHandleInstance {
    public:
        /// A key for RemoveHandle.
        int AddHandle(std::function<void()> action);
        void RemoveHandle(int key);
        void ClearHandle() { LoopHandle.clear(); }
        void Execute() const;

        float InitialTime = 0;
        float InverseTime = 0;
        /// Starts full, so that the first run comes as soon as the initial time is over.
        float CurInverseTime = 0;

    private:
        friend class TimerManager;
        std::vector<std::pair<int, std::function<void()>>> LoopHandle;
        int nextKey = 0;
    };

    /// The one manager, made on first use on an object that every scene load spares.
    static TimerManager& Instance();

    /// Game time: it waits while the time scale is 0. Stopping the task cancels the call.
    engine::Task<> DelayInvoke(float delayTimes, std::function<void()> action);
    engine::Task<> NextFrame(std::function<void()> action);

    std::shared_ptr<DelayHandleInstance> AddDelayInvoke(float waitTime, WaitToDoHandle handle);
    std::shared_ptr<LoopHandleInstance> AddLoopInvoke(float initTime, float inverseTime,
                                                      std::vector<std::function<void()>> actions);
    void RemoveLoopHandle(const std::shared_ptr<LoopHandleInstance>& instance);

    /// Remembers the scale it replaces, for RecoveryTimeScale.
    void ChangeTimeScale(float scale);
    void TempChangeTimeScale(float scale);
    void RecoveryTimeScale();
    void InitTimeScale();
    /// Blends the scale from `ori` to `target` over `dur` seconds of real time, so that a blend toward 0 still ends.
    /// Each step goes through ChangeTimeScale.
    engine::Task<> LerpTimeScale(float ori, float target, float dur, std::function<void()> callback);

    void OnFrame() override;
    void OnFixedStep() override;

    float curTimeScale = 1;
    engine::Event<> UpdateEvent;
    engine::Event<> FixedUpdateEvent;

private:
    std::vector<std::shared_ptr<DelayHandleInstance>> delayHandles;
    std::vector<std::shared_ptr<LoopHandleInstance>> loopHandles;
};
