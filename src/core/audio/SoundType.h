#pragma once

#include "engine/base/Enum.h"

/// The key of a sound; its name is also the name of its recipe among the sounds.
NAMED_ENUM(SoundType, None = 0, bg_music = 1, fundraising_once_1 = 2, fundraising_once_2 = 3, fundraising_once_3 = 4,
           depositing_money = 5, level_up = 6, button = 7, object_transfer = 8, upgrade_worker = 9, appear_room = 10,
           flight_stars_bar = 11, fundraising_up_once_1 = 12, fundraising_up_once_2 = 13, fundraising_up_once_3 = 14,
           fundraising_down_once_1 = 15, fundraising_down_once_2 = 16, fundraising_down_once_3 = 17,
           reception_bell = 18, cleaning_process = 19, completion_cleaning_quiet = 20, completion_cleaning = 21);

/// Each category has its own on/off switch and volume level.
NAMED_ENUM(SoundCategory, None = 0, Sound = 1, Music = 2);
