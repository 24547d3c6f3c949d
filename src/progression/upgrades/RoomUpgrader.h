#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/storage/PrefsScalar.h"
#include "engine/Engine.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Label.h"
#include "progression/upgrades/BaseUpgrader.h"

/// The upgrader of an area with a visible build-out: it shows the pieces of each level. A guest room's further levels
/// are design choices: once the pad is paid the camera moves to the room, the player picks one of the level's
/// designs, and the choice is kept so that the room looks the same after a reload. A choice cut short by closing the
/// game is paid back at the next load, and what was paid towards a guest room's level is kept across loads.
class RoomUpgrader : public BaseUpgrader {
public:
    /// Pictures that replace those of a piece's materials, from the first on.
    struct RendererMaterialSwitchInfo {
        /// Its texture swaps are its materials, in order.
        engine::Ref<engine::Object> renderer;
        std::vector<engine::Asset<engine::Picture>> newMaterials;

        DESIGNER_FIELDS(renderer, newMaterials)
    };

    /// One design of a level.
    struct UpgradeItemInfo {
        std::vector<engine::Ref<engine::Object>> objectsToEnable;
        std::vector<RendererMaterialSwitchInfo> renderersToChange;
        bool isRw = false;

        DESIGNER_FIELDS(objectsToEnable, renderersToChange, isRw)
    };

    /// The designs of one level, in the order the popup offers them.
    struct UnlockRootsByLevel {
        int level = 0;
        std::vector<UpgradeItemInfo> upgradeItems;

        DESIGNER_FIELDS(level, upgradeItems)
    };

    /// What the room's owner hands over at load.
    struct RoomUpgradeData : BaseUpgradeData {
        /// Entry i is the design chosen for level i + 1.
        std::vector<int> savedOptions;
        /// The costs are the room's own copies, not the saved record, so a part payment must be kept apart.
        bool keepsPaidPart = false;
    };

    static constexpr std::string_view kPendingKey = "PendingUpgrade_";
    static constexpr std::string_view kPaidKey = "RoomPaid_";
    static constexpr std::string_view kTotalUnlockRoomsKey = "TotalUnlockRooms_";
    static constexpr std::string_view kRestorePlace = "room_price_restore";

    void OnFrame() override;

    bool IsFullyUpgraded() const override;
    /// Without saved designs.
    void Initialize(const BaseUpgradeData& upgradeData) override;
    void Initialize(const RoomUpgradeData& upgradeData);
    /// A paid level of an unlocked room waits for its design; the rest are applied at once.
    void Upgrade(bool isImmediate, bool force) override;
    void ChangeActiveZoneScaleState(bool isShown, bool isImmediate) override;
    void ForceFullUpgrade() override;
    /// Builds design `optionNumber` of `level` and takes down the other designs of that level.
    void ShowOption(int level, int optionNumber, bool isImmediate);

    /// A paid level waits for its design.
    bool IsUpgradePending() const;

protected:
    void Purchase() override;
    void SendAnalytics(bool isForce) override;
    void LaunchStars(bool isImmediate, bool force) override;
    void UpdateUnlockZone() override;
    /// From level 1 on, the level the pad buys.
    std::vector<std::string> ZoneNameParams() const override;
    void UpgradeActions(bool isImmediate, bool force) override;

private:
    static constexpr float kCameraReturnDelay = 0.3f;
    static constexpr float kStarsDelay = 0.85f;
    static constexpr float kStarsHeight = 0.5f;
    static constexpr float kLockHideSeconds = 0.2f;
    static constexpr float kLockShowSeconds = 0.25f;
    static constexpr float kDefaultScaleDuration = 0.4f;

    void StartDesignChoice(bool isImmediate, bool force);
    void CreateUpgradePopup(const std::function<void(int)>& onComplete);
    void PrepareForChoice();
    void OnDesignChosen(int option, bool isImmediate, bool force);
    void ToRoomView();
    void ToWorldView();
    void HideAllDesigns();
    void ShowUnlockedLook(bool unlocked);
    void MovePad(const engine::Ref<engine::Object>& root);
    void RefundPending();
    void RestorePaidPart();
    void CountRoomUnlock(bool force);
    void ShowLockSign(bool isShown, bool isImmediate);

    std::string HotelName() const;
    std::string KeyOf(std::string_view prefix) const;
    void SetPending(bool value);
    bool Pending() const;

    std::vector<UnlockRootsByLevel> itemsToUnlockByLevel;
    std::vector<engine::Ref<engine::Object>> showObjectsOnUnlock;
    std::vector<engine::Ref<engine::Object>> hideObjectsOnUnlock;
    engine::Ref<engine::VirtualCamera> upgradeCamera;
    engine::Ref<engine::Object> unlockZoneRoot;
    engine::Ref<engine::Object> upgradeZoneRoot;
    bool shouldUseScaleAnimation = true;
    engine::Ref<engine::Object> lockedZone;
    engine::Ref<engine::Label> lockedZoneText;

    int savedUpgradeVariant = 0;
    RoomUpgradeData roomData;
    /// What was paid towards the level on offer; only for rooms whose costs are copies.
    std::optional<Core::Storage::Prefs::PrefsFloat> paidPart;
    /// The full price of the level on offer, before any part payment was taken off.
    float levelPrice = 0;
    /// The hotel's room camera shows the choice in place of the world camera.
    bool isRoomView = false;

    DESIGNER_FIELDS_WITH(BaseUpgrader, itemsToUnlockByLevel, showObjectsOnUnlock, hideObjectsOnUnlock, upgradeCamera,
                         unlockZoneRoot, upgradeZoneRoot, shouldUseScaleAnimation, lockedZone, lockedZoneText)
};
