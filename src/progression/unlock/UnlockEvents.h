#pragma once

#include "core/events/IEvent.h"

/// A pad stopped drawing money from the player.
struct OnCharacterStoppedAddingMoneyEvent : IEvent {
    explicit OnCharacterStoppedAddingMoneyEvent(bool moneyEnded) : moneyEnded(moneyEnded) {}
    /// The wallet had nothing left to give; false when the player left or the price was paid.
    bool moneyEnded;
};
