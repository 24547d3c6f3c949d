#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"
#include "offers/rides/TransportStateChangedEvent.h"
#include "progression/upgrades/ICondition.h"

class GameSession;
class IEvent;
class IUpgrader;
class IngameOfferData;
class OffersService;
class PermanentTransportController;
class TransportOffer;

/// The rides of one hotel. Every cooldown it offers a ride of the pool at the spawn point nearest the player, one
/// that was not offered since the pool was last gone through; a ride taken runs for the use duration, also on in the
/// next hotel. The pool grows, for the whole game, as the upgraders of the unlock list are unlocked.
class TransportController : public engine::Behaviour, public IHotelPart {
public:
    /// The saved rides' own enumeration.
    using TransportType = ::TransportType;

    TransportController();
    ~TransportController() override;

    void OnFrame() override;

    /// The offer hub's way in: the hotel's session is a game session.
    void Initialize(engine::Ref<IHotelSession> session) override;
    void Initialize(GameSession& session);
    void Deinitialize() override;

    /// A rewarded ride is being ridden.
    bool IsTransportUsed() const;
    /// The running ride's record; an empty one while none runs.
    TransportStateChangedEvent GetCurrentTransportInfo() const;

    engine::Ref<TransportOffer> CurrentTransport() const { return currentTransport; }
    const std::vector<TransportType>& Pool() const { return transportPool; }

private:
    /// A ride restored with this little time left is dropped.
    static constexpr float kShortestRestore = 3;

    void CheckTransportUnlock();
    void Hotel_OnInitialized();
    void CheckSavedOffers();
    void ForceLaunchOffer(TransportType type, float timeLeft);
    void CreateOffer();
    /// None when the pool is empty.
    TransportType ChooseOffer();
    engine::Object* GetBoosterSpawnPosition() const;
    void StartOffer(TransportType type, engine::Object* root, float activeTime);
    void DropCurrentOffer();
    void CurrentTransport_OnOfferElapsed(bool wasTransportUsed);
    void CurrentTransport_OnOfferUsed();
    void OfferSpawnCondition_OnConditionFullfiled();
    void Events_Listener(const IEvent& record);

    std::vector<engine::Ref<engine::Object>> transportSpawnPoints;
    std::shared_ptr<ICondition> offerSpawnCondition;
    engine::OrderedMap<std::string, engine::Ref<IUpgrader>> itemsToWatch;
    engine::Ref<OffersService> offersService;
    engine::Ref<GameSession> session;
    const IngameOfferData* data = nullptr;
    engine::Ref<TransportOffer> currentTransport;
    std::unique_ptr<PermanentTransportController> permanentTransportController;
    float currentTimer = -1;
    std::vector<TransportType> transportPool;
    std::vector<TransportType> usedTransport;
    bool listening = false;

    DESIGNER_FIELDS(transportSpawnPoints, offerSpawnCondition)
};
