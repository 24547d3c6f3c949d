#pragma once

#include <vector>

#include "hotel/venues/SimpleQueueRoomController.h"

class PointsFollower;

/// The queue venue whose clients are cars: they drive in from the spawn point along the queue points, the head car
/// waits at the barrier, and once served it pays, the barrier swings open and the car drives off to the exit.
class Parking : public SimpleQueueRoomController {
public:
    static constexpr float kBarrierSeconds = 0.35f;
    static constexpr float kBarrierOpenDegrees = 50;
    static constexpr float kRewardOffset = 0.5f;

    int QueueLength() const override { return static_cast<int>(carsQueue.size()); }
    const std::vector<engine::Ref<PointsFollower>>& Cars() const { return carsQueue; }
    const std::vector<engine::Template>& CarPrefabs() const { return carPrefabs; }

protected:
    void StartWork(bool preFillClients) override;
    void LaunchNewClient() override { LaunchCar(); }
    void UpdateQueue() override;
    void ServeClient() override;

private:
    engine::Task<> PreFill();
    engine::Task<> LaunchCar();
    /// A new car of a random kind under the spawn point; empty when it could not be made.
    engine::Task<engine::Ref<PointsFollower>> MakeCar();
    void DriveOff(engine::Ref<PointsFollower> car);
    void Car_OnPointReached();

    engine::Ref<engine::Object> carTargetPoint;
    std::vector<engine::Template> carPrefabs;
    engine::Ref<engine::Object> carsSpawnPoint;
    float carsMovementSpeed = 5;
    float carsRotationSpeed = 3;
    engine::Ref<engine::Object> barrier;

    std::vector<engine::Ref<PointsFollower>> carsQueue;
    /// The head car whose arrival is already being listened to.
    engine::Ref<PointsFollower> boundHead;

    DESIGNER_FIELDS_WITH(SimpleQueueRoomController, carTargetPoint, carPrefabs, carsSpawnPoint, carsMovementSpeed,
                         carsRotationSpeed, barrier)
};
