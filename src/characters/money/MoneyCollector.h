#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "characters/money/IMoneySession.h"
#include "core/audio/SoundType.h"
#include "engine/assets/Fields.h"
#include "engine/base/OrderedMap.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Curve.h"
#include "hotel/money/IMoneyCollector.h"

class Money;
class Price;

/// The money pick-up on the player and on cleaners: takes bills off piles and the floor, flies them in and credits
/// the wallet bill by bill, each credit announced on the session's bus first.
class MoneyCollector : public engine::Behaviour, public IMoneyCollector {
public:
    struct MoneyInfoStorage {
        std::string placement;
        /// Seconds left of the homing; it may run below 0 while the target runs away.
        float timer = 0;
    };

    void Initialize(bool isCanCollect) override;

    bool IsCanCollect() const { return iscancollect; }
    /// Switches the pick-up volume with the flag.
    void SetIsCanCollect(bool value);
    bool IsPlayer() const { return isPlayer; }
    /// Where the pick-up volume is now; piles test their columns against it.
    engine::Bounds ColliderBounds() const;

    void AddAttract(const std::vector<engine::Ref<Money>>& bills, const std::string& place);
    void AddAttract(engine::Ref<Money> bill, const std::string& place);
    /// Credits money that has no bill; nothing without a session.
    void AddMoneyImmediately(const Price& price, const std::string& place);

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    using Bills = std::vector<engine::Ref<Money>>;

    /// A bill that strays this close to the target has arrived.
    static constexpr float kArrivalDistance = 0.5f;
    /// A homing bill that cannot catch a moving target is credited this long after its time ran out.
    static constexpr float kHomingGrace = 0.25f;
    static constexpr float kPlainPull = 10;
    static constexpr float kHomingPull = 15;
    static constexpr float kTurnRate = 2;

    engine::Object& TargetTransform() const;
    void PromoteCollectable();
    void LaunchAll();
    void PullPlain(float dt);
    void Home(float dt);
    void SetAnimationForAttractions();
    /// The bus record, then the credit.
    void Credit(Money& bill, const std::string& place);

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Collider> trigger;
    bool useSpecialAnimation = true;
    engine::Curve flyAwayCurve;
    engine::Curve flyToTargetCurve;
    engine::Curve rotationCurve;
    float flyAwayDuration = 0.3f;
    float flyToTargetDuration = 0.5f;

    engine::OrderedMap<std::string, Bills> attractionBySource;
    std::vector<std::pair<engine::Ref<Money>, MoneyInfoStorage>> followingItems;
    Bills itemsToDelete;
    engine::OrderedMap<std::string, Bills> temporaryItems;
    engine::Ref<IMoneySession> session;
    bool iscancollect = false;
    bool isPlayer = false;

    static constexpr std::array moneySoundsUp{SoundType::fundraising_up_once_1, SoundType::fundraising_up_once_2,
                                              SoundType::fundraising_up_once_3};
    static constexpr std::array moneySoundsDown{SoundType::fundraising_down_once_1, SoundType::fundraising_down_once_2,
                                                SoundType::fundraising_down_once_3};

    DESIGNER_FIELDS(target, trigger, useSpecialAnimation, flyAwayCurve, flyToTargetCurve, rotationCurve,
                    flyAwayDuration, flyToTargetDuration)
};
