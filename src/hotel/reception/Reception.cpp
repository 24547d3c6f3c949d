/*
 * Brings the reception up and keeps its desk state: the saved pile, the receptionists able to
 * serve, and one ring per open desk. Setup subscribes to the event bus, restores the pile, loads
 * the ring template, fills the first desk, lets the upgrader open further ones, and only then
 * starts the pairing loop. The zone and the upgrader change this state later through the
 * registration calls and AddConcierge, and the loop reads it every frame. The two teardown hooks
 * undo the subscriptions, each behind a flag that says whether it was made.
 */
#include "hotel/reception/Reception.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Price.h"
#include "core/scene/FollowDirection.h"
#include "core/ui/Indicator.h"
#include "hotel/Hotel.h"
#include "hotel/money/MoneySources.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/parts/IReceptionReports.h"
#include "hotel/parts/IRooms.h"
#include "hotel/reception/Concierge.h"
#include "hotel/reception/CustomerAtReception.h"
#include "hotel/reception/ReceptionZone.h"

namespace {

/// A stored pile below this is dust, and is dropped at the next start.
constexpr float kStoredMoneyFloor = 1;

}  // namespace

engine::Task<> Reception::Setup(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    hotel = InParents<Hotel>();
    session->EventBus().Listener.Add(this, &Reception::Events_Listener);
    isListening = true;
    GameData& data = session->Data();
    conciergesData = data.GetConciergeData();
    if (zone) zone->Initialize(*this);

    stack->SetPlacement(MoneySources::Reception);
    stack->Initialize(session);
    const float stored = BaseObject::GetStoredMoney(Id(), HotelName());
    // Exactly 1 is still stacked back onto the pile, while 0.6 is dropped and the record is set to
    // 0.
    if (stored < kStoredMoneyFloor) {
        BaseObject::SetStoredMoney(Id(), HotelName(), 0);
    } else {
        hotel->StackMoney(*stack, dynamic_cast<engine::Behaviour&>(*stack).Position(), Price(Currency::Dollar, stored),
                          false);
    }
    // Subscribed only after the saved amount is back on the pile, so restoring it does not itself
    // write the record.
    stack->AmountChanged().Add(this, &Reception::Stack_OnMoneyAmountChanged);
    storesMoney = true;

    // The template has to be loaded before AddIndicator instantiates from it. The upgrader comes
    // later still, since each level it replays may open a desk with its own ring.
    indicatorPrefab = co_await engine::Template::Load(std::string(kIndicatorAddress));
    if (moneyCollector) moneyCollector->Initialize(false);
    co_await FillQueue(ConciergeId::Reception_1);
    AddIndicator(ConciergeId::Reception_1);

    if (upgrader) {
        upgrader->Initialize(*this, data.GetConciergeUpgrades(), data.GetRoomUnlockData(Id()).costs);
        upgrader->CheckUpgradeLimited(true);
    }
    // Not awaited: the loop runs on its own until OnDestroy clears isWorking.
    Working();
}

void Reception::OnDisable() {
    if (storesMoney && stack) stack->AmountChanged().Remove(this, &Reception::Stack_OnMoneyAmountChanged);
    storesMoney = false;
}

void Reception::OnDestroy() {
    isWorking = false;
    if (isListening && session) session->EventBus().Listener.Remove(this, &Reception::Events_Listener);
    isListening = false;
}

// Nothing in this class clears the flag again, so after the first arrival
// UpdateVisibilityIndicators keeps the rings shown.
void Reception::Events_Listener(const IEvent& record) {
    if (record.As<CustomerAtReception>()) isCustomerAtReception = true;
}

// Overwrites the saved amount with the total, under the same id and hotel name that Setup reads.
void Reception::Stack_OnMoneyAmountChanged(float total) { BaseObject::SetStoredMoney(Id(), HotelName(), total); }

std::string Reception::HotelName() const { return std::string(engine::EnumName(hotel->Id())); }

void Reception::AddConcierge(ConciergeId id) {
    // Setup has already opened the first desk; a second AddIndicator would replace its entry in
    // the map and leave the earlier ring behind as a child.
    if (id != ConciergeId::Reception_1) {
        FillQueue(id);
        AddIndicator(id);
    }
    // Only a receptionist already listed in `concierges` can be hired; for any other id the desk
    // opens and nobody is activated.
    const auto hired = std::ranges::find_if(concierges, [&](const auto& c) { return c && c->Id() == id; });
    if (hired == concierges.end()) return;
    (*hired)->Initialize(conciergesData);
    (*hired)->SetActive(true);
}

void Reception::AddIndicator(ConciergeId id) {
    const engine::Vec3 desk = ServePoint(id).Position();
    // The ring keeps the desk's x and z but takes a fixed height: a desk at (3, 0, 5) gets its
    // ring at (3, 4, 5).
    engine::Object& ring = indicatorPrefab.Instantiate({.parent = &GetObject(),
                                                        .position = engine::Vec3{desk.x, kRingHeight, desk.z},
                                                        .rotation = engine::kNoRotation});
    if (const engine::Ref<engine::Camera> camera = hotel->WorldCamera()) {
        FollowExtends::AddFollowing(ring, camera->GetObject(), false);
    }
    ring.SetActive(false);
    indicators[id] = ring.Get<Indicator>();
}

// Throws for a desk without a serve point, so callers can use the result without a null check.
engine::Object& Reception::ServePoint(ConciergeId id) const {
    const auto found = std::ranges::find_if(positions, [&](const QueueEndPosition& p) { return p.Id == id; });
    if (found == positions.end() || !found->transform) {
        throw std::runtime_error(fmt::format("The reception has no serve point for {}", engine::EnumName(id)));
    }
    return *found->transform;
}

void Reception::SetZoneBounce(bool isBouncing) {
    if (lobbyBorderAnimator) lobbyBorderAnimator->SetBool("isBouncing", isBouncing);
}

bool Reception::HasConcierges() const {
    // The player counts even while busy; staff count only while free.
    return std::ranges::any_of(concierges, [](const auto& c) { return c && (c->IsPlayer() || c->IsFree()); });
}

void Reception::RegisterConcierge(Concierge& concierge) {
    // A receptionist may be in the list already when it steps into the zone, and a second entry
    // would survive the single erase in UnRegisterConcierge.
    if (std::ranges::find(concierges, engine::Ref<Concierge>(concierge)) == concierges.end()) {
        concierges.emplace_back(concierge);
    }
}

void Reception::UnRegisterConcierge(Concierge& concierge) {
    const auto found = std::ranges::find(concierges, engine::Ref<Concierge>(concierge));
    if (found != concierges.end()) concierges.erase(found);
}

engine::Ref<Indicator> Reception::GetIndicator(ConciergeId id) const {
    // Looked up with find, because operator[] would add an empty entry for a desk that has no
    // ring.
    const auto found = indicators.find(id);
    return found == indicators.end() ? nullptr : found->second;
}

engine::Ref<Concierge> Reception::GetFreeConcierge() const {
    // List order decides who serves when several are free.
    const auto found = std::ranges::find_if(concierges, [](const auto& c) { return c && c->IsFree(); });
    return found == concierges.end() ? nullptr : *found;
}

bool Reception::TutorialAtFirstCustomer() const {
    const engine::Ref<ITutorial> tutorial = hotel->Tutorial();
    return tutorial && tutorial->IsFirstCustomer();
}

// While the tutorial's first guest is unserved, FillQueue brings in a single guest.
int Reception::GetMaxQueueLength() const { return TutorialAtFirstCustomer() ? 1 : maxQueueLength; }

float Reception::GetBusyTime() const {
    const engine::Ref<ITutorial> tutorial = hotel->Tutorial();
    if (tutorial && tutorial->IsServeCustomer()) return kTutorialBusyTime;
    const RemoteData* balance = session->Data().currentRemoteData;
    // With no balance loaded, the default of RemoteData applies.
    return balance ? balance->roomBusyTime : RemoteData{}.roomBusyTime;
}
