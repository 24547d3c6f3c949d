#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Event.h"

/// The event bus of one hotel scene: one list of listeners, each handed every record, at once and in the order they
/// subscribed. A record emitted from inside a handler goes through all handlers before the outer one goes on.
class GameEventSystem {
public:
    /// Subscriptions made or taken out during an emission count from the next one.
    engine::Event<const IEvent&> Listener;

    /// What a handler throws reaches the emitter, and the handlers after it miss this record.
    void Emit(const IEvent& record) const { Listener(record); }
};
