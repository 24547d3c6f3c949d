#pragma once

#include "engine/base/Enum.h"

/// The keys of the interface's texts. A member's name is the message id asked of the publisher SDK; the numbers are
/// stored and fixed, and those left out are unused.
NAMED_ENUM(LocalizationKeys, None = 0, ui_level = 1, upgrade_room = 2, upgrade_cleaner = 3, upgrade_toilet = 4,
           upgrade_workers = 5, upgrade_receptionist = 6, transport_popup_header = 7, transport_popup_body = 8,
           soft_popup_case_header = 9, upgrade_zone = 10, vip_popup_header = 11, vip_popup_body = 12,
           soft_popup_bag_header = 13, soft_popup_stash_header = 14, upgrade_loader = 15,
           room_upgrade_popup_header = 16, button_get = 17, button_free = 18, level_up_popup_header = 19,
           level_up_popup_available = 20, level_up_popup_vehicle = 21, level_up_popup_zone = 22,
           level_up_popup_design = 23, level_up_popup_reward = 24, button_no_thanks = 25, zone_lock_req = 26,
           upgrade_parking = 27, upgrade_valet = 28, level_up_popup_hotel = 29, choose_hotel_popup_header = 30,
           choose_hotel_popup_hotel_1 = 31, choose_hotel_popup_hotel_2 = 32, choose_hotel_popup_hotel_3 = 34,
           button_go = 35, button_collect = 36, upgrade_vending = 37, upgrade_restaurant = 38, upgrade_pool = 39,
           upgrade_waiter = 40, worker_boost_popup_header = 41, soft_boost_popup_body = 42,
           worker_boost_popup_body = 43, soft_boost_popup_header = 44, settings_popup_sound = 45,
           settings_popup_music = 46, settings_popup_hapric = 47, settings_popup_gdpr = 48, settings_popup_restore = 49,
           settings_popup_privacy = 50, settings_popup_header = 51, upgrade_bar = 52, upgrade_bartender = 53,
           upgrade_fireplace = 54, soft_boost_popup_time = 55, choose_hotel_popup_here = 56, upgrade_sunbed = 57,
           ui_level_max = 58, shop_popup_header = 59, shop_popup_cash = 61, shop_popup_tickets = 62,
           shop_popup_bundles = 63, shop_popup_get = 68, shop_popup_extend = 76, customer_boost_popup_header = 77,
           customer_boost_popup_body = 78, offline_popup_header = 79, offline_popup_body = 80,
           settings_popup_user_agree = 81, daily_missions_header = 120, daily_missions_in_progress = 121);
