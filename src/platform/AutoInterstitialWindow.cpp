/*
 * Keeps the due time of the automatic interstitial: Start sets it, Tick raises the popup event
 * once it has passed, and the popup's closing moves it one interval on.
 */
#include "platform/AutoInterstitialWindow.h"

namespace QV {

void AutoInterstitialWindow::Start(std::string type, float startTime, float defaultTime, double now) {
    autoIntType = std::move(type);
    startActiveInt = true;
    showGamingIntTimes = now + startTime;
    gamingIntIntervalTimes = defaultTime;
}

void AutoInterstitialWindow::ApplyServerInterval(float interval, double now) {
    gamingIntIntervalTimes = interval;
    if (interval != 0) showGamingIntTimes = now + interval;
}

void AutoInterstitialWindow::Tick(double now, bool forced) {
    // Tests for a missing interval, not for 0; until one is set, even a forced tick does nothing.
    if (!gamingIntIntervalTimes) return;
    if (!(startActiveInt && *gamingIntIntervalTimes > kShortestInterval) && !forced) return;
    const bool due = now >= showGamingIntTimes;
    if ((due && !isAutoIntPopuping && AutoIntPopupCondition.Answer().value_or(true)) || forced) {
        AutoInterstitialPopup();
        isAutoIntPopuping = true;
    }
    // With no close hook this runs in the same tick as the opening. Closed at 175 with an interval
    // of 90, the next is due at 265.
    if ((due && isAutoIntPopuping && AutoIntPopupClose.Answer().value_or(true)) || forced) {
        showGamingIntTimes = now + *gamingIntIntervalTimes;
        isAutoIntPopuping = false;
    }
}

}  // namespace QV
