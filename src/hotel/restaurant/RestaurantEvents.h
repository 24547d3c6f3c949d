#pragma once

#include "core/events/IEvent.h"
#include "engine/Engine.h"

class RestaurantTable;
class Waiter;

/// A table began to wait for its order (true), or its guest began to eat (false).
struct RestaurantOrderStateEvent : IEvent {
    RestaurantOrderStateEvent(bool isOrderActive, engine::Ref<RestaurantTable> target)
        : isActive(isOrderActive), table(target) {}

    bool isActive;
    engine::Ref<RestaurantTable> table;
};

/// A waiter was hired, or a hired one was brought back as the hotel loaded.
struct BuyWaiterEvent : IEvent {
    explicit BuyWaiterEvent(engine::Ref<Waiter> waiter) : waiter(waiter) {}

    engine::Ref<Waiter> waiter;
};
