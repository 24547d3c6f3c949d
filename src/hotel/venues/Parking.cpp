/*
 * Runs the car queue on top of SimpleQueueRoomController. Cars are loaded asynchronously, join
 * carsQueue and drive to the queue point with their index; the front one reports through
 * Car_OnPointReached. ServeClient takes that car off the queue, pays for it and passes it to
 * DriveOff, which opens the barrier, sends the car away and only then moves the rest up. A new
 * opening can instead begin with PreFill, which places cars directly on the points.
 */
#include "hotel/venues/Parking.h"

#include <limits>

#include "core/events/GameEventSystem.h"
#include "engine/tween/Tweens.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/venues/ParkerBase.h"
#include "hotel/venues/ParkingCarServed.h"
#include "hotel/venues/PointsFollower.h"
#include "hotel/zones/SimpleInteractiveZone.h"

void Parking::StartWork(bool preFillClients) {
    SimpleQueueRoomController::StartWork(preFillClients);
    if (preFillClients) PreFill();
}

engine::Task<> Parking::PreFill() {
    // Work stays off across all the awaits below and resumes only after the head car has been
    // reported.
    isWorking = false;
    for (const engine::Ref<engine::Object>& point : queuePoints) {
        if (!HasRoomForArrival()) break;
        ++arrivalsOnTheirWay;
        const engine::Ref<PointsFollower> car = co_await MakeCar();
        --arrivalsOnTheirWay;
        if (!car) continue;
        car->GetObject().SetPosition(point->Position());
        car->GetObject().SetRotation(engine::LookRotation(point->Forward()));
        carsQueue.push_back(car);
    }
    co_await IndicatorLoaded();
    // The first car was placed on its point instead of driving there, so no OnPointReached would
    // come from it; its arrival is reported directly.
    if (!carsQueue.empty()) OnClientReachedPoint();
    isWorking = true;
}

engine::Task<engine::Ref<PointsFollower>> Parking::MakeCar() {
    // An empty result means no car; both callers check for it after lowering their arrivals
    // counter.
    if (carPrefabs.empty()) co_return engine::Ref<PointsFollower>();
    const engine::Template& chosen = carPrefabs[engine::Random::Range(0, static_cast<int>(carPrefabs.size()))];
    const engine::Template loaded = co_await engine::Template::Load(chosen.Address());
    engine::Object* parent = carsSpawnPoint ? carsSpawnPoint.Get() : &GetObject();
    engine::Object& car =
        loaded.Instantiate({.parent = parent, .position = parent->Position(), .rotation = parent->Rotation()});
    const engine::Ref<PointsFollower> follower = car.Get<PointsFollower>();
    // A car without a follower could not be steered along the queue, so it is logged and
    // destroyed, and the empty follower is returned.
    if (!follower) {
        engine::Log::Error(fmt::format("The car \"{}\" has no PointsFollower", chosen.Address()));
        car.Destroy();
    }
    co_return follower;
}

engine::Task<> Parking::LaunchCar() {
    if (!HasRoomForArrival()) co_return;
    // Counts the car while it is loading and not yet in carsQueue.
    ++arrivalsOnTheirWay;
    const engine::Ref<PointsFollower> car = co_await MakeCar();
    --arrivalsOnTheirWay;
    if (!car) co_return;
    carsQueue.push_back(car);
    UpdateQueue();
}

void Parking::UpdateQueue() {
    for (int i = 0; i < static_cast<int>(carsQueue.size()); ++i) {
        const engine::Ref<PointsFollower>& car = carsQueue[i];
        if (!car || i >= static_cast<int>(queuePoints.size())) continue;
        // Only a car practically on its point is left alone; one that is 0.01 away still gets a
        // path.
        if (glm::distance(car->Position(), queuePoints[i]->Position()) <= std::numeric_limits<float>::epsilon()) {
            continue;
        }
        // A car that reaches the head reports once, however often the queue moved while it drove.
        if (i == 0 && boundHead != car) {
            car->OnPointReached.Add(this, &Parking::Car_OnPointReached);
            boundHead = car;
        }
        car->UpdatePath(queuePoints, i, carsMovementSpeed, carsRotationSpeed);
    }
}

void Parking::Car_OnPointReached() {
    // A report counts only from the bound car while it is still at the front, and not while a
    // client is already waiting.
    if (!carsQueue.empty() && carsQueue.front() == boundHead && !isClientWaiting) OnClientReachedPoint();
}

void Parking::ServeClient() {
    if (carsQueue.empty()) return;
    if (parker) parker->SetCarServed();
    const engine::Ref<PointsFollower> car = carsQueue.front();
    carsQueue.erase(carsQueue.begin());
    // Cleared so that the next head car's arrival is accepted by Car_OnPointReached.
    isClientWaiting = false;
    if (car) {
        // Unbound before the car leaves, so its later movement cannot report an arrival here.
        car->OnPointReached.Remove(this, &Parking::Car_OnPointReached);
        PayReward(car->Position() + car->GetObject().Right() * kRewardOffset);
    }
    if (boundHead == car) boundHead = {};
    DriveOff(car);
    const bool player = interactiveZone && interactiveZone->HasPlayer();
    session->EventBus().Emit(
        ParkingCarServed(car ? engine::Ref<engine::Object>(car->GetObject()) : nullptr, QueueLength(), player));
}

void Parking::DriveOff(engine::Ref<PointsFollower> car) {
    engine::Vec3 closed{0};
    if (barrier) {
        closed = engine::ToEuler(barrier->LocalRotation());
        engine::Tweens::Kill(*barrier);
        engine::Tweens::RotateLocal(*barrier, closed + engine::Vec3{0, 0, kBarrierOpenDegrees}, kBarrierSeconds);
    }
    // The car and the queue behind it hold still until the barrier has had its opening time.
    engine::Tweens::After(*this, kBarrierSeconds, [this, car, closed] {
        float travel = 0;
        if (car && carTargetPoint) {
            // Travel time is distance over speed: 12 units at speed 4 take 3 s, and the barrier
            // starts to close after half of that, 1.5 s.
            travel = glm::distance(car->Position(), carTargetPoint->Position()) / carsMovementSpeed;
            engine::Object& carObject = car->GetObject();
            engine::Tweens::Move(carObject, carTargetPoint->Position(), travel)
                .SetEase(engine::Ease::Linear)
                .OnComplete([car] {
                    if (car) car->GetObject().Destroy();
                });
        } else if (car) {
            // With no target point the car vanishes at once; travel stays 0, so the barrier closes
            // without delay.
            car->GetObject().Destroy();
        }
        if (barrier) {
            engine::Tweens::RotateLocal(*barrier, closed, kBarrierSeconds).SetDelay(travel / 2);
        }
        UpdateIndicatorVisibility(false);
        // The cars left in the queue move up here, not in ServeClient, so they start as the served
        // car drives off.
        UpdateQueue();
    }).SetRealTime();
}
