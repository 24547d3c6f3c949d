/*
 * Turns ride events into a single tracked badge. Initialize shows a ride that is already in use
 * and then listens; later events replace the badge or send it away.
 */
#include "ui/hud/TransportUiController.h"

#include "core/events/GameEventSystem.h"
#include "offers/rides/TransportController.h"
#include "offers/rides/TransportInfo.h"

void TransportUiController::Initialize(GameEventSystem& eventSystem, TransportController& controller) {
    // Drops an earlier binding first, so that a repeated call does not add the listener twice.
    Deinitialize();
    events = &eventSystem;
    rides = controller;
    if (controller.IsTransportUsed()) Show(controller.GetCurrentTransportInfo());
    eventSystem.Listener.Add(this, &TransportUiController::Events_Listener);
}

void TransportUiController::Deinitialize() {
    if (events && rides) events->Listener.Remove(this, &TransportUiController::Events_Listener);
    events = nullptr;
    rides = {};
}

void TransportUiController::Events_Listener(const IEvent& record) {
    const auto* ride = record.As<TransportStateChangedEvent>();
    if (!ride) return;
    if (ride->wasUsed) {
        Show(*ride);
    } else {
        Hide();
    }
}

void TransportUiController::Show(const TransportStateChangedEvent& ride) {
    if (!ride.info || !notification || !notificationRoot) return;
    // A badge still up is sent away before its successor is made.
    Hide();
    auto& badge = notification.Instantiate<NotificationWithTimer>({.parent = notificationRoot.Get()});
    badge.Initialize(events, ride.getProgress, ride.getTime, {}, true, ride.info->iconSmall, engine::Color{0, 0, 0, 0});
    activeNotification = badge;
}

void TransportUiController::Hide() {
    if (!activeNotification) return;
    NotificationWithTimer& badge = *activeNotification;
    // The reference is cleared before the badge winds down, so Show can already track a new one.
    // The old badge's object is destroyed when its OnDeinitialize fires.
    activeNotification = {};
    badge.OnDeinitialize.Add(this, [](NotificationWithTimer& gone) { gone.GetObject().Destroy(); });
    badge.Deinitialize();
}
