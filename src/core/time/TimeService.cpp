/*
 * Calls subscribed methods once per frame or per physics step, driven by the two events of a Timer
 * placed on an object that survives scene loads. Each update type has its own subscriber list and
 * its own list of pending removals. Pass applies the removals first and then calls the remaining
 * subscribers whose owner is alive.
 */
#include "core/time/TimeService.h"

#include <algorithm>

#include "core/time/Timer.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

TimeService::TimeService() {
    engine::Object& host = engine::Object::Create(std::string(kObjectName));
    host.KeepAcrossScenes();
    timer = host.Add<Timer>();
    timer->OnTimeUpdated.Add(this, &TimeService::Timer_OnTimeUpdated);
    timer->OnFixedTimeUpdated.Add(this, &TimeService::Timer_OnFixedTimeUpdated);
}

float TimeService::DeltaTime() const { return engine::Time::Delta(); }

float TimeService::FixedDeltaTime() const { return engine::Time::kFixedStep; }

std::vector<TimeService::Item>* TimeService::ListOf(UpdateType type) {
    if (type == UpdateType::Default) return &subscribedOnDefaultItems;
    if (type == UpdateType::Fixed) return &subscribedOnFixedItems;
    return nullptr;
}

std::vector<TimeService::Item>* TimeService::PendingOf(UpdateType type) {
    if (type == UpdateType::Default) return &defaultItemsToDisable;
    if (type == UpdateType::Fixed) return &fixedItemsToDisable;
    return nullptr;
}

void TimeService::Timer_OnTimeUpdated() {
    Pass(subscribedOnDefaultItems, defaultItemsToDisable, engine::Time::Delta());
}

void TimeService::Timer_OnFixedTimeUpdated() {
    Pass(subscribedOnFixedItems, fixedItemsToDisable, engine::Time::kFixedStep);
}

void TimeService::Pass(std::vector<Item>& subscribed, std::vector<Item>& toDisable, float delta) {
    // Each request removes one matching entry, the earliest, so a method subscribed twice needs
    // two unsubscribes.
    for (auto pending = toDisable.rbegin(); pending != toDisable.rend(); ++pending) {
        const auto found = std::ranges::find_if(subscribed, [&](const Item& item) { return item.Matches(*pending); });
        if (found != subscribed.end()) subscribed.erase(found);
    }
    // Requests that matched nothing are dropped too, so they cannot cancel a subscription made
    // after this pass has started.
    toDisable.clear();
    // By index over the subscribers there were at the start: one added by a subscriber waits for the next pass.
    const std::size_t count = subscribed.size();
    for (std::size_t i = 0; i < count && i < subscribed.size(); ++i) {
        if (!subscribed[i].owner.IsAlive()) continue;
        // Copied because a subscriber may subscribe another, and the growing vector could move the
        // function being run.
        const auto call = subscribed[i].call;
        call(delta);
    }
}
