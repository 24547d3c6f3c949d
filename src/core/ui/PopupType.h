#pragma once

#include "engine/base/Enum.h"

/// The kinds of popup, by which their templates are registered. The numbers are stored; those left out are unused.
NAMED_ENUM(PopupType, None = 0, CleanerPopup = 1, ConsiergePopup = 2, CustomizeHotelPopup = 3, CustomizeRoomPopup = 4,
           UpgradeoomPopup = 5, SeveralOptionsPopup = 6, StarsPopup = 7, OfferPopup = 8, ClosedZone = 9, MapPopup = 10,
           SettingsPopup = 11, InAppPopup = 13, AutoOfferPopup = 16, OppoBearingPopup = 17, OfflinePopup = 18,
           DailyMission = 19);
