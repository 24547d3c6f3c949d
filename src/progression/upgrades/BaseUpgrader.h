#pragma once

#include <string>
#include <vector>

#include "core/money/Cost.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/parts/IUpgrader.h"
#include "progression/ProgressSession.h"
#include "progression/UpgradeEventType.h"
#include "progression/upgrades/FloorZoneType.h"
#include "progression/upgrades/RoomUpgradeData.h"

class Hallway;
class UnlockZone;
class UpgradeLimiter;
class IEvent;

/// Owns the level of something the player buys on the floor: the per-level costs, the pad of the next level, the
/// stars and analytics of each purchase, and the gate that may hold the next level back. Levels count from 0
/// (locked); level n is bought with cost n - 1. Each kind says what a level does in UpgradeActions. The hotel knows
/// it as an IUpgrader, shared with the narrower faces of particular kinds.
class BaseUpgrader : public engine::Behaviour, public virtual IUpgrader {
public:
    /// What the object's owner hands over at load.
    struct BaseUpgradeData {
        engine::Ref<BaseObject> target;
        /// The saved level.
        int level = 0;
        /// One per level; usually the saved record's, so that paying a pad pays the record. Must outlive the upgrader.
        std::vector<Cost>* costs = nullptr;
    };

    static constexpr std::string_view kUnlockedKey = "WasLastUpgradeUnlocked";
    static constexpr std::string_view kContinuityEvent = "self_Continuity";

    void OnEnable() override;
    void OnDisable() override;

    virtual bool IsFullyUpgraded() const = 0;
    /// Replays the saved level, and the free levels after it, then binds the pad to the next cost.
    virtual void Initialize(const BaseUpgradeData& upgradeData);
    void Deinitialize() override {}
    /// `force`: a level replayed from the save; `isImmediate`: a level applied without presentation.
    virtual void Upgrade(bool isImmediate, bool force);
    /// A level given in play rather than replayed from the save, without stars or analytics: the gate of the level
    /// after it decides afresh, instead of inheriting the open gate of the level given.
    void GiveLevel(bool isImmediate);
    void CheckUpgradeLimited(bool isImmediate) override;
    virtual void ChangeActiveZoneScaleState(bool isShown, bool isImmediate);
    void ForceFullUpgrade() override;
    /// Tells the publisher's continuity funnel and the daily missions that a worker was hired or levelled.
    void UpgradeEvent(const std::string& id);
    /// "unlockwaiter_", "upgradeporter_" and so on, by kind and level; empty for kinds that are no workers.
    std::string ContinuityPrefix() const;

    engine::Ref<BaseObject> LinkedObject() const { return data.target; }
    ::UpgradeEventType UpgradeEventType() const { return upgradeEventType; }
    int Level() const override { return currentLevel; }
    bool IsUnlocked() const { return currentLevel > 0; }
    /// Null when nothing is left to buy.
    const Cost* NextUpgradeCost() const;
    engine::Ref<UpgradeLimiter> Limiter() const { return limiter; }
    engine::Ref<UnlockZone> ActiveZone() const { return activateZone; }
    /// A paid level waits for its presentation; a pad paid meanwhile gives nothing.
    bool IsPurchasePending() const { return purchasePending; }
    /// The gate of the next level was passed, in this run or an earlier one.
    bool WasLastUpgradeUnlocked() const;
    /// The hallway the object belongs to; empty for things outside the hallways.
    engine::Ref<Hallway> ApartmentZone() const { return apartmentZone; }
    void SetApartmentZone(engine::Ref<Hallway> hallway) { apartmentZone = hallway; }

    /// After each level change: the level, and whether it was replayed.
    engine::Event<int, bool> OnItemLevelChanged;

protected:
    virtual void SendAnalytics(bool isForce);
    virtual bool CheckFullyUpgraded();
    virtual void LaunchStars(bool isImmediate, bool force);
    virtual void UpdateUnlockZone();
    virtual void PlayMusic() {}
    virtual void UpgradeActions(bool isImmediate, bool force) = 0;
    /// The pad was paid: by default the level is raised at once. A kind that presents the level first keeps the
    /// purchase pending and calls Upgrade(false, false) when it is done.
    virtual void Purchase() { Upgrade(false, false); }

    void SetWasLastUpgradeUnlocked(bool value);
    /// The icon and name of the pad while it sells the next level: of `unlockType` at level 0, else of `upgradeType`.
    const RoomUpgradeData::IconVisualInfo* ZoneIconInfo() const;
    /// What the pad's name is filled with.
    virtual std::vector<std::string> ZoneNameParams() const { return {}; }
    void Emit(const IEvent& record);
    void MarkPurchasePending() { purchasePending = true; }
    /// The price of the level last raised, as the pad first asked it.
    float BoughtPrice() const { return boughtPrice; }

    engine::Ref<UnlockZone> activateZone;
    /// The pad's kind while the level is 0, and from level 1 on; None leaves the pad's look alone.
    FloorZoneType unlockType = FloorZoneType::None;
    FloorZoneType upgradeType = FloorZoneType::None;
    ::UpgradeEventType upgradeEventType = ::UpgradeEventType::None;
    /// The analytics place of the pad's payments, in lower case; the level being bought is added to it.
    std::string analyticsPlacement;
    bool autoUpgrade = true;

    int currentLevel = 0;
    BaseUpgradeData data;
    engine::Ref<UpgradeLimiter> limiter;
    engine::Ref<ProgressSession> session;
    engine::Vec3 activeZoneDefaultScale{1};
    float launchStarsResultDelay = -1;
    bool wereConditionsChecked = false;
    bool wasInitialized = false;
    bool wasSubscribed = false;
    engine::Ref<Hallway> apartmentZone;

private:
    static constexpr float kLaunchStarsResultDelay = 1.4f;
    static constexpr float kDefaultStarsDelay = 0.85f;
    static constexpr float kStarsHeight = 0.5f;
    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kRevealSeconds = 0.45f;

    void ActivateZone_OnUnlock(const std::string& id);
    void Limiter_OnUpgradeUnlocked();
    void Unsubscribe();
    std::string UnlockedKey() const;
    void MoveOldUnlockedFlag();
    bool IsNextCostOpen() const;

    bool purchasePending = false;
    /// The price of the level being bought as the pad first asked it, before paying brought it down.
    float askedPrice = 0;
    /// The asked price of the level last raised.
    float boughtPrice = 0;

    DESIGNER_FIELDS(activateZone, unlockType, upgradeType, upgradeEventType, analyticsPlacement, autoUpgrade)
};
