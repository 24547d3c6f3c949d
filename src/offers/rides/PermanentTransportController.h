#pragma once

#include <functional>

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"

class DummyTransportOffer;
class GameSession;
class IEvent;
class TransportController;

/// Keeps the player on the ride chosen in the settings whenever no rewarded ride runs, and swaps it when the
/// setting changes.
class PermanentTransportController : public engine::Tracked {
public:
    /// `isTransportActive` holds while a rewarded ride is ridden.
    void Initialize(GameSession& session, TransportController& controller, std::function<bool()> isTransportActive);
    void Deinitialize();
    void TryCreateOffer(TransportType type, bool immediateUse);
    /// Mounts (true) or at once dismounts (false) the chosen ride; nothing without one.
    void UpdateOfferState(bool setActive);

private:
    void OnEventFired(const IEvent& record);
    void DropOffer();

    engine::Ref<DummyTransportOffer> offer;
    engine::Ref<TransportController> controller;
    engine::Ref<GameSession> session;
    std::function<bool()> isTransportActive;
};
