#pragma once

#include "engine/Engine.h"
#include "offers/NotificationWithTimer.h"

class GameEventSystem;
class IEvent;
class TransportController;
struct TransportStateChangedEvent;

/// The HUD's ride badge: the running ride's icon, counting its time down, from the moment it is mounted, also when it
/// came along from the last hotel.
class TransportUiController : public engine::Behaviour {
public:
    void OnDisable() override { Deinitialize(); }

    void Initialize(GameEventSystem& eventSystem, TransportController& controller);
    void Deinitialize();

private:
    void Events_Listener(const IEvent& record);
    void Show(const TransportStateChangedEvent& ride);
    void Hide();

    engine::Template notification;
    engine::Ref<engine::Object> notificationRoot;
    GameEventSystem* events = nullptr;
    /// The hotel's rides; the bus is the hotel's too, and gone once they are.
    engine::Ref<TransportController> rides;
    engine::Ref<NotificationWithTimer> activeNotification;

    DESIGNER_FIELDS(notification, notificationRoot)
};
