#pragma once

#include <functional>
#include <string>

#include "core/events/IEvent.h"

struct TransportInfo;

/// A ride started or runs (`wasUsed`), or it ended; the HUD's ride badge follows it.
struct TransportStateChangedEvent : IEvent {
    TransportStateChangedEvent() = default;
    TransportStateChangedEvent(const TransportInfo* info, bool wasUsed, std::function<float()> getProgress,
                               std::function<std::string()> getTime)
        : info(info), wasUsed(wasUsed), getProgress(std::move(getProgress)), getTime(std::move(getTime)) {}

    const TransportInfo* info = nullptr;
    bool wasUsed = false;
    /// The share of the ride time left, 1 down to 0.
    std::function<float()> getProgress;
    /// The time left as mm:ss.
    std::function<std::string()> getTime;
};
