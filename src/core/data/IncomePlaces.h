#pragma once

#include <string>
#include <vector>

class HotelData;
class RemoteData;

/// A place of a hotel left behind where money piles up, in the order in which the cap is shared out.
struct IncomePlace {
    std::string id;
    /// Its staff works while the player is away.
    bool earns = false;
    /// Money per second; for the reception, the sum over its rooms.
    float rate = 0;
    /// Only the reception earns by its rooms, each rounded on its own.
    bool byRooms = false;
};

namespace IncomePlaces {

/// Every place that the hotel has, judged by its saved unlocks and staff.
std::vector<IncomePlace> Of(const HotelData& hotel, const RemoteData& balance);

}  // namespace IncomePlaces
