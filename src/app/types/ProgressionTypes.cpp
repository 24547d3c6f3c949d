/*
 * Registers the behaviours of progress: daily missions, unlocking, upgrades and customization,
 * together with the conditions that can be chosen in data. Popups and tabs that show upgrades are
 * registered by AddUiTypes.
 */
#include "app/types/Types.h"
#include "core/ui/ButtonWithText.h"
#include "core/ui/ExampleButton.h"
#include "engine/assets/TypeRegistry.h"
#include "progression/customize/Customizator.h"
#include "progression/customize/PropsSkinSwitcher.h"
#include "progression/customize/ShopItem.h"
#include "progression/missions/DailyMission.h"
#include "progression/missions/DailyMissionController.h"
#include "progression/missions/DailyMissionItem.h"
#include "progression/unlock/BaseUnlocker.h"
#include "progression/unlock/BorderShadowAnim.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/AlwaysLocked.h"
#include "progression/upgrades/CompositeCondition.h"
#include "progression/upgrades/HotelLevelReachedCondition.h"
#include "progression/upgrades/IsEnoughMoneyCondition.h"
#include "progression/upgrades/IsLevelReachedCondition.h"
#include "progression/upgrades/ItemDisabler.h"
#include "progression/upgrades/ParkerUpgrader.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "progression/upgrades/SimpleUpgrader.h"
#include "progression/upgrades/UpgradeLimiter.h"
#include "progression/upgrades/UpgradeUnlockVisualHandler.h"
#include "progression/upgrades/staff/CleanerUpgrader.h"
#include "progression/upgrades/staff/PoolCleanerUpgrader.h"
#include "progression/upgrades/staff/ReceptionUpgrader.h"
#include "progression/upgrades/staff/SupplierUpgrader.h"
#include "progression/upgrades/staff/WaiterUpgrader.h"

// ButtonWithText and ExampleButton are included above but registered by AddCoreTypes.
void AddProgressionTypes(engine::TypeRegistry& types) {
    types.Add<DailyMissionController, DailyMission, DailyMissionItem>();
    types.Add<UpgradeUnlockVisualHandler>();
    // ParkerUpgrader is not among these; it stands with SimpleUpgrader below.
    types.Add<CleanerUpgrader, ReceptionUpgrader, SupplierUpgrader, WaiterUpgrader, PoolCleanerUpgrader>();
    // RoomUnlocker and StendUnlocker have no header of their own name and come in through the
    // others.
    types.Add<UnlockZone, BorderShadowAnim, RoomUnlocker, StendUnlocker, UpgradeLimiter, ItemDisabler, RoomUpgrader>();
    types.Add<SimpleUpgrader, ParkerUpgrader>();
    types.Add<Customizator, PropsSkinSwitcher, ShopItem>();
    // ICondition is the base and the six types after it are the kinds offered for it. A new
    // condition has to be added to this list, not to an Add call, to be offered in the same way.
    // AndCondition and OrCondition stand as equals beside the simple ones.
    types.AddChoice<ICondition, HotelLevelReachedCondition, IsLevelReachedCondition, IsEnoughMoneyCondition,
                    AndCondition, OrCondition, AlwaysLocked>();
}
