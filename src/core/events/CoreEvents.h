#pragma once

#include <functional>
#include <string>

#include "core/events/IEvent.h"
#include "core/money/Currency.h"
#include "engine/base/Ref.h"

class BaseUpgrader;
namespace engine {
class Object;
}

/// Money came in or went out: analytics sums it per place.
struct CurrencyChangeEvent : IEvent {
    CurrencyChangeEvent(std::string place, float amount, float amountBefore, Currency currency, float cashRatio = 0)
        : place(std::move(place)),
          currency(currency),
          amount(amount),
          amountBefore(amountBefore),
          cashRatio(cashRatio) {}

    /// The lower-case name of the source or sink.
    std::string place;
    Currency currency;
    /// Positive for income, negative for spending.
    float amount;
    /// The balance of that currency before the change.
    float amountBefore;
    float cashRatio;
};

/// A worker was hired or levelled; empty when a money-collecting skill was bought for all staff.
struct StaffEvent : IEvent {
    explicit StaffEvent(engine::Ref<BaseUpgrader> upgrader = {}) : upgrader(upgrader) {}

    engine::Ref<BaseUpgrader> upgrader;
};

/// Asks the camera to show a place for a moment.
struct SimpleShowEvent : IEvent {
    SimpleShowEvent(float delay, engine::Ref<engine::Object> target, std::function<void()> onShown = {})
        : delay(delay), target(target), onShown(std::move(onShown)) {}

    /// Seconds.
    float delay;
    engine::Ref<engine::Object> target;
    /// May be empty.
    std::function<void()> onShown;
};
