#pragma once

#include <string>

#include "core/events/IEvent.h"
#include "engine/base/Math.h"

/// Stars were earned: the star bar flies them in from where they were earned.
struct StarsAddEvent : IEvent {
    StarsAddEvent(engine::Vec3 position, int amount, int previousAmount, int newHotelLevel, bool isUi,
                  std::string placement)
        : position(position),
          amount(amount),
          previousAmount(previousAmount),
          newHotelLevel(newHotelLevel),
          isUi(isUi),
          placement(std::move(placement)) {}

    /// The world point the stars fly from.
    engine::Vec3 position;
    int amount;
    /// The hotel's star total before.
    int previousAmount;
    /// The level whose target the bar is to show: the next one when these stars complete the current one.
    int newHotelLevel;
    bool isUi;
    /// The lower-case kind of what earned them.
    std::string placement;
};
