#pragma once

#include <string_view>

#include "engine/base/Enum.h"

/// The member name is the hotel scene's address and the suffix of per-hotel preference keys.
NAMED_ENUM(HotelId, None = 0, Hotel_1 = 1, Hotel_2 = 2, Hotel_3 = 3);

namespace HotelIdExtends {

/// A hotel's name in any case; None for anything else. The first argument is not used.
HotelId FromString(HotelId unused, std::string_view name);

}  // namespace HotelIdExtends
