#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "platform/PredicateList.h"

namespace QV {

/// The automatic interstitial: due a set time after it starts, then once an interval, as long as its hooks let it.
/// Time is the scaled game time, so the window stands still while the game is paused.
class AutoInterstitialWindow {
public:
    /// A shorter interval switches the window off; only the forcing key still fires it.
    static constexpr float kShortestInterval = 5;

    void Start(std::string type, float startTime, float defaultTime, double now);
    /// Only stops the counting; the due time and interval stay.
    void Stop() { startActiveInt = false; }
    /// The interval from the server; 0 keeps the due time as it is.
    void ApplyServerInterval(float interval, double now);
    void Tick(double now, bool forced);

    bool IsPopuping() const { return isAutoIntPopuping; }
    std::optional<float> Interval() const { return gamingIntIntervalTimes; }

    engine::Event<> AutoInterstitialPopup;
    PredicateList AutoIntPopupCondition;
    PredicateList AutoIntPopupClose;

private:
    std::string autoIntType;  ///< kept for the platform's trace
    double showGamingIntTimes = 0;
    std::optional<float> gamingIntIntervalTimes;
    bool startActiveInt = false;
    bool isAutoIntPopuping = false;
};

}  // namespace QV
