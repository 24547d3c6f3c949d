#pragma once

#include <string>

#include "engine/base/Enum.h"

/// Where money came from or went to. The lower-cased member name labels it in analytics, so renaming a member changes
/// the reports.
NAMED_ENUM(MoneySourceTarget, None = 0, Reception = 1, Tips = 2, Rw_Button = 3, Toilet = 4, Stars_Popup = 5,
           Parking = 6, Tips_Vip = 7, Instant_Offer = 8, Hotel_Income_Collect = 9, Restaurant_Table = 10, Vending = 11,
           Pool = 12, Bar = 13, FireZone = 14, Zone_Upgrade = 50, Room_Upgrade = 51, Cleaner_Upgrade = 52,
           Reception_Upgrade = 53, Toilet_Upgrade = 54, Supplier_Upgrade = 55, Parking_Upgrade = 56,
           Parker_Upgrade = 57, Elevator_Upgrade = 58, Restaurant_Upgrade = 59, Waiter_Upgrade = 60,
           Vending_Upgrade = 61, Sunbed_Upgrade = 62, Pool_Upgrade = 63, PoolCleaner_Upgrade = 64, Bar_Upgrade = 65,
           Barman_Upgrade = 66, Fire_Zone_Upgrade = 67, Fireplace_Upgrade = 68, Lumberjack_Upgrade = 69,
           Rewarded_Video = 70, AutoPopup_Video = 71);

/// The place label of money from that source: "reception", "restaurant_table".
std::string PlaceLabel(MoneySourceTarget source);
