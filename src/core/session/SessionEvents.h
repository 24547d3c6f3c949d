#pragma once

#include <string>

#include "core/events/IEvent.h"
#include "core/save/SavedEnums.h"
#include "engine/base/Ref.h"

class BaseUpgrader;

/// A room-like item was unlocked or levelled through the session.
struct UnlockRoomEvent : IEvent {
    UnlockRoomEvent(std::string id, engine::Ref<BaseUpgrader> upgrader) : id(std::move(id)), upgrader(upgrader) {}

    std::string id;
    engine::Ref<BaseUpgrader> upgrader;
};

/// A stand was opened for good.
struct UnlockStendEvent : IEvent {
    explicit UnlockStendEvent(std::string id) : id(std::move(id)) {}

    std::string id;
};

/// A customisation item was bought; it is unlocked, not yet in use.
struct BuyCustomizeEvent : IEvent {
    BuyCustomizeEvent(CustomizeTargetType target, CustomizationItemType type) : target(target), type(type) {}

    CustomizeTargetType target;
    CustomizationItemType type;
};

/// A customisation item was put in use.
struct CustomizeEvent : IEvent {
    CustomizeEvent(CustomizeTargetType target, CustomizationItemType type) : target(target), type(type) {}

    CustomizeTargetType target;
    CustomizationItemType type;
};
