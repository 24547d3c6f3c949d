/*
 * Runs the bar's guest queue on top of SimpleQueueRoomController. Guests are created
 * asynchronously, join customersQueue and walk to the queue point with their index; OnFrame
 * reports the front one through OnClientReachedPoint once it is close enough. ServeClient goes to
 * HandOver at once, or after the mixing time if an attendant is hired. HandOver removes the guest,
 * moves the others up, pays and releases the guest.
 */
#include "hotel/venues/BarController.h"

#include "characters/guests/Customer.h"
#include "characters/guests/CustomersController.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/data/GameData.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/venues/Parker.h"
#include "hotel/venues/ParkerBase.h"

void BarController::Initialize(engine::Ref<IHotelSession> gameSession) {
    SimpleQueueRoomController::Initialize(gameSession);
    // A bar without a cocktail prefab still serves: coctail stays empty, and the later steps check
    // for that.
    if (!coctailPrefab) return;
    engine::Object* root = coctailRoot ? coctailRoot.Get() : &GetObject();
    engine::Object& made = coctailPrefab.Instantiate({.parent = root, .position = root->Position()});
    // This one object is reused for all servings, shown in ServeClient and hidden in HandOver; the
    // guest receives a separate instance.
    made.SetActive(false);
    coctail = made;
}

void BarController::FillStartParams() {
    const RemoteData* balance = session->Data().currentRemoteData;
    if (!balance) return;
    delayBetweenCars = static_cast<float>(balance->barClientArrivalCooldown);
    clientServeReward = balance->barServeReward;
}

MoneySourceTarget BarController::PileSource() const { return MoneySourceTarget::Bar; }

void BarController::StartWork(bool preFillClients) {
    SimpleQueueRoomController::StartWork(preFillClients);
    if (!preFillClients) return;
    for (std::size_t i = 0; i < queuePoints.size(); ++i) {
        // The delay grows with the index: the first guest is launched after 0 s, the second after
        // 0.35 s, the third after 0.7 s.
        engine::Tweens::After(*this, kPreFillStagger * static_cast<float>(i), [this] {
            LaunchNewClient();
        }).SetRealTime();
    }
}

engine::Task<> BarController::LaunchGuest() {
    auto* guests = hotel ? dynamic_cast<CustomersController*>(hotel->CustomersController().Get()) : nullptr;
    if (!guests || !HasRoomForArrival()) co_return;
    // The counter covers the guest while it is being created and is not yet in customersQueue. It
    // goes down before the null check, so a failed creation does not keep it raised.
    ++arrivalsOnTheirWay;
    const engine::Ref<Customer> guest = co_await guests->CreateCustomer(GetObject(), hotel->MainEntrance(), false);
    --arrivalsOnTheirWay;
    if (!guest) co_return;
    customersQueue.push_back(guest);
    WalkToPlace(*guest, static_cast<int>(customersQueue.size()) - 1);
}

void BarController::WalkToPlace(Customer& guest, int index) {
    // A guest beyond the last queue point stays in the list but gets no destination until the
    // queue moves up.
    if (index >= static_cast<int>(queuePoints.size())) return;
    const engine::Object& point = *queuePoints[index];
    guest.SetDestination(point.Position(), point.Forward());
}

void BarController::UpdateQueue() {
    for (int i = 0; i < static_cast<int>(customersQueue.size()); ++i) {
        if (customersQueue[i]) WalkToPlace(*customersQueue[i], i);
    }
}

void BarController::OnFrame() {
    if (isWorking && !customersQueue.empty() && !isClientWaiting && customersQueue.front() && !queuePoints.empty()) {
        const Customer& head = *customersQueue.front();
        const engine::Ref<engine::NavAgent> agent = head.Movement() ? head.Movement()->Agent() : nullptr;
        // Without an agent only the slack counts. With a stopping distance of 0.5 the guest has
        // arrived at 0.55 or nearer.
        const float stopping = agent ? agent->stoppingDistance : 0;
        if (glm::distance(engine::Flat(head.Position()), engine::Flat(queuePoints.front()->Position())) <=
            stopping + kArrivalSlack) {
            OnClientReachedPoint();
        }
    }
    SimpleQueueRoomController::OnFrame();
}

void BarController::ServeClient() {
    UpdateIndicatorVisibility(false);
    // Switches off the arrival check in OnFrame while the drink is mixed; HandOver switches it on
    // again.
    isWorking = false;
    if (parker && parker->Parker()) {
        parker->SetCarServed();
        if (coctail) coctail->SetActive(true);
        engine::Tweens::After(*this, kMixSeconds, [this] { HandOver(); }).SetRealTime();
        return;
    }
    HandOver();
}

void BarController::HandOver() {
    // Both flags are reset before the empty check, so the bar resumes work even if the queue has
    // emptied during the mix.
    isWorking = true;
    isClientWaiting = false;
    if (customersQueue.empty()) return;
    const engine::Ref<Customer> guest = customersQueue.front();
    customersQueue.erase(customersQueue.begin());
    if (coctail) coctail->SetActive(false);
    UpdateQueue();
    if (!guest) return;
    PayReward(guest->Position() + engine::kUp * kRewardHeight);
    guest->SetWalkingWithCan(true);
    if (coctailPrefab) {
        engine::Object& drink = coctailPrefab.Instantiate({.parent = &GetObject()});
        // A drink the guest does not take is destroyed, or it would remain in the scene under the
        // bar.
        if (!guest->PutItemInHand(drink)) drink.Destroy();
    }
    if (auto* guests = dynamic_cast<CustomersController*>(hotel->CustomersController().Get())) {
        guests->ReleaseCustomer(*guest);
    }
}
