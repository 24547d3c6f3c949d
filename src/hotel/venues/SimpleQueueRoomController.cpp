/*
 * Runs two timers from OnFrame once the venue works: one launches clients while the queue has
 * room, the other serves the waiting client while the zone is activated. Subclasses supply the
 * clients through LaunchNewClient and ServeClient, and report an arrival at the head through
 * OnClientReachedPoint. Initialize must come first, since it sets the session, the balance values
 * and the pile. From then on, until the venue is disabled, changes of the pile's amount are
 * written to storage.
 */
#include "hotel/venues/SimpleQueueRoomController.h"

#include "characters/money/MoneySourceTarget.h"
#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Price.h"
#include "core/scene/FollowDirection.h"
#include "core/ui/Indicator.h"
#include "engine/camera/Camera.h"
#include "hotel/Hotel.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/venues/ParkerBase.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "progression/upgrades/BaseUpgrader.h"

void SimpleQueueRoomController::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    hotel = InParents<Hotel>();
    FillStartParams();
    RestorePile();
    GameData& data = session->Data();
    upgrader->Initialize(
        {.target = *this, .level = data.IsUnlockedItem(Id()) ? 1 : 0, .costs = &data.GetRoomUnlockData(Id()).costs});
    if (parker) parker->Initialize(session);
    // An already unlocked venue starts without a pre-filled queue. The isWorking check keeps it
    // from starting twice if the upgrader's level event has started it already.
    if (upgrader->Level() > 0 && !isWorking) StartWork(false);
}

void SimpleQueueRoomController::FillStartParams() {
    const RemoteData* balance = session->Data().currentRemoteData;
    // Without balance data both values keep their current setting, by default 0: a client is then
    // launched on each frame with room, and PayReward pays nothing.
    if (!balance) return;
    delayBetweenCars = static_cast<float>(balance->parkingCarArrivalCooldown);
    clientServeReward = balance->parkingCarServeReward;
}

MoneySourceTarget SimpleQueueRoomController::PileSource() const { return MoneySourceTarget::Parking; }

void SimpleQueueRoomController::RestorePile() {
    moneyStack->SetPlacement(PileSource());
    moneyStack->Initialize(session);
    const float stored = GetStoredMoney(Id(), HotelName());
    // A stored 0.4 is below the floor of 1 and is cleared, while a stored 12 is laid back on the
    // pile. Without a hotel the stored sum is left as it is.
    if (stored < kStoredMoneyFloor) {
        SetStoredMoney(Id(), HotelName(), 0);
    } else if (hotel) {
        const engine::Vec3 at = dynamic_cast<engine::Behaviour&>(*moneyStack).Position();
        hotel->StackMoney(*moneyStack, at, Price(Currency::Dollar, stored), false);
    }
    // Subscribed after the stored sum is laid back, so that amount changes raised during the
    // restore are not written to storage.
    moneyStack->AmountChanged().Add(this, &SimpleQueueRoomController::Stack_OnMoneyAmountChanged);
    storesMoney = true;
}

void SimpleQueueRoomController::Stack_OnMoneyAmountChanged(float total) { SetStoredMoney(Id(), HotelName(), total); }

std::string SimpleQueueRoomController::HotelName() const {
    // The name is part of the key for stored money, so the same hotel must be found on saving and
    // on loading.
    return std::string(engine::EnumName(hotel ? hotel->Id() : HotelId::None));
}

void SimpleQueueRoomController::OnEnable() {
    if (!upgrader || !interactiveZone) return;
    upgrader->OnItemLevelChanged.Add(this, &SimpleQueueRoomController::Upgrader_OnItemLevelChanged);
    interactiveZone->OnActivated.Add(this, &SimpleQueueRoomController::Zone_OnActivated);
    interactiveZone->OnStopActivate.Add(this, &SimpleQueueRoomController::Zone_OnStopActivate);
    // Records that the handlers were added, so OnDisable removes them only after an OnEnable that
    // got this far.
    isListening = true;
}

void SimpleQueueRoomController::OnDisable() {
    if (isListening && upgrader && interactiveZone) {
        upgrader->OnItemLevelChanged.Remove(this, &SimpleQueueRoomController::Upgrader_OnItemLevelChanged);
        interactiveZone->OnActivated.Remove(this, &SimpleQueueRoomController::Zone_OnActivated);
        interactiveZone->OnStopActivate.Remove(this, &SimpleQueueRoomController::Zone_OnStopActivate);
    }
    // With the handlers gone no stop event can clear this flag, and a stale true would go on
    // serving after the venue is enabled again.
    isZoneServing = false;
    isListening = false;
    if (indicator) indicator->GetObject().Destroy();
    indicator = {};
    if (storesMoney && moneyStack) {
        moneyStack->AmountChanged().Remove(this, &SimpleQueueRoomController::Stack_OnMoneyAmountChanged);
    }
    storesMoney = false;
}

void SimpleQueueRoomController::Upgrader_OnItemLevelChanged(int level, bool force) {
    // A forced level change starts the venue with its queue unfilled; an unforced one asks for the
    // pre-fill. Later levels change nothing here, as the venue already works.
    if (level > 0 && !isWorking) StartWork(!force);
}

void SimpleQueueRoomController::StartWork(bool /*preFillClients*/) {
    isWorking = true;
    if (!indicator && !indicatorLoading) LoadIndicator();
}

engine::Task<> SimpleQueueRoomController::LoadIndicator() {
    if (!indicatorAsset) co_return;
    // Raised before the wait, so a second StartWork does not load another indicator and
    // IndicatorLoaded knows to wait.
    indicatorLoading = true;
    const engine::Template loaded = co_await engine::Template::Load(indicatorAsset.Address());
    indicatorLoading = false;
    engine::Object* root = indicatorRoot ? indicatorRoot.Get() : &GetObject();
    engine::Object& created = loaded.Instantiate({.parent = root, .position = root->Position()});
    indicator = created.Get<Indicator>();
    if (hotel && hotel->WorldCamera()) {
        FollowExtends::AddFollowing(created, hotel->WorldCamera()->GetObject(), false);
    }
    // A client may have reached the head during the load, when UpdateIndicatorVisibility had
    // nothing to show, so the visibility is caught up here.
    created.SetActive(isClientWaiting);
}

engine::Task<> SimpleQueueRoomController::IndicatorLoaded() {
    if (indicatorLoading) co_await engine::Until([this] { return !indicatorLoading; });
}

void SimpleQueueRoomController::UpdateIndicatorVisibility(bool isShown) {
    if (indicator) indicator->GetObject().SetActive(isShown);
}

bool SimpleQueueRoomController::HasAttendant() const { return parker && parker->Parker(); }

bool SimpleQueueRoomController::HasRoomForArrival() const {
    // With five points, three clients queued and two being made, 5 < 5 fails and nobody else is
    // launched into a taken place.
    return QueueLength() + arrivalsOnTheirWay < static_cast<int>(queuePoints.size());
}

void SimpleQueueRoomController::OnFrame() {
    if (!isWorking) return;
    if (HasRoomForArrival()) {
        // The cooldown advances only while there is room, so a full queue pauses it instead of
        // saving up launches.
        currentDelayBetweenClients += engine::Time::Delta();
        if (currentDelayBetweenClients >= delayBetweenCars) {
            currentDelayBetweenClients = 0;
            LaunchNewClient();
        }
    }
    // Leaving the zone pauses the serve timer without resetting it: after 1 of 1.5 seconds, a
    // return needs only the remaining 0.5.
    if (!isClientWaiting || !isZoneServing) return;
    activationTimer += engine::Time::Delta();
    if (indicator) indicator->SetProgress(activationTimer / clientServeTime);
    if (activationTimer < clientServeTime) return;
    // Reset before ServeClient, so the next client starts from an empty timer even if it is
    // reported from within that call.
    activationTimer = 0;
    ServeClient();
    EmitZoneState(false);
}

void SimpleQueueRoomController::OnClientReachedPoint() {
    isClientWaiting = true;
    UpdateIndicatorVisibility(true);
    if (indicator) indicator->SetProgress(activationTimer / clientServeTime);
    EmitZoneState(true);
}

void SimpleQueueRoomController::EmitZoneState(bool isAlertActive) {
    // A client can be reported only once a session is set; before that there is no bus to emit on.
    if (!session) return;
    const bool player = interactiveZone && interactiveZone->HasPlayer();
    session->EventBus().Emit(ZoneStateEvent(false, isAlertActive, player, upgrader->UpgradeEventType()));
}

void SimpleQueueRoomController::PayReward(engine::Vec3 from) {
    // A reward of 0 or a missing hotel pays nothing, yet the client still counts as served.
    if (clientServeReward <= 0 || !hotel) return;
    hotel->StackMoney(*moneyStack, from, Price(Currency::Dollar, static_cast<float>(clientServeReward)), true);
}
