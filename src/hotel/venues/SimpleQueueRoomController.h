#pragma once

#include <string>
#include <vector>

#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"

class BaseUpgrader;
class Hotel;
class IHotelSession;
class IMoneyPile;
class Indicator;
class ParkerBase;
class SimpleInteractiveZone;
enum class MoneySourceTarget;

/// A venue whose clients come by themselves, one every cooldown, line up on a row of points and are served one at a
/// time at its head while someone stands in the serve zone: the player, or the attendant of its station. Each served
/// client pays a fixed reward onto the venue's pile. The venue idles until its upgrader unlocks it.
class SimpleQueueRoomController : public BaseObject, public IHotelPart {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Initialize(engine::Ref<IHotelSession> gameSession) override;

    bool IsWorking() const { return isWorking; }
    bool IsClientWaiting() const { return isClientWaiting; }
    /// The station's attendant is hired, so nobody else need serve.
    bool HasAttendant() const;
    engine::Ref<SimpleInteractiveZone> ServeZone() const { return interactiveZone; }
    engine::Ref<IMoneyPile> Pile() const { return moneyStack; }
    engine::Ref<ParkerBase> Station() const { return parker; }
    /// The clients queued, head first.
    virtual int QueueLength() const = 0;

protected:
    /// Reads the cooldown and the reward from the hotel's balance row.
    virtual void FillStartParams();
    /// `preFillClients`: the player has just unlocked the venue, so its queue is filled at once.
    virtual void StartWork(bool preFillClients);
    virtual void LaunchNewClient() {}
    virtual void UpdateQueue() {}
    virtual void ServeClient() {}
    virtual MoneySourceTarget PileSource() const;

    void UpdateIndicatorVisibility(bool isShown);
    void OnClientReachedPoint();
    /// A place in the queue is left for one more client, counting those still on their way.
    bool HasRoomForArrival() const;
    /// Lays the reward on the pile, flying from `from`.
    void PayReward(engine::Vec3 from);
    /// Until the serve indicator has loaded; at once when it has.
    engine::Task<> IndicatorLoaded();
    std::string HotelName() const;

    engine::Ref<BaseUpgrader> upgrader;
    engine::Ref<SimpleInteractiveZone> interactiveZone;
    engine::Ref<IMoneyPile> moneyStack;
    std::vector<engine::Ref<engine::Object>> queuePoints;
    engine::Ref<engine::Object> indicatorRoot;
    engine::Template indicatorAsset;
    float clientServeTime = 1.5f;
    engine::Ref<ParkerBase> parker;

    engine::Ref<IHotelSession> session;
    engine::Ref<Hotel> hotel;
    engine::Ref<Indicator> indicator;
    float delayBetweenCars = 0;
    float currentDelayBetweenClients = 0;
    int clientServeReward = 0;
    float activationTimer = 0;
    bool isWorking = false;
    bool isClientWaiting = false;
    /// Clients being made, not yet in the queue.
    int arrivalsOnTheirWay = 0;

private:
    static constexpr float kStoredMoneyFloor = 1;

    void RestorePile();
    void Upgrader_OnItemLevelChanged(int level, bool force);
    void Zone_OnActivated() { isZoneServing = true; }
    void Zone_OnStopActivate() { isZoneServing = false; }
    void Stack_OnMoneyAmountChanged(float total);
    engine::Task<> LoadIndicator();
    void EmitZoneState(bool isAlertActive);

    /// Someone has waited out the serve zone's fill and is still there.
    bool isZoneServing = false;
    bool indicatorLoading = false;
    bool isListening = false;
    bool storesMoney = false;

    DESIGNER_FIELDS_WITH(BaseObject, upgrader, interactiveZone, moneyStack, queuePoints, indicatorRoot, indicatorAsset,
                         clientServeTime, parker)
};
