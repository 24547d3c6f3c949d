#pragma once

#include "engine/Engine.h"
#include "offers/NotificationWithTimer.h"
#include "offers/TimeOfferInfo.h"

class GameEventSystem;
class IEvent;
class TimeLimitedOffersController;
struct BoosterOfferedEvent;
struct BoosterUsedEvent;

/// The HUD's booster badges: for each type one that offers the booster and one that counts its running time down.
class TimeLimitedOffersUiController : public engine::Behaviour {
public:
    void OnDisable() override { Deinitialize(); }

    /// Offers the boosters of the hotel's controller and shows, a frame later, the badge of each as it stands.
    void Initialize(GameEventSystem& eventSystem, TimeLimitedOffersController& offers);
    void Deinitialize();

private:
    engine::Task<> ShowCurrentState();
    void Events_Listener(const IEvent& record);
    void ShowOffered(const BoosterOfferedEvent& offered);
    void ShowUsed(const BoosterUsedEvent& used);
    /// The offered and the running badge of a type.
    std::pair<NotificationWithTimer*, NotificationWithTimer*> Badges(TimeLimitedOfferType type) const;

    engine::Ref<NotificationWithTimer> incomeTimer;
    engine::Ref<NotificationWithTimer> incomeActiveTimer;
    engine::Ref<NotificationWithTimer> workerTimer;
    engine::Ref<NotificationWithTimer> workerActiveTimer;
    engine::Ref<NotificationWithTimer> customTimer;
    engine::Ref<NotificationWithTimer> customActiveTimer;

    GameEventSystem* events = nullptr;
    engine::Ref<TimeLimitedOffersController> controller;

    DESIGNER_FIELDS(incomeTimer, incomeActiveTimer, workerTimer, workerActiveTimer, customTimer, customActiveTimer)
};
