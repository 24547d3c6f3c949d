#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/scene/Behaviour.h"

/// Base of every place in a hotel: its designer id, and the money that lies there, kept per hotel.
class BaseObject : public engine::Behaviour {
public:
    const std::string& Id() const { return id; }

    /// Under "MoneyOn_" + place id + "_" + hotel name; 0 when nothing is stored.
    static float GetStoredMoney(std::string_view placeId, std::string_view hotelName);
    static void SetStoredMoney(std::string_view placeId, std::string_view hotelName, float value);

protected:
    /// Lets a designer edit the id by hand; nothing at run time.
    bool setIdManual = false;
    /// Such as "Lobby.Reception".
    std::string id;

    DESIGNER_FIELDS(setIdManual, id)
};
