/*
 * Turns a hotel's name into its HotelId by comparing it, ignoring case, with each member name in
 * turn.
 */
#include "core/save/HotelId.h"

#include <algorithm>
#include <cctype>

namespace HotelIdExtends {

HotelId FromString(HotelId /*unused*/, std::string_view name) {
    const auto sameLetters = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (const engine::EnumMember& member : engine::EnumMembers<HotelId>()) {
        // Lengths must match too: "hotel_2" fits Hotel_2, "hotel_" fits nothing.
        if (std::ranges::equal(member.name, name, sameLetters)) return static_cast<HotelId>(member.value);
    }
    return HotelId::None;
}

}  // namespace HotelIdExtends
