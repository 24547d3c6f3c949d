#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Ref.h"

class StackOfMoney;

/// A collection left a pile with no bill, or with less than a dollar on it.
struct StackOfMoneyEmptyEvent : IEvent {
    explicit StackOfMoneyEmptyEvent(engine::Ref<StackOfMoney> stack) : stack(stack) {}

    engine::Ref<StackOfMoney> stack;
};
