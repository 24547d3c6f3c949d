#include "app/types/Types.h"
#include "core/ui/ButtonWithText.h"
#include "core/ui/ExampleButton.h"
#include "engine/assets/TypeRegistry.h"
#include "hotel/venues/Parker.h"
#include "hotel/venues/ParkerBase.h"
#include "progression/customize/Customizator.h"
#include "progression/customize/PropsSkinSwitcher.h"
#include "progression/customize/ShopItem.h"
#include "progression/missions/DailyMissionController.h"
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
#include "progression/upgrades/SimpleUpgrader.h"
#include "progression/upgrades/UpgradeLimiter.h"

void AddProgressionTypes(engine::TypeRegistry& types) {
    types.Add<DailyMissionController>();
    types.Add<UnlockZone, BorderShadowAnim, RoomUnlocker, StendUnlocker, UpgradeLimiter, ItemDisabler>();
    types.Add<SimpleUpgrader, ParkerUpgrader>();
    types.Add<Customizator, PropsSkinSwitcher, ShopItem>();
    types.AddChoice<ICondition, HotelLevelReachedCondition, IsLevelReachedCondition, IsEnoughMoneyCondition,
                    AndCondition, OrCondition, AlwaysLocked>();
}
