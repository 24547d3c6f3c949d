#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "core/save/SavedEnums.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "hotel/money/IMoneyCollector.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IApartment.h"
#include "hotel/parts/ICustomer.h"
#include "hotel/parts/IHotelPart.h"
#include "hotel/parts/IReceptionUpgrader.h"
#include "hotel/reception/QueueEndPosition.h"
#include "progression/StaffRows.h"

class Concierge;
class Hotel;
class IEvent;
class IHotelSession;
class Indicator;
class ReceptionZone;

/// Where every regular guest starts: a queue per desk topped up from the entrance, and a loop that pairs the first
/// free room with the first free receptionist once a frame. The guest is served in a short fill, pays the room's rent
/// onto the desk's pile, sleeps, leaves the room dirty and tips.
class Reception : public BaseObject, public IHotelPart {
public:
    static constexpr std::string_view kIndicatorAddress = "CustomerIndicator";
    static constexpr float kServeTime = 1.5f;

    /// Sets itself up over the coming frames; the hotel does not wait for it.
    void Initialize(engine::Ref<IHotelSession> gameSession) override { Setup(gameSession); }
    void OnDisable() override;
    void OnDestroy() override;

    /// Opens the slot of a hired receptionist; desks 2 and 3 open their queue and ring with it.
    void AddConcierge(ConciergeId id);
    /// Seats the VIP guest in the first Free room, or cleans a dirty one for it; regular serving waits meanwhile.
    engine::Task<> SendVipCustomer(engine::Ref<ICustomer> customer,
                                   std::function<void(engine::Ref<ICustomer>)> completeAction);
    void SetZoneBounce(bool isBouncing);
    bool HasConcierges() const;
    void RegisterConcierge(Concierge& concierge);
    void UnRegisterConcierge(Concierge& concierge);

    engine::Ref<Indicator> GetIndicator(ConciergeId id) const;
    engine::Ref<ICustomer> GetNexCustomer(ConciergeId id);
    engine::Ref<Concierge> GetFreeConcierge() const;
    int GetMaxQueueLength() const;
    float GetBusyTime() const;
    const std::deque<engine::Ref<ICustomer>>& Queue(ConciergeId id) { return generalQueue[id]; }
    const std::vector<engine::Ref<Concierge>>& Concierges() const { return concierges; }
    bool IsCustomerAtReception() const { return isCustomerAtReception; }

private:
    static constexpr float kStaggerSeconds = 0.5f;
    static constexpr float kRingHeight = 4;
    static constexpr float kRentHeight = 2;
    static constexpr float kTipsCollectDelay = 1;
    static constexpr float kUsualForce = -1;
    static constexpr float kTutorialReleaseDelay = 2;
    static constexpr float kTutorialBusyTime = 2.8f;

    engine::Task<> Setup(engine::Ref<IHotelSession> gameSession);
    engine::Task<> Working();
    void PairOnce();
    void UpdateVisibilityIndicators();
    engine::Task<> FillQueue(ConciergeId id);
    engine::Task<> MoveQueue(ConciergeId id);
    engine::Task<> AnnounceHead(ConciergeId id, bool isNewQueue);
    engine::Task<> WalkAfter(engine::Ref<ICustomer> customer, engine::Vec3 point, float delay);
    engine::Task<> Serve(engine::Ref<IApartment> room, engine::Ref<Concierge> concierge,
                         engine::Ref<ICustomer> customer);
    engine::Task<> SendCustomerToAppartment(engine::Ref<IApartment> room, engine::Ref<ICustomer> customer,
                                            std::function<void()> afterSleepAction,
                                            std::function<void(engine::Ref<ICustomer>)> completeRoomVisitAction);
    engine::Task<> ReleaseAfterTutorial(ConciergeId id, engine::Ref<Concierge> concierge);
    void AddIndicator(ConciergeId id);
    void Events_Listener(const IEvent& record);
    void Stack_OnMoneyAmountChanged(float total);
    engine::Object& ServePoint(ConciergeId id) const;
    std::string HotelName() const;
    bool TutorialAtFirstCustomer() const;

    int maxQueueLength = 10;
    float distanceBetweenCustomer = 2;
    std::vector<engine::Ref<Concierge>> concierges;
    engine::Ref<ReceptionZone> zone;
    engine::Ref<engine::Animator> lobbyBorderAnimator;
    std::vector<QueueEndPosition> positions;
    engine::Ref<IMoneyCollector> moneyCollector;
    engine::Ref<IMoneyPile> stack;
    engine::Ref<IReceptionUpgrader> upgrader;

    engine::Template indicatorPrefab;
    engine::Ref<Hotel> hotel;
    bool isWorking = true;
    bool isStopped = false;
    std::map<ConciergeId, std::deque<engine::Ref<ICustomer>>> generalQueue;
    engine::Ref<IHotelSession> session;
    ConciergeUpgradeSpeedData conciergesData;
    std::map<ConciergeId, engine::Ref<Indicator>> indicators;
    bool isCustomerAtReception = false;
    bool isListening = false;
    bool storesMoney = false;

    DESIGNER_FIELDS_WITH(BaseObject, maxQueueLength, distanceBetweenCustomer, concierges, zone, lobbyBorderAnimator,
                         positions, moneyCollector, stack, upgrader)
};
