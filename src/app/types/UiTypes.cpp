#include "app/types/Types.h"
#include "core/ui/Tabs.h"
#include "engine/assets/TypeRegistry.h"
#include "offers/RewardedButton.h"
#include "ui/customize/CustomizePopup.h"
#include "ui/customize/CustomizeTabContent.h"
#include "ui/customize/UseCustomizeButton.h"
#include "ui/popups/ClosedZonePopup.h"
#include "ui/popups/OfflineRewardPopup.h"
#include "ui/popups/PopupOptionCell.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/SeveralOptionsPopup.h"
#include "ui/popups/ZonePopupsPort.h"

void AddUiTypes(engine::TypeRegistry& types) {
    types.Add<SeveralOptionsPopup>();
    types.Add<PopupOptionCell>();
    types.Add<ClosedZonePopup>();
    types.Add<OfflineRewardPopup>();
    types.Add<SettingsPopup>();
    types.Add<ZonePopupsPort>();
    types.Add<CustomizeHotelPopup, CustomizeRoomPopup, CustomizeTabContent, UseCustomizeButton>();
}
