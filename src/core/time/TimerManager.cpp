/*
 * Runs delayed and repeating actions, frame events and time scale changes from one behaviour
 * created on demand. OnFrame fires UpdateEvent, then counts down the delay handles, then the loop
 * handles, all by the same scaled delta. Callers share ownership of the handles through
 * shared_ptr, so they can reset or clear one while it is queued. The coroutine methods do not use
 * these lists and wait through the engine instead.
 */
#include "core/time/TimerManager.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace {

engine::Static<engine::Ref<TimerManager>> instance;

}  // namespace

int TimerManager::LoopHandleInstance::AddHandle(std::function<void()> action) {
    LoopHandle.emplace_back(nextKey, std::move(action));
    // Keys rise and are not reused, so a key kept after RemoveHandle or ClearHandle cannot hit a
    // newer action.
    return nextKey++;
}

void TimerManager::LoopHandleInstance::RemoveHandle(int key) {
    std::erase_if(LoopHandle, [key](const auto& entry) { return entry.first == key; });
}

void TimerManager::LoopHandleInstance::Execute() const {
    // A copy, so that an action may change the list.
    const auto actions = LoopHandle;
    for (const auto& [key, action] : actions) {
        if (action) action();
    }
}

TimerManager& TimerManager::Instance() {
    if (!*instance) {
        engine::Object& host = engine::Object::Create(std::string(kObjectName));
        host.KeepAcrossScenes();
        *instance = host.Add<TimerManager>();
    }
    return **instance;
}

engine::Task<> TimerManager::DelayInvoke(float delayTimes, std::function<void()> action) {
    co_await engine::Seconds(delayTimes);
    if (action) action();
}

engine::Task<> TimerManager::NextFrame(std::function<void()> action) {
    co_await engine::NextFrame();
    if (action) action();
}

std::shared_ptr<TimerManager::DelayHandleInstance> TimerManager::AddDelayInvoke(float waitTime, WaitToDoHandle handle) {
    auto delay = std::make_shared<DelayHandleInstance>();
    delay->WaitTime = waitTime;
    delay->Handle = std::move(handle);
    delayHandles.push_back(delay);
    return delay;
}

std::shared_ptr<TimerManager::LoopHandleInstance> TimerManager::AddLoopInvoke(
    float initTime, float inverseTime, std::vector<std::function<void()>> actions) {
    auto loop = std::make_shared<LoopHandleInstance>();
    loop->InitialTime = initTime;
    loop->InverseTime = inverseTime;
    // Already full, so with initTime 2 and inverseTime 5 the first run comes on the frame the 2
    // seconds end, and the next about 5 seconds later.
    loop->CurInverseTime = inverseTime;
    for (auto& action : actions) loop->AddHandle(std::move(action));
    loopHandles.push_back(loop);
    return loop;
}

void TimerManager::RemoveLoopHandle(const std::shared_ptr<LoopHandleInstance>& loop) {
    if (loop) loop->ClearHandle();
    std::erase(loopHandles, loop);
}

void TimerManager::ChangeTimeScale(float scale) {
    // Going from 1 to 0 stores 1, which RecoveryTimeScale brings back; a second call would
    // overwrite it with 0, while TempChangeTimeScale leaves it alone.
    curTimeScale = engine::Time::Scale();
    engine::Time::SetScale(scale);
}

void TimerManager::TempChangeTimeScale(float scale) { engine::Time::SetScale(scale); }

void TimerManager::RecoveryTimeScale() { engine::Time::SetScale(curTimeScale); }

void TimerManager::InitTimeScale() { engine::Time::SetScale(1); }

engine::Task<> TimerManager::LerpTimeScale(float ori, float target, float dur, std::function<void()> callback) {
    const float rate = dur > 0 ? 1 / dur : 0;
    // A zero or negative duration starts at t = 1, so the target is set in the first step and the
    // callback follows without waiting for a frame.
    float t = dur > 0 ? 0 : 1;
    while (true) {
        t += rate * engine::Time::RealDelta();
        ChangeTimeScale(engine::Lerp(ori, target, t));
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

void TimerManager::OnFrame() {
    // Each call is caught on its own, so that one faulty action neither stops the others nor stays to fail again.
    if (!UpdateEvent.IsEmpty()) engine::Log::Catching("A timer's frame event", [&] { UpdateEvent(); });
    const float delta = engine::Time::Delta();

    // From the end, over the handles there were at the start: those added now count down from the next frame.
    for (auto i = std::ssize(delayHandles) - 1; i >= 0; --i) {
        const std::shared_ptr<DelayHandleInstance> delay = delayHandles[i];
        delay->WaitTime -= delta;
        if (delay->WaitTime > 0) continue;
        engine::Log::Catching("A delayed timer action", [&] { delay->Execute(); });
        // The handle leaves after one run, even when its action threw or called Reset.
        std::erase(delayHandles, delay);
    }

    // Forward, counting again at each step: a loop added now already runs in this pass.
    for (std::size_t i = 0; i < loopHandles.size(); ++i) {
        // Holding the pointer keeps the loop alive if its own action calls RemoveLoopHandle, which
        // erases it from the vector.
        const std::shared_ptr<LoopHandleInstance> loop = loopHandles[i];
        loop->InitialTime -= delta;
        if (loop->InitialTime > 0) continue;
        loop->CurInverseTime += delta;
        if (loop->CurInverseTime < loop->InverseTime) continue;
        engine::Log::Catching("A repeating timer action", [&] { loop->Execute(); });
        // Set to zero, not reduced by the period: the overshoot is dropped, so a 1 second loop
        // with 0.4 second frames runs every 1.2 seconds.
        loop->CurInverseTime = 0;
    }
}

void TimerManager::OnFixedStep() {
    if (!FixedUpdateEvent.IsEmpty()) engine::Log::Catching("A timer's physics event", [&] { FixedUpdateEvent(); });
}
