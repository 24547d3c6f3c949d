/*
 * Declares the calls that report level progress and custom events to a statistics service.
 */
#pragma once

#include <string>

namespace QV {

/// The statistics that any platform must take.
class ITrackPlatform {
public:
    virtual ~ITrackPlatform() = default;
    virtual void StartLevelEvent(const std::string& level) = 0;
    virtual void FinishLevelEvents(const std::string& level) = 0;
    virtual void FailLevelEvents(const std::string& level) = 0;
    virtual void CustomEvents(const std::string& eventId) = 0;
    virtual void CustomEvents(const std::string& eventId, const std::string& label) = 0;
    // This and HomeEvents take no event name; the implementation chooses what it sends.
    virtual void LoadingEvents() = 0;
    virtual void HomeEvents() = 0;
};

}  // namespace QV
