/*
 * Keeps one DummyTransportOffer for the ride chosen in the settings. Initialize creates it from
 * the saved choice, and later setting events go through TryCreateOffer. The owning
 * TransportController calls UpdateOfferState to dismount it when a rewarded ride starts and to
 * mount it again afterwards.
 */
#include "offers/rides/PermanentTransportController.h"

#include "characters/player/PlayerSettingsUpdatedEvent.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/session/GameSession.h"
#include "offers/IngameOfferData.h"
#include "offers/rides/TransportController.h"
#include "offers/rides/TransportOffer.h"

void PermanentTransportController::Initialize(GameSession& gameSession, TransportController& owner,
                                              std::function<bool()> isActive) {
    session = gameSession;
    controller = owner;
    isTransportActive = std::move(isActive);
    TryCreateOffer(gameSession.Data().GetPermanentTransport(), true);
    gameSession.Events().Listener.Add(this, &PermanentTransportController::OnEventFired);
}

void PermanentTransportController::Deinitialize() {
    DropOffer();
    if (session) session->Events().Listener.Remove(this, &PermanentTransportController::OnEventFired);
}

void PermanentTransportController::TryCreateOffer(TransportType type, bool immediateUse) {
    if (offer) {
        // The same ride is kept as it is. None fails this test, so choosing it drops the present
        // ride and ends below without a new one.
        if (type != TransportType::None && offer->Type() == type) return;
        DropOffer();
    }
    if (type == TransportType::None || !controller || !session) return;
    const TransportInfo* info = session->Data().ingameOfferData.GetTransportInfo(type);
    if (!info) {
        Debug::LogError(fmt::format("No settings for the ride {}", engine::EnumName(type)));
        return;
    }
    offer = controller->GetObject().Add<DummyTransportOffer>();
    offer->Initialize(*info, nullptr, *session, {}, -1);
    // During a rewarded ride the offer is created but not mounted; UpdateOfferState(true) does
    // that later.
    if (!isTransportActive || !isTransportActive()) offer->UseTransport(immediateUse, {});
}

void PermanentTransportController::UpdateOfferState(bool setActive) {
    if (!offer) return;
    // Both cases test the present state, so repeated calls change nothing.
    if (setActive && !offer->IsOfferActive()) offer->UseTransport(false, {});
    if (!setActive && offer->IsOfferActive()) offer->StopTransportUse(true);
}

void PermanentTransportController::OnEventFired(const IEvent& record) {
    if (const auto* settings = record.As<PlayerSettingsUpdatedEvent>()) TryCreateOffer(settings->type, false);
}

void PermanentTransportController::DropOffer() {
    if (!offer) return;
    // The offer is shut down before its component is removed.
    offer->Deinitialize();
    offer->Remove();
    offer = {};
}
