/*
 * Registers the behaviours of the player's interface: popups, the HUD, stars, staff and room
 * upgrades, customization, the map and the tutorial. The general screens, popup bases, buttons and
 * tabs are registered by AddCoreTypes.
 */
#include "app/types/Types.h"
#include "core/ui/Tabs.h"
#include "engine/assets/TypeRegistry.h"
#include "hotel/reception/Reception.h"
#include "hotel/storage/StorageRoom.h"
#include "offers/RewardedButton.h"
#include "offers/shop/InAppButtonsController.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "ui/customize/CustomizePopup.h"
#include "ui/customize/CustomizeTabContent.h"
#include "ui/customize/UseCustomizeButton.h"
#include "ui/hud/HudScreen.h"
#include "ui/hud/MoneyCounter.h"
#include "ui/hud/StarsBar.h"
#include "ui/hud/TransportUiController.h"
#include "ui/map/MapButton.h"
#include "ui/map/MapLocationSlot.h"
#include "ui/map/MapPopup.h"
#include "ui/popups/ClosedZonePopup.h"
#include "ui/popups/OfflineRewardPopup.h"
#include "ui/popups/PopupOptionCell.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/SeveralOptionsPopup.h"
#include "ui/popups/ZonePopupsPort.h"
#include "ui/popups/staff/HireStaffTab.h"
#include "ui/popups/staff/StaffUpgradePopup.h"
#include "ui/popups/staff/UpgradeRoomPopup.h"
#include "ui/popups/staff/UpgradeStaffTab.h"
#include "ui/stars/NewItemSlot.h"
#include "ui/stars/StarsPopup.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialEventsListener.h"

// Several headers above belong to types registered elsewhere: Tabs by AddCoreTypes, Reception by
// AddHotelTypes, StorageRoom by AddVenueTypes, RewardedButton and InAppButtonsController by
// AddOfferTypes, UnlockZone and RoomUpgrader by AddProgressionTypes.
void AddUiTypes(engine::TypeRegistry& types) {
    types.Add<SeveralOptionsPopup>();
    types.Add<PopupOptionCell>();
    types.Add<ClosedZonePopup>();
    types.Add<OfflineRewardPopup>();
    types.Add<SettingsPopup>();
    types.Add<ZonePopupsPort>();
    // MoneyCounter is registered here, though the offers' types include its header too.
    types.Add<HudScreen, MoneyCounter, StarsBar, TransportUiController>();
    types.Add<StarsPopup, NewItemSlot>();
    // The cleaner's and reception's popups have no header of their own name.
    types.Add<CleanerUpgradePopup, ReceptionUpgradePopup, UpgradeRoomPopup>();
    // Hiring and upgrading have separate tab types for each kind of staff, so new staff with both
    // would need two entries.
    types.Add<HireCleanerTab, HireConciergeTab, UpgradeCleanerTab, UpgradeConciergeTab>();
    // The hotel and the room have a popup type each.
    types.Add<CustomizeHotelPopup, CustomizeRoomPopup, CustomizeTabContent, UseCustomizeButton>();
    types.Add<MapButton, MapPopup, MapLocationSlot>();
    types.Add<Tutorial, TutorialEventsListener>();
}
