#pragma once

#include <functional>
#include <string>

#include "core/events/IEvent.h"
#include "core/save/HotelId.h"
#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "hotel/parts/ILevelReached.h"

class BaseUpgrader;
namespace engine {
class Object;
}

/// A next level became purchasable.
struct ItemUpgradeUnlockedEvent : IEvent {
    explicit ItemUpgradeUnlockedEvent(engine::Ref<BaseUpgrader> upgrader) : upgrader(upgrader) {}
    engine::Ref<BaseUpgrader> upgrader;
};

/// A gate opened: the upgrade show is to reveal the upgrader's pad after `delay` seconds.
struct ShowUpgradeUnlockEvent : IEvent {
    ShowUpgradeUnlockEvent(engine::Ref<BaseUpgrader> upgrader, float delay) : upgrader(upgrader), delay(delay) {}
    engine::Ref<BaseUpgrader> upgrader;
    float delay;
};

/// The hotel reached a star level.
struct UpgradeHotelEvent : IEvent {
    UpgradeHotelEvent(int upgradeLevel, HotelId hotel) : UpgradeLevel(upgradeLevel), Id(engine::EnumName(hotel)) {}
    int UpgradeLevel;
    /// The hotel's member name.
    std::string Id;
};

/// The analytics record of a bought level.
struct AnalyticsItemUpgrade : IEvent {
    AnalyticsItemUpgrade(int level, int moneySpent, std::string type)
        : level(level), moneySpent(moneySpent), type(std::move(type)) {}
    int level;
    /// The whole price that was asked for the level.
    int moneySpent;
    /// The lower-case kind of the item.
    std::string type;
    int premium = -1;
    int design = -1;
};

/// An upgrader applied a level; the hotel rebuilds its walkable surface when it is level 1.
struct ItemUpgradeEvent : IEvent, ILevelReached {
    ItemUpgradeEvent(engine::Ref<BaseUpgrader> item, bool manual, int level = 0)
        : item(item), manual(manual), level(level) {}
    int ReachedLevel() const override { return level; }

    engine::Ref<BaseUpgrader> item;
    /// No upgrade interstitial is asked for it: a forced unlock, or one the rating prompt follows.
    bool manual;
    /// The item's level when it was sent.
    int level;
};

/// A worker's new level is to be applied while the upgrade show looks at the worker.
struct ShowUpgradeEvent : IEvent {
    ShowUpgradeEvent(engine::Ref<engine::Object> target, float delay, float showDuration,
                     std::function<void()> onPositonReachedCallback)
        : target(target),
          delay(delay),
          showDuration(showDuration),
          onPositonReachedCallback(std::move(onPositonReachedCallback)) {}
    engine::Ref<engine::Object> target;
    /// Seconds before the show may start.
    float delay;
    /// Seconds the camera stays once the level is applied.
    float showDuration;
    std::function<void()> onPositonReachedCallback;
};
