/*
 * Offers rewarded rides in turn at the spawn point nearest the player and hands over to the
 * permanent ride between them. currentTimer drives this: OnFrame counts it up to the cooldown and
 * then calls CreateOffer, while a negative value stops it. CheckTransportUnlock fills
 * transportPool as upgrades are bought, and ChooseOffer picks from it with the help of
 * usedTransport. StartOffer sets up currentTransport, whose two events pause or restart the timer
 * and switch the permanent ride.
 */
#include "offers/rides/TransportController.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/events/CoreEvents.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/session/LevelUpSeams.h"
#include "core/session/SessionEvents.h"
#include "hotel/parts/IUpgrader.h"
#include "offers/IngameOfferData.h"
#include "offers/OffersService.h"
#include "offers/rides/PermanentTransportController.h"
#include "offers/rides/TransportInfo.h"
#include "offers/rides/TransportOffer.h"
#include "sdk/LumKit.h"

namespace {

/// The level-up card of a ride: the one whose upgrader's id holds the number that the new level shows.
std::optional<engine::SpriteAsset> UnlockIcon(const IngameOfferData& offers, int level) {
    // Level 2 looks for "3" in the ids. The first match that also has ride settings gives the
    // icon; a match without settings is passed over.
    const std::string shown = std::to_string(level + 1);
    for (const TransportUnlockInfo& unlock : offers.TransportUnlockInfos()) {
        if (unlock.unlockedItemName.find(shown) == std::string::npos) continue;
        if (const TransportInfo* info = offers.GetTransportInfo(unlock.offerType)) return info->iconUnlockStars;
    }
    return std::nullopt;
}

}  // namespace

TransportController::TransportController() = default;
// Defined where PermanentTransportController is complete, which deleting it through its unique_ptr
// requires.
TransportController::~TransportController() = default;

void TransportController::Initialize(engine::Ref<IHotelSession> hotelSession) {
    // A session of another type gives null, and nothing is set up.
    if (auto* gameSession = dynamic_cast<GameSession*>(&hotelSession->AsGameSession())) Initialize(*gameSession);
}

void TransportController::Initialize(GameSession& gameSession) {
    session = gameSession;
    data = &gameSession.Data().ingameOfferData;
    offersService = ServiceLocator<OffersService>::Get();
    permanentTransportController = std::make_unique<PermanentTransportController>();
    // The hook holds the data pointer and not this controller. It lives outside the object, so
    // Deinitialize must clear it.
    LevelUpSeams::TransportUnlockIcon() = [offers = data](int level) { return UnlockIcon(*offers, level); };
    if (!LumKit::gameConfig().isTransportEnabled) {
        // The permanent ride works even with rewarded rides turned off. No listener is added on
        // this path, which is why the listening flag exists.
        permanentTransportController->Initialize(gameSession, *this, [this] { return IsTransportUsed(); });
        return;
    }
    std::vector<std::string> ids;
    for (const TransportUnlockInfo& unlock : data->TransportUnlockInfos()) ids.push_back(unlock.unlockedItemName);
    if (::Hotel* hotel = gameSession.Hotel()) itemsToWatch = hotel->GetUpgradesById(ids);
    transportPool = gameSession.Data().GetUnlockedTransport();
    // Run once before listening, so upgrades already bought count without a new purchase.
    CheckTransportUnlock();
    gameSession.Events().Listener.Add(this, &TransportController::Events_Listener);
    listening = true;

    if (offerSpawnCondition) {
        offerSpawnCondition->Initialize();
        if (!offerSpawnCondition->IsTrue()) {
            offerSpawnCondition->OnConditionFullfiled.Add(
                this, &TransportController::OfferSpawnCondition_OnConditionFullfiled);
            // The permanent ride does not wait for the spawn condition.
            permanentTransportController->Initialize(gameSession, *this, [this] { return IsTransportUsed(); });
            return;
        }
        offerSpawnCondition->Deinitialize();
        offerSpawnCondition.reset();
    }
    // The first offer comes on the first frame.
    currentTimer = data->TransportOfferCooldown();
    // Restoring a saved ride and starting the permanent one wait until the hotel reports that it
    // is initialized.
    if (::Hotel* hotel = gameSession.Hotel()) hotel->OnInitialized.Add(this, &TransportController::Hotel_OnInitialized);
}

void TransportController::Deinitialize() {
    if (offerSpawnCondition) {
        offerSpawnCondition->OnConditionFullfiled.Remove(
            this, &TransportController::OfferSpawnCondition_OnConditionFullfiled);
        offerSpawnCondition->Deinitialize();
        offerSpawnCondition.reset();
    }
    // Drops the offer while the permanent controller still exists. Its handlers come off first, so
    // its ending cannot start a new offer.
    DropCurrentOffer();
    if (listening && session) session->Events().Listener.Remove(this, &TransportController::Events_Listener);
    listening = false;
    if (permanentTransportController) permanentTransportController->Deinitialize();
    permanentTransportController.reset();
    currentTimer = -1;
    LevelUpSeams::TransportUnlockIcon() = {};
}

// An offer that merely stands in the world does not count as used; it must be active.
bool TransportController::IsTransportUsed() const { return currentTransport && currentTransport->IsOfferActive(); }

TransportStateChangedEvent TransportController::GetCurrentTransportInfo() const {
    return IsTransportUsed() ? currentTransport->GetInfo() : TransportStateChangedEvent{};
}

void TransportController::Events_Listener(const IEvent& record) {
    // Room and staff purchases are the moments at which the watched upgrades are looked at again.
    if (record.As<UnlockRoomEvent>() || record.As<StaffEvent>()) CheckTransportUnlock();
}

void TransportController::CheckTransportUnlock() {
    std::vector<std::string> seen;
    for (const auto& [id, upgrader] : itemsToWatch) {
        // Upgrades at level 0 stay on the watch list for the next purchase.
        if (!upgrader || upgrader->Level() <= 0) continue;
        const auto& unlocks = data->TransportUnlockInfos();
        const auto unlock = std::ranges::find(unlocks, id, &TransportUnlockInfo::unlockedItemName);
        // A ride already in the pool, for instance from the save, is not added twice, but its
        // upgrade is still taken off the watch list.
        if (unlock != unlocks.end() && std::ranges::find(transportPool, unlock->offerType) == transportPool.end()) {
            session->Data().UnlockTransport(unlock->offerType);
            transportPool.push_back(unlock->offerType);
        }
        seen.push_back(id);
    }
    // Erased after the loop, because erasing an entry while walking over the container would break
    // the iteration.
    for (const std::string& id : seen) itemsToWatch.erase(id);
}

void TransportController::Hotel_OnInitialized() {
    if (::Hotel* hotel = session ? session->Hotel() : nullptr)
        hotel->OnInitialized.Remove(this, &TransportController::Hotel_OnInitialized);
    // The saved ride is restored before the permanent one starts, so that IsTransportUsed can
    // already report it and keep the permanent ride from mounting over it.
    CheckSavedOffers();
    if (session) permanentTransportController->Initialize(*session, *this, [this] { return IsTransportUsed(); });
}

void TransportController::CheckSavedOffers() {
    if (!offersService) return;
    const std::optional<TransportType> saved = offersService->GetOfferType<TransportType>();
    if (!saved) return;
    const float timeLeft = offersService->GetOfferUsageTime<TransportType>().value_or(0);
    // A remainder of kShortestRestore or less is not worth a ride and is written back as 0.
    if (timeLeft > kShortestRestore) {
        ForceLaunchOffer(*saved, timeLeft);
    } else {
        offersService->SetOfferUsageTime(*saved, 0);
    }
}

void TransportController::ForceLaunchOffer(TransportType type, float timeLeft) {
    currentTimer = 0;
    // Counts as a turn, so ChooseOffer does not pick this ride again in the same round.
    usedTransport.push_back(type);
    StartOffer(type, GetBoosterSpawnPosition(), timeLeft);
}

void TransportController::OnFrame() {
    // A negative timer means paused, as during a rewarded ride or after Deinitialize.
    if (currentTimer < 0 || !data) return;
    currentTimer += engine::Time::Delta();
    if (currentTimer >= data->TransportOfferCooldown()) CreateOffer();
}

void TransportController::CreateOffer() {
    // The timer is left past the cooldown, so the next frames try again until the popup has
    // closed.
    if (currentTransport && currentTransport->IsPopupShown()) return;
    engine::Object* point = GetBoosterSpawnPosition();
    // Nothing to offer, or nowhere to put it: the offer on show stays, and the next cooldown tries again.
    if (transportPool.empty() || !point) {
        currentTimer = 0;
        return;
    }
    DropCurrentOffer();
    // Restarted before StartOffer, so a ride without settings costs one cooldown and not an error
    // each frame.
    currentTimer = 0;
    StartOffer(ChooseOffer(), point, -1);
}

void TransportController::StartOffer(TransportType type, engine::Object* root, float activeTime) {
    const TransportInfo* info = data->GetTransportInfo(type);
    if (!info) {
        Debug::LogError(fmt::format("No settings for the ride {}", engine::EnumName(type)), this);
        return;
    }
    currentTransport = GetObject().Add<TransportOffer>();
    // Both handlers are attached before Initialize, so an event raised while the offer starts is
    // not missed.
    currentTransport->OnOfferElapsed.Add(this, &TransportController::CurrentTransport_OnOfferElapsed);
    currentTransport->OnOfferUsed.Add(this, &TransportController::CurrentTransport_OnOfferUsed);
    currentTransport->Initialize(*info, root, *session, offersService, activeTime);
}

void TransportController::DropCurrentOffer() {
    if (!currentTransport) return;
    TransportOffer& offer = *currentTransport;
    // The handlers go first, so shutting the offer down cannot call back into this controller.
    offer.OnOfferElapsed.Remove(this, &TransportController::CurrentTransport_OnOfferElapsed);
    offer.OnOfferUsed.Remove(this, &TransportController::CurrentTransport_OnOfferUsed);
    offer.Deinitialize();
    offer.Remove();
    currentTransport = {};
}

// Each ride in the pool gets a turn before one repeats. With A, B and C in the pool and A and B
// used, C is chosen. The next call finds none left, keeps just C as used and picks from A and B.
TransportType TransportController::ChooseOffer() {
    std::vector<TransportType> candidates;
    const auto refill = [&] {
        candidates.clear();
        for (TransportType type : transportPool) {
            // The second search keeps a ride listed twice in the pool from getting a double
            // chance.
            if (std::ranges::find(usedTransport, type) == usedTransport.end() &&
                std::ranges::find(candidates, type) == candidates.end())
                candidates.push_back(type);
        }
    };
    refill();
    if (candidates.empty()) {
        if (usedTransport.empty()) return TransportType::None;
        // The ride that closed the round does not open the next one.
        const TransportType last = usedTransport.back();
        usedTransport = {last};
        refill();
        // Happens when the last ride is the only one in the pool; it is then offered again.
        if (candidates.empty()) {
            usedTransport.push_back(last);
            return last;
        }
    }
    const TransportType chosen = engine::Random::Pick(candidates);
    usedTransport.push_back(chosen);
    return chosen;
}

engine::Object* TransportController::GetBoosterSpawnPosition() const {
    const ::Hotel* hotel = session ? session->Hotel() : nullptr;
    const engine::Ref<engine::Object> player = hotel ? hotel->PlayerObject() : nullptr;
    const engine::Vec3 from = player ? player->Position() : engine::Vec3{0};
    engine::Object* nearest = nullptr;
    // This start value is never compared: the first active point is taken because nearest is still
    // null. Later ones must be strictly nearer.
    float best = 0;
    for (const engine::Ref<engine::Object>& point : transportSpawnPoints) {
        if (!point || !point->IsActive()) continue;
        const float distance = glm::distance(point->Position(), from);
        if (!nearest || distance < best) {
            nearest = point.Get();
            best = distance;
        }
    }
    return nearest;
}

void TransportController::CurrentTransport_OnOfferElapsed(bool wasTransportUsed) {
    // Emptied first, so the popup test in CreateOffer cannot hold back the next offer.
    DropCurrentOffer();
    if (wasTransportUsed) {
        // After a ride the next offer comes at once, and CreateOffer restarts the timer that was
        // paused during the ride. An offer nobody used is followed by a full cooldown.
        CreateOffer();
    } else {
        currentTimer = 0;
    }
    if (permanentTransportController) permanentTransportController->UpdateOfferState(true);
}

void TransportController::CurrentTransport_OnOfferUsed() {
    // Pauses the offers for the length of the ride; CurrentTransport_OnOfferElapsed starts them
    // again.
    currentTimer = -1;
    if (permanentTransportController) permanentTransportController->UpdateOfferState(false);
}

void TransportController::OfferSpawnCondition_OnConditionFullfiled() {
    if (!offerSpawnCondition) return;
    // Set to the full cooldown, so the next frame already brings the first offer.
    currentTimer = data->TransportOfferCooldown();
    // Works once: the handler comes off before the condition is shut down and let go.
    offerSpawnCondition->OnConditionFullfiled.Remove(this,
                                                     &TransportController::OfferSpawnCondition_OnConditionFullfiled);
    offerSpawnCondition->Deinitialize();
    offerSpawnCondition.reset();
}
